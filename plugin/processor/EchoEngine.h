#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include <juce_audio_basics/juce_audio_basics.h>

#include "plugin/processor/DelayHistory.h"
#include "plugin/processor/EchoKernels.h"
#include "plugin/processor/LinearSmoother.h"

/** The echo parameters as the engine reads them, copied once per block (and modulated by the
    LFOs per control step). Also what the editor's tap pattern draws. */
struct EchoSnapshot
{
    float levels[64] {};
    bool panFlips[64] {};
    /** Echo time in seconds. */
    float time = 1.0f;
    /** The echo time before modulation while an LFO moves it; 0 otherwise. */
    float glideBaseTime = 0.0f;
    float tone = 0.68f;
    float mix = 0.36f;
    float tail = 0.0f;
    float swing = 0.0f;
    float ducking = 0.0f;
    int32_t steps = 64;
    bool pingPong = false;
    bool pendulum = false;
    bool active = true;
};

/** The per-sample multi-tap echo with its delay memory.

    Tap k sounds (k / 4 + 1) x T after the input (odd taps pushed later by the swing); the tail
    feeds the history back one pattern length later, mirrored in the pendulum's second pass.
    Every parameter change ramps; an echo time change crossfades, an LFO-moved time glides.

    Threads: prepare and clear run where the host activates; everything else on the audio
    thread. In real time process never allocates, locks or maps memory. */
class EchoEngine
{
public:
    static constexpr int maxTaps = 64;
    using History = obrenta::EchoHistory;

    /** Where a tap reads: a whole number of samples behind the write position plus a fraction,
        with the interpolation weights of that fraction. */
    struct TapPosition
    {
        int32_t whole = 1;
        float fraction = 0.0f;
        float weights[4] { 0.0f, 1.0f, 0.0f, 0.0f };
    };

    EchoEngine();

    /** Sizes the history and every ramp for the sample rate, then clears. */
    void prepare (const EchoSnapshot& snapshot, double newSampleRate);
    /** Forgets every echo; the next process call starts from the snapshot without ramps. */
    void clear();
    /** Stops the echoes at once and fades the last wet output out over 5 ms. */
    void resetOnTransportStop();
    /** Once per audio block before rendering: takes the render mode, zeroes the tap meters and
        publishes the delay blocks mapped so far. */
    void beginBlock (bool nonRealtime);
    /** Unmaps every delay block (deactivation); the dry signal passes until the next prepare. */
    void releaseMemory();

    /** A change within one process call: from `offset` samples after the call's start on, the
        output stage heads for this tone, mix and ducking, the taps for these levels and this
        step count, and a gliding time for this time, as if a new process call with them (and the
        call's snapshot otherwise) began there. Levels, steps and time left out keep those of the
        piece before. */
    struct OutputPoint
    {
        int offset = 0;
        float tone = 0.0f, mix = 0.0f, ducking = 0.0f;
        /** The piece's step count; 0 keeps the one of the piece before. */
        int32_t steps = 0;
        /** The piece's 64 tap levels; null keeps those of the piece before. */
        const float* levels = nullptr;
        /** The piece's echo time in seconds, only while the call's time glides (the snapshot has a
            glide base); 0 keeps the one of the piece before. */
        float time = 0.0f;
    };

    /** Renders count samples from start, in place. Cheap to call for short pieces. */
    void process (juce::AudioBuffer<float>& buffer, int start, int count, const EchoSnapshot& snapshot);

    /** The same as one process call per piece between the points (the first piece with the
        snapshot as it is), in one call: the taps are read over long runs across the points, and
        the per-call set-up runs once. Offsets must rise and lie inside the call. */
    void process (juce::AudioBuffer<float>& buffer, int start, int count, const EchoSnapshot& snapshot,
                  const OutputPoint* points, int numPoints);

    /** One history frame at whole + fraction samples behind the write position. */
    void readFrame (int whole, float fraction, bool stereo, float& left, float& right) const noexcept;
    /** Refreshes the cached tap read distances (does nothing when all three are unchanged). */
    void updateTapPositions (float delay, float swing, float steps) noexcept;

