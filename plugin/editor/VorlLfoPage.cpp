#include "plugin/editor/VorlLfoPage.h"

#include <cmath>
#include <cstdint>

#include "plugin/editor/EditorParameters.h"
#include "plugin/editor/ProductControlStyle.h"
#include "plugin/processor/QuorleVorlProcessor.h"

namespace
{
constexpr int numPoints = LfoState::numPoints;
constexpr int rateKnobSize = 60;
constexpr int amountBoxSize = 48;
constexpr int editValuePopupWidth = 76;
constexpr int destinationBoxWidth = 101;
constexpr int controlHeight = 20;
constexpr int segmentLength = 16;
constexpr int numSegments = numPoints / segmentLength;
constexpr float detectionTolerance = 0.002f;
const juce::Colour captionColour = juce::Colours::white.withAlpha (0.72f);

/** Height of the waveform editor's curve on a page of the given height. */
int curveHeight (int pageHeight) { return juce::jmax (pageHeight - 66, 29); }

/** Point i of a standard shape given by a formula (sine to square). */
float formulaValue (int kind, int index)
{
    const auto x = (float) index / 127.0f;

    switch (kind)
    {
        case vorl::sine: return std::sin (juce::MathConstants<float>::twoPi * x);
        case vorl::triangle: return 1.0f - 4.0f * std::abs (x - 0.5f);
        case vorl::rampUp: return 2.0f * x - 1.0f;
        case vorl::rampDown: return 1.0f - 2.0f * x;
        case vorl::square: return x < 0.5f ? 1.0f : -1.0f;
        default: return 0.0f;
    }
}

/** The step levels of each LFO's steps shape. */
constexpr float stepLevels[3][numSegments] {
    { 1.0f, -1.0f, 0.45f, 1.0f, -1.0f, 0.2f, 1.0f, -1.0f },
    { -1.0f, 1.0f, -0.35f, -1.0f, 1.0f, 0.3f, -1.0f, 1.0f },
    { 0.45f, 1.0f, -1.0f, 0.2f, -1.0f, 1.0f, -1.0f, 1.0f }
};

/** Each LFO's random shape: a fixed seed, and two segments forced to each extreme so that every
    LFO's shape spans the whole range. */
struct RandomRecipe
{
    uint32_t seed;
    int highSegments[2];
    int lowSegments[2];
};

constexpr RandomRecipe randomRecipes[3] { { 0x6d2b79f5u, { 1, 5 }, { 3, 7 } },
                                          { 0x4f1bbcdcu, { 2, 6 }, { 0, 4 } },
                                          { 0x9e3779b9u, { 0, 4 }, { 2, 6 } } };

float randomLevel (const RandomRecipe& recipe, int segment, uint32_t state)
{
    for (const auto forced : recipe.highSegments)
        if (forced == segment)
            return 1.0f;

    for (const auto forced : recipe.lowSegments)
        if (forced == segment)
            return -1.0f;

    return (float) ((double) ((state >> 8) & 0xffffu) / 32767.5 - 1.0);
}

bool matchesFormula (const std::array<float, numPoints>& points, int kind)
{
    for (int index = 0; index < numPoints; ++index)
        if (! (std::abs (points[(size_t) index] - formulaValue (kind, index)) <= detectionTolerance))
            return false;

    return true;
}

bool isStaircase (const std::array<float, numPoints>& points)
{
    for (int index = 0; index < numPoints; ++index)
        if (index % segmentLength != 0 && ! (std::abs (points[(size_t) index] - points[(size_t) index - 1]) <= detectionTolerance))
            return false;

    return true;
}
} // namespace

juce::Colour VorlLfoPage::colourFor (int index)
{
    static const juce::Colour colours[] { juce::Colour (0xff9a70d1), juce::Colour (0xff55c2a0), juce::Colour (0xffd4bd57) };
    return colours[juce::jlimit (0, 2, index)];
}

