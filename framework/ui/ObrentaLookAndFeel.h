#pragma once

#include "framework/ui/TivornLookAndFeel.h"

namespace obrenta
{
/** The dark, translucent combo box of the LFO pages and the text of its label; everything else
    is the framework look. Combo boxes inside a tivorn::PresetSaveWindow keep the framework look.
    Message thread only; the owner keeps it alive while any component uses it. */
class ObrentaLookAndFeel : public tivorn::TivornLookAndFeel
{
public:
    ObrentaLookAndFeel() = default;

    static constexpr juce::uint32 boxFill = 0xff111216;
    static constexpr float controlFontHeight = 11.5f;

    /** Bold 11.5 on the typeface this look-and-feel gives for it (the embedded Open Sans Bold). */
    juce::Font getControlFont();

    /** True when an ancestor of the component (not the component itself) is a preset-save window. */
    static bool isInPresetSaveWindow (const juce::Component& component);

    //==============================================================================
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    void drawLabel (juce::Graphics&, juce::Label&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObrentaLookAndFeel)
};
} // namespace obrenta
