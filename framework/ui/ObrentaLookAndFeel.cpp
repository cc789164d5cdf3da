/*
 * Paints combo boxes and the text of their labels; each override first checks whether the box sits
 * in a tivorn::PresetSaveWindow, where this look is not applied. positionComboBoxText gives the
 * label its place and justification, and drawLabel later paints the text with that justification.
 * The check walks up the parents on each call and nothing is stored, so a box moved to another
 * parent changes its look at the next call.
 */
#include "framework/ui/ObrentaLookAndFeel.h"

#include "framework/ui/PresetSaveWindow.h"

namespace obrenta
{
namespace
{
constexpr float cornerSize = 4.0f;
const juce::Colour white = juce::Colours::white;
} // namespace

juce::Font ObrentaLookAndFeel::getControlFont()
{
    // The typeface lookup needs a font with the wanted style; a juce::Font built from a typeface
    // starts at a default height, so the height is set again.
    const juce::Font requested (controlFontHeight, juce::Font::bold);
    return juce::Font (getTypefaceForFont (requested)).withHeight (controlFontHeight);
}

bool ObrentaLookAndFeel::isInPresetSaveWindow (const juce::Component& component)
{
    for (auto* ancestor = component.getParentComponent(); ancestor != nullptr; ancestor = ancestor->getParentComponent())
        if (dynamic_cast<tivorn::PresetSaveWindow*> (ancestor) != nullptr)
            return true;

    return false;
}

void ObrentaLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int, int, int, int,
                                       juce::ComboBox& box)
{
    // Leaving early paints no fill, outline or arrow for such a box.
    if (isInPresetSaveWindow (box))
        return;

    const auto bounds = box.getLocalBounds().toFloat();
    g.setColour (juce::Colour (boxFill).withAlpha (0.82f));
    g.fillRoundedRectangle (bounds.getX(), bounds.getY(), bounds.getWidth() - 1.0f, bounds.getHeight() - 1.0f, cornerSize);

    const bool active = isButtonDown || box.isMouseOverOrDragging (false);
    g.setColour (white.withAlpha (active ? 0.58f : 0.24f));
    // The half-pixel shift centres the one-pixel line on the pixel grid; jmax keeps a zero-sized
    // box from giving a negative width.
    g.drawRoundedRectangle (bounds.getX() + 0.5f, bounds.getY() + 0.5f, juce::jmax (bounds.getWidth() - 1.0f, 0.0f),
                            juce::jmax (bounds.getHeight() - 1.0f, 0.0f), cornerSize, 1.0f);

    const auto arrowX = (float) width - 7.0f;
    const auto centreY = (float) height * 0.5f;
    juce::Path arrow;
    arrow.addTriangle (arrowX - 2.5f, centreY - 1.5f, arrowX + 2.5f, centreY - 1.5f, arrowX, centreY + 2.0f);
    g.setColour (white.withAlpha (box.isEnabled() ? 0.48f : 0.24f));
    g.fillPath (arrow);
}

juce::Font ObrentaLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    if (isInPresetSaveWindow (box))
        return tivorn::TivornLookAndFeel::getComboBoxFont (box);

    return getControlFont();
}

void ObrentaLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    if (isInPresetSaveWindow (box))
    {
        label.setBounds (1, 1, box.getWidth(), box.getHeight() - 2);
        label.setFont (getComboBoxFont (box));
        label.repaint();
        label.setBorderSize (juce::BorderSize<int> (1, 5, 1, 5));
        label.setJustificationType (box.getJustificationType());
        return;
    }

    // In a box 60 wide the text area runs from x 1 to 52, and the arrow of drawComboBox is centred
    // on x 53.
    label.setBounds (1, 0, juce::jmax (box.getWidth() - 9, 0), box.getHeight());
    label.setBorderSize (juce::BorderSize<int> (0));
    label.setFont (getControlFont());
    label.setJustificationType (juce::Justification::centred);
}

void ObrentaLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    auto* box = dynamic_cast<juce::ComboBox*> (label.getParentComponent());

    // The qualified call goes straight to the V2 drawing for labels outside a combo box or being
    // edited.
    if (box == nullptr || label.isBeingEdited() || isInPresetSaveWindow (*box))
    {
        juce::LookAndFeel_V2::drawLabel (g, label);
        return;
    }

    // A box whose text colour is fully transparent shows no text; the colour itself is not used.
    if (box->findColour (juce::ComboBox::textColourId, false).isTransparent())
        return;

    g.setFont (getControlFont());
    g.setColour (white.withAlpha (box->isEnabled() ? 0.88f : 0.3f));
    g.drawText (label.getText(), label.getLocalBounds(), label.getJustificationType(), false);
}
} // namespace obrenta
