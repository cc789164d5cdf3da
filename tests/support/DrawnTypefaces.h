#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

namespace qvtest
{
/** JUCE's software renderer, noting the typeface of every glyph it draws: the typeface a text
    really gets, after JUCE has resolved its font (through the default look-and-feel when the
    font names a face rather than holding a typeface). */
class TypefaceRecordingRenderer final : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    explicit TypefaceRecordingRenderer (const juce::Image& image)
        : juce::LowLevelGraphicsSoftwareRenderer (image)
    {
    }

    void drawGlyph (int glyphNumber, const juce::AffineTransform& transform) override
    {
        drawn.push_back (getFont().getTypefacePtr());
        juce::LowLevelGraphicsSoftwareRenderer::drawGlyph (glyphNumber, transform);
    }

    std::vector<juce::Typeface::Ptr> drawn;
};

/** Takes the component effects (shadows, glows) off a component and its children while it
    lives: JUCE paints a component with an effect into an image of its own, out of the
    recorder's sight. */
class ScopedEffectsRemoved
{
public:
    explicit ScopedEffectsRemoved (juce::Component& component) { remove (component); }

    ~ScopedEffectsRemoved()
    {
        for (auto& [component, effect] : removed)
            if (component != nullptr)
                component->setComponentEffect (effect);
    }

private:
    void remove (juce::Component& component)
    {
        if (auto* effect = component.getComponentEffect())
        {
            removed.emplace_back (&component, effect);
            component.setComponentEffect (nullptr);
        }

        for (auto* child : component.getChildren())
            remove (*child);
    }

    std::vector<std::pair<juce::Component::SafePointer<juce::Component>, juce::ImageEffectFilter*>> removed;
};

/** The typefaces of the glyphs a component and its children draw, in drawing order. */
inline std::vector<juce::Typeface::Ptr> typefacesDrawnBy (juce::Component& component)
{
    const ScopedEffectsRemoved withoutEffects (component);
    juce::Image image (juce::Image::ARGB, std::max (1, component.getWidth()), std::max (1, component.getHeight()), true);
    TypefaceRecordingRenderer renderer (image);
    juce::Graphics g (renderer);
    component.paintEntireComponent (g, true);
    return renderer.drawn;
}
} // namespace qvtest
