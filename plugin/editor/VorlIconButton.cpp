/*
 * Gives a top-bar button its normal and pressed images from the embedded resources. setIconType
 * looks up the pair for a type, decodes both images and passes them on with the position and
 * listener.
 */
#include "plugin/editor/VorlIconButton.h"

#include "BinaryData.h"

namespace
{
struct IconPair
{
    const char* normal;
    int normalSize;
    const char* down;
    int downSize;
};

// Each pair is listed as normal data, normal size, pressed data, pressed size; a swapped size
// would make load read the wrong length.
IconPair iconsFor (int iconType)
{
    using namespace BinaryData;

    switch (iconType)
    {
        case VorlIconButton::previousIcon: return { prev_off_2x_png, prev_off_2x_pngSize, prev_on_2x_png, prev_on_2x_pngSize };
        case VorlIconButton::nextIcon: return { next_off_2x_png, next_off_2x_pngSize, next_on_2x_png, next_on_2x_pngSize };
        case VorlIconButton::saveIcon: return { save_off_2x_png, save_off_2x_pngSize, save_on_2x_png, save_on_2x_pngSize };
        case VorlIconButton::deleteIcon: return { delete_off_2x_png, delete_off_2x_pngSize, delete_on_2x_png, delete_on_2x_pngSize };
        case VorlIconButton::randomIcon: return { random_off_2x_png, random_off_2x_pngSize, random_on_2x_png, random_on_2x_pngSize };
        case VorlIconButton::bellIcon: return { bell_off_2x_png, bell_off_2x_pngSize, bell_on_2x_png, bell_on_2x_pngSize };
        case VorlIconButton::moreIcon: return { more_off_2x_png, more_off_2x_pngSize, more_on_2x_png, more_on_2x_pngSize };
        // The lock icon and any unknown number land here. Both states use one image, so the button
        // looks the same while pressed.
        default: return { lock_on_2x_png, lock_on_2x_pngSize, lock_on_2x_png, lock_on_2x_pngSize };
    }
}

juce::Image load (const char* data, int size)
{
    return juce::ImageFileFormat::loadFrom (data, (size_t) size);
}
} // namespace

void VorlIconButton::setIconType (int iconType, int x, int y, juce::Button::Listener* listener)
{
    const auto icons = iconsFor (iconType);
    setupWithListener (load (icons.normal, icons.normalSize), load (icons.down, icons.downSize), x, y, listener);
}
