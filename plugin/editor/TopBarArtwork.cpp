/*
 * Keeps the top bar's drawings as SVG text and builds drawables from them on request. The link
 * entries carry the raw text, which makeDrawable parses, so nothing is parsed until a drawing is
 * wanted. The logo takes the same path through makeLogo, and its text doubles as the icon of the
 * first link.
 */
#include "plugin/editor/TopBarArtwork.h"

namespace topBarArtwork
{
namespace
{
// A dot sending three fading echoes.
constexpr const char* logoSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
<circle cx="13" cy="32" r="7" fill="#000000"/>
<path d="M25 15 A22 22 0 0 1 25 49" fill="none" stroke="#000000" stroke-width="5.5" stroke-linecap="round"/>
<path d="M37 9 A30 30 0 0 1 37 55" fill="none" stroke="#000000" stroke-width="4.5" stroke-linecap="round" stroke-opacity="0.72"/>
<path d="M49 4 A37 37 0 0 1 49 60" fill="none" stroke="#000000" stroke-width="3.5" stroke-linecap="round" stroke-opacity="0.45"/>
</svg>)";

constexpr const char* chatSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<path d="M4 5 h16 a2 2 0 0 1 2 2 v8 a2 2 0 0 1 -2 2 h-9 l-5 4 v-4 h-2 a2 2 0 0 1 -2 -2 v-8 a2 2 0 0 1 2 -2 z" fill="#000000"/>
</svg>)";

// The outlines have no fill, so what lies behind the icon shows through between the strokes.
constexpr const char* cameraSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<rect x="3" y="3" width="18" height="18" rx="5" fill="none" stroke="#000000" stroke-width="2"/>
<circle cx="12" cy="12" r="4" fill="none" stroke="#000000" stroke-width="2"/>
<circle cx="17.5" cy="6.5" r="1.3" fill="#000000"/>
</svg>)";

constexpr const char* wingsSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<path d="M12 11 C9 6 4 3 3 5 C2 8 4 13 8 13 C5 14 5 18 8 19 C10 19 11 16 12 13 C13 16 14 19 16 19 C19 18 19 14 16 13 C20 13 22 8 21 5 C20 3 15 6 12 11 z" fill="#000000"/>
</svg>)";

constexpr const char* letterSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<path d="M14 22 v-8 h3 l0.5 -3.5 h-3.5 v-2 c0 -1 0.4 -1.6 1.7 -1.6 h1.9 v-3.1 c-0.4 -0.1 -1.5 -0.2 -2.7 -0.2 c-2.7 0 -4.4 1.6 -4.4 4.6 v2.3 h-3 v3.5 h3 v8 z" fill="#000000"/>
</svg>)";

// The triangle is white on a black body; a recolouring that replaces black alone keeps it visible.
constexpr const char* playSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<rect x="2" y="5" width="20" height="14" rx="4" fill="#000000"/>
<path d="M10 9 L15.5 12 L10 15 z" fill="#ffffff"/>
</svg>)";
} // namespace

// Each call parses the text again and returns a new object that the caller owns. Text that is not
// well-formed XML gives null, so the result needs a check before use.
std::unique_ptr<juce::Drawable> makeDrawable (const char* svg)
{
    if (auto xml = juce::parseXML (juce::String (svg)))
        return juce::Drawable::createFromSVG (*xml);

    return nullptr;
}

std::unique_ptr<juce::Drawable> makeLogo()
{
    return makeDrawable (logoSvg);
}

const std::array<Link, 6>& getLinks()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The entries point at string constants and own nothing.
    static const std::array<Link, 6> links { {
        { "veltrasund.example", logoSvg, "https://veltrasund.example/" },
        { "Join our Discord server", chatSvg, "https://veltrasund.example/community/discord" },
        { "Follow us on Instagram", cameraSvg, "https://veltrasund.example/community/instagram" },
        { "Follow us on Bluesky", wingsSvg, "https://veltrasund.example/community/bluesky" },
        { "Follow us on Facebook", letterSvg, "https://veltrasund.example/community/facebook" },
        { "Watch us on Youtube", playSvg, "https://veltrasund.example/community/youtube" },
    } };
    return links;
}
} // namespace topBarArtwork
