/*
 * Supplies what the framework's controls share: the lock and MIDI-learn menu items and the padlock
 * pictures. Menus are filled from a table of ids, so each control class can keep its own
 * numbering. The padlock exists in two forms: SVG outlines, recoloured for each menu item, and a
 * bitmap that is drawn in code, encoded once as PNG and decoded again for the overlay on a
 * control.
 */
#include "framework/ui/TivornControlVocabulary.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// Our own padlock outlines in a 448 x 512 box: a rounded body and a shackle, closed (centred)
// or open (lifted, one leg out of the body).
const char* const closedPadlockSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 448 512"><path fill="#000000" d=")"
    R"(M96 224V144a128 128 0 0 1 256 0v80h-64v-80a64 64 0 0 0-128 0v80z)"
    R"(M48 224h352a48 48 0 0 1 48 48v192a48 48 0 0 1-48 48H48a48 48 0 0 1-48-48V272a48 48 0 0 1 48-48z"/></svg>)";

// The left leg reaches the body's top at y = 224, while the right one ends at 176; this gap makes
// the lock look open.
const char* const openPadlockSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 448 512"><path fill="#000000" d=")"
    R"(M192 224V128a112 112 0 0 1 224 0v48h-64v-48a48 48 0 0 0-96 0v96z)"
    R"(M48 224h352a48 48 0 0 1 48 48v192a48 48 0 0 1-48 48H48a48 48 0 0 1-48-48V272a48 48 0 0 1 48-48z"/></svg>)";

using PngBytes = std::vector<std::uint8_t>;

// Returns an empty vector when encoding fails, so readers of the cache then see size 0.
PngBytes encodePadlock (bool closed)
{
    juce::MemoryOutputStream stream (256);
    juce::PNGImageFormat png;

    if (! png.writeImageToStream (tivorn::renderPadlockIcon (closed), stream))
        return {};

    const auto* bytes = static_cast<const std::uint8_t*> (stream.getData());
    return PngBytes (bytes, bytes + stream.getDataSize());
}

const std::array<PngBytes, 2>& padlockCache()
{
    // Order matters: index 0 is closed and 1 is open, as getPadlockIconData expects. The static
    // array is never changed after it is built, so pointers into it stay valid while the program
    // runs.
    static const std::array<PngBytes, 2> cache { encodePadlock (true), encodePadlock (false) };
    return cache;
}
} // namespace

namespace tivorn
{
bool canShowMenus()
{
    return ! juce::Desktop::getInstance().getDisplays().displays.isEmpty();
}

void addLockItems (juce::PopupMenu& menu, const ControlMenuIds& ids, bool locked, juce::Colour iconColour)
{
    // The text names the action and the icon shows the present state, so a locked control offers
    // Unlock beside a closed padlock.
    juce::PopupMenu::Item first (locked ? MenuTexts::unlock : MenuTexts::lock);
    first.itemID = locked ? ids.unlock : ids.lock;
    first.image = createPadlockMenuIcon (locked, iconColour);
    menu.addItem (std::move (first));
    menu.addSeparator();
    menu.addItem (ids.lockAll, MenuTexts::lockAll);
    menu.addItem (ids.unlockAll, MenuTexts::unlockAll);
}

void buildLockAndMidiMenu (juce::PopupMenu& menu, const ControlMenuIds& ids, bool lockable, bool locked,
                           bool midiLearnEnabled, MidiLearnState state, int learnedController, juce::Colour iconColour)
{
    // Callers reuse one menu object, so old items must go first. With neither lockable nor MIDI
    // learn on, the menu stays empty.
    menu.clear();

    if (! midiLearnEnabled)
    {
        if (lockable)
            addLockItems (menu, ids, locked, iconColour);

        return;
    }

    if (lockable)
    {
        juce::PopupMenu lockMenu;
        addLockItems (lockMenu, ids, locked, iconColour);
        menu.addSubMenu (MenuTexts::parameterLockMenu, lockMenu);
        menu.addSeparator();
    }

    juce::PopupMenu midiMenu;
    addMidiLearnItems (midiMenu, ids, state, learnedController);
    menu.addSubMenu (MenuTexts::midiLearnMenu, midiMenu);
    menu.addSeparator();
}

void addMidiLearnItems (juce::PopupMenu& menu, const ControlMenuIds& ids, MidiLearnState state, int learnedController)
{
    switch (state)
    {
        case midiLearnLearning:
            // Disabled, so it only reports progress and its reused learn id cannot be chosen.
            menu.addItem (ids.learn, MenuTexts::learning, false);
            menu.addItem (ids.stopLearning, MenuTexts::stopLearning);
            break;

        case midiLearnLearned:
            // Controller 74 gives "Remove CC (74)".
            menu.addItem (ids.removeLearned, MenuTexts::removeCC + " (" + juce::String (learnedController) + ")");
            break;

        case midiLearnNone:
        default:
            menu.addItem (ids.learn, MenuTexts::learn);
            break;
    }
}

std::unique_ptr<juce::Drawable> createPadlockMenuIcon (bool closed, juce::Colour colour)
{
    const auto* svg = closed ? closedPadlockSvg : openPadlockSvg;
    auto icon = juce::Drawable::createFromImageData (svg, std::strlen (svg));

    // Works only because the outlines are filled with pure black; another fill in the SVG would
    // keep its own colour.
    if (icon != nullptr)
        icon->replaceColour (juce::Colours::black, colour);

    return icon;
}

juce::Image renderPadlockIcon (bool closed)
{
    juce::Image image (juce::Image::ARGB, 26, 26, true);
    juce::Graphics g (image);
    g.setColour (juce::Colours::white.withAlpha (0.65f));
    g.fillRoundedRectangle (5.0f, 11.0f, 16.0f, 13.0f, 2.0f);

    juce::Path shackle;
    // JUCE measures angles from twelve o'clock, so this is the upper half of an ellipse. Closed,
    // it runs from (7, 11) over (13, 3) to (19, 11), where both ends meet the body. Open, it ends
    // at x = 24, and half the stroke width still fits inside the 26 pixels.
    shackle.addCentredArc (closed ? 13.0f : 18.0f, 11.0f, 6.0f, 8.0f, 0.0f,
                           -juce::MathConstants<float>::halfPi, juce::MathConstants<float>::halfPi, true);
    g.strokePath (shackle, juce::PathStrokeType (2.5f));
    return image;
}

const void* getPadlockIconData (int index)
{
    if (index < 0 || index > 1)
        return nullptr;

    return padlockCache()[(size_t) index].data();
}

int getPadlockIconSize (int index)
{
    // Mirrors getPadlockIconData: a bad index gives a null pointer there and size 0 here, so the
    // pair stays consistent.
    if (index < 0 || index > 1)
        return 0;

    return (int) padlockCache()[(size_t) index].size();
}

juce::Image loadClosedPadlockImage()
{
    return juce::ImageFileFormat::loadFrom (getPadlockIconData (0), (size_t) getPadlockIconSize (0));
}
} // namespace tivorn
