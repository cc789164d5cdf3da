#include "plugin/processor/ClipboardAccess.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vorl::ClipboardAccess
{
bool isAvailable()
{
    // JUCE finds no displays exactly when it could not open a connection to the window system.
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}

bool copyText (const juce::String& text)
{
    if (! isAvailable())
        return false;

    juce::SystemClipboard::copyTextToClipboard (text);
    return true;
}

juce::String readText()
{
    if (! isAvailable())
        return {};

    return juce::SystemClipboard::getTextFromClipboard();
}
} // namespace vorl::ClipboardAccess
