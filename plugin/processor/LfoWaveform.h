#pragma once

namespace vorl
{
/** The standard LFO shapes; the numbers are stored in LfoState::waveform and index the cells of
    the waveform editor's strip. */
enum LfoWaveform : int
{
    drawn = -1, ///< a shape drawn by hand (or loaded) that is none of the standard ones
    sine = 0,
    triangle = 1,
    rampUp = 2,
    rampDown = 3,
    square = 4,
    steps = 5,
    random = 6
};

constexpr int numStandardWaveforms = 7;
} // namespace vorl
