#pragma once

#include "framework/ui/TivornBox.h"

class QuorleVorlProcessor;

/** The LFO destination chooser: 72 destinations, the 64 single taps in a sub-menu "Individual
    Taps", taps beyond the current tap count left out, the list opening upwards. */
class ModEnvelopeDestinationBox final : public tivorn::TivornBox
{
public:
    explicit ModEnvelopeDestinationBox (QuorleVorlProcessor& processorToUse);

    static constexpr int firstTapId = 8;
    static constexpr int lastTapId = 71;
    static constexpr int endPointId = 72;
    static constexpr int menuItemHeight = 22;
    static inline const juce::String tapMenuText = "Individual Taps";

    /** Enables exactly the items available for the current tap count n: ids 1..n + 7 and 72.
        Nothing happens while the tap count is the one last seen. */
    void updateTapItems();
    juce::PopupMenu buildMenu();

    /** True when the id may be chosen for the current tap count. */
    bool isAvailable (int itemId) const;

    int getCachedTapCount() const noexcept { return cachedTapCount; }

    juce::MouseCursor getMouseCursor() override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void showPopup() override;

private:
    QuorleVorlProcessor& processor;
    int cachedTapCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModEnvelopeDestinationBox)
};
