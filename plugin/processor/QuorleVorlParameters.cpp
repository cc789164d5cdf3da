/*
 * Creates the plugin's parameters and fills the processor's pointers to them. The processor base
 * takes ownership of each one through addParameter, while the members keep plain pointers.
 * Parameters are numbered in the order of the add calls, so moving a call renumbers those behind
 * it. The texts for time and rate read their sync switch when they are asked for, not when they
 * are built.
 */
#include "plugin/processor/QuorleVorlProcessor.h"

#include <cmath>

#include "plugin/processor/ParameterTexts.h"

namespace
{
using tivorn::TivornParameterBool;
using tivorn::TivornParameterChoice;
using tivorn::TivornParameterFloat;

constexpr std::pair<float, float> unitRange { 0.0f, 1.0f };

// Version hints: the release in which a parameter first appeared. Never change them.
constexpr int firstRelease = 1;
constexpr int tapCountRelease = 2;
constexpr int swingAndDuckingRelease = 3;
constexpr int lfoRelease = 4;

bool isOn (const TivornParameterBool* parameter)
{
    // The sync switches are created after the parameters whose texts read them.
    return parameter != nullptr && parameter->isOn();
}

juce::String tapName (int tap)
{
    return "Echo Tap " + juce::String (tap);
}
} // namespace

