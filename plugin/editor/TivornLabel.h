#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

/** A label that can act as a link: with a click callback it shows the pointing hand and calls it. */
class TivornLabel final : public juce::Label
{
public:
    using juce::Label::Label;

    std::function<void()> onClick;

    void mouseEnter (const juce::MouseEvent& event) override
    {
        juce::Label::mouseEnter (event);

        if (onClick)
            setMouseCursor (juce::MouseCursor::PointingHandCursor);
    }

    void mouseDown (const juce::MouseEvent& event) override
    {
        juce::Label::mouseDown (event);

        if (onClick)
            onClick();
    }
};