VorlLfoPage::VorlLfoPage (QuorleVorlProcessor& processorToUse, int lfoIndexToUse, juce::Slider::Listener* sliderListener,
                          juce::Button::Listener* buttonListener, juce::ActionListener* actionListener)
    : destinationBox (processorToUse),
      waveformEditor ("LFO " + juce::String (lfoIndexToUse + 1), colourFor (lfoIndexToUse)),
      processor (processorToUse),
      lfoIndex (lfoIndexToUse)
{
    const auto& lfo = getLfo();
    const auto colour = colourFor (lfoIndex);
    setName ("lfo" + juce::String (lfoIndex + 1) + "Page");

    // First, so that it lies beneath the controls.
    addAndMakeVisible (waveformEditor);
    waveformEditor.setName (controlName ("Waveform"));
    waveformEditor.onPointsDrawn = [this] (int first, float firstValue, int last, float lastValue)
    { onPointsDrawn (first, firstValue, last, lastValue); };
    waveformEditor.onLoopPointsChanged = [this] (int start, int end) { onLoopPointsChanged (start, end); };
    waveformEditor.onWaveformChosen = [this] (vorl::LfoWaveform kind) { onWaveformChosen (kind); };

    setUpKnob (rateKnob, "RateKnob", lfo.rate, rateKnobSize, false, sliderListener, actionListener);
    setUpKnob (amountBox, "AmountBox", lfo.amount, amountBoxSize, true, sliderListener, actionListener);

    setUpCaption (amountLabel, "AMOUNT", 11.5f, juce::Justification::centredRight);
    amountLabel.setBorderSize (juce::BorderSize<int> (0));
    amountLabel.setMinimumHorizontalScale (1.0f);
    setUpCaption (toLabel, "TO", 11.5f, juce::Justification::centred);
    setUpCaption (rateLabel, "RATE", 12.5f, juce::Justification::centred);

    setUpButton (enableButton, "EnabledButton", lfo.enabled, buttonListener, actionListener);
    enableButton.powerColour = colour;
    enableButton.colourWhenOff = true;
    setUpButton (syncButton, "SyncButton", lfo.sync, buttonListener, actionListener);
    syncButton.orbColour = colour;

    setUpDestinationBox (actionListener);

    updateFromProcessor();
}

VorlLfoPage::~VorlLfoPage()
{
    // The box must never refer to the page's look-and-feel once that is gone.
    destinationBox.setLookAndFeel (nullptr);
}

LfoState& VorlLfoPage::getLfo() const
{
    return processor.lfos[(size_t) lfoIndex];
}

juce::String VorlLfoPage::controlName (const juce::String& suffix) const
{
    return "lfo" + juce::String (lfoIndex + 1) + suffix;
}

void VorlLfoPage::setUpKnob (BypassAwareTivornKnob& knob, const juce::String& suffix, juce::RangedAudioParameter* parameter,
                             int size, bool bipolar, juce::Slider::Listener* sliderListener, juce::ActionListener* actionListener)
{
    addAndMakeVisible (knob);
    knob.setName (controlName (suffix));
    knob.initWithStyle (parameter, 0, 0, size, juce::Slider::RotaryHorizontalVerticalDrag,
                        makeKnobStyle (size, colourFor (lfoIndex), bipolar, true, 0.0f, 0.0f));
    knob.setScale (2);
    knob.setValueDisplayMode (tivorn::TivornKnob::inlineValue, this);
    knob.setEditValuePopupWidth (editValuePopupWidth);
    knob.addListeners (sliderListener, actionListener);
    knob.setLeftHandedMouse (processor.leftHandedMouse);
}

void VorlLfoPage::setUpButton (ParameterToggleButton& button, const juce::String& suffix, juce::RangedAudioParameter* parameter,
                               juce::Button::Listener* buttonListener, juce::ActionListener* actionListener)
{
    addAndMakeVisible (button);
    button.setName (controlName (suffix));
    button.attachToParameter (parameter);
    button.addListeners (buttonListener, actionListener);
}

void VorlLfoPage::setUpCaption (juce::Label& label, const juce::String& text, float height, juce::Justification justification)
{
    addAndMakeVisible (label);
    label.setText (text, juce::dontSendNotification);
    // A plain font by name only: the look-and-feel maps it onto the embedded typeface.
    label.setFont (juce::Font (height, juce::Font::plain));
    label.setColour (juce::Label::textColourId, captionColour);
    label.setJustificationType (justification);
    label.setInterceptsMouseClicks (false, false);
}

