// The wrapper's parameter mapping, through a module built around a test processor whose
// parameters are known: ids, flags, ranges, texts, events in and out.

#include <cctype>

#include "WrapperFixture.h"

using namespace hosttest;

namespace
{
struct ExpectedParameter
{
    const char* idText;
    const char* name;
    // Normalised to 0..1 like the other values here. Steps shows "1" at 0.0 and "64" at 1.0, which
    // leaves 63 intervals, so its default is written as 15.0 / 63.0.
    double defaultValue;
    uint32_t flags;
    const char* module;
};

constexpr uint32_t automatable = CLAP_PARAM_IS_AUTOMATABLE;
constexpr uint32_t stepped = CLAP_PARAM_IS_STEPPED;

// Creation order of the test processor.
const ExpectedParameter expectedParameters[] = {
    { "gain", "Gain", 1.0, automatable, "" },
    { "mix", "Mix", 0.25, automatable, "" },
    { "bypass", "Bypass", 0.0, automatable | stepped, "" },
    { "probe", "Probe", 0.0, automatable | stepped, "" },
    { "tailMode", "Tail Mode", 0.0, automatable, "" },
    { "release", "Release", 0.0, automatable | stepped, "" },
    { "steps", "Steps", 15.0 / 63.0, automatable, "" },
    { "feedback", "Feedback", 0.5, automatable, "Delay/Loop" },
};
} // namespace


TEST_F (WrapperModule, ListsEveryParameterInCreationOrderUnderTheUnmaskedHashOfItsId)
{
    const auto params = instance->parameters();
    // Must be an ASSERT: the loop below indexes the expected table with the same i and would run
    // past its end if the plug-in listed more parameters.
    ASSERT_EQ (params.size(), std::size (expectedParameters));

    for (size_t i = 0; i < params.size(); ++i)
    {
        const auto& expected = expectedParameters[i];
        SCOPED_TRACE (expected.idText);
        EXPECT_EQ (params[i].id, parameterIdHash (expected.idText));
        EXPECT_EQ (params[i].name, expected.name);
        EXPECT_EQ (params[i].flags, expected.flags);
        EXPECT_EQ (params[i].module, expected.module);
        EXPECT_EQ (params[i].minValue, 0.0);
        EXPECT_EQ (params[i].maxValue, 1.0);
        // A tolerance is needed because 15.0 / 63.0 has no exact float form, so a default that
        // passed through a float differs slightly from the double in the table.
        EXPECT_NEAR (params[i].defaultValue, expected.defaultValue, 1.0e-7);
        EXPECT_NE (params[i].cookie, nullptr);
    }

    // Known values of the hash; "bypass" has its top bit set, which must survive.
    EXPECT_EQ (params[0].id, 3165055u);
    // The hash multiplies by 31 and adds the next character: "mix" gives 109 * 961 + 105 * 31 +
    // 120 = 108124. These literals pin the ids independently of parameterIdHash, because a changed
    // id would break what hosts have saved under it.
    EXPECT_EQ (params[1].id, 108124u);
    // Above 2147483648, so masking the hash to 31 bits would change it.
    EXPECT_EQ (params[2].id, 2920836328u);
    EXPECT_EQ (params[7].id, 4103465861u);
}

TEST_F (WrapperModule, AnswersInfoOnlyForExistingIndicesAndIds)
{
    // Uses the raw extension table, so that null pointers and bad indices reach the plug-in
    // exactly as given.
    const auto* params = static_cast<const clap_plugin_params_t*> (instance->extension (CLAP_EXT_PARAMS));
    clap_param_info_t info {};
    // Indices run from 0 to 7, so the table size, 8, is the first one that does not exist.
    EXPECT_FALSE (params->get_info (instance->plugin(), (uint32_t) std::size (expectedParameters), &info));
    EXPECT_FALSE (params->get_info (instance->plugin(), 0, nullptr));

    // A value no parameter can have. It must still be there after the refusals, which shows that a
    // failed get_value leaves the caller's variable alone.
    double value = -1.0;
    EXPECT_FALSE (params->get_value (instance->plugin(), 12345u, &value));
    EXPECT_FALSE (params->get_value (instance->plugin(), CLAP_INVALID_ID, &value));
    EXPECT_FALSE (params->get_value (instance->plugin(), id ("Gain"), nullptr));
    EXPECT_EQ (value, -1.0);
}

