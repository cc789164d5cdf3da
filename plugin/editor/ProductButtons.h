#pragma once

#include <memory>

#include "framework/ui/TivornButton.h"
#include "plugin/editor/OwnedParameterLockIndicator.h"

/** A switch parameter drawn as a framed text button (PING PONG, PENDULUM). */
class ParameterToggleButton : public tivorn::TivornButton
{
public:
    ParameterToggleButton();

    /** Binds the parameter (may be null) and keeps the padlock inside the button. */
    void attachToParameter (juce::RangedAudioParameter* parameterToUse);

    void setAccentColour (juce::Colour colour);
    void setPlainStyle (bool shouldBePlain);

    juce::Colour accentColour { 0xff49a8d8 };
    bool plainStyle = false;

protected:
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    std::unique_ptr<OwnedParameterLockIndicator> lockIndicator;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterToggleButton)
};

/** A tempo-sync switch drawn as a small rounded square with a note glyph. */
class OrbStyleSyncButton : public ParameterToggleButton
{
public:
    OrbStyleSyncButton() = default;

    juce::Colour orbColour { 0xff9a70d1 };

    /** The eighth-note glyph in the square at (x, y) with side d. */
    static juce::Path makeNoteGlyph (float x, float y, float side);

protected:
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
};

/** The padlock above the tap pattern: locks the whole pattern (its state is the lock). */
class FxLockIconButton final : public juce::Button
{
public:
    FxLockIconButton();

protected:
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
};

/** The die above the tap pattern: one press randomises the pattern. */
class FxRandomIconButton final : public juce::Button
{
public:
    FxRandomIconButton();

protected:
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
};

/** Opacity of the pattern icon buttons: resting, hovered, pressed, disabled (the later rule wins). */
float iconButtonOpacity (bool enabled, bool highlighted, bool down);
