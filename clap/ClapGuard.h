#pragma once

#include "clap/ClapAbi.h"

namespace qvclap
{
/** Runs a call from the host and turns any escaping exception into the given refusal: no C++
    exception may cross the C interface. */
template <typename Result, typename Function>
Result guardedCall (Result refusal, Function&& function) noexcept
{
    try
    {
        return function();
    }
    catch (...)
    {
        return refusal;
    }
}

template <typename Function>
void guardedCall (Function&& function) noexcept
{
    try
    {
        function();
    }
    catch (...)
    {
    }
}
} // namespace qvclap