TEST_F (WrapperModule, TurnsValuesIntoTheParametersOwnTextsAndBack)
{
    struct Case
    {
        const char* name;
        double value;
        const char* text;
    };
    const Case cases[] = {
        { "Feedback", 0.0, "Off" }, { "Feedback", 0.5, "Low" }, { "Feedback", 1.0, "High" },
        { "Bypass", 0.0, "Off" },   { "Bypass", 1.0, "On" },    { "Steps", 0.0, "1" },
        { "Steps", 1.0, "64" },     { "Tail Mode", 0.2, "infinite" },
    };

    // Each case goes from value to text, back to a value and to text again. The round trip
    // compares texts and not numbers, because several values can share one text and the parsed one
    // need not equal the value in the table.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (c.name) + " " + c.text);
        EXPECT_EQ (instance->valueToText (id (c.name), c.value), std::string (c.text));
        const auto parsed = instance->textToValue (id (c.name), c.text);
        // The parsed result is dereferenced on the next line, so an empty one has to end the test
        // here.
        ASSERT_TRUE (parsed.has_value());
        EXPECT_EQ (instance->valueToText (id (c.name), *parsed), std::string (c.text));
    }

    // At the top of the range the number itself must come back exactly; an empty result would
    // compare unequal and fail too.
    EXPECT_EQ (instance->textToValue (id ("Feedback"), "High"), 1.0);
    EXPECT_EQ (instance->textToValue (id ("Steps"), "64"), 1.0);
}

TEST_F (WrapperModule, RefusesTextRequestsItCannotAnswerAndCutsLongTextsSafely)
{
    const auto* params = static_cast<const clap_plugin_params_t*> (instance->extension (CLAP_EXT_PARAMS));
    const auto plugin = instance->plugin();
    char text[8];

    // Non-finite values, a buffer without room, a null buffer and an unknown id each have to be
    // refused on their own, so every call gets just one of them wrong.
    EXPECT_FALSE (params->value_to_text (plugin, id ("Feedback"), std::nan (""), text, sizeof (text)));
    EXPECT_FALSE (params->value_to_text (plugin, id ("Feedback"), HUGE_VAL, text, sizeof (text)));
    EXPECT_FALSE (params->value_to_text (plugin, id ("Feedback"), 1.0, text, 0));
    EXPECT_FALSE (params->value_to_text (plugin, id ("Feedback"), 1.0, nullptr, 8));
    EXPECT_FALSE (params->value_to_text (plugin, 42u, 1.0, text, sizeof (text)));

    // Filled with a non-zero character so that the terminator found below can only come from the
    // plug-in. With a capacity of 3, "High" is cut to two characters plus the terminator, "Hi".
    std::memset (text, 'x', sizeof (text));
    ASSERT_TRUE (params->value_to_text (plugin, id ("Feedback"), 1.0, text, 3));
    EXPECT_STREQ (text, "Hi");

    double value = 0.0;
    EXPECT_FALSE (params->text_to_value (plugin, id ("Feedback"), nullptr, &value));
    EXPECT_FALSE (params->text_to_value (plugin, 42u, "High", &value));
}

TEST_F (WrapperModule, AppliesValuesFromFlushOnAnInstanceThatWasNeverActivated)
{
    qvhost::InputEventList in;
    in.addParamValue (0, id ("Gain"), 0.25);
    in.addParamValue (0, id ("Feedback"), 1.0);
    // A later time than the two events before it. Flush has no block to place events in, so the
    // offset makes no difference to the result.
    in.addParamValue (3, id ("Steps"), 0.0);
    qvhost::OutputEventList out;
    instance->flush (in, out);

    // Exact comparison is fine here: 0.25, 1.0 and 0.0 all survive a trip through float unchanged.
    EXPECT_EQ (instance->value (id ("Gain")), 0.25);
    EXPECT_EQ (instance->value (id ("Feedback")), 1.0);
    EXPECT_EQ (instance->value (id ("Steps")), 0.0);
    EXPECT_EQ (out.size(), 0u) << "changes made by the host are not echoed back";
}

