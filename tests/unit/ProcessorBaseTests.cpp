/*
 * Checks what TivornProcessor itself decides, through a subclass that adds little more than the
 * empty overrides a concrete processor needs. The tests ask it for bus layouts, fixed host answers
 * and starting values without preparing it or running a block. One test derives further to count
 * how often a bypass request changes the state.
 */
#include <gtest/gtest.h>

#include "framework/core/TivornProcessor.h"

namespace
{
using Set = juce::AudioChannelSet;

/** The smallest concrete processor on the framework base. */
class BareProcessor : public TivornProcessor
{
public:
    // Naming juce::AudioProcessor here is possible because TivornProcessor inherits it virtually,
    // and then the most derived class constructs it. A further subclass such as CountingProcessor
    // below therefore uses the default constructor, not these buses.
    BareProcessor()
        : juce::AudioProcessor (BusesProperties()
                                    .withInput ("In", Set::stereo(), true)
                                    .withOutput ("Out", Set::stereo(), true))
    {
    }

    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    // Overriding the float version hides the double one, which the using declaration after it
    // brings back.
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    using juce::AudioProcessor::processBlock;
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}
};

// Each set is one bus, so an empty vector means no bus at all, which differs from one bus that is
// disabled.
juce::AudioProcessor::BusesLayout layoutOf (std::vector<Set> inputs, std::vector<Set> outputs)
{
    juce::AudioProcessor::BusesLayout layout;
    for (auto& set : inputs)
        layout.inputBuses.add (set);
    for (auto& set : outputs)
        layout.outputBuses.add (set);
    return layout;
}
} // namespace

TEST (ProcessorBase, BusLayoutsAreAcceptedOnlyForMonoToMonoOrStereoAndStereoToStereo)
{
    BareProcessor processor;
    struct Case
    {
        std::vector<Set> inputs, outputs;
        bool accepted;
    };
    // The rule is not symmetrical: mono may widen to stereo, but stereo may not be folded down to
    // mono.
    const Case cases[] = {
        { { Set::mono() }, { Set::mono() }, true },
        { { Set::mono() }, { Set::stereo() }, true },
        { { Set::stereo() }, { Set::stereo() }, true },
        { { Set::stereo() }, { Set::mono() }, false },
        { { Set::mono() }, {}, false },
        { {}, { Set::stereo() }, false },
        { { Set::disabled() }, { Set::stereo() }, false },
        { { Set::createLCR() }, { Set::stereo() }, false },
        { { Set::stereo() }, { Set::create5point1() }, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (processor.isBusesLayoutSupported (layoutOf (c.inputs, c.outputs)), c.accepted)
            << "inputs " << c.inputs.size() << " outputs " << c.outputs.size();
}

TEST (ProcessorBase, AnswersTheFixedHostQuestions)
{
    BareProcessor processor;
    EXPECT_EQ (processor.getName(), "Quorle Vorl");
    EXPECT_EQ (processor.getProgramName (0), "");
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
}

TEST (ProcessorBase, FreshFieldsHoldTheirInitialValues)
{
    BareProcessor processor;
    EXPECT_EQ (processor.windowScale, 1.0);
    EXPECT_EQ (processor.uiRefreshIntervalMs, 55);
    // The same rate and block size that a prepared QuorleVorlProcessor falls back to when the host
    // gives invalid ones.
    EXPECT_EQ (processor.sampleRate, 44100.0);
    EXPECT_EQ (processor.blockSize, 256);
    EXPECT_FALSE (processor.bypassed);
    EXPECT_FALSE (processor.bypassState);
}

TEST (ProcessorBase, SecondBypassRequestOnlyRewritesTheRequest)
{
    struct CountingProcessor final : BareProcessor
    {
        int stateChanges = 0;
        void setBypassed (bool shouldBypass) override
        {
            // Compares the state around the base call: with the second request for true, before
            // and after are both true and the count stays 1.
            const auto before = bypassState;
            TivornProcessor::setBypassed (shouldBypass);
            stateChanges += before != bypassState ? 1 : 0;
        }
    } processor;

    processor.setBypassed (true);
    processor.setBypassed (true);
    EXPECT_TRUE (processor.bypassed);
    EXPECT_TRUE (processor.bypassState);
    EXPECT_EQ (processor.stateChanges, 1);

    processor.setBypassed (false);
    EXPECT_FALSE (processor.bypassState);
    EXPECT_EQ (processor.stateChanges, 2);
}
