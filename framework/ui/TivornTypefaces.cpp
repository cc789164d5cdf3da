/*
 * Keeps both embedded typefaces in one singleton that JUCE deletes at shutdown. Both getters go
 * through getInstance, so the first call of either one loads the pair.
 */
#include "framework/ui/TivornTypefaces.h"

#include "BinaryData.h"

namespace tivorn
{
namespace
{
class TypefaceStore final : private juce::DeletedAtShutdown
{
public:
    TypefaceStore()
        : bold (juce::Typeface::createSystemTypefaceFor (BinaryData::OpenSansBold_ttf, (size_t) BinaryData::OpenSansBold_ttfSize)),
          regular (juce::Typeface::createSystemTypefaceFor (BinaryData::OpenSansRegular_ttf, (size_t) BinaryData::OpenSansRegular_ttfSize))
    {
    }

    // Forgets the deleted object, so that a later getInstance builds a new store.
    ~TypefaceStore() override { clearSingletonInstance(); }

    const juce::Typeface::Ptr bold;
    const juce::Typeface::Ptr regular;

    // False permits creation again after deletion.
    JUCE_DECLARE_SINGLETON (TypefaceStore, false)
};

JUCE_IMPLEMENT_SINGLETON (TypefaceStore)
} // namespace

juce::Typeface::Ptr TivornTypefaces::getBold() { return TypefaceStore::getInstance()->bold; }

juce::Typeface::Ptr TivornTypefaces::getRegular() { return TypefaceStore::getInstance()->regular; }
} // namespace tivorn
