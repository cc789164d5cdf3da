#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/** What the gliding reads of the worst-case pattern cost at best: the floor the engine's moving
    taps are measured against.

    Every sample reads 64 taps and their 64 pendulum mirrors with Catmull-Rom interpolation from
    stereo interleaved frames in a ring as large as the setting's history (a power of two, 64 MiB
    at 4 s), at distances that follow a recorded echo-time glide, so that they change every
    sample. Nothing else is done: no validity checks (the ring is full), no block table (one
    contiguous ring with a few guard frames past its end), no meters or ping-pong; the reads go
    tap by tap over a whole block, eight samples at a time, and the rows of the group a few groups
    ahead are asked into the cache. Compiled like the engine's kernels: the x86-64 baseline and an
    AVX2 clone picked when the program loads, no fused multiply-add. */
class GlideFloor
{
public:
    /** glide: the echo time in samples at the end of each eight-sample piece, played in a loop
        (record it over whole periods so that the loop does not jump). stepGlide, when not empty,
        holds the step count as the engine smooths it at the same moments: the mirrors then move
        with it as the engine's do, and only the taps below it are read. Otherwise the count stays
        at fixedSteps. */
    GlideFloor (std::vector<float> glide, std::vector<float> stepGlide, float swing, int fixedSteps, int lookaheadGroups);

    /** Renders frames samples of input (frames a multiple of 8); answers a sum of the output so
        that nothing can be left out. */
    double render (const float* left, const float* right, int frames, float* outLeft, float* outRight);

    /** Renders secondsPerRun of noise in blocks of blockSize and keeps the thread CPU time per
        frame; one run at a time, so that the runs can alternate with other measurements. */
    void measureOneRun (double secondsPerRun, double sampleRate, int blockSize);
    /** The median of the runs kept so far, ns per frame. */
    double getMedianNsPerFrame() const;

    size_t getRingBytes() const noexcept { return ring.size() * sizeof (float); }

    /** Where the reads of one tap come from: distance factors of the delay (for a step count
        that stays) and gains. */
    struct Tap
    {
        int index = 0;
        float forwardFactor = 1.0f;
        float mirrorFactor = 1.0f;
        float level = 0.5f;
        float mirrorGain = 0.85f;
    };

private:
    void fillPath (int frames);

    std::vector<float> glide, stepGlide;
    std::vector<float> delays;   // per sample of the block being rendered, plus the lookahead
    std::vector<float> steps;    // the same, when the step count moves
    std::vector<float> ring;     // interleaved frames, ringFrames plus guard frames
    std::vector<float> sums;
    std::vector<Tap> taps;
    std::vector<float> noise;
    std::vector<double> runTimes;
    int ringFrames = 0;
    int writePos = 0;
    int64_t sample = 0;
    int lookahead = 2;
    float swing = 0.0f;
    float maxDistance = 1.0f;
};
