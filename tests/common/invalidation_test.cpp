/*
 * Checks the registry that drops stale results, its keeping variant, the hand-over and query
 * tables, and the per-screen table that maps each input to a set of results. A Recorder registers
 * a logging drop for ten results, so each test reads from the log which results a set dropped and
 * in what order. Drops reach only registered results. Hand-overs, queries and table inputs with no
 * registration throw std::logic_error instead of doing nothing.
 */
#include "common/invalidation.h"
#include "common/hand_overs.h"
#include "common/queries.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/test_form.h"

namespace {

// A registry whose every drop writes its result's number into a log.
struct Recorder {
    Invalidation registry;
    std::vector<int> log;
    Recorder() {
        // This registration order differs from the order the sets list their members, which lets a
        // test show that a drop follows the set's own order.
        for (Stale what : {Stale::StabilityPanel, Stale::SlidingJudgement, Stale::StabilityResult,
                           Stale::ReportCommands, Stale::SectionResult, Stale::SectionKaChoice, Stale::KeyRow,
                           Stale::ShearKeyChoice, Stale::DimensionScreen, Stale::SectionScreen})
            registry.registerDrop(what, [this, what] { log.push_back(static_cast<int>(what)); });
    }
};

int n(Stale what) { return static_cast<int>(what); }

TEST(Invalidation, DropsEachResultOfTheSetInItsOrder) {
    Recorder r;
    r.registry.drop(invalidates::kGroundShape);
    // ShearKeyChoice comes first although the Recorder registered it eighth, so the log follows
    // the order kept by kGroundShape.
    EXPECT_EQ(r.log, (std::vector<int>{n(Stale::ShearKeyChoice), n(Stale::StabilityResult), n(Stale::ReportCommands),
                                       n(Stale::DimensionScreen), n(Stale::SectionScreen)}));
}

TEST(Invalidation, AResultNobodyRegisteredHasNothingToDrop) {
    Invalidation registry;
    std::vector<std::string> log;
    registry.registerDrop(Stale::SectionResult, [&] { log.push_back("sections"); });
    // kStabilityOnward also holds results with no registered drop; those are passed by without a
    // throw, unlike an unknown hand-over or query.
    registry.drop(invalidates::kStabilityOnward);
    EXPECT_EQ(log, std::vector<std::string>{"sections"});
}

// A drop that keeps what it gave up: each result whose owner keeps something is snapshot
// just before its drop, and given back last dropped first; a result kept by nobody stays
// dropped.
TEST(Invalidation, ADropKeepingGivesBackWhatItsOwnersKept) {
    Invalidation registry;
    int result = 7, commands = 3, sections = 5;
    std::vector<std::string> log;
    registry.registerDrop(Stale::StabilityResult, [&] { result = 0; });
    registry.registerKeep(Stale::StabilityResult, [&]() -> GiveBack {
        log.push_back("keep result " + std::to_string(result));
        return [&, kept = result] {
            log.push_back("give back result");
            result = kept;
        };
    });
    registry.registerDrop(Stale::ReportCommands, [&] { commands = 0; });
    registry.registerKeep(Stale::ReportCommands, [&]() -> GiveBack {
        return [&, kept = commands] {
            log.push_back("give back commands");
            commands = kept;
        };
    });
    registry.registerDrop(Stale::SectionResult, [&] { sections = 0; });
    // Each keep runs just before its own drop, which is why the log reads "keep result 7" rather
    // than 0.
    GiveBack back = registry.dropKeeping(invalidates::kStabilityOnward);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(commands, 0);
    EXPECT_EQ(sections, 0);
    // ReportCommands was dropped after StabilityResult, so its give-back runs first. SectionResult
    // registered no keep and stays at 0.
    back();
    EXPECT_EQ(result, 7);
    EXPECT_EQ(commands, 3);
    EXPECT_EQ(sections, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"keep result 7", "give back commands", "give back result"}));
}

// A forgotten registration would leave a button dead or a question answered no: it throws.
TEST(Invalidation, AHandOverOrQueryNobodyRegisteredIsRefused) {
    HandOvers handOvers;
    Queries queries;
    EXPECT_THROW(queries.ask(Query::SectionResultShown), std::logic_error);
    EXPECT_THROW(handOvers.run(HandOver::OpenSections), std::logic_error);
}

TEST(Invalidation, HandOversAndQueriesReachTheirOwners) {
    HandOvers handOvers;
    Queries queries;
    int opened = 0;
    bool shown = false;
    handOvers.add(HandOver::OpenSections, [&] { ++opened; });
    queries.add(Query::SectionResultShown, [&] { return shown; });
    handOvers.run(HandOver::OpenSections);
    // A registration answers only its own key, so OpenDimensions still throws although
    // OpenSections is registered.
    EXPECT_THROW(handOvers.run(HandOver::OpenDimensions), std::logic_error);
    EXPECT_EQ(opened, 1);
    // The query runs its function on each ask, so the second call sees shown change.
    EXPECT_FALSE(queries.ask(Query::SectionResultShown));
    shown = true;
    EXPECT_TRUE(queries.ask(Query::SectionResultShown));
}

// A screen with its table over a recording registry.
struct InvalidationTableTest : ::testing::Test {
    ScriptedServices svc;
    plat::Desktop desktop{svc};
    TestForm form{desktop};
    Recorder r;
    // Built on the Recorder's registry, so every drop the table makes lands in r.log.
    InvalidationTable table{r.registry};
};

// Two inputs of one screen that drop different sets: each drops its own.
TEST_F(InvalidationTableTest, EachInputDropsItsOwnSet) {
    table.add(form.t1, invalidates::kStability);
    table.add(form.cb, invalidates::kShearKey);
    // An input may be named by a text instead of a control; changed looks up either kind.
    table.add("fault", invalidates::kStabilityAndCommands);

    table.changed(form.t1);
    EXPECT_EQ(r.log, std::vector<int>{n(Stale::StabilityResult)});
    r.log.clear();
    table.changed(form.cb);
    // kShearKey spans four results, logged in that set's order.
    EXPECT_EQ(r.log, (std::vector<int>{n(Stale::StabilityResult), n(Stale::SlidingJudgement),
                                       n(Stale::ReportCommands), n(Stale::KeyRow)}));
    r.log.clear();
    table.changed("fault");
    EXPECT_EQ(r.log, (std::vector<int>{n(Stale::StabilityResult), n(Stale::ReportCommands)}));
}

TEST_F(InvalidationTableTest, AnInputWithoutAnEntryIsRefused) {
    table.add(form.t1, invalidates::kStability);
    // Neither an unregistered control nor an unknown name drops anything before throwing, as the
    // empty log checks.
    EXPECT_THROW(table.changed(form.t2), std::logic_error);
    EXPECT_THROW(table.changed("activate"), std::logic_error);
    EXPECT_TRUE(r.log.empty());
}

}  // namespace
