// A small processor for testing the CLAP wrapper through a real module: parameters with known
// ids, a probe that writes what the processor sees into its output, a state that can hold the
// callback lock on request, and variants that break the rules on purpose. The variant is chosen
// by the QV_WRAPPER_TEST_PROCESSOR environment variable when the plug-in is initialised.

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <thread>

#include <juce_audio_processors/juce_audio_processors.h>

#include "plugin/processor/PluginEntry.h"
#include "tests/host/plugin/WrapperTestProtocol.h"

namespace
{
using namespace wrappertest;

/** An editor with the product's size rules that shows whether JUCE's loop runs inside the host:
    it paints `editorColourBeforeTimer` until its first timer tick and `editorColourAfterTimer`
    after. When the host changes "Steps" to n it resizes itself to 24 n x 23 n, the way a grip
    would. */
class WrapperTestEditor final : public juce::AudioProcessorEditor, private juce::Timer
{
public:
    // `lastSteps` starts at the current value, so opening the editor does not count as a change
    // and the base size stays.
    WrapperTestEditor (juce::AudioProcessor& processor, juce::AudioParameterInt& stepsToWatch)
        : juce::AudioProcessorEditor (processor), steps (stepsToWatch), lastSteps (steps.get())
    {
        setResizable (true, false);
        setResizeLimits (editorMinimumWidth, editorMinimumHeight, editorMaximumWidth, editorMaximumHeight);
        // 480 / 460 is 24 / 23, and the minimum 240 x 230 and maximum 960 x 920 have the same
        // ratio, so both limits can be reached without breaking it.
        getConstrainer()->setFixedAspectRatio ((double) editorBaseWidth / editorBaseHeight);
        setSize (editorBaseWidth, editorBaseHeight);
        setOpaque (true);
        startTimer (20);
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colour (ticked ? editorColourAfterTimer : editorColourBeforeTimer));
    }

private:
    // Polls "Steps" instead of listening to it. A parameter change may arrive on the audio thread,
    // while this callback runs on the message thread, where components may be resized and
    // repainted.
    void timerCallback() override
    {
        if (! ticked)
        {
            ticked = true;
            repaint();
        }

        const auto now = steps.get();
        if (now != lastSteps)
        {
            // Stored before resizing, so each new value triggers one resize. For n from 10 to 40
            // the result lies within the limits, for example 20 gives 480 x 460; `setSize` does
            // not consult the constrainer itself.
            lastSteps = now;
            setSize (24 * now, 23 * now);
        }
    }

    // Owned by the processor, which must outlive the editor.
    juce::AudioParameterInt& steps;
    int lastSteps;
    bool ticked = false;
};