    /** The per-block tap meters: the normalised level of each tap that sounded in this block. */
    const std::array<float, maxTaps>& getTapMeters() const noexcept { return tapMeters; }

    History& getHistory() noexcept { return history; }
    const History& getHistory() const noexcept { return history; }

    double getSampleRate() const noexcept { return sampleRate; }
    int getWritePosition() const noexcept { return writePos; }
    int getValidFrames() const noexcept { return validFrames; }
    float getGateValue() const noexcept { return gate.getCurrentValue(); }
    double getCurrentTime() const noexcept { return currentTime; }
    float getCurrentSteps() const noexcept { return stepsSmoother.getCurrentValue(); }
    const TapPosition& getForwardPosition (int tap) const noexcept { return forwardPositions[(size_t) tap]; }
    const TapPosition& getMirrorPosition (int tap) const noexcept { return mirrorPositions[(size_t) tap]; }

    /** Runs of samples in which the taps' read distances are settled are rendered tap by tap
        with vectorised reads; switching that off renders every sample on its own. Both give
        the same output; the switch exists so that this can be checked. */
    void setRunRendering (bool shouldUseRuns) noexcept { runRendering = shouldUseRuns; }

    /** Samples rendered tap by tap in one go; bounds the engine's scratch memory. */
    static constexpr int maxRunLength = 512;

private:
    /** What the output stage of one sample needs besides the tap sum. */
    struct OutputTerms
    {
        float coefficient = 1.0f;
        float gate = 0.0f;
        float dry = 1.0f, wet = 0.0f, held = 0.0f;
        float inLeft = 0.0f, inRight = 0.0f;
    };

    /** Everything one sample needs before its taps are read. */
    struct SampleFrame
    {
        float crossfadeAmount = 0.0f;
        float delay = 1.0f, newDelay = 0.0f;
        float pattern = 0.0f, newPattern = 0.0f;
        float tail = 0.0f, pendulum = 0.0f, pingPong = 0.0f, swing = 0.0f, steps = 1.0f;
        float peak = 0.0f;
        OutputTerms terms;
    };

    /** What stays fixed for one process call. */
    struct CallState
    {
        float* left = nullptr;
        float* right = nullptr;
        int channels = 1;
        bool stereo = false;
        int capacity = 0;
        /** The buffer index of the call's first sample. */
        int start = 0;
        int stepsTarget = 1;
        int sounding = 0;
        int count = 0;
        bool levelsMoving = false;
        bool patternChanged = false;
        bool glides = false;
        const EchoSnapshot* snapshot = nullptr;
        /** The output points of the call, and the first not yet taken. */
        const OutputPoint* points = nullptr;
        int numPoints = 0;
        int nextPoint = 0;
        /** The levels and the echo time of the current piece (the snapshot's or a point's). */
        const float* pieceLevels = nullptr;
        float pieceTime = 1.0f;
        /** The sample whose level update a piece start has made already. */
        int levelsFreshAt = 0;
    };

    void clearExceptGate() noexcept;
    void prepareCall (CallState& call, const EchoSnapshot& snapshot);
    /** The sounding count, whether levels move, and the first sample's level and side update. */
    void startTapsOfCall (CallState& call, int steps) noexcept;
    void refreshLevels (CallState& call) noexcept;
    void refreshSides (CallState& call, uint64_t mask) noexcept;
    bool canRenderRun (const CallState& call) const noexcept;

    SampleFrame beginSample (const CallState& call, int index) noexcept;
    bool endSample (const CallState& call, const SampleFrame& frame) noexcept;
    void readTapsOfSample (CallState& call, const SampleFrame& frame, float& sumLeft, float& sumRight) noexcept;
    void finishSample (const CallState& call, int index, const OutputTerms& terms, float gain, float sumLeft, float sumRight) noexcept;

