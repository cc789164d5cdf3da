/*
 * Draws one tab of a column from its toggle, hover, press and enabled states plus the separate dot
 * flag. Fill, strip clip and outline share one shape helper, so their corners follow the tab
 * position together.
 */
#include "plugin/editor/EnvelopePanelButton.h"

#include "framework/ui/TivornPalette.h"

namespace
{
constexpr float cornerSize = 9.0f;
constexpr float textHeight = 11.5f;
} // namespace

EnvelopePanelButton::EnvelopePanelButton (const juce::String& text, juce::Colour colour, int position)
    : juce::Button (text), tabPosition (position), pageColour (colour)
{
    setButtonText (text);
}

bool EnvelopePanelButton::setDotVisible (bool shouldBeVisible)
{
    // An unchanged state costs no repaint, so this can be called repeatedly.
    if (dotVisible == shouldBeVisible)
        return false;

    dotVisible = shouldBeVisible;
    repaint();
    return true;
}

juce::Path EnvelopePanelButton::tabShape (juce::Rectangle<float> area, float corner) const
{
    const bool top = tabPosition == 0;
    const bool bottom = tabPosition == 2;
    juce::Path shape;
    // The flags run top left, top right, bottom left, bottom right; a middle tab sets none and
    // stays square.
    shape.addRoundedRectangle (area.getX(), area.getY(), area.getWidth(), area.getHeight(), corner, corner,
                               top, top, bottom, bottom);
    return shape;
}

void EnvelopePanelButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const bool on = getToggleState();
    auto fill = on ? juce::Colour (0xff303137) : juce::Colour (0xff181a1f);
    auto outline = on ? juce::Colours::white.withAlpha (0.34f) : tivorn::Palette::faintWhite;
    auto text = on ? juce::Colours::white : juce::Colours::white.withAlpha (0.72f);

    if (highlighted)
    {
        fill = fill.brighter (0.06f);
        outline = outline.brighter (0.12f);
        text = juce::Colours::white;
    }

    if (down)
        fill = fill.darker (0.15f);

    // Comes last so that it scales whatever the earlier states chose: the text of an idle tab that
    // is off drops from alpha 0.72 to about 0.4.
    if (! isEnabled())
    {
        fill = fill.withMultipliedAlpha (0.45f);
        outline = outline.withMultipliedAlpha (0.5f);
        text = text.withMultipliedAlpha (0.55f);
    }

    const auto bounds = getLocalBounds().toFloat();
    const auto lineWidth = on ? 1.2f : 1.0f;

    g.setColour (fill);
    g.fillPath (tabShape (bounds, cornerSize));

    if (on)
    {
        juce::Graphics::ScopedSaveState saved (g);
        // The clip starts 1.2 pixels in, matching the outline's width when on, so about 1.8 of the
        // strip's 3 pixels show. The saved state lifts the clip again before the outline.
        g.reduceClipRegion (tabShape (bounds.reduced (1.2f), cornerSize - 1.2f));
        g.setColour (pageColour);
        g.fillRect (0.0f, 0.0f, 3.0f, bounds.getHeight());
    }

    g.setColour (outline);
    // Half the line width is taken from both bounds and radius: a line of 1.2 gives an inset of
    // 0.6 and a radius of 8.4.
    g.strokePath (tabShape (bounds.reduced (lineWidth / 2.0f), cornerSize - lineWidth / 2.0f), juce::PathStrokeType (lineWidth));

    g.setColour (text);
    g.setFont (juce::Font (getLookAndFeel().getTypefaceForFont (juce::Font (textHeight, juce::Font::bold))).withHeight (textHeight));
    g.drawText (getButtonText(), getLocalBounds(), juce::Justification::centred, false);

    if (dotVisible)
    {
        g.setColour (pageColour);
        g.fillEllipse (bounds.getWidth() - 8.0f, 4.0f, 5.0f, 5.0f);
    }
}