TEST_F (WrapperModule, IgnoresEventsThatAreNotCoreParameterValuesForKnownIds)
{
    const auto gain = id ("Gain");
    // Gain still has its default of 1.0 here. The values sent below would all move it if they were
    // applied; even the modulation of -0.9 would show, as 0.1.
    const auto before = instance->value (gain);

    struct Case
    {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each adds
        // exactly one event the wrapper has to ignore.
        void (*add) (qvhost::InputEventList&, clap_id);
    };
    const Case cases[] = {
        { "foreign event space", [] (qvhost::InputEventList& l, clap_id i) { l.addParamValue (0, i, 0.1, nullptr, 7); } },
        { "unknown id", [] (qvhost::InputEventList& l, clap_id) { l.addParamValue (0, 12345u, 0.1); } },
        { "invalid id", [] (qvhost::InputEventList& l, clap_id) { l.addParamValue (0, CLAP_INVALID_ID, 0.1); } },
        { "NaN value", [] (qvhost::InputEventList& l, clap_id i) { l.addParamValue (0, i, std::nan ("")); } },
        { "infinite value", [] (qvhost::InputEventList& l, clap_id i) { l.addParamValue (0, i, -HUGE_VAL); } },
        { "modulation", [] (qvhost::InputEventList& l, clap_id i) { l.addParamMod (0, i, -0.9); } },
        { "gesture", [] (qvhost::InputEventList& l, clap_id i) { l.addGesture (0, i, true); } },
        { "short event", [] (qvhost::InputEventList& l, clap_id i)
          {
              clap_event_param_value_t event {};
              // The event claims to be a parameter value but gives its size as 20 bytes, which
              // covers the 16-byte header and param_id and ends before the value. Trusting the
              // type alone would read beyond what the sender declared.
              event.header = { 20, 0, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_PARAM_VALUE, 0 };
              event.param_id = i;
              event.value = 0.1;
              l.add (event.header);
          } },
    };

    for (const auto& c : cases)
    {
        // Fresh lists for each case, so a failure points at the one event named by c.what.
        qvhost::InputEventList in;
        c.add (in, gain);
        qvhost::OutputEventList out;
        instance->flush (in, out);
        EXPECT_EQ (instance->value (gain), before) << c.what;
    }
}

TEST_F (WrapperModule, FindsParametersByIdWhenTheCookieIsMissingOrBelongsToAnother)
{
    const auto params = instance->parameters();
    const auto gain = params[0];
    const auto mix = params[1];

    qvhost::InputEventList in;
    // The first event has no cookie and needs a lookup by id; the second carries the right one.
    in.addParamValue (0, gain.id, 0.5, nullptr);
    in.addParamValue (0, mix.id, 0.75, mix.cookie);
    qvhost::OutputEventList out;
    instance->flush (in, out);
    EXPECT_EQ (instance->value (gain.id), 0.5);
    EXPECT_EQ (instance->value (mix.id), 0.75);

    // A cookie that disagrees with the id is not trusted; the id decides.
    in.clear();
    in.addParamValue (0, gain.id, 0.125, mix.cookie);
    // This address points to nothing usable, so the wrapper has to check the cookie without
    // dereferencing it.
    in.addParamValue (0, mix.id, 0.375, reinterpret_cast<void*> (0x1234));
    instance->flush (in, out);
    EXPECT_EQ (instance->value (gain.id), 0.125);
    EXPECT_EQ (instance->value (mix.id), 0.375);
}

TEST_F (WrapperModule, ClampsValuesOutsideTheNormalisedRange)
{
    // Finite values out of range are clamped, unlike NaN and infinity, which are dropped. Going to
    // 1.0 first means that the second flush has to move the value all the way to 0.0.
    setByFlush ("Gain", 1.5);
    EXPECT_EQ (instance->value (id ("Gain")), 1.0);
    setByFlush ("Gain", -0.5);
    EXPECT_EQ (instance->value (id ("Gain")), 0.0);
}

