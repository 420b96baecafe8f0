// Report page 6: the rear upright wall at mid-height (location 1, Form7.HAIKIN_A) and at
// its fixed end on the slab (location 2, Form7.HAIKIN_B), a cantilever under the back
// earth pressure and, in the seismic case, the inertia of the wall, soil and surcharge.
#include <string>

#include "conditions/design_choices.h"
#include "report/pages/page_conventions.h"
#include "report/pages/page_text.h"
#include "report/pages/page_writers.h"
#include "report/pages/section_check_block.h"
#include "report/pages/section_pages_common.h"
#include "section/check_locations.h"
#include "section/section_screen.h"
#include "stability/dimension_screen.h"

namespace {

namespace fmt = page::fmt;
using page::blanks;
using page::f3;
using page::f4;
using page::nf;
using page::operand;

// Prints one wall check location from the per-location arrays indexed by loc_: the earth pressure
// lines, the moment and shear lines, then the shared check block.
class WallSection {
public:
    // Holds references only, so the program and the surface must outlive the object.
    WallSection(const Program& program, plat::Surface& s, int loc) : p_(program), s_(s), loc_(loc) {}

    // The order fixes the page layout; the check block always follows the force lines.
    void print() {
        earthPressure();
        forces();
        section_pages::printCheckBlock(p_, s_, loc_);
    }

private:
    // The back soil pressing on the section, as the forces took it: 0 for a section at or
    // above the soil surface.
    std::string H() const { return f3(p_.soilDepth[loc_]); }
    std::string PAX() const { return f3(p_.sectionPAX[loc_]); }
    std::string dPAX() const { return f3(p_.sectionDeltaPAX[loc_]); }
    std::string W() const { return f3(p_.wallWeightAbove[loc_]); }
    // The same, where they follow an operator.
    std::string dPAXOperand() const { return operand(dPAX()); }
    std::string WOperand() const { return operand(W()); }
    // An arm of the location, after its "×".
    static std::string arm(double value) { return operand(f3(value)); }
    // Units are Ncm/m and N/m; the printed ×10^5 and ×10^3 factors bring the bracketed kN terms to
    // these units.
    std::string M() const { return nf(p_.designMoment[loc_], fmt::kDesignValue) + "Ncm/m"; }
    std::string S() const { return nf(p_.designShear[loc_], fmt::kDesignValue) + "N/m"; }
    // The earth-pressure part of M inside its braces.
    std::string earthMoment() const { return PAX() + "×(" + H() + "/3)＋" + dPAXOperand() + "×(" + H() + "/2)"; }

    void earthPressure() {
        // The "δ＋θ)=" tail is shared by both pressure lines, which therefore show the same cosine
        // argument.
        const std::string angles =
            nf(p_.deltaSection, fmt::kAngle) + "ﾟ＋" + page::angleOperand(p_.rearFaceTheta, fmt::kWallBackAngle) + ")=";
        const std::string ka = nf(p_.activeCoefficientSection, fmt::kKaStated);
        const std::string cosine = operand(f4(p_.pressureCosine[loc_]));
        s_.print(blanks(18) + "PAX=1/2･KA･γ･H^2･cos(" + angles + "1/2×" + ka + "×" + nf(p_.soilUnitWeight, fmt::kUnitWeight) +
                 "×" + H() + "^2×" + cosine + "=" + PAX() + "kN/m");
        // Off shows the surcharge in full and Deduct5 shows its deducted form; any other choice
        // skips the △PAX line, though the force lines still show the stored △PAX.
        const SurchargeDeduction deduction = dimensionChoices(p_).surchargeDeduction;
        const std::string q = nf(p_.surchargeBack, fmt::kSurchargeSection);
        std::string surcharge;
        if (deduction == SurchargeDeduction::Off)
            surcharge = "×" + q + "×";
        else if (deduction == SurchargeDeduction::Deduct5)
            surcharge = "×" + page::deductedSurcharge(p_.surchargeBack, fmt::kSurchargeSection) + "×";
        else
            return;
        s_.print(blanks(16) + "△PAX=KA･q･H･cos(" + angles + ka + surcharge + H() + "×" + cosine + "=" + dPAX() + "kN/m");
    }

