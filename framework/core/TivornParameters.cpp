/*
 * Gives makeCurrentValueDefault() an empty body in three parameter classes, so calling it changes
 * nothing.
 */
#include "framework/core/TivornParameterBool.h"
#include "framework/core/TivornParameterChoice.h"
#include "framework/core/TivornParameterFloat.h"

void tivorn::TivornParameterFloat::makeCurrentValueDefault() {}
void tivorn::TivornParameterBool::makeCurrentValueDefault() {}
void tivorn::TivornParameterChoice::makeCurrentValueDefault() {}
