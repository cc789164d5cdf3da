#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tivorn
{
/** The framework's preset-save dialog, as far as the look-and-feels need to know it: combo boxes
    inside one keep the framework's plain look. This product opens none; the dialog's own content
    belongs to the products that do. */
class PresetSaveWindow : public juce::Component,
                         public juce::ComboBox::Listener
{
public:
    PresetSaveWindow() = default;

    void comboBoxChanged (juce::ComboBox*) override {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetSaveWindow)
};
} // namespace tivorn
