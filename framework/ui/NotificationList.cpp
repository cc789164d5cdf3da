/*
 * Stacks notices as rows of fixed height, each of which draws its own text, hover background and
 * separator and holds its icon as a child. The list takes its width from outside and sets its
 * height from the number of rows. A row keeps its title and message as plain strings, so that its
 * formatted text can be made again whenever the look-and-feel changes. Links are checked when the
 * cursor is chosen and again on a click.
 */
#include "framework/ui/NotificationList.h"

#include "framework/core/WebLink.h"

namespace tivorn
{
namespace
{
const juce::Colour inkColour { 0xff202020 };

// The kind icons, drawn in black and recoloured when shown.
constexpr const char* downloadIconSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">)"
    R"(<path d="M224 32h64v214l73-73 45 45-150 150-150-150 45-45 73 73z"/>)"
    R"(<path d="M32 320h64v96h320v-96h64v160H32z"/></svg>)";

// The even-odd rule turns the inner circles into holes through which the row's background shows.
constexpr const char* discIconSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 496 512">)"
    R"(<path fill-rule="evenodd" d="M16 256a232 232 0 1 0 464 0a232 232 0 1 0 -464 0z)"
    R"(M148 256a40 40 0 1 0 80 0a40 40 0 1 0 -80 0zM268 256a40 40 0 1 0 80 0a40 40 0 1 0 -80 0z"/></svg>)";

constexpr const char* newspaperIconSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 576 512">)"
    R"(<path fill-rule="evenodd" d="M112 48h448v368a48 48 0 0 1 -48 48H80a64 64 0 0 1 -64 -64V144h96z)"
    R"(M64 176v224a16 16 0 0 0 32 0V176z)"
    R"(M176 112v96h320v-96zM176 256v32h144v-32zM352 256v32h144v-32zM176 336v32h144v-32zM352 336v32h144v-32z"/></svg>)";

// There is no default case, so a compiler can warn when a new icon is not handled; the newspaper
// leaves the switch for the final return.
const char* iconSvg (NotificationList::Icon icon)
{
    switch (icon)
    {
        case NotificationList::Icon::download: return downloadIconSvg;
        case NotificationList::Icon::disc: return discIconSvg;
        case NotificationList::Icon::newspaper: break;
    }

    return newspaperIconSvg;
}

juce::Font embeddedFont (juce::LookAndFeel& lookAndFeel, float height, bool bold)
{
    const juce::Font request (height, bold ? juce::Font::bold : juce::Font::plain);
    // A font made from a typeface starts with JUCE's default height, so the wanted height is set
    // again.
    return juce::Font (lookAndFeel.getTypefaceForFont (request)).withHeight (height);
}
} // namespace

//==============================================================================
NotificationList::NotificationEntry::NotificationEntry() = default;

void NotificationList::NotificationEntry::setContent (const juce::String& title, const juce::String& message,
                                                     const juce::String& linkToOpen, const juce::String& kind)
{
    titleText = title;
    messageText = message;
    link = linkToOpen;
    buildText();

    setMouseCursor (hasLink() ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);

    const juce::String svg (iconSvg (iconForKind (kind)));
    // Null when the SVG cannot be read; the row then has no icon. Assigning deletes an earlier
    // icon, which removes itself from this row.
    icon = juce::Drawable::createFromImageData (svg.toRawUTF8(), svg.getNumBytesAsUTF8());

    if (icon != nullptr)
    {
        addAndMakeVisible (*icon);
        // The icon fills a box from 5 to 20 in both directions, clear of the text, which starts at
        // x = 26.
        icon->setTransformToFit ({ 5.0f, 5.0f, 15.0f, 15.0f }, juce::RectanglePlacement::centred);
        // Only exact black is replaced, so the icon sources must keep SVG's default black fill.
        icon->replaceColour (juce::Colours::black, inkColour);
    }

    repaint();
}

void NotificationList::NotificationEntry::buildText()
{
    // The fonts come from the look-and-feel (the embedded faces), so the text is made again
    // when the row moves under another one.
    auto& lookAndFeel = getLookAndFeel();
    text.clear();
    text.append (titleText + "\n", embeddedFont (lookAndFeel, 14.0f, true));
    text.append (messageText + "\n", embeddedFont (lookAndFeel, 14.0f, false));
    text.setJustification (juce::Justification::left);
    text.setColour (inkColour);
    text.setWordWrap (juce::AttributedString::byWord);
}

bool NotificationList::NotificationEntry::hasLink() const
{
    return isOpenableWebLink (link);
}

void NotificationList::NotificationEntry::lookAndFeelChanged()
{
    buildText();
    repaint();
}

void NotificationList::NotificationEntry::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    repaint();
}

void NotificationList::NotificationEntry::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    repaint();
}

void NotificationList::NotificationEntry::mouseDown (const juce::MouseEvent&)
{
    // No check is needed here: openWebLink ignores a link that cannot be opened.
    openWebLink (link);
}

void NotificationList::NotificationEntry::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    if (hovered)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId).brighter (0.08f).withAlpha (0.95f));
        // In a row 64 high the highlight ends at 58 and the separator lies at 61, so the two never
        // touch.
        g.fillRoundedRectangle ({ 0.0f, 0.0f, w, h - 6.0f }, 9.0f);
    }

    text.draw (g, { 26.0f, 4.0f, w - 30.0f, h - 6.0f });

    if (! isLast)
    {
        g.setColour (inkColour);
        g.drawLine (0.0f, h - 3.0f, w, h - 3.0f, 1.0f);
    }
}

//==============================================================================
NotificationList::Icon NotificationList::iconForKind (const juce::String& kind)
{
    // Tested first, so a kind that contains both keywords gets the download icon.
    if (kind.containsIgnoreCase (downloadKindKeyword))
        return Icon::download;

    if (kind.containsIgnoreCase (discKindKeyword))
        return Icon::disc;

    return Icon::newspaper;
}

void NotificationList::addEntry (const juce::String& title, const juce::String& message, const juce::String& link,
                                 const juce::String& kind)
{
    auto* entry = entries.add (std::make_unique<NotificationEntry>());
    const auto count = entries.size();

    // The row joins the list before setContent, because its fonts come from the look-and-feel
    // found through its parents.
    addAndMakeVisible (entry);
    // The third row has count 3 and so starts at 2 * 64 = 128.
    entry->setBounds (0, (count - 1) * rowHeight, getWidth(), rowHeight);
    entry->setContent (title, message, link, kind);

    // Three rows make the list 192 high; the change of size also runs resized(), which places all
    // rows again.
    setSize (getWidth(), count * rowHeight);

    // A new row starts with isLast true, so the one before it has to give up that mark and gets
    // its separator. The first row has none before it.
    if (count > 1)
        entries[count - 2]->isLast = false;
}

void NotificationList::clearEntries()
{
    // Going from the end keeps the remaining indices valid. The array owns the rows, so remove
    // deletes each one, and a deleted component leaves its parent by itself.
    for (int index = entries.size(); --index >= 0;)
        entries.remove (index);

    setSize (getWidth(), 0);
}

void NotificationList::resized()
{
    // Rows depend only on their index and the list's width. The list's own size is not touched
    // here, which would call this method again.
    for (int index = 0; index < entries.size(); ++index)
        entries[index]->setBounds (0, index * rowHeight, getWidth(), rowHeight);
}
} // namespace tivorn