TEST_F (WrapperModule, AppliesAllValuesAtBlockStartThenProcessesTheBlockOnce)
{
    Rig rig (*instance, 48000.0, 64);
    ASSERT_TRUE (rig.isRunning());
    rig.buffers.fillInputs (0.5f);

    // Even an event at the last frame already shapes the first: one processBlock per host block.
    qvhost::InputEventList in;
    // Gain starts at 1.0, so sample-accurate handling would leave the first 63 frames at 0.5. With
    // the value applied up front, all 64 come out as 0.5 * 0.5 = 0.25.
    in.addParamValue (63, id ("Gain"), 0.5);
    ASSERT_EQ (rig.run (64, nullptr, &in), CLAP_PROCESS_CONTINUE);
    for (size_t channel = 0; channel < 2; ++channel)
        for (size_t i = 0; i < 64; ++i)
            ASSERT_EQ (rig.buffers.output (0, channel)[i], 0.25f) << channel << " " << i;
    EXPECT_EQ (instance->value (id ("Gain")), 0.5);
}

TEST_F (WrapperModule, ReportsChangesFromAStateLoadAsGesturesAndValuesThroughFlush)
{
    // One value per parameter in creation order. Those for the stepped and choice parameters lie
    // on the ends of their range, so nothing is rounded and the reported values can be compared
    // exactly.
    const std::vector<float> values { 0.5f, 0.75f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f };
    ASSERT_TRUE (instance->loadState (stateWith (values)));

    // Not processing: the host is asked for a flush (once, however many changes are waiting).
    EXPECT_EQ (instance->record().flushRequests.load(), 1);

    qvhost::InputEventList in;
    qvhost::OutputEventList out;
    instance->flush (in, out);

    const auto params = instance->parameters();
    const auto events = recordsOf (out);
    // Begin, value and end for each of the 8 parameters, 24 events in all. Probe is among them
    // although its 0.0 equals the default: a state load reports parameters whether or not they
    // moved.
    ASSERT_EQ (events.size(), params.size() * 3);
    for (size_t i = 0; i < params.size(); ++i)
    {
        SCOPED_TRACE (params[i].name);
        // Events of one parameter are contiguous, so parameter i owns the entries i * 3 to i * 3 +
        // 2.
        const auto& begin = events[i * 3];
        const auto& value = events[i * 3 + 1];
        const auto& end = events[i * 3 + 2];
        EXPECT_EQ (begin.type, CLAP_EVENT_PARAM_GESTURE_BEGIN);
        EXPECT_EQ (begin.size, sizeof (clap_event_param_gesture_t));
        EXPECT_EQ (begin.paramId, params[i].id);
        EXPECT_EQ (value.type, CLAP_EVENT_PARAM_VALUE);
        EXPECT_EQ (value.size, sizeof (clap_event_param_value_t));
        EXPECT_EQ (value.paramId, params[i].id);
        EXPECT_EQ (value.cookie, params[i].cookie);
        EXPECT_EQ (value.value, (double) values[i]);
        EXPECT_EQ (end.type, CLAP_EVENT_PARAM_GESTURE_END);
        EXPECT_EQ (end.paramId, params[i].id);
        for (const auto* e : { &begin, &value, &end })
        {
            EXPECT_EQ (e->time, 0u);
            EXPECT_EQ (e->spaceId, CLAP_CORE_EVENT_SPACE_ID);
        }
    }

    out.clear();
    instance->flush (in, out);
    EXPECT_EQ (out.size(), 0u) << "each change is reported once";

    // Nothing is waiting any more, so the next change asks for a flush again.
    ASSERT_TRUE (instance->loadState (stateWith (values)));
    // The count rises from 1 to 2 although the state is the same as before. If the pending request
    // were not cleared by the flush that delivered it, the host would never hear of later changes.
    EXPECT_EQ (instance->record().flushRequests.load(), 2);
    EXPECT_TRUE (instance->record().getViolations().empty());
}

