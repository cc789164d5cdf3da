#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "framework/ui/TivornControlVocabulary.h"

namespace tivorn
{
/** The framework's rotary control bound to one juce::RangedAudioParameter.

    It works in normalised units (range 0..1), draws a filmstrip frame or a vector knob described
    by a KnobStyle, shows the value in a label, popup, bubble or inside itself, lets the user type
    a value, and carries the parameter-lock menu and padlock. Its owner, as juce::Slider::Listener,
    writes the parameter (drag started = begin gesture, value changed = set notifying the host,
    drag ended = end gesture); every change the knob makes by itself (drag, wheel, double-click,
    typed value) is bracketed by drag-started and drag-ended so that the owner records one gesture.
    The edit-value popup writes the parameter directly, inside a gesture of its own.
    Message thread only. */
class TivornKnob : public juce::Slider,
                   public juce::ActionBroadcaster,
                   public juce::Label::Listener,
                   public juce::MultiTimer
{
public:
    /** The look of a vector knob. Lengths are fractions of D, the smaller side of the knob area
        less 1 px on each edge; angles are radians clockwise from the positive x axis (y down). */
    struct KnobStyle
    {
        KnobStyle() = default;
        /** The defaults with the value arc, pointer and centre dot in the given colour. */
        explicit KnobStyle (juce::Colour colour);

        int size = 70;
        float startAngle = 2.3561945f;
        float endAngle = 7.0685835f;
        bool ticksVisible = true;
        int tickCount = 25;
        bool ticksClearEndDots = true;
        float tickEndInset = 0.0f;
        float tickOuterRadius = 0.49f;
        float tickLength = 0.048f;
        float tickWidth = 0.014f;
        float tickTintAmount = 0.0f;
        juce::Colour tickColour { 0xfff4f0e9 };
        juce::Colour tickShadowColour { 0x28000000 };
        bool endDotsVisible = true;
        float endDotRadius = 0.028f;
        float endDotDistance = 0.47f;
        juce::Colour endDotColour { 0xffb9aea0 };
        juce::Colour endDotShadowColour { 0x30000000 };
        float bodyDiameter = 0.78f;
        float rimInset = 0.055f;
        float rimWidth = 0.028f;
        juce::Colour bodyShadowColour { 0x66000000 };
        juce::Colour bodyTopColour { 0xffd8cfc1 };
        juce::Colour bodyMiddleColour { 0xffb0a496 };
        juce::Colour bodyBottomColour { 0xff49433d };
        juce::Colour rimColour { 0x82000000 };
        juce::Colour rimHighlightColour { 0x28ffffff };
        juce::Colour bodyOutlineColour { 0xb0000000 };
        juce::Colour bodyHighlightColour { 0x36ffffff };
        bool valueArcVisible = true;
        bool arcMode = false;
        bool bipolar = false;
        bool roundArcEnds = true;
        float arcInset = 0.19f;
        float arcWidth = 0.044f;
        juce::Colour arcTrackColour { 0xff151513 };
        juce::Colour valueColour { 0xff156694 };
        juce::Colour valueShadowColour { 0x99000000 }; // carried, not drawn
        juce::Colour valueGlowColour { 0x60d6eeff };   // carried, not drawn
        float capInset = 0.245f;
        juce::Colour capTopColour { 0xffb7ab9c };
        juce::Colour capMiddleColour { 0xff9d9183 };
        juce::Colour capBottomColour { 0xff7c7267 };
        juce::Colour capShadowColour { 0x22000000 };
        juce::Colour capRingColour { 0x52000000 };
        juce::Colour capOutlineColour { 0x70000000 };
        juce::Colour capHighlightColour { 0x2bffffff };
        bool valueTextVisible = false;
        float valueTextInset = 0.2f;
        float valueTextHeight = 0.24f;
        juce::Colour valueTextColour { 0xfff4f0e9 };
        juce::Colour valueTextShadowColour { 0xaa000000 };
        float pointerInnerRadius = 0.12f;
        float pointerLength = 0.28f;
        float pointerWidth = 0.062f;
        float pointerTickGap = 0.022f;
        juce::Colour pointerColour { 0xff156694 };
        juce::Colour pointerShadowColour { 0x99000000 };
        juce::Colour pointerCoreColour { 0xff181816 };
        bool centreDotVisible = true;
        float centreDotRadius = 0.072f;
        juce::Colour centreDotColour { 0xff156694 };
        juce::Colour centreDotTopColour { 0xff4c463f };
        juce::Colour centreDotBottomColour { 0xff242320 };
        juce::Colour centreDotShadowColour { 0x80000000 };
        juce::Colour centreDotOutlineColour { 0xaa000000 };
    };

    /** 0 label under the knob, 1 popup while dragging, 2 bubble, 3 none (not lockable or editable),
        4 typed inline inside the knob. */
    enum ValueDisplayMode : int
    {
        labelBelow = 0,
        popupWhileDragging = 1,
        bubbleBelow = 2,
        noDisplay = 3,
        inlineValue = 4
    };

    class PopupDisplayComponent;
    class TivornBubbleKnob;
    class TivornBubbleEditValueKnob;

    TivornKnob();
    ~TivornKnob() override;

    //==============================================================================
    void initWithStyle (juce::RangedAudioParameter* parameterToUse, int x, int y, int size, int sliderStyle, KnobStyle newStyle);
    void initWithImage (juce::RangedAudioParameter* parameterToUse, const juce::Image& picture, int frames, int x, int y, int sliderStyle);
    void attachParameter (juce::RangedAudioParameter* parameterToUse, int sliderStyle);
    void setFilmstrip (const juce::Image& picture, int frames, bool horizontal);
    void setStyle (const KnobStyle& newStyle, bool relayout);
    void setStyleSize (int size, bool relayout);
    void useFilmstripLook (bool relayout);
    void setLayout (int x, int y, float sideMarginToUse = 0.0f, float labelXToUse = 0.0f, float labelGapToUse = 10.0f);

    /** Display scale divisor, clamped to 1..3: pictures are made at this many times the component size. */
    void setScale (int newScale);
    void setValueDisplayMode (int mode, juce::Component* popupParentToUse = nullptr);
    void setPopupPlacement (int placement) { popupPlacement = placement; }
    void setPopupAlpha (float alpha) { popupAlpha = alpha; }
    void setEditValuePopupWidth (int width) { editPopupWidth = width; }
    void addListeners (juce::Slider::Listener* sliderListener, juce::ActionListener* actionListener);
    void setLeftHandedMouse (bool shouldSwap) { leftHandedMouse = shouldSwap; }
    bool isLeftHandedMouse() const noexcept { return leftHandedMouse; }

    /** Takes the parameter's value, unless a press or drag is in progress. */
    void syncFromParameter();
    void setLocked (bool shouldBeLocked);
    /** Hides the edit-value popup 100 ms later (the window calls this on any press). */
    void restartEditValueTimer();
    void setValueAndUpdateLabel (double newValue, juce::NotificationType notification);

    void setLockable (bool shouldBeLockable);
    void setValueEditingEnabled (bool shouldBeEnabled) { valueEditingEnabled = shouldBeEnabled; }
    void setRandomLockEnabled (bool shouldBeEnabled);
    void setRandomLocked (bool shouldBeLocked);
    void setRange (double newMinimum, double newMaximum, double newInterval);
    void setLabelShowsName (bool shouldShowName);
    void setLabelFont (const juce::Font& font);
    void setLabelEditable (bool shouldBeEditable);
    void setLabelTextColour (juce::Colour colour);
    void setLabelGlow (juce::Colour colour, float radius);
    void setMenuLookAndFeel (juce::LookAndFeel* lookAndFeel);
    void setMidiLearnedCC (int controller);
    void setMidiLearnAllowed (bool shouldBeAllowed);
    /** MIDI learn is offered by the framework but switched on by no control of this product. */
    void setMidiLearnEnabled (bool shouldBeEnabled) { midiLearnEnabled = shouldBeEnabled; }
    void setShowNameWithValue (bool shouldShow) { showNameWithValue = shouldShow; }
    void setBubbleOnHover (bool shouldShow) { bubbleOnHover = shouldShow; }
    void setBubbleHidden (bool shouldHide) { bubbleHidden = shouldHide; }
    void setMenuOnGrandparent (int shouldUseGrandparent) { menuOnGrandparent = shouldUseGrandparent; }
    void setEditorWidth (int width) { editorWidth = width; }
    void setPopupOffset (int x, int y);
    /** While enabled with a source, the shown frame (or proportion) follows the source's value. */
    void setExternalFrameSource (bool enabled, const std::atomic<float>* source);
    void stepForward();
    void stepBackward();
    void hideBubble();
    void moveLockIcon (int x, int y);
    void showLabel();
    void placeLabel();
    void refreshLabelValue();
    void refreshNameLabel();

    //==============================================================================
    /** "Edit Value": inline inside the knob when the style shows the value text in mode 4,
        otherwise in the edit-value popup. */
    void showEditValuePopup();
    void hideEditValuePopup (int milliseconds, bool immediately);
    void showContextMenu();
    void buildContextMenu();
    void handleMenuResult (int result);

    /** The normalised value for typed text, or nothing when the text is refused: the parameter
        gives no finite value for it, or, for a continuous parameter, its number is not finite. */
    std::optional<double> parseTypedValue (const juce::String& text) const;

    /** The parameter's value for the text, 0 without a parameter. */
    double getValueForText (const juce::String& text) const;
    juce::String getTextFromValue (double value) override;
    double stepInterval() const;
    int currentFrame();
    bool isVectorLook() const noexcept { return vectorLook; }
    juce::Rectangle<float> getKnobArea() const;
    bool isInlineEditAvailable() const;
    juce::ModifierKeys currentButtons() const;
    bool wantsContextMenu (juce::ModifierKeys modifiers) const;
    juce::Component* menuTarget();

    //==============================================================================
    juce::RangedAudioParameter* getParameter() const noexcept { return parameter; }
    const KnobStyle& getStyle() const noexcept { return style; }
    int getScale() const noexcept { return scale; }
    int getDisplayMode() const noexcept { return displayMode; }
    bool isLockable() const noexcept { return lockable; }
    bool isLocked() const noexcept { return locked; }
    bool isRandomLocked() const noexcept { return randomLocked; }
    bool isValueEditingEnabled() const noexcept { return valueEditingEnabled; }
    bool isInlineEditing() const noexcept { return inlineEditing; }
    bool isMouseDown() const noexcept { return mouseIsDown; }
    MidiLearnState getMidiLearnState() const noexcept { return midiLearnState; }
    bool isMidiRemoveRequested() const noexcept { return midiRemoveRequested; }
    juce::Label& getValueLabel() noexcept { return valueLabel; }
    juce::ImageComponent& getLockIcon() noexcept { return lockIcon; }
    const juce::PopupMenu& getContextMenu() const noexcept { return contextMenu; }
    PopupDisplayComponent* getPopupDisplay() const noexcept { return popupDisplay.get(); }
    TivornBubbleKnob* getBubble() const noexcept { return bubble.get(); }
    TivornBubbleEditValueKnob* getEditValuePopup() const noexcept { return editValuePopup.get(); }
    juce::Font getResolvedValueFont() const { return resolvedValueFont; }

    //==============================================================================
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void visibilityChanged() override;
    void lookAndFeelChanged() override;
    void parentHierarchyChanged() override;
    void paint (juce::Graphics&) override;

    /** Paints the filmstrip frame or the vector knob, then the value text; false when nothing
        could be drawn. Subclasses may draw more on top when it returns true. */
    virtual bool drawKnob (juce::Graphics& g, juce::Rectangle<float> area, float proportion);

    void labelTextChanged (juce::Label*) override;
    void editorShown (juce::Label*, juce::TextEditor&) override;
    void editorHidden (juce::Label*, juce::TextEditor&) override;
    void timerCallback (int timerId) override;

    /** The label rectangle for typing the value inside the knob (empty when nothing is left). */
    juce::Rectangle<int> getInlineEditorBounds();

    static constexpr int labelTimer = 0;
    static constexpr int labelHeight = 16;
    static constexpr int lockIconSide = 13;

protected:
    void drawValueArc (juce::Graphics& g, juce::Rectangle<float> ring, float fromAngle, float toAngle,
                       juce::Colour colour, float width, float alpha) const;
    static void drawPointerLine (juce::Graphics& g, juce::Colour colour, juce::Point<float> from,
                                 juce::Point<float> to, float width);
    void drawValueText (juce::Graphics& g, juce::Rectangle<float> area, const KnobStyle& knobStyle);

private:
    friend class PopupDisplayComponent;
    friend class TivornBubbleKnob;
    friend class TivornBubbleEditValueKnob;

    bool drawFilmstrip (juce::Graphics& g, juce::Rectangle<float> area);
    bool drawVectorKnob (juce::Graphics& g, juce::Rectangle<float> area, float proportion);
    juce::Rectangle<float> valueTextBox (juce::Rectangle<float> area) const;
    float paintProportion();
    void updateNaturalSize();
    void applyNaturalBounds();
    void placeLockIcon();
    void resolveValueFont();
    void setUpLabelForDisplayMode (bool moveLabel);
    void setDragSensitivityForStyle (int sliderStyle);
    void showValueTextInLabel();
    void showPopupDisplay();
    void showBubble (bool fast);
    void deletePopupDisplay();
    void startEditPopupTimer (int milliseconds);
    juce::Component* popupHost() const;

    int scale = 1;
    int naturalWidth = 1, naturalHeight = 1;
    int menuOnGrandparent = 0;
    bool popupInUse = false;
    bool mouseIsDown = false;
    bool valueEditingEnabled = false;
    int editPopupWidth = -1;
    bool lockable = false;
    bool locked = false;
    juce::ImageComponent lockIcon;
    juce::Image lockIconImage;
    bool randomLockEnabled = false;
    bool randomLocked = false;
    bool midiLearnEnabled = false;
    MidiLearnState midiLearnState = midiLearnNone;
    bool midiRemoveRequested = false;
    int learnedController = -1;
    bool midiLearnAllowed = false;
    std::unique_ptr<juce::ImageEffectFilter> labelEffect;
    bool showNameWithValue = false;
    bool bubbleOnHover = false;
    int frameWidth = 0, frameHeight = 0;
    float sideMargin = 0.0f;
    float labelX = 0.0f;
    float labelGap = 10.0f;
    bool leftHandedMouse = false;
    juce::Image filmstrip;
    int frameCount = 0;
    int lastFrame = 0;
    bool horizontalStrip = false;
    double rangeSpan = 1.0;
    int editorWidth = 70;
    bool labelShowsName = false;
    juce::PopupMenu contextMenu;
    juce::WeakReference<juce::LookAndFeel> menuLookAndFeel;
    juce::String parameterName;
    juce::Label valueLabel;
    juce::Font valueFont { "TivornKnob", 14.0f, juce::Font::plain };
    juce::Font resolvedValueFont;
    float resolvedFontHeight = -1.0f;
    KnobStyle style;
    bool inlineEditing = false;
    juce::RangedAudioParameter* parameter = nullptr;
    int displayMode = popupWhileDragging;
    float popupAlpha = 0.95f;
    int popupDistance = 10;
    int popupArrowLength = 15;
    bool vectorLook = false;
    std::unique_ptr<PopupDisplayComponent> popupDisplay;
    std::unique_ptr<TivornBubbleKnob> bubble;
    std::unique_ptr<TivornBubbleEditValueKnob> editValuePopup;
    bool bubbleHidden = false;
    int popupOffsetX = 0, popupOffsetY = 0;
    juce::Component* popupParent = nullptr;
    int popupPlacement = 15;
    bool externalFrameEnabled = false;
    const std::atomic<float>* externalFrameSource = nullptr;
    double wheelAccumulator = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TivornKnob)
};
} // namespace tivorn
