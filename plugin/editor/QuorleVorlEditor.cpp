/*
 * Shows the plug-in window at its fixed layout size and scales it with a transform, so a resize
 * does not lay its children out again. resized() turns the width into a scale, stores it in the
 * processor and starts a timer that saves it once. A double-click on the grip starts the same
 * timer with a shorter period, and timerCallback() tells the two jobs apart by that period.
 */
#include "plugin/editor/QuorleVorlEditor.h"

#include "plugin/editor/QuorleVorlPluginWindow.h"
#include "plugin/processor/QuorleVorlProcessor.h"

namespace
{
// Half and twice the base size of 480 x 460, so these limits must change together with
// minimumScale and maximumScale.
constexpr int minimumWidth = 240, minimumHeight = 230;
constexpr int maximumWidth = 960, maximumHeight = 920;
constexpr int gripWidth = 40, gripHeight = 30;
const juce::Colour editorFill { 0xff2c2c2d };

/** The editor's resize corner: a thick rounded quarter-round mark. */
class RoundedResizeGrip final : public juce::ResizableCornerComponent
{
public:
    RoundedResizeGrip (juce::Component* target, juce::ComponentBoundsConstrainer* constrainer)
        : juce::ResizableCornerComponent (target, constrainer)
    {
        // The stroke is turned into a filled outline once, in a 16-unit square; paint() only
        // scales and fills it.
        juce::Path corner;
        corner.startNewSubPath (2.0f, 14.0f);
        corner.cubicTo (11.0f, 14.0f, 14.0f, 11.0f, 14.0f, 2.0f);
        juce::PathStrokeType (3.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
            .createStrokedPath (outline, corner, {}, 1.0f);
    }

    void paint (juce::Graphics& g) override
    {
        const juce::Rectangle<float> square ((float) getWidth() - 23.0f, (float) getHeight() - 23.0f, 16.0f, 16.0f);
        g.setColour (findColour (juce::ComboBox::textColourId).withAlpha (0.5f));
        g.fillPath (outline, outline.getTransformToScaleToFit (square, true));
    }

private:
    juce::Path outline;
};
} // namespace

QuorleVorlEditor::QuorleVorlEditor (QuorleVorlProcessor& processorToUse)
    : juce::AudioProcessorEditor (processorToUse), processor (processorToUse)
{
    setLookAndFeel (processor.lookAndFeel.get());
    setResizable (true, false);
    setResizeLimits (minimumWidth, minimumHeight, maximumWidth, maximumHeight);
    getConstrainer()->setFixedAspectRatio ((double) baseWidth / (double) baseHeight);

    const auto scale = processor.windowScale;
    // resized() returns early here because pluginWindow is still null, so the stored scale is not
    // overwritten yet. Sizes are cut to whole pixels: a scale of 0.77 gives 369 x 354.
    setSize ((int) (baseWidth * scale), (int) (baseHeight * scale));
    // An opaque component must cover its whole area, which paint() does with a solid fill.
    setOpaque (true);

    pluginWindow = std::make_unique<QuorleVorlPluginWindow> (processor, *this);
    addAndMakeVisible (*pluginWindow);

    resizeGrip = std::make_unique<RoundedResizeGrip> (this, getConstrainer());
    resizeGrip->setName ("resizeGrip");
    resizeGrip->setMouseCursor (juce::MouseCursor::BottomRightCornerResizeCursor);
    addAndMakeVisible (*resizeGrip);
    resizeGrip->setAlwaysOnTop (true);

    // Both children exist now, so this call places the grip, applies the transform and starts the
    // save timer.
    resized();
    resizeGrip->addMouseListener (this, true);
    pluginWindow->addMouseListener (this, true);
}

QuorleVorlEditor::~QuorleVorlEditor()
{
    setLookAndFeel (nullptr);
    // The timer must stop before the window is freed, because timerCallback() uses pluginWindow.
    stopTimer();
    resizeGrip.reset();
    pluginWindow.reset();
}

void QuorleVorlEditor::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    if (resizeGrip != nullptr)
    {
        resizeGrip->setBounds (w - gripWidth, h - gripHeight, gripWidth, gripHeight);
        resizeGrip->toFront (false);
    }

    if (pluginWindow == nullptr)
        return;

    // The width alone decides, since the constrainer fixes the aspect ratio: 600 pixels give 1.25.
    const auto scale = juce::jlimit (minimumScale, maximumScale, (double) w / baseWidth);
    processor.windowScale = scale;
    pluginWindow->setTransform (juce::AffineTransform::scale ((float) scale));
    pluginWindow->setTopLeftPosition (0, 0);

    // A running timer is left alone, so a resize cannot replace a pending reset with a save.
    if (! isTimerRunning())
        startTimer (saveDelayMs);
}

void QuorleVorlEditor::mouseDown (const juce::MouseEvent& event)
{
    // Restarting the timer replaces a pending save; the reset saves as well, so nothing is lost.
    if (event.eventComponent == resizeGrip.get() && event.getNumberOfClicks() > 1)
        startTimer (resetDelayMs);
}

void QuorleVorlEditor::timerCallback()
{
    if (getTimerInterval() == resetDelayMs)
    {
        processor.windowScale = 1.0;
        // The timer is still running, so the resized() call made from here does not start another
        // one.
        setSize (baseWidth, baseHeight);
        repaint();
        pluginWindow->repaint();
    }

    processor.saveGlobalSettings();
    stopTimer();
}

void QuorleVorlEditor::paint (juce::Graphics& g)
{
    g.fillAll (editorFill);
}
