/*
 * Paints the editor's small buttons with vector shapes instead of pictures, choosing colours and
 * opacity from the toggle, hover, press and enabled states. The parameter button still rests on an
 * image-based framework button, so it is fed blank images and can hand painting back to that base
 * class. The icon buttons share one opacity rule and size their shapes as fractions of the shorter
 * side, so they scale with the component.
 */
#include "plugin/editor/ProductButtons.h"

#include "plugin/editor/ProductControlStyle.h"

namespace
{
constexpr int blankImageSide = 52;
const juce::Colour darkFill { 0xff111216 };

juce::Image blankImage()
{
    // The last argument clears the image, so it starts fully transparent.
    return juce::Image (juce::Image::ARGB, blankImageSide, blankImageSide, true);
}

/** The local bounds moved by the offset and shrunk by twice of it, never below zero. */
juce::Rectangle<float> insetBounds (const juce::Component& component, float offset)
{
    const auto bounds = component.getLocalBounds().toFloat();
    return { offset, offset, juce::jmax (bounds.getWidth() - 2.0f * offset, 0.0f),
             juce::jmax (bounds.getHeight() - 2.0f * offset, 0.0f) };
}
} // namespace

//==============================================================================
ParameterToggleButton::ParameterToggleButton()
{
    setButtonImages (blankImage(), blankImage(), false, 1.0f);
    setClickingTogglesState (true);
    // The state flips on the press, not on the release.
    setTriggeredOnMouseDown (true);
}

void ParameterToggleButton::attachToParameter (juce::RangedAudioParameter* parameterToUse)
{
    // setup takes a position, so the present one is read first and passed back to keep the button
    // where it is.
    const auto position = getPosition();
    setup (parameterToUse, blankImage(), blankImage(), position.x, position.y);

    // setup placed the padlock beside the button; keep it inside so it moves and hides with it.
    if (parameterToUse != nullptr && lockIndicator == nullptr)
        lockIndicator = std::make_unique<OwnedParameterLockIndicator> (*this, lockIcon);
}

void ParameterToggleButton::setAccentColour (juce::Colour colour)
{
    if (accentColour != colour)
    {
        accentColour = colour;
        repaint();
    }
}

void ParameterToggleButton::setPlainStyle (bool shouldBePlain)
{
    if (plainStyle != shouldBePlain)
    {
        plainStyle = shouldBePlain;
        repaint();
    }
}

void ParameterToggleButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    if (! plainStyle)
    {
        tivorn::TivornButton::paintButton (g, highlighted, down);
        return;
    }

    // The on or off state picks the base colours; hover, press and disabled then adjust them in
    // turn, so they can combine. A disabled button that is off ends with an outline alpha of 0.24
    // * 0.5 = 0.12.
    const bool on = getToggleState();
    auto fill = on ? darkFill.interpolatedWith (accentColour, 0.18f) : darkFill.withAlpha (0.82f);
    auto outline = on ? accentColour.withAlpha (0.58f) : juce::Colours::white.withAlpha (0.24f);

    if (highlighted)
    {
        fill = fill.brighter (0.05f);
        outline = outline.brighter (0.1f);
    }

    if (down)
        fill = fill.darker (0.1f);

    if (! isEnabled())
    {
        fill = fill.withMultipliedAlpha (0.45f);
        outline = outline.withMultipliedAlpha (0.5f);
    }

    const auto bounds = getLocalBounds().toFloat();
    // The half-pixel inset keeps the one-pixel outline inside the bounds, and the lower limit of 0
    // prevents a negative size in a tiny button.
    const juce::Rectangle<float> frame (0.5f, 0.5f, juce::jmax (bounds.getWidth() - 1.0f, 0.0f),
                                        juce::jmax (bounds.getHeight() - 1.0f, 0.0f));
    g.setColour (fill);
    g.fillRoundedRectangle (frame, 4.0f);
    g.setColour (outline);
    g.drawRoundedRectangle (frame, 4.0f, 1.0f);

    g.setFont (makeControlFont (getLookAndFeel()));
    g.setColour (juce::Colours::white.withAlpha (isEnabled() ? 0.88f : 0.3f));
    g.drawText (getButtonText(), getLocalBounds(), juce::Justification::centred, false);
}

//==============================================================================
juce::Path OrbStyleSyncButton::makeNoteGlyph (float x, float y, float d)
{
    // Builds the note in a square of side d with its top left at x, y: a tilted head, a stem and a
    // flag joined into one path, so that a single fill paints them all.
    juce::Path glyph;

    const juce::Point<float> headCentre (x + 0.34f * d, y + 0.74f * d);
    juce::Path head;
    head.addEllipse (juce::Rectangle<float> (0.27f * d, 0.34f * d).withCentre (headCentre));
    // Turns the upright ellipse by 0.82 radians, about 47 degrees, around its own centre, so the
    // head tilts without moving.
    head.applyTransform (juce::AffineTransform::rotation (0.82f, headCentre.x, headCentre.y));
    glyph.addPath (head);

    glyph.addRoundedRectangle (x + 0.462f * d, y + 0.05f * d, 0.058f * d, 0.71f * d, 0.36f * 0.058f * d);

    glyph.startNewSubPath (x + 0.5f * d, y + 0.07f * d);
    // The first curve is the flag's outer edge down to its tip, the second its inner edge back to
    // the stem; closing the path runs along the stem.
    glyph.cubicTo (x + 0.69f * d, y + 0.10f * d, x + 0.83f * d, y + 0.17f * d, x + 0.74f * d, y + 0.41f * d);
    glyph.cubicTo (x + 0.69f * d, y + 0.33f * d, x + 0.59f * d, y + 0.27f * d, x + 0.5f * d, y + 0.24f * d);
    glyph.closeSubPath();

    // The flag makes the shape lopsided, so the path's bounds are centred on the square. The extra
    // 0.55 is in pixels and does not grow with d.
    const auto shift = (x + d / 2.0f) - glyph.getBounds().getCentreX() + 0.55f;
    glyph.applyTransform (juce::AffineTransform::translation (shift, 0.0f));
    return glyph;
}

void OrbStyleSyncButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    // One pixel of inset leaves room for the outer half of the outline, 0.7 pixels when the button
    // is on.
    const auto area = insetBounds (*this, 1.0f);
    const bool on = getToggleState();

    // A press changes the fill only while the button is on.
    auto fill = on ? orbColour.withAlpha (down ? 0.62f : 0.88f) : juce::Colour (0xff151a20);
    const auto outline = on ? orbColour.brighter (0.25f) : juce::Colour (0xff3b444e);
    const auto lineWidth = on ? 1.4f : 1.0f;
    const auto glyphColour = on ? juce::Colour (0xff071014) : juce::Colour (0xffa5afb9);

    if (highlighted)
        fill = fill.brighter (0.1f);

    g.setColour (fill);
    g.fillRoundedRectangle (area, 6.0f);
    g.setColour (outline);
    g.drawRoundedRectangle (area, 6.0f, lineWidth);

    // The shorter side counts up to 18 pixels, so the glyph grows no larger than 14. A 20 by 16
    // button has an inner height of 14 and gets a glyph of about 10.9.
    const auto glyphSide = juce::jmin (area.getWidth(), area.getHeight(), 18.0f) * 0.7777778f;
    const auto square = juce::Rectangle<float> (glyphSide, glyphSide).withCentre (area.getCentre());
    const auto glyph = makeNoteGlyph (square.getX(), square.getY(), glyphSide);

    // The faint copy, 0.7 pixels lower, goes first so that the glyph covers all but its lower
    // edge.
    g.setColour (juce::Colours::black.withAlpha (0.11f));
    g.fillPath (glyph, juce::AffineTransform::translation (0.0f, 0.7f));
    g.setColour (glyphColour);
    g.fillPath (glyph);
}

//==============================================================================
float iconButtonOpacity (bool enabled, bool highlighted, bool down)
{
    // The order sets the priority: disabled wins over pressed, and pressed over hover.
    if (! enabled)
        return 0.24f;

    if (down)
        return 0.95f;

    return highlighted ? 0.82f : 0.52f;
}

FxLockIconButton::FxLockIconButton() : juce::Button ({})
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setClickingTogglesState (true);
}

void FxLockIconButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto inner = getLocalBounds().toFloat().reduced (3.0f);
    const auto s = juce::jmin (inner.getWidth(), inner.getHeight());
    const juce::Point<float> c (inner.getCentreX(), inner.getCentreY() - 1.0f);

    // With s at 20 the body is 12.8 wide and 8.6 high, and the shackle's legs stand 8.4 apart.
    const juce::Rectangle<float> body (c.x - 0.32f * s, c.y - 0.02f * s, 0.64f * s, 0.43f * s);
    const auto r = 0.21f * s;

    juce::Path shackle;
    shackle.startNewSubPath (c.x - r, body.getY() + 0.07f * s);
    shackle.lineTo (c.x - r, c.y - 0.17f * s);
    shackle.cubicTo (c.x - r, c.y - 0.36f * s, c.x + r, c.y - 0.36f * s, c.x + r, c.y - 0.17f * s);
    // Both legs end 0.07 * s below the body's top edge, so the body covers their rounded ends and
    // no gap shows.
    shackle.lineTo (c.x + r, body.getY() + 0.07f * s);

    // The overlapping shapes are drawn opaque into a layer that fades as a whole; fading them one
    // by one would make the overlap stand out. The layer must be closed before returning.
    g.beginTransparencyLayer (iconButtonOpacity (isEnabled(), highlighted, down));
    g.setColour (getToggleState() ? juce::Colour (0xff49a8d8) : juce::Colours::white);
    g.strokePath (shackle, juce::PathStrokeType (0.095f * s, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    g.fillRoundedRectangle (body, 0.075f * s);
    g.endTransparencyLayer();
}

FxRandomIconButton::FxRandomIconButton() : juce::Button ({})
{
    // Unlike the lock button, this one does not toggle, so each click is a plain action.
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void FxRandomIconButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto inner = getLocalBounds().toFloat().reduced (3.0f);
    const auto s = juce::jmin (inner.getWidth(), inner.getHeight());
    const auto f = 0.78f * s;
    const auto face = juce::Rectangle<float> (f, f).withCentre (inner.getCentre());
    const auto pip = 0.15f * s;

    g.beginTransparencyLayer (iconButtonOpacity (isEnabled(), highlighted, down));
    g.setColour (juce::Colours::white);
    g.fillRoundedRectangle (face, 0.14f * s);
    g.setColour (juce::Colour (0xff18191d).withAlpha (0.96f));

    // Pip centres are fractions of the face: with s at 20 the face is 15.6 wide, and the first pip
    // sits about 4.4 from its left and top edges.
    for (const auto& [px, py] : { std::pair { 0.28f, 0.28f }, { 0.72f, 0.28f }, { 0.5f, 0.5f }, { 0.28f, 0.72f }, { 0.72f, 0.72f } })
        g.fillEllipse (juce::Rectangle<float> (pip, pip).withCentre ({ face.getX() + px * f, face.getY() + py * f }));

    g.endTransparencyLayer();
}