    /** How a run of samples is laid out for the tap pass. */
    struct RunShape
    {
        int firstWritePos = 0;
        int length = 0;
        int minValid = std::numeric_limits<int>::max();
        int maxValid = -1;
        bool anyMirror = false;
        /** The read distances change from sample to sample (kept per sample in the scratch). */
        bool movingPositions = false;
        /** Ping-pong and mirror gain per frame (pairs in the scratch) or the constants below. */
        bool perFrame = false;
        float pingPong = 0.0f;
        float mirrorGain = 0.0f;
        /** Tap levels and the output gain ramp: per frame in the scratch's level and gain pairs. */
        bool levelRamp = false;
        /** Some sample of the run crossfades to a new time (amounts and new distances in the scratch). */
        bool crossfade = false;
    };

    /** Whether every, no or only some samples of a run can read all points of a position. */
    enum class RunValidity
    {
        all,
        none,
        some
    };

    /** Renders up to `available` samples tap by tap; returns how many were rendered and sets
        gateEnded when the gate settled at 0 on the last of them. */
    int renderRun (CallState& call, int index, int available, bool& gateEnded) noexcept;
    /** Retargets tone, mix and ducking, a gliding time and the taps for the points at or before
        the call's sample index. */
    void takeOutputPoints (CallState& call, int index) noexcept;
    /** Samples from index up to the next point that moves the taps (any with levels or steps, or
        with crossLevels only one with another step count) or, unless crossTime, the time; or the
        call's end. */
    int samplesBeforeNextTapPoint (const CallState& call, int index, bool crossLevels, bool crossTime) const noexcept;
    /** Whether a point within the run from index over length samples retargets tone, mix or ducking. */
    bool outputPointsMove (const CallState& call, int index, int length) const noexcept;
    static bool movesTaps (const OutputPoint& point) noexcept { return point.levels != nullptr || point.steps > 0; }
    /** What a new call does first at a point: retargets tone, mix and ducking, and a gliding time. */
    void retargetOutputStageAndTime (CallState& call, const OutputPoint& point) noexcept;
    /** Whether a point gives a time other than the one the time heads for. */
    bool movesTime (const OutputPoint& point) const noexcept;
    /** Asks for the history the current piece's time and step count reach, as a new call does. */
    void requestHistoryOfPiece (CallState& call) noexcept;
    /** What a new process call does to the taps at a point that gives levels or steps. */
    void retargetTaps (CallState& call, const OutputPoint& point, int index) noexcept;
    /** Points that break the rules (offsets not rising inside the call): rendered piece by piece. */
    void processPieceByPiece (juce::AudioBuffer<float>& buffer, int start, int count, const EchoSnapshot& snapshot,
                              const OutputPoint* points, int numPoints);
    /** While tone, mix or ducking move within a steady run: steps their ramps (retargeted at the
        points) and leaves each sample's tone coefficient, dry gain, wet level and ducking in the
        run's rows. */
    void stepOutputRamps (const CallState& call, int index, int length) noexcept;
    /** The output stage of a steady run from its tap sums: peak follower, tone filter, ducking,
        mix, gate and held wet signal; with outputMoves from the rows stepOutputRamps left. */
    void filterAndMix (CallState& call, int first, int length, const float* gainPairs, bool outputMoves) noexcept;
    bool levelsRamp (const CallState& call) const noexcept;
    /** Steps the level smoothers' ramps (side by side, not the smoothers themselves) over up to
        limit samples into the level rows, retargeting them at the level points on the way; returns
        how many samples keep the audible taps (a change of those moves the sides and is left to
        a single sample) and the steps taken. */
    int stepLevelCopies (const CallState& call, int index, bool levelsFresh, int limit, int& steps) noexcept;
    /** Moves the level smoothers and levels on by a run of length samples and works out each
        sample's output gain into the gain pairs. */
    void commitLevels (CallState& call, int index, bool levelsFresh, int length, int stepsTaken) noexcept;
    /** The bookkeeping of a new call at each tap point a run from index over length samples
        crossed (from the point fromPoint on); moves the call's next point past them. */
    void takeCrossedTapPoints (CallState& call, int fromPoint, int index, int length) noexcept;
    /** Retargets level smoothers (the first `sounding`) for a point crossed within a run. */
    static void retargetLevels (LinearSmoother* smoothers, int sounding, const float* targets) noexcept;
    /** Fills the rows of settled taps outside rampingGroups (bit g: taps 8 g .. 8 g + 7) with
        their level from sample `from` on, unless they hold it already. */
    void holdSettledRows (int sounding, int from, uint32_t rampingGroups) noexcept;
    /** A run in which only the taps' sides and levels may ramp: every stage works on the whole run.
        Returns 0 when the run would be too short to be worth it. */
    int renderSteadyRun (CallState& call, int index, int available, bool levelRamp) noexcept;
    bool isSteady (const CallState& call) const noexcept;
    void updateToneCoefficient (float tone) noexcept;
    float toneCoefficientFor (float tone) const noexcept;