void VorlLfoPage::setUpDestinationBox (juce::ActionListener* actionListener)
{
    auto* parameter = getLfo().destination;
    addAndMakeVisible (destinationBox);
    destinationBox.setName (controlName ("DestinationBox"));
    destinationBox.setLookAndFeel (&lookAndFeel);

    // The main destinations and "End Point" first, then the single taps (they go into a sub-menu).
    const auto names = parameter != nullptr ? parameter->getChoices() : juce::StringArray();

    for (int id = 1; id <= 7 && id <= names.size(); ++id)
        destinationBox.addItem (names[id - 1], id);

    if (names.size() >= ModEnvelopeDestinationBox::endPointId)
        destinationBox.addItem (names[ModEnvelopeDestinationBox::endPointId - 1], ModEnvelopeDestinationBox::endPointId);

    for (int id = ModEnvelopeDestinationBox::firstTapId; id <= ModEnvelopeDestinationBox::lastTapId && id <= names.size(); ++id)
        destinationBox.addItem (names[id - 1], id);

    destinationBox.initWithParameter (parameter, 0, 0, destinationBoxWidth, controlHeight);
    destinationBox.setArrows (false, false, 20);

    if (parameter != nullptr)
        destinationBox.setSelectedId (parameter->getIndex() + 1, juce::dontSendNotification);

    destinationBox.setColour (juce::ComboBox::textColourId, juce::Colours::white.withAlpha (0.88f));
    destinationBox.setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
    destinationBox.setColour (juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);
    destinationBox.setColour (juce::ComboBox::arrowColourId, juce::Colours::transparentBlack);
    destinationBox.addListeners (nullptr, actionListener);
    destinationBox.onChange = [this] { onDestinationChanged(); };
}

void VorlLfoPage::resized()
{
    const auto w = getWidth();
    waveformEditor.setBounds (getLocalBounds());

    enableButton.setBounds (8, 6, 20, 20);
    amountBox.setBounds (w - 182, 6, amountBoxSize, controlHeight);
    amountLabel.setBounds (amountBox.getX() - 74, amountBox.getY(), 70, amountBox.getHeight());
    toLabel.setBounds (w - 132, 6, 25, controlHeight);
    destinationBox.setBounds (w - 108, 6, destinationBoxWidth, controlHeight);

    const auto knobY = juce::roundToInt (34.0 + curveHeight (getHeight()) / 2.0) - 30;
    rateKnob.setBounds (w - 72, knobY, rateKnobSize, rateKnobSize);
    syncButton.setBounds (rateKnob.getRight() - 11, rateKnob.getY() - 5, 16, 16);
    rateLabel.setBounds (rateKnob.getX(), rateKnob.getBottom() - 5, 60, 16);

    for (auto* button : { static_cast<ParameterToggleButton*> (&enableButton), static_cast<ParameterToggleButton*> (&syncButton) })
    {
        button->imageWidth = 2 * button->getWidth();
        button->imageHeight = 2 * button->getHeight();
    }
}

//==============================================================================
void VorlLfoPage::onPointsDrawn (int firstIndex, float firstValue, int lastIndex, float lastValue)
{
    const auto isPoint = [] (int index) { return index >= 0 && index < numPoints; };

    // A segment with a value that is no number, or outside the table, changes nothing.
    if (std::isfinite (firstValue) && std::isfinite (lastValue) && isPoint (firstIndex) && isPoint (lastIndex))
    {
        const bool ordered = firstIndex <= lastIndex;
        const auto low = ordered ? firstIndex : lastIndex;
        const auto high = ordered ? lastIndex : firstIndex;
        const auto a = juce::jlimit (-1.0f, 1.0f, ordered ? firstValue : lastValue);
        const auto b = juce::jlimit (-1.0f, 1.0f, ordered ? lastValue : firstValue);
        auto& lfo = getLfo();

        for (int k = low; k <= high; ++k)
            lfo.points[(size_t) k].store (high == low ? a : a + (b - a) * (float) (k - low) / (float) (high - low));

        lfo.waveform.store (vorl::drawn);
        lfo.changeStamp.fetch_add (1); // after the writes, sequentially consistent
    }

    updateWaveformEditor();
}

void VorlLfoPage::onLoopPointsChanged (int start, int end)
{
    const auto s = juce::jlimit (0, numPoints - 2, start);
    const auto e = end > s ? juce::jmin (end, numPoints - 1) : s + 1;
    auto& lfo = getLfo();
    lfo.loopStart.store (s);
    lfo.loopEnd.store (e);
    lfo.changeStamp.fetch_add (1);
    updateWaveformEditor();
}