TEST_F (WrapperModule, DeliversChangesInTheNextBlockWhileProcessingWithoutAskingForAFlush)
{
    Rig rig (*instance, 44100.0, 32);
    ASSERT_TRUE (rig.isRunning());

    // Sized from the table, because the state needs one float per parameter; only Gain gets a
    // value other than zero.
    std::vector<float> values (std::size (expectedParameters), 0.0f);
    values[0] = 0.5f;
    ASSERT_TRUE (instance->loadState (stateWith (values)));
    // While blocks are running the next process call carries the changes, so a flush request would
    // be superfluous.
    EXPECT_EQ (instance->record().flushRequests.load(), 0);

    ASSERT_EQ (rig.run (32), CLAP_PROCESS_CONTINUE);
    const auto events = recordsOf (rig.outEvents);
    ASSERT_EQ (events.size(), std::size (expectedParameters) * 3);
    // Entry 0 is the gesture begin of Gain, the first parameter, which puts its value at entry 1.
    EXPECT_EQ (events[1].type, CLAP_EVENT_PARAM_VALUE);
    EXPECT_EQ (events[1].value, 0.5);

    ASSERT_EQ (rig.run (32), CLAP_PROCESS_CONTINUE);
    EXPECT_EQ (rig.outEvents.size(), 0u);
    EXPECT_TRUE (instance->record().getViolations().empty());
}

TEST_F (WrapperModule, AsksForAFlushFromTheMainThreadWhenProcessingStopsWithChangesWaiting)
{
    {
        // The inner scope destroys the rig before it has run a block, which leaves 8 * 3 = 24
        // events undelivered.
        Rig rig (*instance, 48000.0, 32);
        ASSERT_TRUE (rig.isRunning());
        ASSERT_TRUE (instance->loadState (stateWith (std::vector<float> (8, 1.0f))));
        EXPECT_EQ (instance->record().flushRequests.load(), 0) << "the next block would take them";
    }

    // Processing stopped before another block: the plug-in goes through the main thread, where
    // request_flush is allowed.
    EXPECT_GE (instance->record().callbackRequests.load(), 1);
    // Plays the host's part by running the callback the plug-in asked for. The flush request is
    // only expected after it, and the flush below then has to deliver all 24 events.
    instance->runMainThreadCallbacks();
    EXPECT_EQ (instance->record().flushRequests.load(), 1);

    qvhost::InputEventList in;
    qvhost::OutputEventList out;
    instance->flush (in, out);
    EXPECT_EQ (out.size(), 8u * 3u);
    EXPECT_TRUE (instance->record().getViolations().empty());
}

TEST_F (WrapperModule, PassesProcessorChangeReportsToTheHostOnTheMainThread)
{
    // The second argument becomes the hold byte in the state header, here asking the test
    // processor to report changes while it loads.
    ASSERT_TRUE (instance->loadState (stateWith (std::vector<float> (8, 0.0f), wrappertest::reportChanges)));
    EXPECT_EQ (instance->record().markDirtyCalls.load(), 0) << "only from on_main_thread";
    instance->runMainThreadCallbacks();

    EXPECT_EQ (instance->record().markDirtyCalls.load(), 1);
    EXPECT_EQ (instance->record().paramRescans.load(), 1);
    // The three kinds of change arrive merged into one rescan with combined flags, which is why
    // paramRescans is 1 and not 3.
    EXPECT_EQ (instance->record().paramRescanFlags.load(),
               (uint32_t) (CLAP_PARAM_RESCAN_VALUES | CLAP_PARAM_RESCAN_TEXT | CLAP_PARAM_RESCAN_INFO));
    EXPECT_TRUE (instance->record().getViolations().empty());
}

