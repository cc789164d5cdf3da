#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tivorn
{
/** The system fonts that draw Japanese, Korean and Chinese label text.

    Platform seam: macOS has Hiragino Sans, Apple SD Gothic Neo and PingFang SC. On Linux the
    Noto Sans CJK collections (Debian's fonts-noto-cjk) stand in for them; JUCE's font scan skips
    collection files, so the face is cut out of the collection and loaded from memory.
    Script numbers: 1 Japanese kana, 2 Korean, anything else Chinese.
*/
struct CjkFallbackFonts final
{
    /** The face name used for a script on this platform. */
    static juce::String getFaceName (int script);

    /** The typeface for a script and weight, made once per process; null when this machine has
        no such font, and the caller then falls back to the system's lookup by name. */
    static juce::Typeface::Ptr getTypeface (int script, bool bold);
};
} // namespace tivorn