    void forces() {
        const DesignChoices choices = designChoices(p_);
        const bool seismic = choices.seismic();
        // The normal case and seismic method K1 take earth pressure only, with no inertia terms.
        if (choices.normal() || (seismic && choices.seismicMethod == SeismicMethod::K1)) {
            s_.print(blanks(18) + "M=PAX･n＋△PAX･n={" + earthMoment() + "}×10^5=" + M());
            s_.print(blanks(18) + "S=PAX＋△PAX=(" + PAX() + "＋" + dPAXOperand() + ")×10^3=" + S());
            s_.print("");
        } else if (seismic && choices.withHeights()) {
            if (!surchargeInertiaCounts(p_))
                wallInertia();
            else
                fullInertia();
        }
        // No load case, or no seismic method: no moment and shear lines.
    }

    void wallInertia() {
        // Kh in the short format; fullInertia uses the page-1 format instead.
        const std::string kh = nf(p_.seismicKh, fmt::kKhShort);
        s_.print(blanks(17) + "たて壁重量 W=" + W() + "kN/m");
        s_.print(blanks(18) + "M=PAX･n＋△PAX･n＋W･Kh･y");
        s_.print(blanks(19) + "={" + earthMoment() + "＋" + WOperand() + "×" + kh + "×" + arm(p_.wallWeightArm[loc_]) +
                 "}×10^5=" + M());
        s_.print(blanks(18) + "S=PAX＋△PAX＋W･Kh=(" + PAX() + "＋" + dPAXOperand() + "＋" + WOperand() + "×" + kh +
                 ")×10^3=" + S());
    }

    // The moment spreads over two lines and the shear over three, so this case takes more lines
    // than wallInertia.
    void fullInertia() {
        const std::string kh = nf(p_.seismicKh, fmt::kKhPage1);
        // W2 is the back soil weight above the location, and q is the back surcharge to three
        // decimals.
        const std::string W2 = f3(p_.backSoilWeight[loc_]), q = f3(p_.surchargeBack);
        s_.print(blanks(17) + "たて壁重量 W1=" + W() + "kN/m　  背面土重量 W2=" + W2 + "kN/m");
        s_.print(blanks(18) + "M=PAX･n＋△PAX･n＋W1･Kh･y1＋W2･Kh･y2＋q･Kh･y3");
        s_.print(blanks(19) + "={" + earthMoment() + "＋" + WOperand() + "×" + kh + "×" + arm(p_.wallWeightArm[loc_]));
        s_.print(blanks(20) + "＋" + operand(W2) + "×" + kh + "×" + arm(p_.backSoilArm[loc_]) + "＋" + q + "×" + kh + "×" +
                 arm(p_.surchargeArm[loc_]) + "}×10^5=" + M());
        s_.print(blanks(18) + "S=PAX＋△PAX＋W1･Kh＋W2･Kh＋q･Kh");
        s_.print(blanks(19) + "=(" + PAX() + "＋" + dPAXOperand() + "＋" + WOperand() + "×" + kh + "＋" + operand(W2) +
                 "×" + kh + "＋" + q + "×" + kh + ")×10^3");
        s_.print(blanks(19) + "=" + S());
    }

    const Program& p_;
    plat::Surface& s_;
    int loc_;
};

}  // namespace

// The extra blank line appears only when surcharge inertia is not counted, which is the case with
// fewer force lines.
void report::HAIKIN_A(plat::Surface& s, const Program& p) {
    page::emptyLines(s, 5);
    s.print(blanks(14) + "１）たて壁（中央部）");
    if (!surchargeInertiaCounts(p)) s.print("");
    WallSection(p, s, CheckLocation::kWallMiddle).print();
}

// Same spacing rule as HAIKIN_A, applied both before and after the heading.
void report::HAIKIN_B(plat::Surface& s, const Program& p) {
    s.print("");
    if (!surchargeInertiaCounts(p)) s.print("");
    s.print(blanks(14) + "２）たて壁（固定部）");
    if (!surchargeInertiaCounts(p)) s.print("");
    WallSection(p, s, CheckLocation::kWallFixed).print();
}
