// The section KA box after "断面計算 >" on a wall whose KA was typed on the design
// conditions: the focus is in it with its whole text selected, so that a section KA typed
// there replaces the one handed over, on every visit; the one typed stands through a visit
// on which the hand-over gives what it was typed over.
#include "section/section_history_fixture.h"

namespace {

using history::Session;
using history::Wall;

const Wall kTypedKa{"TypedKa", {}, "0.3"};

void expectWholeKaSelected(Form7& s, const char* visit, const std::string& ka = "0.3") {
    EXPECT_EQ(s.activeControl(), &s.txt_ka) << visit;
    EXPECT_EQ(s.txt_ka.text(), ka) << visit;
    EXPECT_EQ(s.txt_ka.selStart(), 0) << visit;
    EXPECT_EQ(s.txt_ka.selLength(), static_cast<int>(ka.size())) << visit;
}

void typeKeys(plat::TextBox& box, const std::string& keys) {
    for (char k : keys) box.keyPress(k);
}

TEST(SectionKaEntry, TheHandedOverKaIsSelectedAndTypingReplacesIt) {
    Session s;
    s.enter(kTypedKa);
    s.handOver();
    Form7& sec = s.sec();
    expectWholeKaSelected(sec, "first visit");
    typeKeys(sec.txt_ka, "0.32");
    EXPECT_EQ(sec.txt_ka.text(), "0.32");
    // The first bar is worked out with the typed coefficient, refused by nothing.
    sec.cbo1.userPick(4);
    EXPECT_TRUE(s.svc.messages.empty()) << s.svc.messageTexts().front();
    EXPECT_FLOAT_EQ(s.prog.activeCoefficientSection, 0.32f);
    EXPECT_FALSE(sec.lbl_ra.caption().empty());

    // Back with the focus left in the box, and on again with the design conditions' KA as
    // it was: the KA typed stands, selected again, with the row worked out with it.
    sec.txt_ka.setFocus();
    s.back();
    s.handOver();
    expectWholeKaSelected(sec, "second visit", "0.32");
    EXPECT_FALSE(sec.lbl_ra.caption().empty());
    typeKeys(sec.txt_ka, "0.35");
    EXPECT_EQ(sec.txt_ka.text(), "0.35");
}

}  // namespace