// One class serves all variants. The "collision" and "invalid-id" variants leave the parameter
// pointers null, so code that runs in every variant has to check them before use.
class WrapperTestProcessor final : public juce::AudioProcessor
{
public:
    // The four behaviour flags are fixed here by comparing the name. An empty or unknown name sets
    // no misbehaviour and gives the ordinary parameters with an editor.
    explicit WrapperTestProcessor (const std::string& variant)
        : juce::AudioProcessor (BusesProperties()
                                    .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                    .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
          allocateWhileProcessing (variant == "allocating"),
          lockWhileProcessing (variant == "locking"),
          mapWhileProcessing (variant == "mapping"),
          offersEditor (variant != "no-editor")
    {
        // With JUCE's multiplier of 31 both ids hash to 2112: 65 * 31 + 97 and 66 * 31 + 66. The
        // early return leaves these two as the sole parameters.
        if (variant == "collision")
        {
            // "Aa" and "BB" have the same 32-bit string hash.
            addParameter (new juce::AudioParameterFloat (juce::ParameterID { "Aa", 1 }, "First", 0.0f, 1.0f, 0.5f));
            addParameter (new juce::AudioParameterFloat (juce::ParameterID { "BB", 1 }, "Second", 0.0f, 1.0f, 0.5f));
            return;
        }

        if (variant == "invalid-id")
        {
            addParameter (new juce::AudioParameterFloat (juce::ParameterID { juce::String::fromUTF8 (invalidIdText), 1 },
                                                         "Reserved", 0.0f, 1.0f, 0.5f));
            return;
        }

        // The order of registration is the order of the floats in the state, so moving or adding a
        // parameter changes the format and the tests that build states. The base class takes
        // ownership; the kept pointers are for reading.
        addParameter (gain = new juce::AudioParameterFloat (juce::ParameterID { "gain", 1 }, "Gain", juce::NormalisableRange<float> (0.0f, 1.0f), 1.0f));
        addParameter (new juce::AudioParameterFloat (juce::ParameterID { "mix", 1 }, "Mix", juce::NormalisableRange<float> (0.0f, 100.0f), 25.0f,
                                                     juce::AudioParameterFloatAttributes().withLabel ("%")));
        addParameter (new juce::AudioParameterBool (juce::ParameterID { "bypass", 1 }, "Bypass", false));
        addParameter (probe = new juce::AudioParameterBool (juce::ParameterID { "probe", 1 }, "Probe", false));
        // `getTailLengthSeconds` switches on the index, so the choices must stay in step with its
        // cases.
        addParameter (tailMode = new juce::AudioParameterChoice (juce::ParameterID { "tailMode", 1 }, "Tail Mode",
                                                                 juce::StringArray { "1.5 s", "infinite", "NaN", "huge", "negative", "none" }, 0));
        addParameter (release = new juce::AudioParameterBool (juce::ParameterID { "release", 1 }, "Release", false));
        addParameter (steps = new juce::AudioParameterInt (juce::ParameterID { "steps", 1 }, "Steps", 1, 64, 16));

        // Builds the groups from the inside out: "loop" receives Feedback, "delay" receives
        // "loop", and the processor takes the whole tree. Feedback therefore comes last in the
        // flat parameter list.
        auto loop = std::make_unique<juce::AudioProcessorParameterGroup> ("loop", "Loop", "|");
        loop->addChild (std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { "feedback", 1 }, "Feedback",
                                                                      juce::StringArray { "Off", "Low", "High" }, 1));
        auto delay = std::make_unique<juce::AudioProcessorParameterGroup> ("delay", "Delay", "|");
        delay->addChild (std::move (loop));
        addParameterGroup (std::move (delay));
    }

