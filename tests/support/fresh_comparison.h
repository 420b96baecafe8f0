// A program that went through a history against a fresh one given the same boxes: the same
// contents on the project's forms, the same σmax and sliding factor, and the same printed
// pages.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "support/program_snapshot.h"

// Checks that the run shows and prints what the fresh program does; returns the fresh
// program's printed report (empty, and a failure, when it printed nothing).
inline std::vector<std::string> expectShownAndPrintedAsFresh(ProgramWithMainWindow& run,
                                                             ProgramWithMainWindow& fresh) {
    const std::vector<std::string> same;
    EXPECT_EQ(snapshot::differences(snapshot::contents(run.prog), snapshot::contents(fresh.prog)), same);
    EXPECT_EQ(run.prog.slidingSafetyFactor, fresh.prog.slidingSafetyFactor);
    EXPECT_EQ(run.prog.sigmaMax, fresh.prog.sigmaMax);
    const std::vector<std::string> freshReport = snapshot::printedReport(fresh.prog, fresh.svc);
    EXPECT_FALSE(freshReport.empty());
    EXPECT_EQ(snapshot::differences(snapshot::printedReport(run.prog, run.svc), freshReport), same);
    return freshReport;
}
