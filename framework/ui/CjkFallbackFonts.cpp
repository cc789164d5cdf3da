/*
 * Names a font face for each script and, outside macOS, loads it from a font collection on disk. A
 * request there goes to a singleton store keyed by family name and weight; on a miss the
 * collection is found and mapped, the family is looked up in it and that one face is copied out
 * and made into a typeface. Any step that fails gives null.
 */
#include "framework/ui/CjkFallbackFonts.h"

#include <map>
#include <utility>

#include "framework/ui/OpenTypeCollection.h"

namespace tivorn
{
#if JUCE_MAC

juce::String CjkFallbackFonts::getFaceName (int script)
{
    return script == 1 ? "Hiragino Sans" : (script == 2 ? "Apple SD Gothic Neo" : "PingFang SC");
}

juce::Typeface::Ptr CjkFallbackFonts::getTypeface (int, bool)
{
    return {}; // the system lookup by name finds these faces
}

#else

namespace
{
// Where distributions install the Noto Sans CJK collections.
const char* const collectionFolders[] = {
    "/usr/share/fonts/opentype/noto",          // Debian, Ubuntu
    "/usr/share/fonts/noto-cjk",               // Arch
    "/usr/share/fonts/google-noto-cjk",        // Fedora
    "/usr/share/fonts/opentype/noto-cjk",
};

juce::File findCollection (bool bold)
{
    const juce::String fileName = bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc";

    for (auto* folder : collectionFolders)
    {
        const auto file = juce::File (folder).getChildFile (fileName);

        if (file.existsAsFile())
            return file;
    }

    return {};
}

juce::Typeface::Ptr loadFace (const juce::String& family, bool bold)
{
    auto file = findCollection (bold);

    // Without a bold collection the regular one serves, and the store keeps that face under the
    // bold key.
    if (bold && file == juce::File())
        file = findCollection (false);

    if (file == juce::File())
        return {};

    const juce::MemoryMappedFile mapped (file, juce::MemoryMappedFile::readOnly);

    if (mapped.getData() == nullptr)
        return {};

    // The position in the name list is passed on as the face index, so the names must come one per
    // face, in face order.
    const auto index = OpenTypeCollection::getFamilyNames (mapped.getData(), mapped.getSize()).indexOf (family);

    if (index < 0)
        return {};

    const auto face = OpenTypeCollection::extractFace (mapped.getData(), mapped.getSize(), index);

    if (face.isEmpty())
        return {};

    return juce::Typeface::createSystemTypefaceFor (face.getData(), face.getSize());
}
} // namespace

juce::String CjkFallbackFonts::getFaceName (int script)
{
    return script == 1 ? "Noto Sans CJK JP" : (script == 2 ? "Noto Sans CJK KR" : "Noto Sans CJK SC");
}

// Each face is some megabytes: made on first need and kept until JUCE shuts down (the last
// plug-in instance goes); a missing font is remembered too, so painting never reads twice.
class CjkTypefaceStore final : private juce::DeletedAtShutdown
{
public:
    // Resets the singleton pointer, which would otherwise still point to the deleted store.
    ~CjkTypefaceStore() override { clearSingletonInstance(); }

    juce::Typeface::Ptr get (const juce::String& family, bool bold)
    {
        // Held during loading too, so two threads asking for the same face cannot both load it.
        const juce::ScopedLock lock (mutex);
        const auto key = std::make_pair (family, bold);

        if (const auto found = faces.find (key); found != faces.end())
            return found->second;

        auto typeface = loadFace (family, bold);
        faces[key] = typeface;
        return typeface;
    }

    // The false lets a new store be made after the old one was deleted.
    JUCE_DECLARE_SINGLETON (CjkTypefaceStore, false)

private:
    juce::CriticalSection mutex;
    std::map<std::pair<juce::String, bool>, juce::Typeface::Ptr> faces;
};

JUCE_IMPLEMENT_SINGLETON (CjkTypefaceStore)

juce::Typeface::Ptr CjkFallbackFonts::getTypeface (int script, bool bold)
{
    return CjkTypefaceStore::getInstance()->get (getFaceName (script), bold);
}

#endif
} // namespace tivorn
