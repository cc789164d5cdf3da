#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tivorn
{
/** The embedded Open Sans typefaces, made once from the resource table on first use and shared
    by every look-and-feel of every plug-in instance. They are released when JUCE shuts down
    (the last instance goes) and made again on the next use. Thread-safe. */
struct TivornTypefaces final
{
    static juce::Typeface::Ptr getBold();
    static juce::Typeface::Ptr getRegular();
};
} // namespace tivorn
