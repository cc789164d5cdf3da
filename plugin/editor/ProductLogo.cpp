#include "plugin/editor/ProductLogo.h"

namespace ProductLogo
{
namespace
{
// Each echo is a thinner copy of the "V" one step to the right.
constexpr const char* logoSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 48">)"
    R"(<path fill="#000000" d="M4 6h9l9 24 9-24h9L26 42h-8z"/>)"
    R"(<path fill="#000000" d="M36 6h5l-12 32h-3l1.2-3.2z"/>)"
    R"(<path fill="#000000" d="M46 6h3.2l-12 32h-3.2z"/>)"
    R"(<path fill="#000000" d="M55 6h2.4l-12 32h-2.4z"/>)"
    R"(</svg>)";
} // namespace

const char* getSvgText() noexcept
{
    return logoSvg;
}

std::unique_ptr<juce::Drawable> create (juce::Colour ink)
{
    const juce::String svg (logoSvg);
    auto drawable = juce::Drawable::createFromImageData (svg.toRawUTF8(), svg.getNumBytesAsUTF8());

    if (drawable != nullptr)
        drawable->replaceColour (juce::Colours::black, ink);

    return drawable;
}
} // namespace ProductLogo