void VorlLfoPage::onWaveformChosen (int kind)
{
    generateWaveform (getLfo(), kind, lfoIndex);
    updateWaveformEditor();
}

void VorlLfoPage::onDestinationChanged()
{
    if (auto* parameter = getLfo().destination)
    {
        parameter->beginChangeGesture();
        parameter->setValueNotifyingHost (destinationBox.getNormalisedSelection());
        parameter->endChangeGesture();
    }
}

//==============================================================================
void VorlLfoPage::generateWaveform (LfoState& lfo, int kind, int lfoIndex)
{
    const auto lfoSlot = (size_t) juce::jlimit (0, 2, lfoIndex);

    if (kind == vorl::steps)
    {
        for (int index = 0; index < numPoints; ++index)
            lfo.points[(size_t) index].store (stepLevels[lfoSlot][index / segmentLength]);
    }
    else if (kind == vorl::random)
    {
        const auto& recipe = randomRecipes[lfoSlot];
        auto state = recipe.seed;

        for (int segment = 0; segment < numSegments; ++segment)
        {
            state = state * 1664525u + 1013904223u; // wraps modulo 2^32
            const auto level = randomLevel (recipe, segment, state);

            for (int index = segment * segmentLength; index < (segment + 1) * segmentLength; ++index)
                lfo.points[(size_t) index].store (level);
        }
    }
    else
    {
        for (int index = 0; index < numPoints; ++index)
            lfo.points[(size_t) index].store (formulaValue (kind, index));
    }

    lfo.waveform.store (kind);
    lfo.loopStart.store (0);
    lfo.loopEnd.store (numPoints - 1);
    lfo.changeStamp.fetch_add (1);
}

int VorlLfoPage::detectStandardWaveform (const std::array<float, numPoints>& points)
{
    for (const auto kind : { vorl::sine, vorl::triangle, vorl::rampUp, vorl::rampDown, vorl::square })
        if (matchesFormula (points, kind))
            return kind;

    return isStaircase (points) ? vorl::steps : vorl::drawn;
}

void VorlLfoPage::updateWaveformEditor()
{
    const auto& lfo = getLfo();
    const auto waveform = lfo.waveform.load();
    const bool showPlayedTable = waveform == vorl::random && lfo.position.load() >= 0.0f;
    const auto& source = showPlayedTable ? lfo.displayPoints : lfo.points;

    std::array<float, numPoints> table;

    for (size_t index = 0; index < table.size(); ++index)
        table[index] = source[index].load();

    const auto start = juce::jlimit (0, numPoints - 2, (int) lfo.loopStart.load());
    const auto storedEnd = (int) lfo.loopEnd.load();
    const auto end = storedEnd > start ? juce::jmin (storedEnd, numPoints - 1) : start + 1;
    const auto kind = waveform < 0 ? detectStandardWaveform (table) : (int) waveform;

    auto& editor = waveformEditor;

    if (editor.points == table && editor.loopStart == start && editor.loopEnd == end && editor.selectedWaveform == kind)
        return;

    editor.points = table;
    editor.loopStart = start;
    editor.loopEnd = end;
    editor.selectedWaveform = kind;
    editor.repaint();
}

void VorlLfoPage::updateFromProcessor()
{
    rateKnob.syncFromParameter();
    amountBox.syncFromParameter();
    enableButton.updateFromParameter();
    syncButton.updateFromParameter();

    destinationBox.updateTapItems();
    destinationBox.syncFromParameter (false);

    updateWaveformEditor();
    waveformEditor.updatePlayhead (getLfo().position.load());

    const auto alpha = editorParameters::isOn (getLfo().enabled) ? 1.0f : dimmedAlpha;
    waveformEditor.setAlpha (alpha);

    for (auto* knob : { static_cast<BypassAwareTivornKnob*> (&rateKnob), static_cast<BypassAwareTivornKnob*> (&amountBox) })
    {
        knob->maxAlpha = alpha;
        knob->setAlpha (alpha);
    }

    for (auto* component : { static_cast<juce::Component*> (&syncButton), static_cast<juce::Component*> (&destinationBox),
                             static_cast<juce::Component*> (&amountLabel), static_cast<juce::Component*> (&toLabel),
                             static_cast<juce::Component*> (&rateLabel) })
        component->setAlpha (alpha);
}
