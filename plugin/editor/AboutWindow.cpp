/*
 * Runs the about overlay: a centred card with logo, labels and a hidden bubble. Opening it lays
 * everything out again, fades it in and resets two press counters. A press is then routed in
 * order: on the logo it advances the bubble's sequence, on the bubble it dismisses that, and
 * elsewhere it counts towards closing.
 */
#include "plugin/editor/AboutWindow.h"

#include "plugin/editor/ProductLogo.h"

namespace
{
constexpr int overlayFadeMilliseconds = 35;
constexpr int bubbleFadeMilliseconds = 300;
constexpr int logoPressesForBubble = 4;
const juce::Colour cardColour { 0xffd2d2d2 };

// "Version " + version + " (Linux " + build + ")": the parts keep the line's fixed widths.
constexpr const char* versionPrefix = "Version ";
constexpr const char* versionMiddle = " (Linux ";
constexpr const char* buildDescription = "CLAP";

constexpr std::array<const char*, 3> headings { "Design and Sound", "Programming", "UI" };
constexpr std::array<const char*, 3> values { "Veltrasund", "The Veltrasund team", "Tivorn framework" };
constexpr const char* footer = "Copyright 2026 Veltrasund\nBuilt with JUCE";

juce::Font labelFont (float height, bool bold)
{
    // Labels ask the look-and-feel for the face, so this only names size and weight.
    return juce::Font (height, bold ? juce::Font::bold : juce::Font::plain);
}
} // namespace

AboutWindow::AboutWindow()
{
    setAlwaysOnTop (true);
    setVisible (false);
    addChildComponent (bubble);
    // True includes the bubble's own children, so presses on those arrive as well.
    bubble.addMouseListener (this, true);
}

AboutWindow::~AboutWindow()
{
    bubble.removeMouseListener (this);
    // Stops running fades; false means components are not moved to their final state first.
    animator.cancelAllAnimations (false);
}

// Counts without a line give an empty string, which pressLogo takes as "keep the current text":
// press 7 still shows the text of press 6.
juce::String AboutWindow::bubbleTextForLogoPress (int count)
{
    switch (count)
    {
        case 6: return "Look behind you,\na Three-Headed Monkey!";
        case 8: return "Banana Hammock.";
        case 10: return "What happens if you\nclick it 42 times?";
        case 38: return "The answer is...";
        case 42: return "42";
        default: return {};
    }
}

void AboutWindow::show (int clicksToCloseToUse)
{
    // Called directly because the size may not have changed since the last opening; it also puts
    // the first bubble text back.
    resized();
    animator.fadeIn (this, overlayFadeMilliseconds);

    closeClicks = 0;
    clicksToClose = clicksToCloseToUse;
    logoClicks = 0;

    bubble.dismiss();
}

void AboutWindow::layOutLabel (juce::Label& label, juce::Rectangle<int> bounds, const juce::Font& font,
                               const juce::String& text)
{
    // The text colour is left to the look-and-feel's label colour.
    addAndMakeVisible (label);
    label.setBounds (bounds);
    label.setFont (font);
    label.setJustificationType (juce::Justification::centred);
    label.setText (text, juce::dontSendNotification);
    label.setInterceptsMouseClicks (false, false);
}