    const juce::String getName() const override { return "Wrapper Test"; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    // The editor needs a reference to `steps`, so variants that return early from the constructor
    // report no editor.
    bool hasEditor() const override { return offersEditor && steps != nullptr; }
    juce::AudioProcessorEditor* createEditor() override
    {
        return hasEditor() ? new WrapperTestEditor (*this, *steps) : nullptr;
    }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    // Accepts mono to mono, mono to stereo and stereo to stereo, judged by the first bus on each
    // side. Stereo to mono is refused, as is a layout lacking inputs or outputs.
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override
    {
        if (layouts.outputBuses.isEmpty() || layouts.inputBuses.isEmpty())
            return false;
        const auto in = layouts.inputBuses.getReference (0).size();
        const auto out = layouts.outputBuses.getReference (0).size();
        return (in == 1 && (out == 1 || out == 2)) || (in == 2 && out == 2);
    }

    double getTailLengthSeconds() const override
    {
        // Without a tail parameter, index 5 selects the default of 0 seconds. The other cases test
        // the conversion to samples: at 48 kHz, 1.5 s is 72000 samples, while 1.0e12 s would be
        // 4.8e16, far beyond 32 bits.
        switch (tailMode != nullptr ? tailMode->getIndex() : 5)
        {
            case 0: return 1.5;
            case 1: return std::numeric_limits<double>::infinity();
            case 2: return std::numeric_limits<double>::quiet_NaN();
            case 3: return 1.0e12;
            case 4: return -3.0;
            default: return 0.0;
        }
    }

    void prepareToPlay (double, int maximumBlock) override
    {
        preparedBlockSize = maximumBlock;
        ++prepareCount;
    }

    void releaseResources() override {}
    void reset() override { ++resetCount; }

    using juce::AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override
    {
        ++blockCount;
        const auto numSamples = buffer.getNumSamples();

        if (allocateWhileProcessing)
        {
            // Allocates the vector object and, for a non-empty block, its storage, then frees both
            // within the callback.
            auto* scratch = new std::vector<float> ((size_t) numSamples);
            delete scratch;
        }

        // The lock object is the whole body of the `if`, so the lock is taken and released again
        // before any audio is touched.
        if (lockWhileProcessing)
            const juce::ScopedLock lock (processingLock);

        // Maps and unmaps memory by direct system calls, which exercises a different path from the
        // heap allocation above.
        if (mapWhileProcessing)
        {
            void* page = ::mmap (nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (page != MAP_FAILED)
                ::munmap (page, 4096);
        }

        // Returns before the gain stage, so the numbers in the output reach the host unscaled.
        if (probe != nullptr && probe->get())
        {
            writeProbe (buffer);
            return;
        }

        // With mono input and stereo output, channel 1 has no input of its own. It is filled from
        // channel 0 before the gain, so both sides are scaled alike.
        if (getTotalNumInputChannels() == 1 && buffer.getNumChannels() >= 2)
            buffer.copyFrom (1, 0, buffer, 0, 0, numSamples);

        if (gain != nullptr)
            buffer.applyGain (gain->get());
    }

    // Writes the magic, a flag byte and each normalised value in registration order. The flag byte
    // is 0, so loading a saved state neither waits for Release nor reports extra changes. Saving
    // waits while another thread holds the callback lock.
    void getStateInformation (juce::MemoryBlock& data) override
    {
        const juce::ScopedLock lock (getCallbackLock());
        data.append (stateMagic, 4);
        const uint8_t hold = 0;
        data.append (&hold, 1);
        for (auto* parameter : getParameters())
        {
            const auto value = parameter->getValue();
            data.append (&value, sizeof (value));
        }
    }

    void setStateInformation (const void* data, int size) override
    {
        const auto& parameters = getParameters();
        const auto expected = 5 + (int) sizeof (float) * parameters.size();
        // The size is checked before `memcmp`, so short data is not read past its end. Eight
        // parameters need exactly 37 bytes; anything else returns before a lock is taken or a
        // value changes.
        if (data == nullptr || size != expected || std::memcmp (data, stateMagic, 4) != 0)
            return;

        const auto* bytes = static_cast<const uint8_t*> (data);
        const auto flags = bytes[4];
        const auto hold = flags & (holdSuspends | holdLocks);
        const bool suspend = (hold & holdSuspends) != 0;
        // A hold of 0 or 2 takes the lock alone, 1 suspends alone, and 3 does both. An ordinary
        // state thus still loads under the callback lock.
        const bool lock = hold == 0 || (hold & holdLocks) != 0;

        if (suspend)
            suspendProcessing (true);
        if (lock)
            getCallbackLock().enter();

        // Waits while the lock or suspension is in force, so the host must be able to change
        // Release without entering `processBlock`. A plain state skips the wait.
        if ((hold & (holdSuspends | holdLocks)) != 0 && release != nullptr)
            waitForRelease();

        for (int i = 0; i < parameters.size(); ++i)
        {
            float value;
            // The floats start at byte 5 and are not aligned, hence the copy; parameter 2, for
            // example, is read from byte 13.
            std::memcpy (&value, bytes + 5 + i * (int) sizeof (float), sizeof (value));
            // Each value gets its own complete gesture, so the host sees a matching begin and end
            // around every change.
            parameters[i]->beginChangeGesture();
            parameters[i]->setValueNotifyingHost (value);
            parameters[i]->endChangeGesture();
        }

        // Undone in reverse order, and not before the last parameter is written.
        if (lock)
            getCallbackLock().exit();
        if (suspend)
            suspendProcessing (false);

        // Latency and display changes notify listeners synchronously, so they come after the
        // callback lock has been released.
        if ((flags & changeLatency) != 0)
            setLatencySamples (changedLatency);
        if ((flags & reportChanges) != 0)
            updateHostDisplay (ChangeDetails().withParameterInfoChanged (true).withProgramChanged (true).withNonParameterStateChanged (true));
    }

private:
    // Polls about once per millisecond, up to 20000 times, so it gives up after roughly 20 seconds
    // or somewhat more. Loading then continues as if Release had been set. The caller checks that
    // `release` is not null.
    void waitForRelease()
    {
        // Held until the host sets "release" through process; bounded so a broken test cannot hang.
        for (int i = 0; i < 20000 && ! release->get(); ++i)
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
    }

    void writeProbe (juce::AudioBuffer<float>& buffer)
    {
        // Clearing first makes every slot that is not written read as 0, for instance the time
        // signature when the host gives none. A block shorter than the 13 slots stays entirely
        // silent.
        buffer.clear();
        if (buffer.getNumSamples() < probeLength)
            return;

        auto* out = buffer.getWritePointer (0);
        // Each flag is a separate bit added at most once, so the sum equals a bitwise OR and is
        // exact as a float. A position that is playing in an offline render gives 1 + 2 + 4 = 7.
        float flags = 0.0f;
        if (auto* head = getPlayHead())
        {
            if (const auto position = head->getPosition())
            {
                flags += probeHasPosition;
                if (position->getIsPlaying())
                    flags += probePlaying;
                if (position->getIsRecording())
                    flags += probeRecording;
                if (position->getIsLooping())
                    flags += probeLooping;
                // -1 marks a field that the host's position lacks, whereas 0 remains when there is
                // no position at all.
                out[probeBpm] = position->getBpm() ? (float) *position->getBpm() : -1.0f;
                out[probePpq] = position->getPpqPosition() ? (float) *position->getPpqPosition() : -1.0f;
                out[probeSeconds] = position->getTimeInSeconds() ? (float) *position->getTimeInSeconds() : -1.0f;
                if (const auto signature = position->getTimeSignature())
                {
                    out[probeSignatureNumerator] = (float) signature->numerator;
                    out[probeSignatureDenominator] = (float) signature->denominator;
                }
                out[probeBarCount] = position->getBarCount() ? (float) *position->getBarCount() : -1.0f;
            }
        }
        // Outside the play head branch, so offline rendering is reported even when the host
        // supplies no position.
        if (isNonRealtime())
            flags += probeNonRealtime;

        out[probeFlags] = flags;
        out[probeInputChannels] = (float) getTotalNumInputChannels();
        // Includes the current block, because the count goes up at the start of `processBlock`. A
        // float holds such counts exactly up to 16777216.
        out[probeBlockCount] = (float) blockCount;
        out[probeResetCount] = (float) resetCount;
        out[probePreparedBlockSize] = (float) preparedBlockSize;
        out[probeBlockLength] = (float) buffer.getNumSamples();
        out[probePrepareCount] = (float) prepareCount;
    }

    juce::AudioParameterFloat* gain = nullptr;
    juce::AudioParameterBool* probe = nullptr;
    juce::AudioParameterChoice* tailMode = nullptr;
    juce::AudioParameterBool* release = nullptr;
    juce::AudioParameterInt* steps = nullptr;
    const bool allocateWhileProcessing;
    const bool lockWhileProcessing;
    const bool mapWhileProcessing;
    const bool offersEditor;
    juce::CriticalSection processingLock;
    // These counts run for the life of the instance; neither `reset` nor `prepareToPlay` clears
    // them, so a test can compare two probe readings to see how many calls lay between.
    int blockCount = 0;
    int resetCount = 0;
    int prepareCount = 0;
    int preparedBlockSize = 0;
};
} // namespace

// Reads the variable on each call, so a change affects the next instance created. An unset
// variable acts like an empty name, and "none" returns null to stand for a plug-in that cannot
// create its processor. The caller owns the result.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    const char* variant = std::getenv (variantVariable);
    const std::string name = variant != nullptr ? variant : "";
    if (name == "none")
        return nullptr;
    return new WrapperTestProcessor (name);
}
