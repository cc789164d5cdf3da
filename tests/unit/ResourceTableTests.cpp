/*
 * Compares the embedded resources with a fixed table of names, file names, hashes and picture
 * sizes. The table drives the checks: one test walks it by index against the generated lists,
 * others look each name up and decode the pictures. Further tests cover names that must not be
 * found, pairs of off and on icons, and sample pixels of the background. Lookups go by resource
 * name, such as background_png, and not by file name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include <juce_graphics/juce_graphics.h>

#include "BinaryData.h"

namespace
{
// Selects the picture checks: fonts are skipped, icons need a transparent corner, and the
// background must have no alpha channel.
enum class Kind
{
    font,
    icon,
    background
};

struct Entry
{
    const char* resourceName;
    const char* fileName;
    std::int32_t hash; // the name hash, fixed by the resource name
    Kind kind;
    // Size of the decoded picture in pixels; fonts carry 0 here and are not compared.
    int width;
    int height;
};

// Names, file names, hashes and pixel sizes of the table, in table order.
const Entry expectedTable[] = {
    { "OpenSansBold_ttf", "OpenSans-Bold.ttf", 1983308393, Kind::font, 0, 0 },
    { "OpenSansRegular_ttf", "OpenSans-Regular.ttf", 271023206, Kind::font, 0, 0 },
    { "bell_off_2x_png", "bell_off_2x.png", 32795260, Kind::icon, 40, 40 },
    { "bell_on_2x_png", "bell_on_2x.png", 826180372, Kind::icon, 40, 40 },
    { "bypass_off_2x_png", "bypass_off_2x.png", -1629052553, Kind::icon, 40, 40 },
    { "bypass_on_2x_png", "bypass_on_2x.png", -335806279, Kind::icon, 40, 40 },
    { "delete_off_2x_png", "delete_off_2x.png", 1135247572, Kind::icon, 50, 50 },
    { "delete_on_2x_png", "delete_on_2x.png", -1077919300, Kind::icon, 50, 50 },
    { "lock_on_2x_png", "lock_on_2x.png", 2061705532, Kind::icon, 40, 40 },
    { "more_off_2x_png", "more_off_2x.png", 306347242, Kind::icon, 40, 40 },
    { "more_on_2x_png", "more_on_2x.png", 1389193958, Kind::icon, 40, 40 },
    { "next_off_2x_png", "next_off_2x.png", -1544626548, Kind::icon, 42, 24 },
    { "next_on_2x_png", "next_on_2x.png", -887272188, Kind::icon, 42, 24 },
    { "prev_off_2x_png", "prev_off_2x.png", 731037516, Kind::icon, 42, 24 },
    { "prev_on_2x_png", "prev_on_2x.png", 1125798980, Kind::icon, 42, 24 },
    { "random_off_2x_png", "random_off_2x.png", -1920712004, Kind::icon, 50, 50 },
    { "random_on_2x_png", "random_on_2x.png", 70427348, Kind::icon, 50, 50 },
    { "save_off_2x_png", "save_off_2x.png", -1924002366, Kind::icon, 50, 50 },
    { "save_on_2x_png", "save_on_2x.png", -1315152114, Kind::icon, 50, 50 },
    { "background_png", "background.png", 1427828632, Kind::background, 960, 920 },
};

// Multiplies by 31 and adds each character, so "ab" gives 97 * 31 + 98 = 3105 and an empty name
// gives 0. The sum is unsigned because it wraps for longer names, which would be undefined in a
// signed type. Characters are widened as signed char, so the result does not depend on the
// platform's plain char.
std::int32_t nameHash (const char* name)
{
    std::uint32_t hash = 0;

    for (; *name != 0; ++name)
        hash = hash * 31u + (std::uint32_t) (std::int32_t) (signed char) *name;

    // Reinterpreted as signed to match the table, where hashes from 2^31 upwards appear as
    // negative numbers.
    return (std::int32_t) hash;
}

// An unknown name gives an invalid image instead of a failure here, so callers check isValid()
// before they look at pixels.
juce::Image decode (const char* name)
{
    int size = 0;
    const auto* data = BinaryData::getNamedResource (name, size);
    return data != nullptr ? juce::ImageFileFormat::loadFrom (data, (size_t) size) : juce::Image();
}

bool isFullyTransparent (const juce::Image& image)
{
    // Stops at the first pixel with any alpha; an image without pixels would count as fully
    // transparent.
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                return false;

    return true;
}
} // namespace

TEST (ResourceTable, ListsTheTwentyResourcesByNameAndFileNameInTableOrder)
{
    // Must stop the test on a mismatch, because the loop below indexes both generated lists up to
    // 19.
    ASSERT_EQ (BinaryData::namedResourceListSize, 20);

    for (int i = 0; i < 20; ++i)
    {
        EXPECT_STREQ (BinaryData::namedResourceList[i], expectedTable[i].resourceName) << i;
        EXPECT_STREQ (BinaryData::originalFilenames[i], expectedTable[i].fileName) << i;
        EXPECT_EQ (nameHash (BinaryData::namedResourceList[i]), expectedTable[i].hash) << i;
    }
}

TEST (ResourceTable, EveryNameFindsItsBytesFollowedByAZeroByte)
{
    for (const auto& entry : expectedTable)
    {
        // Starts at -1 so that a lookup which leaves the size untouched fails the check below.
        int size = -1;
        const auto* data = BinaryData::getNamedResource (entry.resourceName, size);
        // Fatal, since data is indexed next.
        ASSERT_NE (data, nullptr) << entry.resourceName;
        EXPECT_GT (size, 0) << entry.resourceName;
        // Reads one byte past the reported size: the terminator belongs to the array but is not
        // counted in size.
        EXPECT_EQ (data[size], 0) << entry.resourceName;
        EXPECT_STREQ (BinaryData::getNamedResourceOriginalFilename (entry.resourceName), entry.fileName);
    }

    // The named arrays and size constants are the same bytes the lookup returns.
    int size = 0;
    // Compares addresses, not contents: the lookup must hand out the array itself, without a copy.
    EXPECT_EQ (BinaryData::getNamedResource ("background_png", size), BinaryData::background_png);
    EXPECT_EQ (size, BinaryData::background_pngSize);
    EXPECT_EQ (BinaryData::getNamedResource ("OpenSansBold_ttf", size), BinaryData::OpenSansBold_ttf);
    EXPECT_EQ (size, BinaryData::OpenSansBold_ttfSize);
}

TEST (ResourceTable, NamesThatAreNotInTheTableGiveNullAndSizeZero)
{
    // "background_poH" has the same hash as "background_png" ('n' + 1, 'g' - 31): the name itself
    // must decide, not the hash alone.
    ASSERT_EQ (nameHash ("background_poH"), nameHash ("background_png"));

    // Near misses: a file name, changed case, an empty name, the colliding name and a trailing
    // space. The collision holds because the last two characters contribute the same amount: 110 *
    // 31 + 103 and 111 * 31 + 72 are both 3513.
    for (const char* name : { "background.png", "Background_png", "OPENSANSBOLD_TTF", "", "background_poH", "background_png " })
    {
        // A non-zero start value shows that a failed lookup resets the size itself.
        int size = 1234;
        EXPECT_EQ (BinaryData::getNamedResource (name, size), nullptr) << '"' << name << '"';
        EXPECT_EQ (size, 0) << '"' << name << '"';
    }

    int size = 1234;
    EXPECT_EQ (BinaryData::getNamedResource (nullptr, size), nullptr);
    EXPECT_EQ (size, 0);

    // The argument is a resource name here too, so passing the file name finds nothing.
    EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename ("background.png"), nullptr);
    EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename ("background_poH"), nullptr);
    EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename (nullptr), nullptr);
    EXPECT_STREQ (BinaryData::getNamedResourceOriginalFilename ("OpenSansBold_ttf"), "OpenSans-Bold.ttf");
}

TEST (ResourceTable, ImagesDecodeAtTheirPixelSizesWithIconsTransparentAndTheBackgroundOpaque)
{
    for (const auto& entry : expectedTable)
    {
        if (entry.kind == Kind::font)
            continue;

        const auto image = decode (entry.resourceName);
        ASSERT_TRUE (image.isValid()) << entry.resourceName;
        EXPECT_EQ (image.getWidth(), entry.width) << entry.resourceName;
        EXPECT_EQ (image.getHeight(), entry.height) << entry.resourceName;

        if (entry.kind == Kind::icon)
        {
            // Icons are drawn on the dark top bar: a transparent corner and some visible ink.
            EXPECT_TRUE (image.hasAlphaChannel()) << entry.resourceName;
            EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0) << entry.resourceName;
            EXPECT_FALSE (isFullyTransparent (image)) << entry.resourceName;
        }
        else
        {
            // Without an alpha channel no pixel can be transparent, so no scan is needed.
            EXPECT_FALSE (image.hasAlphaChannel()) << entry.resourceName;
        }
    }
}

TEST (ResourceTable, PressedIconsDifferFromTheirNormalPictures)
{
    // "lock" is left out because the table holds only its "on" picture.
    for (const auto* stem : { "bell", "bypass", "delete", "more", "next", "prev", "random", "save" })
    {
        // The temporary string lives until the end of the full expression, so the pointer stays
        // valid throughout decode().
        const auto off = decode ((juce::String (stem) + "_off_2x_png").toRawUTF8());
        const auto on = decode ((juce::String (stem) + "_on_2x_png").toRawUTF8());
        ASSERT_TRUE (off.isValid() && on.isValid()) << stem;

        bool differs = false;
        // Both loop conditions test the flag, so the search ends at the first differing pixel and
        // a later equal one cannot reset it.
        for (int y = 0; y < off.getHeight() && ! differs; ++y)
            for (int x = 0; x < off.getWidth() && ! differs; ++x)
                differs = off.getPixelAt (x, y) != on.getPixelAt (x, y);

        EXPECT_TRUE (differs) << stem;
    }
}

TEST (ResourceTable, BackgroundHasADarkTopBarABlueGreyPanelWithRoundedCornersAndWoodSides)
{
    const auto image = decode ("background_png");
    ASSERT_TRUE (image.isValid());

    // Plain integer mean of the three channels, from 0 to 255.
    auto brightness = [] (juce::Colour c) { return (c.getRed() + c.getGreen() + c.getBlue()) / 3; };

    // Top bar: 43 base pixels, i.e. 86 pixels of the double-size picture, across the whole width.
    for (const auto x : { 5, 480, 955 })
        EXPECT_LT (brightness (image.getPixelAt (x, 40)), 40) << x;

    // Panel: blue-grey, blue at least as strong as red, darker than mid-grey.
    for (const auto& point : { juce::Point<int> (480, 120), juce::Point<int> (100, 800), juce::Point<int> (860, 500) })
    {
        const auto c = image.getPixelAt (point.x, point.y);
        EXPECT_GT (c.getBlue(), c.getRed()) << point.toString();
        EXPECT_LT (brightness (c), 110) << point.toString();
        EXPECT_GT (brightness (c), 25) << point.toString();
    }

    // Wood: 30 base pixels (60 here) at each edge, reddish brown.
    for (const auto& point : { juce::Point<int> (30, 500), juce::Point<int> (930, 300), juce::Point<int> (20, 900) })
    {
        const auto c = image.getPixelAt (point.x, point.y);
        EXPECT_GT (c.getRed(), c.getGreen()) << point.toString();
        EXPECT_GT (c.getGreen(), c.getBlue()) << point.toString();
    }

    // The panel's upper corners are rounded: the corner pixel shows the dark bar behind it.
    const auto corner = image.getPixelAt (61, 87);
    // Taken mid-edge, three rows below the corner sample. It must be brighter, which shows that
    // the panel has begun by row 90 and that the dark corner comes from the rounding, not from a
    // lower panel edge.
    const auto panelTop = image.getPixelAt (480, 90);
    EXPECT_LT (brightness (corner), 40);
    EXPECT_GT (brightness (panelTop), 40);
}
