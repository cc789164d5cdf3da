#pragma once

#include <juce_core/juce_core.h>

/** The system clipboard behind one check. JUCE's Linux clipboard lives on the X server, so without a
    display there is no clipboard: copying does nothing and pasting reads nothing, by our own check
    rather than by how JUCE's X11 layer happens to treat a display it never opened. */
namespace vorl::ClipboardAccess
{
bool isAvailable();
/** Puts the text on the clipboard; false when there is no clipboard to put it on. */
bool copyText (const juce::String& text);
/** The clipboard's text, empty when there is none or no clipboard. */
juce::String readText();
} // namespace vorl::ClipboardAccess