TEST_F (WrapperModule, KeepsTheLatencyWhileActiveAndAsksForARestartToChangeIt)
{
    ASSERT_TRUE (instance->activate (48000.0, 1, 64));
    EXPECT_EQ (instance->latency(), 0u);
    EXPECT_EQ (instance->record().latencyChangedCalls.load(), 0);

    // The processor changes its latency while the plug-in is active. CLAP allows latency changes
    // to be announced only during activation, so the wrapper must keep the old number and ask for
    // a restart.
    ASSERT_TRUE (instance->loadState (stateWith (std::vector<float> (8, 0.0f), wrappertest::changeLatency)));
    instance->runMainThreadCallbacks();
    EXPECT_EQ (instance->record().restartRequests.load(), 1);
    EXPECT_EQ (instance->latency(), 0u) << "frozen while active";

    // Does what a host does on a restart request. The new latency takes effect, and is announced,
    // in the second activation.
    instance->deactivate();
    ASSERT_TRUE (instance->activate (48000.0, 1, 64));
    EXPECT_EQ (instance->latency(), (uint32_t) wrappertest::changedLatency);
    EXPECT_EQ (instance->record().latencyChangedCalls.load(), 1) << "reported during activate";
    EXPECT_TRUE (instance->record().getViolations().empty());
}

TEST_F (WrapperModule, ReportsTheValueAParameterMadeOfAChangeNotTheValueAskedFor)
{
    // Tail Mode has six choices: 0.13 lands on the second, at 0.2.
    std::vector<float> values (8, 0.0f);
    // Six choices leave five intervals: 0.13 * 5 = 0.65 rounds to index 1, and 1 / 5 = 0.2.
    values[4] = 0.13f;
    ASSERT_TRUE (instance->loadState (stateWith (values)));

    qvhost::InputEventList in;
    qvhost::OutputEventList out;
    instance->flush (in, out);
    const auto events = recordsOf (out);
    ASSERT_EQ (events.size(), 8u * 3u);
    // Tail Mode is parameter 4. The four before it use entries 0 to 11, its gesture begins at 12
    // and its value is at 13.
    EXPECT_EQ (events[4 * 3 + 1].paramId, id ("Tail Mode"));
    EXPECT_EQ (events[4 * 3 + 1].value, instance->value (id ("Tail Mode")));
    // The value was stored as a float, so the expected number has to take the same route; the
    // double 0.2 would not compare equal.
    EXPECT_EQ (events[4 * 3 + 1].value, (double) 0.2f);
}

TEST_F (WrapperModule, KeepsEventsAHostCouldNotTakeForLaterInOrder)
{
    std::vector<float> values (std::size (expectedParameters), 1.0f);
    ASSERT_TRUE (instance->loadState (stateWith (values)));

    qvhost::InputEventList in;
    qvhost::OutputEventList full;
    // The host list takes no event at all, so the wrapper has to notice each failed push and keep
    // what it could not hand over.
    full.setRefusing (true);
    instance->flush (in, full);
    EXPECT_EQ (full.size(), 0u);

    qvhost::OutputEventList out;
    instance->flush (in, out);
    const auto events = recordsOf (out);
    // All 24 events arrive on the second attempt and start with Gain's gesture begin, so the
    // refused flush neither used up nor reordered any.
    ASSERT_EQ (events.size(), std::size (expectedParameters) * 3);
    EXPECT_EQ (events.front().type, CLAP_EVENT_PARAM_GESTURE_BEGIN);
    EXPECT_EQ (events.front().paramId, id ("Gain"));
}