void AboutWindow::resized()
{
    // Centred, with the card sitting 2 pixels below the vertical middle.
    boxX = (getWidth() - boxWidth) / 2;
    boxY = (getHeight() - boxHeight) / 2 + 2;
    const auto bx = boxX, by = boxY, bw = boxWidth;

    const auto ink = getLookAndFeel().findColour (juce::Label::textColourId);
    // Made anew on each layout so that it takes the current label colour. Without a logo the
    // labels are still placed.
    logo = ProductLogo::create (ink);

    if (logo != nullptr)
    {
        addAndMakeVisible (*logo);
        logo->setTransformToFit (juce::Rectangle<int> (bx, by + 11, bw, 48).toFloat(), juce::RectanglePlacement::centred);
    }

    layOutLabel (titleLabel, { bx, by + 73, bw, 20 }, labelFont (16.0f, true), productName);
    layOutLabel (versionLabel, { bx, by + 93, bw, 20 }, labelFont (12.0f, false),
                 juce::String (versionPrefix) + versionText + versionMiddle + buildDescription + ")");

    for (size_t index = 0; index < headings.size(); ++index)
    {
        // Rows are 45 apart: headings start at 125, 170 and 215 below the card's top, with their
        // values 16 lower.
        const auto step = 45 * (int) index;
        layOutLabel (headingLabels[index], { bx, by + 125 + step, bw, 22 }, labelFont (14.0f, true), headings[index]);
        layOutLabel (valueLabels[index], { bx, by + 141 + step, bw, 22 }, labelFont (14.0f, false), values[index]);
    }

    // Hangs from the last value label, so the loop above must have placed it already.
    layOutLabel (footerLabel, { bx, valueLabels.back().getY() + 37, bw, 42 }, labelFont (14.0f, false), footer);

    bubble.setBounds (bx + 15, by + 77, bw - 30, 40);
    bubble.text = firstBubbleText;
    // A font built from a typeface has JUCE's default height, so the height is set again.
    const auto bubbleFont = juce::Font (getLookAndFeel().getTypefaceForFont (labelFont (14.0f, false))).withHeight (14.0f);

    if (bubble.font != bubbleFont)
    {
        bubble.font = bubbleFont;
        bubble.repaint();
    }
}

void AboutWindow::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff202020).withAlpha (0.5f));

    const juce::Rectangle<float> card ((float) boxX + 1.0f, (float) boxY + 1.0f, (float) boxWidth - 2.0f,
                                       (float) boxHeight - 2.0f);
    g.setColour (cardColour.withAlpha (0.95f));
    g.fillRoundedRectangle (card, 9.0f);
    g.setColour (cardColour.darker (0.4f).withAlpha (0.45f));
    g.drawRoundedRectangle (card, 9.0f, 1.0f);
}

void AboutWindow::mouseDown (const juce::MouseEvent& event)
{
    // Presses on the bubble arrive here too (this overlay listens to it) in the bubble's own
    // coordinates; the card's areas are in ours.
    const auto press = event.getEventRelativeTo (this);
    const auto position = press.getPosition();
    const auto logoArea = getLogoArea();

    // The right and bottom edges count as inside, which Rectangle::contains would leave out.
    // Testing the logo before the bubble keeps logo presses counting where the two overlap.
    if (position.x >= logoArea.getX() && position.x <= logoArea.getRight() && position.y >= logoArea.getY()
        && position.y <= logoArea.getBottom())
    {
        pressLogo();
        return;
    }

    if (event.originalComponent == &bubble)
    {
        bubble.dismiss();
        return;
    }

    // The counter advances on each press that gets here, including those on the card beside the
    // logo. With a limit of 2, the first press gives 1 and the second starts the fade. The alpha
    // test avoids fading out an overlay that is already fully transparent.
    if (++closeClicks >= clicksToClose && getAlpha() > 0.0f)
        animator.fadeOut (this, overlayFadeMilliseconds);
}

void AboutWindow::pressLogo()
{
    ++logoClicks;

    // The fourth press only opens the bubble with the text it already holds; later presses may
    // replace that text.
    if (logoClicks == logoPressesForBubble)
    {
        showBubble();
        return;
    }

    const auto text = bubbleTextForLogoPress (logoClicks);

    if (text.isNotEmpty())
    {
        bubble.text = text;
        bubble.repaint();
    }
}

void AboutWindow::showBubble()
{
    // False brings the bubble forward without taking keyboard focus.
    bubble.toFront (false);
    bubble.animator.fadeIn (&bubble, bubbleFadeMilliseconds);
    bubble.sendChangeMessage();
}
