/*
 * Adds an opacity cap, typed value entry and a modulation overlay to the framework's knob. A typed
 * text becomes one host gesture on the parameter, and the label is then set from the parameter
 * again. Painting draws the base knob first and the ring over it, using fields that the owner
 * writes.
 */
#include "plugin/editor/ProductKnobs.h"

BypassAwareTivornKnob::BypassAwareTivornKnob() = default;

void BypassAwareTivornKnob::alphaChanged()
{
    // The cap acts only when the opacity changes, so lowering maxAlpha alone has no effect on a
    // knob already drawn brighter.
    if (getAlpha() > maxAlpha)
        setAlpha (maxAlpha); // comes back here once with the capped value

    juce::Component::alphaChanged();
}

void BypassAwareTivornKnob::labelTextChanged (juce::Label* label)
{
    auto* parameter = getParameter();

    if (parameter == nullptr || label == nullptr)
        return;

    // A text that reads as no finite value is refused; the label then shows the value again.
    if (const auto value = parseTypedValue (label->getText()))
    {
        // The begin and end calls bracket the change so that the host can record it as one edit.
        // The parsed value is passed on unconverted, so it counts as normalised 0..1.
        parameter->beginChangeGesture();
        parameter->setValueNotifyingHost ((float) *value);
        parameter->endChangeGesture();
    }

    // Runs for accepted and refused texts alike and reads the parameter back. Without
    // dontSendNotification this update could set the parameter again.
    setValueAndUpdateLabel (parameter->getValue(), juce::dontSendNotification);
}

bool FxModulatedTivornKnob::drawKnob (juce::Graphics& g, juce::Rectangle<float> area, float proportion)
{
    const bool drawn = BypassAwareTivornKnob::drawKnob (g, area, proportion);

    if (drawn)
        drawModulationRing (g, area, proportion);

    return drawn;
}

void FxModulatedTivornKnob::drawModulationRing (juce::Graphics& g, juce::Rectangle<float> area, float proportion) const
{
    if (! modulationVisible || area.getWidth() <= 0.0f || area.getHeight() <= 0.0f)
        return;

    const auto centre = area.getCentre();
    const auto size = juce::jmin (area.getWidth(), area.getHeight());
    const auto radius = 0.315f * size;
    const bool enabled = isEnabled();

    // A negative proportion rests at the start of the travel and one above 1 at its end;
    // modulatedValue is used as it is, so its writer must keep it within 0..1. A value of 0.25
    // modulated to 0.75 gives an arc from about 3.55 to 5.87 radians.
    const auto valueAngle = proportion < 0.0f ? travelStart : travelStart + travelSpan * juce::jmin (proportion, 1.0f);
    const auto modulatedAngle = travelStart + travelSpan * modulatedValue;

    // Below this difference there is no arc worth stroking, but the dot is still drawn.
    if (std::abs (valueAngle - modulatedAngle) > 0.002f)
    {
        // Path angles run clockwise from 12 o'clock; ours from 3 o'clock.
        const auto from = juce::jmin (valueAngle, modulatedAngle) + juce::MathConstants<float>::halfPi;
        const auto to = juce::jmax (valueAngle, modulatedAngle) + juce::MathConstants<float>::halfPi;
        juce::Path arc;
        arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, from, to, true);
        g.setColour (ringColour.withAlpha (enabled ? 0.46f : 0.24f));
        g.strokePath (arc, juce::PathStrokeType (juce::jmax (0.035f * size, 1.5f), juce::PathStrokeType::curved,
                                                 juce::PathStrokeType::rounded));
    }

    // The minimum radius takes over on knobs smaller than about 43 pixels, keeping the dot
    // visible.
    const auto dotRadius = juce::jmax (0.026f * size, 1.125f);
    const juce::Point<float> dot (centre.x + radius * std::cos (modulatedAngle), centre.y + radius * std::sin (modulatedAngle));
    const auto haloDiameter = 2.0f * dotRadius + 1.25f;
    const auto dotBox = juce::Rectangle<float> (2.0f * dotRadius, 2.0f * dotRadius).withCentre (dot);
    // The highlight is inset by 0.53 of the radius on both sides, which centres it in the dot.
    const auto highlightSide = juce::jmax (2.0f * dotRadius - 1.06f * dotRadius, 0.0f);

    g.setColour (juce::Colours::black.withAlpha (enabled ? 0.48f : 0.25f));
    g.fillEllipse (juce::Rectangle<float> (haloDiameter, haloDiameter).withCentre (dot));
    g.setColour (ringColour.brighter (0.28f).withAlpha (enabled ? 0.98f : 0.48f));
    g.fillEllipse (dotBox);
    g.setColour (juce::Colours::white.withAlpha (enabled ? 0.72f : 0.34f));
    g.fillEllipse (dotBox.getX() + 0.53f * dotRadius, dotBox.getY() + 0.53f * dotRadius, highlightSide, highlightSide);
}
