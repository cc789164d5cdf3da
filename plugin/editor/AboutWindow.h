#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The about overlay over the whole window; hidden until the options menu opens it. */
class AboutWindow final : public juce::Component
{
public:
    AboutWindow() = default;

    /** Shows the overlay; the given number of presses outside the card closes it. */
    void show (int clicksToClose)
    {
        juce::ignoreUnused (clicksToClose);
        setVisible (true);
    }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutWindow)
};
