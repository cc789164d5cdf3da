#pragma once

#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

/** The maker's logo: a "V" with its echoes thinning out to the right, drawn in black so that each user
    can recolour it (juce::Drawable::replaceColour). */
namespace ProductLogo
{
/** The SVG document of the logo. */
const char* getSvgText() noexcept;

/** A new drawable of the logo, its black replaced by the given colour. */
std::unique_ptr<juce::Drawable> create (juce::Colour ink);
} // namespace ProductLogo
