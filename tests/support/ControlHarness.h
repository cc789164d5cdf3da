#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "framework/ui/TivornButton.h"
#include "framework/ui/TivornKnob.h"

namespace qvtest
{
/** A processor that only hosts parameters, so that gestures reach a real host-side listener. */
class ParameterHost final : public juce::AudioProcessor
{
public:
    ParameterHost() = default;

    template <typename ParameterType>
    ParameterType* add (std::unique_ptr<ParameterType> parameter)
    {
        auto* raw = parameter.get();
        addParameter (parameter.release());
        return raw;
    }

    const juce::String getName() const override { return "ParameterHost"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}
};

/** What a host sees: "begin N", "set N v", "end N" in order (N the parameter index). */
class HostLog final : public juce::AudioProcessorListener
{
public:
    explicit HostLog (juce::AudioProcessor& processorToWatch) : processor (processorToWatch) { processor.addListener (this); }
    ~HostLog() override { processor.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        events.push_back ("set " + std::to_string (index) + " " + juce::String (value, 4).toStdString());
    }

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        events.push_back ("begin " + std::to_string (index));
    }

    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        events.push_back ("end " + std::to_string (index));
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    /** The events with the value of each "set" left out: "begin 0", "set 0", "end 0". */
    std::vector<std::string> shapes() const
    {
        std::vector<std::string> result;

        for (const auto& event : events)
            result.push_back (event.rfind ("set ", 0) == 0 ? event.substr (0, event.find (' ', 4)) : event);

        return result;
    }

    std::vector<std::string> events;

private:
    juce::AudioProcessor& processor;
};

/** The owner side of the controls, as the plug-in window does it: knob drags and buttons become
    begin, set notifying the host, end on the bound parameter; action messages are recorded. */
class ControlOwner final : public juce::Slider::Listener,
                           public juce::Button::Listener,
                           public juce::ActionListener
{
public:
    void sliderDragStarted (juce::Slider* slider) override
    {
        if (auto* parameter = parameterOf (slider))
            parameter->beginChangeGesture();
    }

    void sliderValueChanged (juce::Slider* slider) override
    {
        ++valueChanges;

        if (auto* parameter = parameterOf (slider))
            parameter->setValueNotifyingHost ((float) slider->getValue());
    }

    void sliderDragEnded (juce::Slider* slider) override
    {
        if (auto* parameter = parameterOf (slider))
            parameter->endChangeGesture();
    }

    void buttonClicked (juce::Button* button) override
    {
        ++clicks;

        if (auto* tivornButton = dynamic_cast<tivorn::TivornButton*> (button))
        {
            if (auto* parameter = tivornButton->getParameter())
            {
                parameter->beginChangeGesture();
                parameter->setValueNotifyingHost (button->getToggleState() ? 1.0f : 0.0f);
                parameter->endChangeGesture();
            }
        }
    }

    void actionListenerCallback (const juce::String& message) override { messages.add (message); }

    int clicks = 0;
    int valueChanges = 0;
    juce::StringArray messages;

private:
    static juce::RangedAudioParameter* parameterOf (juce::Slider* slider)
    {
        auto* knob = dynamic_cast<tivorn::TivornKnob*> (slider);
        return knob != nullptr ? knob->getParameter() : nullptr;
    }
};

/** A mouse event as JUCE's peer would make it, for driving handlers without a window. */
inline juce::MouseEvent mouseEventFor (juce::Component& component, juce::Point<float> position,
                                       juce::ModifierKeys modifiers, int clicks = 1, bool dragged = false,
                                       juce::Point<float> downPosition = {})
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, modifiers,
                             juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &component, &component,
                             now, downPosition, now, clicks, dragged);
}

/** True while a popup menu (a modal component) is open. */
inline bool isMenuShowing()
{
    return juce::ModalComponentManager::getInstance()->getNumModalComponents() > 0;
}

/** Sets the button state JUCE reports as "real time" when no window system is running. */
class ScopedRealtimeModifiers final
{
public:
    explicit ScopedRealtimeModifiers (juce::ModifierKeys modifiers) : previous (juce::ModifierKeys::currentModifiers)
    {
        juce::ModifierKeys::currentModifiers = modifiers;
    }

    ~ScopedRealtimeModifiers() { juce::ModifierKeys::currentModifiers = previous; }

private:
    juce::ModifierKeys previous;
};

/** The items of a menu, one line each: "id:text", "---" for a separator, "[text]" for a sub-menu
    followed by its own items indented by two blanks; "(off)" marks a disabled item, "*" an icon. */
inline juce::StringArray describeMenu (const juce::PopupMenu& menu, const juce::String& indent = {})
{
    juce::StringArray lines;

    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();

        if (item.isSeparator)
            lines.add (indent + "---");
        else if (item.subMenu != nullptr)
        {
            lines.add (indent + "[" + item.text + "]");
            lines.addArray (describeMenu (*item.subMenu, indent + "  "));
        }
        else
            lines.add (indent + juce::String (item.itemID) + ":" + item.text + (item.isEnabled ? "" : " (off)")
                       + (item.image != nullptr ? " *" : ""));
    }

    return lines;
}
} // namespace qvtest

namespace juce
{
/** Lets a failed comparison of string lists show the lines instead of the object's bytes. */
inline void PrintTo (const StringArray& lines, std::ostream* out)
{
    *out << "{ ";
    for (const auto& line : lines)
        *out << '"' << line.toStdString() << "\" ";
    *out << '}';
}
} // namespace juce
