// What a command that runs the stability calculation does when the calculation cannot
// go on (a division by zero, a value too large to hold): no result counts, saving,
// preview and print are off, and the user is told once.
#pragma once
#include "common/program.h"
#include "common/calc_fault.h"
#include "stability/dimension_screen.h"

inline constexpr const char* kStabilityFaultMessage = "入力された値では安定計算ができません。";

// Call after a num::CalcFault has stopped the stability calculation.
inline void reportStabilityFault(Program& program) {
    program.form<Form4>().dropFailedResult();
    showFaultMessage(program, kStabilityFaultMessage);
}

// Call after a StabilityInputFault: the values are not to blame, the choice it names is
// asked for, as the other missing choices are.
inline void reportMissingChoice(Program& program, const StabilityInputFault& fault) {
    program.form<Form4>().dropFailedResult();
    if (program.faultMessagesMuted == 0) program.msgBox(fault.what(), plat::msg::kOk, kErrorTitle);
}
