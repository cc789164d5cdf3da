#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tivorn
{
/** The framed dark box behind a group of top-bar controls; a lighter lower edge shows one pixel
    below the fill. Takes no clicks. */
class TivornTopBox final : public juce::Component
{
public:
    TivornTopBox();

    int cornerSize = 3;
    juce::Colour fillColour { 0xff1f2020 };
    juce::Colour outlineColour { 0xff000000 };
    juce::Colour lowerEdgeColour = juce::Colour (0xff232526).darker (0.1f);

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TivornTopBox)
};

/** The count badge beside the notification bell; draws nothing while the count is 0 or less. */
class TivornTopNotificationAmount final : public juce::Component
{
public:
    TivornTopNotificationAmount();

    int cornerSize = 1;
    int amount = 0;
    juce::Colour backgroundColour { 0xffe74f47 };
    juce::Colour textColour = juce::Colours::white.darker (0.05f);

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TivornTopNotificationAmount)
};
} // namespace tivorn
