#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tivorn
{
/** The shared colours of the dark panels (settings side panel, LFO pages). Inline statics, so
    the whole program has one definition of each however many files use them. */
struct Palette final
{
    static inline const juce::Colour cardBackground { 0xff17191e };
    static inline const juce::Colour rowBackground { 0xff202329 };
    static inline const juce::Colour switchOffTrack { 0xff59595d };
    static inline const juce::Colour white { 0xffffffff };
    static inline const juce::Colour border = juce::Colour (0xffffffff).withAlpha (0.11f);
    static inline const juce::Colour rowText = juce::Colour (0xffffffff).withAlpha (0.86f);
    static inline const juce::Colour titleText { 0xffffffff };
    static inline const juce::Colour secondaryText = juce::Colour (0xffffffff).withAlpha (0.48f);
    static inline const juce::Colour accent = juce::Colour (0xff62bfdc).withAlpha (0.92f);
    static inline const juce::Colour hoverOverlay = juce::Colour (0xff62bfdc).withAlpha (0.22f);
    static inline const juce::Colour dimOverlay = juce::Colour (0xff000000).withAlpha (0.72f);
    static inline const juce::Colour faintWhite { 0x33ffffff };
    static inline const juce::Colour lfoDefaultColour { 0xff73bce5 };
};
} // namespace tivorn