    void accumulateTaps (const CallState& call, const RunShape& shape) noexcept;
    /** Clears a run's sums and gives the tap pass its shared pairs and gains, the rest of it zero. */
    echokernels::TapRun startTapPass (const RunShape& shape) noexcept;
    /** Steps the ramping sides over a run and calls body (tap, level, side, sideRamps) for each
        audible tap. */
    template <typename TapBody>
    void forEachAudibleTap (const CallState& call, int length, TapBody&& body) noexcept;
    /** Moves a tap's meter up to what its run showed. */
    void updateTapMeter (int tap, bool levelRamp, float lit, float litMax, bool loud) noexcept;
    /** A tap whose reads move over the run; answers whether any of them was loud. */
    bool accumulateMovingTap (int tap, const echokernels::TapRun& tapRun, const RunShape& shape, bool forwardFixed) noexcept;
    /** A tap whose reads stay put and lie inside the written history, straight from the blocks. */
    bool accumulateDirectTap (int tap, const echokernels::TapRun& tapRun, const RunShape& shape, bool withMirror) noexcept;
    /** Whether every sample of a run reads at the same time and step count (only the swing may
        move its reads). */
    bool onlySwingMoves (const RunShape& shape) const noexcept;
    /** The tap pass of a run in which the time crossfades: each tap's reads at the old and the
        new time are fetched over the run, blended per sample, then summed as a straight tap. */
    void accumulateCrossfadeTaps (const CallState& call, const RunShape& shape) noexcept;
    /** The forward or mirrored reads of one tap over a crossfading run into pairs, each sample's
        blend of its reads at the old and the new time; samples without mirrored reads are left
        as they are. */
    void readCrossfadeTap (int tap, const RunShape& shape, bool mirrored, float* reads) noexcept;
    /** Reads two positions for the samples from .. to - 1 of a run and blends them by the
        samples' crossfade amounts into their pairs. */
    void fetchBlendedStretch (const TapPosition& from, const TapPosition& to, const RunShape& shape, int first, int end,
                              float* destination) noexcept;
    /** Blends the new time's reads into the old ones over samples from .. to - 1, as a single
        sample does. */
    void blendNewReads (int from, int to, const float* newReads, float* reads) const noexcept;
    /** Finds in a crossfading run the stretches over which the read distances stay put. */
    void markCrossfadeStretches (const RunShape& shape) noexcept;
    /** Each sample's forward or mirrored distance of a tap at the old or the new time, for the
        samples from .. to - 1 of a run whose distances move (the swing or the steps ramp). */
    void fillMovingDistances (int tap, bool mirrored, bool atNewTime, int from, int to, float* distances) noexcept;
    echokernels::MovingReads movingReadsAt (const RunShape& shape, int from, int to, const float* distances) const noexcept;
    /** Reads the samples from .. to - 1 of a run at the old time, each at its own distance. */
    void readMovingStretch (int tap, const RunShape& shape, bool mirrored, int from, int to, float* destination) noexcept;
    /** The same at the old and the new time, blended by the samples' crossfade amounts. */
    void readMovingBlendedStretch (int tap, const RunShape& shape, bool mirrored, int from, int to, float* destination) noexcept;
    /** Reads one position for the samples from .. to - 1 of a run into their pairs. */
    void fetchStretch (const TapPosition& position, const RunShape& shape, int from, int to, float* destination) const noexcept;
    bool accumulateTapFrame (int tap, const echokernels::TapRun& tapRun, const RunShape& shape, int index) noexcept;
    bool accumulateMovingTapFrame (int tap, const echokernels::TapRun& tapRun, const RunShape& shape, int index) noexcept;
    /** Reads one position for every sample of a run into interleaved left/right pairs. */
    void fetchRun (const TapPosition& position, const RunShape& shape, float* destination) const noexcept;
    RunValidity validityOf (const TapPosition& position, const RunShape& shape) const noexcept;
    /** Samples from writePosition on whose four points lie inside one block; 0 at a block edge. */
    int directFrames (const TapPosition& position, int writePosition) const noexcept;
    int wrapBack (int position) const noexcept;
    void fillConstantPairs (const RunShape& shape) noexcept;
    /** The most a tap's meter could show from a run of ramping levels. */
    float levelRampMeterBound (int tap) const noexcept;
    /** Taps below the sounding count whose side is ramping. */
    uint64_t tapsWithRampingSides (const CallState& call) const noexcept;
    /** Steps a tap's ramping side over a run into the scratch's side pairs. */
    void stepSideOverRun (LinearSmoother& sideSmoother, int length) noexcept;
    /** The side pairs of a tap whose side stays put over a run. */
    const float* settledSidePairs (float side, int length) noexcept;
    const float* fillSidePairs (float side, int length) noexcept;