TEST_F (WrapperModule, LosesNoFinalValueWhenChangesOverflowItsQueue)
{
    // Far more changes than the queue holds, with no flush in between.
    std::vector<float> last;
    for (int round = 0; round < 120; ++round)
    {
        last.clear();
        // Yields tenths from 0.0 to 1.0, and the step of 7 modulo 11 gives each parameter a new
        // number every round. In the last round, 119, Gain gets (833 + 0) % 11 = 8, so 0.8, and
        // Probe gets (833 + 3) % 11 = 0, so 0.0.
        for (size_t i = 0; i < std::size (expectedParameters); ++i)
            last.push_back ((float) ((round * 7 + (int) i) % 11) / 10.0f);
        ASSERT_TRUE (instance->loadState (stateWith (last)));
    }

    qvhost::InputEventList in;
    qvhost::OutputEventList out;
    instance->flush (in, out);
    const auto events = recordsOf (out);
    // No exact count can be expected here: intermediate changes may be lost on overflow. Only the
    // final values and well-formed gestures are required.
    ASSERT_GT (events.size(), 0u);

    // What the parameters make of the last state (choices and integers round to their steps).
    auto reference = createInstance (*module);
    ASSERT_NE (reference, nullptr);
    ASSERT_TRUE (reference->loadState (stateWith (last)));

    const auto params = instance->parameters();
    for (size_t i = 0; i < params.size(); ++i)
    {
        SCOPED_TRACE (params[i].name);
        int open = 0;
        // Outside the normalised range, so a parameter without any value event fails the last
        // comparison below.
        double lastValue = -1.0;
        for (const auto& event : events)
        {
            if (event.paramId != params[i].id)
                continue;
            // The counter must be 0 before a begin and 0 again after an end. That catches nested,
            // doubled and orphaned gestures even when the overflow dropped events in between.
            if (event.type == CLAP_EVENT_PARAM_GESTURE_BEGIN)
                EXPECT_EQ (open++, 0) << "gestures never nest";
            else if (event.type == CLAP_EVENT_PARAM_GESTURE_END)
                EXPECT_EQ (--open, 0) << "every end has its begin";
            else
                lastValue = event.value;
        }
        EXPECT_EQ (open, 0) << "every begin is closed";
        EXPECT_EQ (instance->value (params[i].id), reference->value (params[i].id));
        EXPECT_EQ (lastValue, instance->value (params[i].id)) << "the host ends at the present value";
    }
}

TEST_F (WrapperModule, TreatsAPartialHostParamsTableAsMissing)
{
    qvhost::HostOptions options;
    // The host offers its params extension with part of the functions absent. The wrapper must not
    // call into such a table, so no flush is requested, yet changes still come out when the host
    // flushes by itself.
    options.partialParams = true;
    auto poorer = createInstance (*module, options);
    ASSERT_NE (poorer, nullptr);

    std::vector<float> values (std::size (expectedParameters), 0.0f);
    ASSERT_TRUE (poorer->loadState (stateWith (values)));
    EXPECT_EQ (poorer->record().flushRequests.load(), 0);

    qvhost::InputEventList in;
    qvhost::OutputEventList out;
    poorer->flush (in, out);
    EXPECT_EQ (out.size(), std::size (expectedParameters) * 3);
}

struct RefusedVariant
{
    const char* variant;
    // Only a part of the expected message; the test searches for it, so the text around it may
    // vary.
    const char* logExcerpt;
};

void PrintTo (const RefusedVariant& v, std::ostream* out) { *out << v.variant; }

class WrapperModuleRefusal : public ::testing::TestWithParam<RefusedVariant>
{
};

TEST_P (WrapperModuleRefusal, RefusesToStartAndSaysWhy)
{
    auto module = loadModule (wrapperTestModulePath);
    ASSERT_NE (module, nullptr);
    // Has to be in force before the instance is created, since the refusal happens during
    // creation.
    const ScopedVariant variant (GetParam().variant);

    std::string error;
    // Calls create directly, because the test needs the error text as well as the null result.
    auto instance = qvhost::PluginInstance::create (*module, error);
    EXPECT_EQ (instance, nullptr);
    EXPECT_NE (error.find (GetParam().logExcerpt), std::string::npos) << error;
}

// "Aa" and "BB" collide under the hash: 65 * 31 + 97 and 66 * 31 + 66 are both 2112. The names
// pass through testNameOf because GoogleTest does not accept the hyphen of "invalid-id" in a test
// name.
INSTANTIATE_TEST_SUITE_P (
    Variants, WrapperModuleRefusal,
    ::testing::Values (RefusedVariant { "collision", "parameters \"Aa\" and \"BB\" share the CLAP id 2112" },
                       RefusedVariant { "invalid-id", "hashes to the reserved invalid id" },
                       RefusedVariant { "none", "the processor could not be created" }),
    [] (const auto& info) { return testNameOf (info.param.variant); });
