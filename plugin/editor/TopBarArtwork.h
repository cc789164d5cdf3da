#pragma once

#include <array>
#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

/** The drawings of the top bar held in the program: the product logo and the icons of the links
    menu. They are drawn in black; callers recolour them. */
namespace topBarArtwork
{
std::unique_ptr<juce::Drawable> makeLogo();

/** One entry of the links menu: text, icon and the fixed address it opens. */
struct Link
{
    const char* text;
    const char* svg;
    const char* address;
};

/** The maker's site first, then its five community pages. */
const std::array<Link, 6>& getLinks();

std::unique_ptr<juce::Drawable> makeDrawable (const char* svg);
} // namespace topBarArtwork