    TapPosition positionFor (float distance) const noexcept;
    void readAt (int writePosition, int valid, const TapPosition& position, bool stereo, float& left, float& right) const noexcept;
    const float* frameAt (int position) const noexcept;

    LinearSmoother gate;
    bool gateInitialised = false;
    History history;
    bool offlineRendering = false;
    std::array<LinearSmoother, maxTaps> tapLevelSmoothers;
    std::array<LinearSmoother, maxTaps> tapSideSmoothers;
    /** The level smoothers as a run steps them, side by side. */
    echokernels::LevelRamps levelRamps {};
    /** Each row of the level scratch holds rowLevels[tap] from sample rowFrom[tap] on. */
    std::array<float, maxTaps> rowLevels {};
    std::array<int, maxTaps> rowFrom {};
    /** The largest output gain of the last run with ramping levels. */
    float runGainMax = 0.0f;
    LinearSmoother toneSmoother, mixSmoother, tailSmoother, pingPongSmoother, pendulumSmoother, stepsSmoother;
    LinearSmoother swingSmoother;
    LinearSmoother duckingSmoother;
    LinearSmoother crossfade;
    LinearSmoother heldWetFade;
    float envelope = 0.0f;
    float attackCoef = 1.0f, releaseCoef = 1.0f;
    float toneState[2] {};
    float lastWet[2] {};
    float heldWet[2] {};
    std::array<float, maxTaps> tapMeters {};
    std::array<float, maxTaps> currentLevels {};
    int32_t normSteps = -1;
    uint64_t audibleMask = 0;
    std::array<bool, maxTaps> lastPanFlips {};
    std::array<TapPosition, maxTaps> forwardPositions {};
    std::array<TapPosition, maxTaps> mirrorPositions {};
    float cachedDelay = -1.0f, cachedSwing = 0.0f, cachedSteps = 0.0f;
    double sampleRate = 44100.0;
    double currentTime = 1.0, targetTime = 1.0, newTime = 1.0;
    double glideCoef = 0.0;
    float lastGlideBase = 0.0f;
    bool crossfadePending = false;
    float toneCache = -1.0f;
    float toneCoef = 1.0f;
    float normGain = 1.0f;
    int32_t writePos = 0;
    int32_t validFrames = 0;
    int32_t silentFrames = 0;
    bool paramsInitialised = false;

    bool runRendering = true;

