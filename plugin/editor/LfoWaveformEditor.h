#pragma once

#include <array>
#include <functional>

#include "plugin/editor/EmptyEnvelopePanel.h"
#include "plugin/processor/LfoWaveform.h"

/** The card that shows one LFO's 128-point shape and edits it with the mouse: strokes draw the
    shape, the two markers set the loop, a strip of seven icons picks a standard shape, and a dot
    shows where the LFO plays. It keeps a display copy; every edit goes out through a callback and
    the LFO page writes the processor's record and refreshes the copy. Message thread only. */
class LfoWaveformEditor final : public EmptyEnvelopePanel
{
public:
    static constexpr int numPoints = 128;

    LfoWaveformEditor (const juce::String& titleText, juce::Colour colour);

    /** First point, its value, last point, its value: one straight segment of a stroke. */
    std::function<void (int, float, int, float)> onPointsDrawn;
    std::function<void (int, int)> onLoopPointsChanged;
    std::function<void (vorl::LfoWaveform)> onWaveformChosen;

    std::array<float, numPoints> points {};
    juce::Colour curveColour;
    int loopStart = 0;
    int loopEnd = numPoints - 1;
    int lastDrawPoint = 0;
    float lastDrawValue = 0.0f;
    int selectedWaveform = 0;
    /** Playback position 0..1; negative while hidden. */
    float playhead = -1.0f;
    enum Marker : int
    {
        noMarker = 0,
        startMarker = 1,
        endMarker = 2
    };
    int draggedMarker = noMarker;
    int hoveredMarker = noMarker;
    bool drawing = false;

    /** Where things lie for the editor's current size, in its own pixels. */
    struct Geometry
    {
        float curveWidth, curveHeight, centreY;

        juce::Rectangle<float> curveArea() const { return { left, top, curveWidth, curveHeight }; }
        float xOfPoint (float index) const { return left + index * curveWidth / 127.0f; }
        float yOfValue (float value) const { return centreY - 0.45f * curveHeight * value; }
        int pointAt (float x) const;
        float valueAt (float y) const;
        float cellWidth() const { return curveWidth / 7.0f; }
        float stripTop() const { return top + curveHeight + 5.0f; }

        static constexpr float left = 10.0f;
        static constexpr float top = 34.0f;
        static constexpr float stripHeight = 18.0f;
    };

    Geometry geometry() const;

    /** Hides the playhead for a negative or non-finite position, else shows min(position, 1);
        repaints only the small areas around the old and the new dot. */
    void updatePlayhead (float position);
    void paintWaveformSelector (juce::Graphics&);

    /** The centre of the playhead dot for a position 0..1. */
    juce::Point<float> playheadCentre (float position) const;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    /** The marker within reach of the position inside the area, loop start on a tie; 0 for none. */
    int markerNear (juce::Point<float> position, juce::Rectangle<float> area, float reach) const;
    void paintCurve (juce::Graphics&, const Geometry&);
    void paintMarkers (juce::Graphics&, const Geometry&);
    void paintPlayhead (juce::Graphics&, const Geometry&);
    juce::Path makeIcon (int kind, float x, float width, float top) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoWaveformEditor)
};
