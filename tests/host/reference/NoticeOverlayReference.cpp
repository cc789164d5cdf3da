// Draws the notice overlay with our own code over a given picture of the editor, so a test that
// drives the real module in a host can compare what the host window shows with what the overlay
// draws for a known notice. A separate program because the test process must not hold a second
// copy of JUCE beside the module's.
//
// qv_notice_overlay_reference <backdrop.rgb> <width> <height> <anchorX> <anchorY> <out.rgb>
//                             <title> <message> <link> <kind>
// The pictures are 8-bit RGB rows without any header.

#include <cstdio>
#include <cstdlib>

#include <juce_gui_basics/juce_gui_basics.h>

#include "framework/ui/NotificationWindow.h"
#include "framework/ui/TivornLookAndFeel.h"
#include "tests/support/MessagePump.h"

namespace
{
/** The editor's picture as it was before the overlay opened, under the overlay as the window
    holds it. */
class Backdrop final : public juce::Component
{
public:
    explicit Backdrop (const juce::Image& pictureToShow) : picture (pictureToShow)
    {
        setOpaque (true);
        setLookAndFeel (&lookAndFeel);
        setSize (picture.getWidth(), picture.getHeight());
        addChildComponent (overlay);
        overlay.setBounds (getLocalBounds());
    }

    ~Backdrop() override { setLookAndFeel (nullptr); }

    void paint (juce::Graphics& g) override { g.drawImageAt (picture, 0, 0); }

    tivorn::TivornLookAndFeel lookAndFeel;
    juce::Image picture;
    tivorn::NotificationWindow overlay { 300 };
};

juce::Image readRgb (const juce::File& file, int width, int height)
{
    juce::MemoryBlock bytes;
    if (width <= 0 || height <= 0 || ! file.loadFileAsData (bytes) || bytes.getSize() != (size_t) width * (size_t) height * 3)
        return {};

    juce::Image image (juce::Image::RGB, width, height, false);
    const auto* rgb = static_cast<const juce::uint8*> (bytes.getData());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, rgb += 3)
            image.setPixelAt (x, y, juce::Colour (rgb[0], rgb[1], rgb[2]));
    return image;
}

bool writeRgb (const juce::Image& image, const juce::File& file)
{
    juce::MemoryBlock bytes ((size_t) image.getWidth() * (size_t) image.getHeight() * 3);
    auto* rgb = static_cast<juce::uint8*> (bytes.getData());
    for (int y = 0; y < image.getHeight(); ++y)
    {
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto colour = image.getPixelAt (x, y);
            *rgb++ = colour.getRed();
            *rgb++ = colour.getGreen();
            *rgb++ = colour.getBlue();
        }
    }
    return file.replaceWithData (bytes.getData(), bytes.getSize());
}

int fail (const char* why)
{
    std::fprintf (stderr, "qv_notice_overlay_reference: %s\n", why);
    return 1;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 11)
        return fail ("needs <backdrop.rgb> <width> <height> <anchorX> <anchorY> <out.rgb> <title> <message> <link> <kind>");

    // Drawn by the software renderer alone, whatever display the caller has.
    ::unsetenv ("DISPLAY");
    const juce::ScopedJuceInitialiser_GUI juce;

    const auto backdropPicture = readRgb (juce::File (argv[1]), std::atoi (argv[2]), std::atoi (argv[3]));
    if (! backdropPicture.isValid())
        return fail ("the backdrop cannot be read");

    bool written = false;
    {
        Backdrop backdrop (backdropPicture);
        backdrop.overlay.setAnchor (std::atoi (argv[4]), std::atoi (argv[5]));
        backdrop.overlay.addEntry (argv[7], argv[8], argv[9], argv[10]);
        backdrop.overlay.showNotifications (1);

        if (! qvtest::pumpUntil ([&] { return backdrop.overlay.getAlpha() >= 1.0f; }, 5000))
            return fail ("the overlay did not finish fading in");

        const auto picture = backdrop.createComponentSnapshot (backdrop.getLocalBounds(), true, 1.0f);
        written = writeRgb (picture, juce::File (argv[6]));
        qvtest::pumpPendingMessages();
    }

    return written ? 0 : fail ("the picture cannot be written");
}
