/*
 * Prints the strength check of one section location: thickness, effective depth and lever arm, the
 * required steel area (and bond perimeter where shear applies), the bar arrangement, then the
 * steel ratio, neutral axis and lever-arm ratio and the stress checks. Each check judges a stored
 * stress against its allowable value, prints it through page::printCheck, and shows "<" with the
 * pass mark or ">" without. A refused location gets one refusal line instead. Both kinds of block
 * end with empty lines looked up by location in kBlockSpacing.
 */
#include "report/pages/section_check_block.h"

#include <cmath>
#include <string>

#include "common/numbers.h"
#include "common/program.h"
#include "common/shown_texts.h"
#include "conditions/design_choices.h"
#include "platform/surface.h"
#include "report/pages/page_conventions.h"
#include "report/pages/page_text.h"
#include "section/check_locations.h"
#include "section/section_screen.h"

namespace section_pages {

namespace {

namespace fmt = page::fmt;
using page::blanks;
using page::f3;
using page::nf;
using page::operand;

// The empty lines that keep a location's block where the page layout has it: one after
// the bar line of the toe, two after the whole block of the heel. The refused block,
// which has no bar line, takes both at its end.
struct BlockSpacing {
    int loc;
    int afterBars;
    int afterBlock;
};
// Only the heel and the toe are listed; every other location gets no extra empty lines from
// spacingOf.
constexpr BlockSpacing kBlockSpacing[] = {{CheckLocation::kHeel, 0, 2}, {CheckLocation::kToe, 1, 0}};

// A linear search of the table; an unlisted location falls through to zero lines after the bars
// and zero after the block.
BlockSpacing spacingOf(int loc) {
    for (const BlockSpacing& b : kBlockSpacing)
        if (b.loc == loc) return b;
    return {loc, 0, 0};
}

// Display units of a location: d in mm and M in N·mm per metre, as singles.
struct Display {
    // Both values are ten times the stored ones, from cm to mm and from N·cm to N·mm: an effective
    // depth of 45.0 cm becomes 450 mm.
    float dMm;
    float mNmm;
};

// The moment passes through operand, so a negative moment prints in brackets after "2×".
void concreteCheck(const Program& p, plat::Surface& s, int loc, const Display& u) {
    const bool passed = page::passesAtMost(p.concreteStress[loc], p.allowConcrete);
    const std::string allow = nf(p.allowConcrete, fmt::kSectionConcreteAllow) + "N/mm2";
    page::printCheck(p, s, passed,
                     {blanks(17) + "・コンクリートの曲げ圧縮応力度",
                      blanks(19) + "σc=2M/(k･j･b･d^2)=2×" + operand(nf(u.mNmm, fmt::kDesignValue)) + "/(" +
                          nf(p.neutralAxisRatio[loc], fmt::kSectionProperty) + "×" +
                          nf(p.leverArmRatio[loc], fmt::kSectionProperty) + "×1000×" + nf(u.dMm, fmt::kDepthMm) + "^2)=" +
                          nf(p.concreteStress[loc], fmt::kSectionProperty) + "N/mm2",
                      passed ? blanks(37) + "<σca=" + allow + "  " + page::kPassed : blanks(37) + ">σca=" + allow});
}

void steelCheck(const Program& p, plat::Surface& s, int loc, const Display& u) {
    const bool passed = page::passesAtMost(p.rebarStress[loc], p.rebarAllow);
    const std::string allow = nf(p.rebarAllow, fmt::kSectionRebarAllow) + "N/mm2";
    page::printCheck(p, s, passed,
                     {blanks(17) + "・鉄筋の引張応力度",
                      blanks(19) + "σs=M/(As･j･d)=" + nf(u.mNmm, fmt::kDesignValue) + "/(" +
                          f3(p.providedSteelArea[loc]) + "×" + nf(p.leverArmRatio[loc], fmt::kSectionProperty) + "×" +
                          nf(u.dMm, fmt::kDepthMm) + ")=" +
                          nf(p.rebarStress[loc], fmt::kSectionProperty) + "N/mm2",
                      passed ? blanks(33) + "<σsa=" + allow + "  " + page::kPassed : blanks(33) + ">σsa=" + allow});
}

// The shear check in the form of the design standard; nothing without a standard.
void shearCheck(const Program& p, plat::Surface& s, int loc, const Display& u) {
    // The building form keeps the lever-arm ratio j in the denominator, while the road form
    // divides by b·d only. Without either standard the function returns before printing anything,
    // even the heading line.
    const DesignChoices choices = designChoices(p);
    std::string formula;
    if (choices.building()) {
        formula = blanks(19) + "τc=S/(b･j･d)=" + nf(p.designShear[loc], fmt::kDesignValue) + "/(1000×" +
                  nf(p.leverArmRatio[loc], fmt::kSectionProperty) + "×" + nf(u.dMm, fmt::kDepthMm) + ")=" +
                  nf(p.shearStress[loc], fmt::kSectionProperty) + "N/mm2";
    } else if (choices.road()) {
        formula = blanks(19) + "τc=S/(b･d)=" + nf(p.designShear[loc], fmt::kDesignValue) + "/(1000×" +
                  nf(u.dMm, fmt::kDepthMm) + ")=" + nf(p.shearStress[loc], fmt::kSectionProperty) + "N/mm2";
    } else {
        return;
    }
    // The stress is judged against allowShear only after a formula has been chosen.
    const bool passed = page::passesAtMost(p.shearStress[loc], p.allowShear);
    const std::string allow = nf(p.allowShear, fmt::kSectionShearAllow) + "N/mm2";
    page::printCheck(p, s, passed,
                     {blanks(17) + "・コンクリートのせん断応力度", formula,
                      passed ? blanks(32) + "<τca=" + allow + "  " + page::kPassed : blanks(32) + ">τca=" + allow});
}

}  // namespace

void printCheckBlock(const Program& p, plat::Surface& s, int loc) {
    // The slab centre carries no shear: no bond line and no shear check there.
    const bool shear = checkLocationOf(loc).shear;
    // The member thickness is printed with the effective-depth format.
    s.print(blanks(18) + "D=" + nf(p.memberThickness[loc], fmt::kEffectiveDepth) + "cm    d=" +
            nf(p.effectiveDepth[loc], fmt::kEffectiveDepth) + "cm    j=" + nf(p.leverArm[loc], fmt::kSectionProperty) +
            "cm");

    // The allowable steel stress is shown times 100, N/mm2 as N/cm2, to match the moment in N·cm
    // and the lever arm in cm: 180 prints as 18000.
    s.print(blanks(17) + "at=M/(ft･j)=" + nf(p.designMoment[loc], fmt::kDesignValue) + "/(" +
            nf(100.0 * p.rebarAllow, fmt::kSectionRebarAllow) + "×" + nf(p.leverArm[loc], fmt::kSectionProperty) + ")=" +
            f3(p.requiredSteelArea[loc]) + "cm2/m");
    if (shear)
        s.print(blanks(17) + "φ=S/(fa･j)=" + nf(p.designShear[loc], fmt::kDesignValue) + "/(" +
                nf(100.0 * p.allowBond, fmt::kSectionBondAllow) + "×" + nf(p.leverArm[loc], fmt::kSectionProperty) + ")=" +
                f3(p.requiredPerimeter[loc]) + "cm/m");
    s.print("");

    const std::string& bar = p.barName[loc];
    // Without load no spacing is required by strength.
    const bool withoutLoad = p.designMoment[loc] == 0 && (!shear || p.designShear[loc] == 0);
    const std::string computed = withoutLoad ? kNoValue : nf(std::floor(p.computedSpacing[loc]), fmt::kDesignValue);
    s.print(blanks(17) + "配筋 " + bar + "-" + computed + "@  -----> ∴ " + bar +
            "-" + nf(p.designSpacing[loc], fmt::kDesignValue) + "@  とする");
    s.print(blanks(16) + "───────────────────────");
    // Only the toe takes an empty line here, directly under its bar line.
    page::emptyLines(s, spacingOf(loc).afterBars);

    // Without a design spacing no steel area is provided: the ratios and stresses that
    // follow would belong to no arrangement, so the section ends with its bars.
    if (p.designSpacing[loc] > 0) {
        // Display is built only when a spacing exists, since only the ratio and stress lines use
        // it.
        const Display u{num::store(10.0 * p.effectiveDepth[loc]), num::store(10.0 * p.designMoment[loc])};
        const std::string ratio = nf(p.steelRatio[loc], fmt::kSteelRatio);
        s.print(blanks(17) + "n=15    b=100cm");
        s.print(blanks(17) + "p=As/(b･d)=" + f3(p.providedSteelArea[loc]) + "/(1000×" + nf(u.dMm, fmt::kDepthMm) +
                ")=" + ratio);
        s.print(blanks(17) + "k=sqr{2n･p＋(n･p)^2}－n･p=sqr{2×15×" + ratio + "＋(15×" + ratio + ")^2}－15×" + ratio +
                "=" + nf(p.neutralAxisRatio[loc], fmt::kSectionProperty));
        s.print(blanks(17) + "j=1－(K/3)=1－(" + nf(p.neutralAxisRatio[loc], fmt::kSectionProperty) + "/3)=" +
                nf(p.leverArmRatio[loc], fmt::kSectionProperty));
        s.print("");
        concreteCheck(p, s, loc, u);
        s.print("");
        steelCheck(p, s, loc, u);
        if (shear) {
            s.print("");
            shearCheck(p, s, loc, u);
        }
    }
    // Only the heel takes its two lines here, after the stress checks or after its bars alone.
    page::emptyLines(s, spacingOf(loc).afterBlock);
}

// The check is printed as failed, so the refusal carries the NG mark. Its empty lines are the
// location's two spacings added: two for the heel, one for the toe, none elsewhere.
void printRefusedBlock(const Program& p, plat::Surface& s, int loc) {
    page::printCheck(p, s, false, {blanks(18) + Form7::kRefusedReason + "  ∴NG"});
    const BlockSpacing spacing = spacingOf(loc);
    page::emptyLines(s, spacing.afterBars + spacing.afterBlock);
}

}  // namespace section_pages
