#pragma once

#include <array>
#include <cstdint>

#include <juce_gui_basics/juce_gui_basics.h>

/** Makes the whole editor picture brighter or darker and raises or lowers its contrast: while it is
    the window's component effect, JUCE paints the window into an image and hands it here, and every
    colour channel is mapped through one 256-entry table built when the values change. */
class ObrentaGraphicsEffect final : public juce::ImageEffectFilter
{
public:
    ObrentaGraphicsEffect() = default;
    ~ObrentaGraphicsEffect() override;

    /** Values beyond -0.5..0.5 are clamped, and a value that is not a finite number counts as 0,
        so a damaged settings file can never produce a table of garbage. */
    void setBrightnessContrast (float brightness, float contrast);

    void applyEffect (juce::Image& sourceImage, juce::Graphics& destContext, float scaleFactor, float alpha) override;

    /** False while both values are 0: the owner then sets no component effect at all. */
    bool isEnabled() const noexcept { return enabled; }
    const std::array<std::uint8_t, 256>& getTable() const noexcept { return table; }

    static constexpr float adjustmentLimit = 0.5f;

private:
    void mapPixels (juce::Image& image, juce::Rectangle<int> area) const;

    bool enabled = false;
    std::array<std::uint8_t, 256> table {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObrentaGraphicsEffect)
};
