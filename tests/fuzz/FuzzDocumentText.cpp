    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
/    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
/    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
T    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
-    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
f    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
b    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
x    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
f    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
,    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
w    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
w    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
k    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
.    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
#    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
"    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
F    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
S    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
.    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
"    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
#    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
"    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
g    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
/    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
/    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
S    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
D    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
.    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
"    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
{    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
Q    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
V    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
P    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
*    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
=    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
;    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
}    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
/    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
/    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
x    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
"    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
C    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
"    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
L    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
L    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
V    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
M    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
F    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
I    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
*    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
,    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
*    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
*    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
*    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
{    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
q    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
v    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
f    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
O    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
;    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
=    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
w    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
Q    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
V    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
P    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
;    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
0    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
;    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
}    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
x    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
"    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
C    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
"    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
L    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
L    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
V    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
M    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
F    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
T    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
O    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
I    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
8    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
_    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
*    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
,    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
_    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
{    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
/    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
/    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
T    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
"    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
D    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
S    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
P    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
B    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
y    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
"    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
,    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
k    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
b    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
f    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
k    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
A    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
y    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
.    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
-    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
>    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
k    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
P    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
=    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
j    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
S    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
g    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
A    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
y    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
"    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
E    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
M    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
x    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
"    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
,    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
"    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
E    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
T    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
3    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
"    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
,    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
"    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
L    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
F    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
O    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
2    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
A    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
"    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
;    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
q    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
v    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
f    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
G    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
V    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
b    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
f    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
*    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
,    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
-    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
>    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
k    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
P    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
;    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
=    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
v    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
S    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
D    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
B    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
y    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
,    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
;    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
-    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
>    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
y    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
S    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
X    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
.    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
g    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
,    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
;    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
q    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
v    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
f    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
k    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
I    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
v    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
*    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
;    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
q    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
v    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
f    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
q    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
q    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
v    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
f    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
G    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
V    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
*    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
,    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
-    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
>    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
k    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
P    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
.    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
v    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
=    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
=    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
b    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
f    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
.    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
v    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
;    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
/    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
/    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
T    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
b    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
x    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
,    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
g    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
k    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
.    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
-    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
>    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
k    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
P    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
.    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
;    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
f    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
j    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
C    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
P    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
_    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
U    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
T    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
F    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
8    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
V    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
S    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
g    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
_    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
<    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
*    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
>    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
,    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
,    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
_    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
1    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
<    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
<    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
2    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
4    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
{    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
=    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
v    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
S    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
D    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
T    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
x    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
j    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
S    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
g    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
f    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
U    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
T    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
F    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
8    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
_    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
<    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
*    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
>    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
,    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
;    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
-    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
>    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
y    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
S    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
X    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
m    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
d    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
.    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
g    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
,    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
f    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
l    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
;    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
q    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
v    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
f    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
z    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
:    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
h    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
k    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
I    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
v    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
i    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
a    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
(    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
*    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
p    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
c    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
s    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
o    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
)    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
;    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
}    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
e    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
t    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
u    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
r    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
n    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
     auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
0    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
;    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
}    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);
    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }
