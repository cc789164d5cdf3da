#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/** True when two floats are equal within the smallest normal float (absolute) or the float
    epsilon relative to the larger magnitude; non-finite values must match exactly. This is the
    rule newer JUCE versions use for SmoothedValue targets; JUCE 7.0.5 compares with ==, which
    restarts a ramp for a value that only differs in its last bit. */
inline bool targetsApproximatelyEqual (float a, float b) noexcept
{
    if (! (std::isfinite (a) && std::isfinite (b)))
        return a == b;

    const auto difference = std::abs (a - b);
    return difference <= std::numeric_limits<float>::min()
        || difference <= std::numeric_limits<float>::epsilon() * std::max (std::abs (a), std::abs (b));
}

/** A linear ramp towards a target, one step per sample, with juce::SmoothedValue's behaviour:
    reset (steps) keeps the target and jumps to it, setTargetValue ignores targets that are
    approximately equal to the current one and jumps at once when the ramp length is 0, and the
    last step lands exactly on the target. Audio thread only; never allocates. */
class LinearSmoother
{
public:
    /** Sets the ramp length in samples; the current value jumps to the target. */
    void reset (int numSteps) noexcept
    {
        stepsToTarget = numSteps;
        setCurrentAndTargetValue (target);
    }

    void setCurrentAndTargetValue (float newValue) noexcept
    {
        target = currentValue = newValue;
        countdown = 0;
    }

    void setTargetValue (float newValue) noexcept
    {
        if (targetsApproximatelyEqual (newValue, target))
            return;

        if (stepsToTarget <= 0)
        {
            setCurrentAndTargetValue (newValue);
            return;
        }

        target = newValue;
        countdown = stepsToTarget;
        step = (target - currentValue) / (float) countdown;
    }

    float getNextValue() noexcept
    {
        if (countdown <= 0)
            return target;

        --countdown;

        if (countdown > 0)
            currentValue += step;
        else
            currentValue = target;

        return currentValue;
    }

    /** The next count values into destination, as count calls of getNextValue give them. */
    void fillNextValues (float* destination, int count) noexcept
    {
        // The ramp runs in locals: a store into destination could alias the members, which
        // would otherwise be read back from memory after every value.
        float value = currentValue;
        const float increment = step;
        int remaining = countdown;
        int n = 0;

        for (; n < count && remaining > 1; ++n, --remaining)
            destination[n] = value += increment;

        currentValue = value;
        countdown = remaining;

        if (n < count && countdown == 1)
        {
            countdown = 0;
            currentValue = target;
            destination[n++] = target;
        }

        std::fill (destination + n, destination + std::max (n, count), target);
    }

    bool isSmoothing() const noexcept { return countdown > 0; }
    float getCurrentValue() const noexcept { return currentValue; }
    float getTargetValue() const noexcept { return target; }
    int getRampLength() const noexcept { return stepsToTarget; }
    /** Samples left until the target is reached; 0 when settled. */
    int getRemainingSteps() const noexcept { return countdown; }
    float getStep() const noexcept { return step; }

    /** Puts back a state read with the getters and moved on elsewhere with the same arithmetic. */
    void restore (float current, float newTarget, float newStep, int remaining) noexcept
    {
        currentValue = current;
        target = newTarget;
        step = newStep;
        countdown = remaining;
    }

private:
    float currentValue = 0.0f;
    float target = 0.0f;
    float step = 0.0f;
    int countdown = 0;
    int stepsToTarget = 0;
};
