#pragma once

#include <juce_core/juce_core.h>

/** The system clipboard behind one check. JUCE's Linux clipboard talks to the X server and would
    dereference a missing display; without one, copying does nothing and pasting reads nothing. */
namespace vorl::ClipboardAccess
{
bool isAvailable();
/** Puts the text on the clipboard; false when there is no clipboard to put it on. */
bool copyText (const juce::String& text);
/** The clipboard's text, empty when there is none or no clipboard. */
juce::String readText();
} // namespace vorl::ClipboardAccess