void QuorleVorlProcessor::createParameters()
{
    using Type = TivornParameterFloat::Type;

    auto add = [this] (auto* parameter)
    {
        addParameter (parameter);
        return parameter;
    };

    auto percent = [&add] (juce::String name, int versionHint, float defaultNormalised)
    {
        return add (new TivornParameterFloat ({ name, versionHint }, nullptr, Type::percent, false, defaultNormalised, unitRange));
    };

    // The top of 64 matches maxTaps, the size of the tap arrays; the two have to change together.
    auto wholeNumber = [&add] (juce::String name, int versionHint)
    {
        return add (new TivornParameterFloat ({ name, versionHint }, 1.0f, { 1.0f, 64.0f, 1.0f, 1.0f },
                                              [] (float plain, float, int) { return parameterTexts::wholeNumberText (plain); },
                                              [] (const juce::String& text) { return parameterTexts::parseWholeNumber (text); },
                                              nullptr, false));
    };

    // 0.65 s lies at the middle of the travel.
    const juce::NormalisableRange<float> echoTimeRange { 0.001f, 4.0f, 0.001f, 0.3811921f };
    // The skew is log(0.5) / log((0.65 - 0.001) / 3.999), about 0.3812, so new range ends need a
    // new skew to keep that middle. echoSync is still null at this line; the lambdas capture this
    // and look it up at each call. The range is a local and is captured by copy, since the lambdas
    // outlive this method.
    echoTime = add (new TivornParameterFloat ({ "Echo Time", firstRelease }, 0.4f, echoTimeRange,
                                              [this] (float plain, float normalised, int)
                                              { return parameterTexts::echoTimeText (plain, normalised, isOn (echoSync)); },
                                              [this, echoTimeRange] (const juce::String& text)
                                              { return parameterTexts::parseEchoTime (text, isOn (echoSync), echoTimeRange); },
                                              nullptr, false));

    echoSync = add (new TivornParameterBool ({ "Echo Sync", firstRelease }, true, nullptr, { "FREE", "SYNC" }));
    echoTone = percent ("Echo Tone", firstRelease, 0.68f);
    echoMix = percent ("Echo Mix", firstRelease, 0.36f);
    echoPingPong = add (new TivornParameterBool ({ "Echo Ping Pong", firstRelease }, false, nullptr, { "OFF", "PING PONG" }));

    for (int tap = 1; tap <= maxTaps; ++tap)
        tapLevels[(size_t) tap - 1] = percent (tapName (tap), firstRelease, defaultTapLevels[(size_t) tap - 1]);

    // A loop of its own puts the 64 pan flips behind the 64 levels in the parameter order; joining
    // the loops would interleave and renumber them. Names count from 1 and the arrays from 0, so
    // "Echo Tap 1 Pan Flip" is entry 0.
    for (int tap = 1; tap <= maxTaps; ++tap)
        tapPanFlips[(size_t) tap - 1] = add (new TivornParameterBool ({ tapName (tap) + " Pan Flip", firstRelease }, false, nullptr,
                                                                      { "NORMAL", "SWAPPED" }));

    // The plain value ends at 0.85 while the text is made from the normalised one: at full travel
    // the text function is given 1.
    echoTail = add (new TivornParameterFloat ({ "Echo Tail", firstRelease }, 0.0f, { 0.0f, 0.85f, 0.001f, 1.0f },
                                              [] (float, float normalised, int) { return parameterTexts::tailText (normalised); },
                                              [] (const juce::String& text) { return parameterTexts::parseTail (text); },
                                              nullptr, false));

    echoSteps = wholeNumber ("Echo Steps", firstRelease);
    echoPendulum = add (new TivornParameterBool ({ "Echo Pendulum", firstRelease }, false, nullptr, { "OFF", "ON" }));

    // On means the effect is active. Hosts know it by this ID and name.
    dspBypass = add (new TivornParameterBool ({ "Bypass", firstRelease }, "DSPBypass", true, nullptr, { "off", "on" }));

    // Parameters of later releases are added behind the earlier ones, which leaves the positions
    // of those unchanged.
    echoTapCount = wholeNumber ("Echo Tap Count", tapCountRelease);
    echoSwing = percent ("Echo Swing", swingAndDuckingRelease, 0.0f);
    echoDucking = percent ("Echo Ducking", swingAndDuckingRelease, 0.0f);

    // 1 Hz lies at the middle of the travel.
    const juce::NormalisableRange<float> lfoRateRange { 0.02f, 20.0f, 0.0f, 0.22990455f };

    for (int number = 1; number <= (int) lfos.size(); ++number)
    {
        auto& lfo = lfos[(size_t) number - 1];
        const auto prefix = "LFO " + juce::String (number) + " ";

        // The skew is log(0.5) / log((1 - 0.02) / 19.98), about 0.2299. lfo refers to an element
        // of the lfos member, so the captured reference stays valid beyond this pass of the loop,
        // for as long as the processor lives.
        lfo.rate = add (new TivornParameterFloat ({ prefix + "Rate", lfoRelease }, 0.5f, lfoRateRange,
                                                  [&lfo] (float plain, float normalised, int)
                                                  { return parameterTexts::lfoRateText (plain, normalised, isOn (lfo.sync)); },
                                                  [&lfo, lfoRateRange] (const juce::String& text)
                                                  { return parameterTexts::parseLfoRate (text, isOn (lfo.sync), lfoRateRange); },
                                                  nullptr, false));

        lfo.sync = add (new TivornParameterBool ({ prefix + "Sync", lfoRelease }, false, nullptr, { "FREE", "SYNC" }));

        // 0.5 is the middle, which getLfoDepth turns into a depth of 0, so an LFO at this default
        // moves nothing although it is enabled below.
        lfo.amount = add (new TivornParameterFloat ({ prefix + "Amount", lfoRelease }, 0.5f, { 0.0f, 1.0f, 0.0f, 1.0f },
                                                    [] (float plain, float, int) { return parameterTexts::amountText (plain); },
                                                    [] (const juce::String& text) { return parameterTexts::parseAmount (text); },
                                                    nullptr, false));

        // getLfoDestination checks the chosen index against LfoDestination::count, so this list
        // needs the same order and length as that type.
        lfo.destination = add (new TivornParameterChoice ({ prefix + "Destination", lfoRelease }, 0.0f, nullptr,
                                                          getLfoDestinationNames(), true));

        lfo.enabled = add (new TivornParameterBool ({ prefix + "Enabled", lfoRelease }, true, nullptr, { "OFF", "ON" }));

        lfo.setStartupShape();
    }
}
