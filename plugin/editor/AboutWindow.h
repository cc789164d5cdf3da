#pragma once

#include <array>
#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "framework/ui/TivornBubble.h"

/** The about overlay: dims the whole window and shows a light card with the logo, the product's
    name, version and credits. Pressing the logo again and again brings up a speech bubble whose
    text changes at fixed counts; any other press counts toward closing. The window owns it as a
    hidden child its own size. Message thread only. */
class AboutWindow final : public juce::Component
{
public:
    AboutWindow();
    ~AboutWindow() override;

    static constexpr int boxWidth = 240;
    static constexpr int boxHeight = 322;
    static constexpr const char* productName = "Quorle Vorl";
    static constexpr const char* versionText = "1.0.0";
    static constexpr const char* firstBubbleText = "You are uncommonly curious!";

    /** Lays the card out and fades the overlay in; the logo count and the bubble start afresh,
        and the given number of presses outside the logo and the bubble closes the overlay. */
    void show (int clicksToClose);

    /** The bubble's text for a count of logo presses, or nothing when that count changes nothing. */
    static juce::String bubbleTextForLogoPress (int count);

    juce::Rectangle<int> getCardBounds() const noexcept { return { boxX, boxY, boxWidth, boxHeight }; }
    /** The area whose presses count as logo presses. */
    juce::Rectangle<int> getLogoArea() const noexcept { return { boxX, boxY + 11, boxWidth, 48 }; }
    int getLogoClicks() const noexcept { return logoClicks; }
    int getCloseClicks() const noexcept { return closeClicks; }
    tivorn::TivornBubble& getBubble() noexcept { return bubble; }
    const juce::Label& getTitleLabel() const noexcept { return titleLabel; }
    const juce::Label& getVersionLabel() const noexcept { return versionLabel; }

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void layOutLabel (juce::Label& label, juce::Rectangle<int> bounds, const juce::Font& font, const juce::String& text);
    void pressLogo();
    void showBubble();

    std::unique_ptr<juce::Drawable> logo;
    juce::Label titleLabel, versionLabel;
    std::array<juce::Label, 3> headingLabels, valueLabels;
    juce::Label footerLabel;
    tivorn::TivornBubble bubble { 0.99f };
    juce::ComponentAnimator animator;
    int boxX = 1, boxY = 1;
    int closeClicks = 0;
    int clicksToClose = 1;
    int logoClicks = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutWindow)
};