    // What the last call's tap bookkeeping was made for, so that a call with the same tap targets
    // after every tap ramp has ended can skip it.
    float lastLevelTargets[maxTaps] {};
    int lastStepsTarget = -1;
    int lastSounding = 0;
    /** Samples until every level and side ramp started so far has surely ended. */
    int tapRampSamplesLeft = std::numeric_limits<int>::max() / 2;
    int tapRampLength = 0;
    /** Taps below the sounding count whose level is above the audible threshold. */
    uint64_t audibleTaps = 0;
    /** The longest distance a read may start at: ring frames - 3, as a float not above it. */
    float maxReadDistance = 1.0f;
    int ringFrames = 0;

    /** The longest run while tap levels ramp: bounds the per-tap level scratch. */
    static constexpr int maxLevelRun = 128;
    /** Floats in a row of the level scratch: pairs for the longest run, and eight more samples
        that the ramps may step past its end. */
    static constexpr int levelRowLength = 2 * maxLevelRun + 16;

    /** In a crossfading run, shorter stretches of settled read distances are read sample by sample. */
    static constexpr int minimumFixedStretch = 8;

    /** Shorter steady runs are rendered the general way. */
    static constexpr int minimumSteadyRun = 16;

    // Scratch for one run; pairs are interleaved left/right, one pair per sample.
    struct RunScratch
    {
        alignas (32) float sums[2 * maxRunLength] {};
        alignas (32) float forward[2 * maxRunLength] {};
        alignas (32) float mirrored[2 * maxRunLength] {};
        alignas (32) float sidePairs[2 * maxRunLength] {};
        alignas (32) float leftSidePairs[2 * maxRunLength] {};
        alignas (32) float rightSidePairs[2 * maxRunLength] {};
        alignas (32) float pingPongPairs[2 * maxRunLength] {};
        alignas (32) float mirrorGainPairs[2 * maxRunLength] {};
        alignas (32) float inLeft[maxRunLength] {};
        alignas (32) float inRight[maxRunLength] {};
        alignas (32) float peaks[maxRunLength] {};
        alignas (32) float delays[maxRunLength] {};
        alignas (32) float patterns[maxRunLength] {};
        alignas (32) float swings[maxRunLength] {};
        alignas (32) float steps[maxRunLength] {};
        alignas (32) float envelopes[maxRunLength] {};
        alignas (32) float filtered[2 * maxRunLength] {};
        // The output stage's settings per sample while they move.
        alignas (32) float tones[maxRunLength] {};
        alignas (32) float coefficients[maxRunLength] {};
        alignas (32) float dries[maxRunLength] {};
        alignas (32) float wetLevels[maxRunLength] {};
        alignas (32) float duckings[maxRunLength] {};
        alignas (32) float levelPairs[maxTaps][levelRowLength] {};
        alignas (32) float gainPairs[2 * maxLevelRun] {};
        OutputTerms terms[maxRunLength] {};
        int32_t valid[maxRunLength] {};
        bool mirrorOn[maxRunLength] {};
        // A crossfading run: each sample's amount and new distances, the reads at the new time,
        // and for each sample where the stretch it starts would end: the first later sample with
        // other old (or new) distances apart from the swing or other reads taken, and with
        // another swing.
        alignas (32) float amountPairs[2 * maxRunLength] {};
        alignas (32) float newDelays[maxRunLength] {};
        alignas (32) float newPatterns[maxRunLength] {};
        alignas (32) float newReads[2 * maxRunLength] {};
        alignas (32) float distances[maxRunLength] {};
        alignas (32) float newDistances[maxRunLength] {};
        int16_t oldStretchEnds[maxRunLength] {};
        int16_t newStretchEnds[maxRunLength] {};
        int16_t swingStretchEnds[maxRunLength] {};
        // The same for the forward reads, which neither the steps nor the mirror switch move.
        int16_t forwardOldStretchEnds[maxRunLength] {};
        int16_t forwardNewStretchEnds[maxRunLength] {};
    };
    // Value-initialised with the engine, so its pages exist before the audio thread uses them.
    RunScratch scratch {};

    JUCE_DECLARE_NON_COPYABLE (EchoEngine)
};
