#include "project/project_open.h"

#include "common/calc_fault.h"
#include "common/messages.h"
#include "conditions/condition_boxes.h"
#include "conditions/conditions_screen.h"
#include "conditions/design_choices.h"
#include "conditions/ground_shape.h"
#include "conditions/seismic_dialog.h"
#include "project/project_file.h"
#include "section/cover_dialog.h"
#include "section/calculation_faults.h"
#include "section/section_bounds.h"
#include "section/section_screen.h"
#include "stability/check_method_dialogs.h"
#include "stability/dimension_boxes.h"
#include "stability/dimension_screen.h"
#include "stability/judgement_panel.h"
#include "stability/shear_key_dialogs.h"

namespace project {

namespace {

// One statement of the open: a calculation fault or a missing choice ends it, and the
// open goes on with the next one.
template <class F>
void step(F&& statement) {
    calculationCompletes(statement);
}

// While the lines are put into the screens, the handlers they start empty nothing.
class ReadingLines {
public:
    explicit ReadingLines(Program& p) : p_(p) { p_.readingProjectLines = true; }
    ~ReadingLines() { p_.readingProjectLines = false; }
    ReadingLines(const ReadingLines&) = delete;
    ReadingLines& operator=(const ReadingLines&) = delete;

private:
    Program& p_;
};

// The section results of every location whose member exists: every required spacing,
// then every stress check. A location whose ground reaction gives it no forces is judged
// without a design: its bar and covers stay as its lines hold them, as the program that
// saved it had them, so that a save with nothing changed writes them back.
void sectionChain(Program& p, const std::vector<std::string>& texts) {
    for (const CheckLocation& at : kCheckLocations)
        if (locationPresent(p, at.loc)) step([&] { p.form<Form7>().RequiredSpacing(at.loc); });
    for (const CheckLocation& at : kCheckLocations)
        if (locationPresent(p, at.loc)) step([&] { p.form<Form7>().Ouryoku(at.loc); });
    for (const LineSource& line : lines())
        if (line.kind == Kind::Single && p.form<Form7>().refusedRow(line.location))
            apply(p, line, texts[line.number - 1]);
}

// The judgement panel without a stability result: none of the file's verdicts stays.
void emptyPanel(Program& p) {
    step([&] {
        for (plat::Label* cell : judgementPanel(p.form<Form4>()).judgementCells()) cell->setCaption("");
    });
}

// What the file says the locations to be recomputed gave: a location that cannot be
// computed again shows nothing rather than the file's numbers. Which members the wall has
// is known only from a calculation of sound values: after a refused one every row waits,
// with its bar, for the section screen to compute it again.
void emptySectionResults(Program& p, bool everyRow = false) {
    step([&] {
        Form7& s = p.form<Form7>();
        for (const Form7::Row& r : s.rows()) {
            if (!everyRow && !locationPresent(p, r.loc)) continue;
            r.computed.setCaption("");
            for (plat::Label* result : r.results) result->setCaption("");
        }
    });
}

// Lines 1 to 216 (and the road key's three) into the screens, with the first
// calculations that their order needs.
void applyLines(Program& p, const std::vector<std::string>& texts) {
    ReadingLines reading(p);

    // Conditions, ground shape, dimensions, keys and seismic input; a first, provisional
    // calculation for the section lines that follow.
    applyRange(p, texts, 1, 90);
    applyRange(p, texts, kEarlierLineCount + 1, kLineCount);
    step([&] { p.form<Form3>().KEISAN(); });
    step([&] { p.form<Form4>().DANMEM_1(); });

    applyRange(p, texts, 91, 110);
    step([&] { p.form<Form21>().storeHeight(); });
    applyRange(p, texts, 111, 115);
    step([&] { p.form<Form7>().Doatu(); });
    applyRange(p, texts, 116, 160);
    step([&] { p.form<Form7>().TEKKIN(); });
    applyRange(p, texts, 161, 216);
    step([&] { p.form<Form7>().storeSurchargeInertiaHeight(); });
}

// Every screen laid out for the opened wall as its buttons lay it out, so that whichever
// road shows one (its own buttons, a way back, a refused box) shows the wall's layout.
void layOutScreens(Program& p) {
    step([&] { p.form<Form3>().layOutForCase(); });
    step([&] { p.form<Form4>().layOutForShape(); });
    step([&] { p.form<Form7>().layOutForWall(); });
}

// The design conditions in front, the later screens hidden. What the section design rests
// on is taken from the opened boxes.
void showScreens(Program& p, const std::string& path) {
    step([&] { p.form<Form7>().opened(); });
    step([&] { p.form<Form4>().hide(); });
    step([&] { p.form<Form23>().hide(); });
    step([&] { p.form<Form7>().hide(); });
    step([&] {
        Form3& conditions = p.form<Form3>();
        conditions.setTop(0);
        conditions.setLeft(0);
        conditions.setCaption(path);
        conditions.show();
        conditions.txt1.setFocus();
    });
    layOutScreens(p);
}

// What the earlier program worked out from the file's boxes stands: it read the cohesion
// box under either choice, and kept a δ or KA of its buttons after the boxes they come
// from were revised. Such a cohesion counts as considered (as typing one chooses it), and
// such a δ or KA as typed, so that the results and the paper rest on the figures the file
// holds; the section design's own KA likewise. How δ came about is read first; θk from
// the seismic coefficients read.
void keepEarlierFigures(Program& p, const std::vector<std::string>& texts) {
    applyRange(p, texts, kDeltaLine, kDeltaLine);
    step([&] { p.form<Form3>().keepGivenCohesion(); });
    step([&] { p.form<Form25>().Jisin(); });
    step([&] { p.form<Form3>().keepFiguresNoLongerGiven(); });
    step([&] { p.form<Form7>().keepKaNoLongerGiven(); });
}

// A box of the section design (its screen, its cover dialog): no design condition and no
// stability result is worked out from it.
bool sectionBox(const BoundedBox& rule) {
    const std::string& form = rule.box->form().name();
    return form == Form7::kName || form == Form22::kName;
}

// How far the opening's recalculation went.
enum class Opened {
    Calculated,          // every result again from the file's boxes
    NotCalculated,       // a refused value, or a stability result that cannot be had
    SectionValueRefused  // the stability result, the rows waiting for a refused section value
};

// The project as if not yet calculated: no panel, no section result, nothing the first,
// provisional run made. The File menu offers the preview after any sliding factor.
Opened notCalculated(Program& p, const std::string& path) {
    emptyPanel(p);
    emptySectionResults(p, true);
    step([&] { p.form<Form4>().dropFailedResult(); });
    p.slidingSafetyFactor = 0;
    p.slidingSafetyFactorWithKey = 0;
    showScreens(p, path);
    return Opened::NotCalculated;
}

// The wall has a key whose height its dialog does not hold: the judgement asked for it.
bool keyHeightAsked(Program& p) {
    bool asked = false;
    step([&] {
        const ShearKeyDialog* key = keyDialogInUse(p);
        asked = key && emptyBox(key->txt1);
    });
    return asked;
}

// The design conditions' figures worked out again from the restored screens.
void designConditions(Program& p) {
    step([&] { p.form<Form25>().Jisin(); });
    step([&] { p.form<Form3>().jDERUTA(); });
    step([&] { p.form<Form3>().KEISAN(); });
    step([&] { p.form<Form3>().jDERUTA(); });
    step([&] { p.form<Form3>().HENSUU(); });
}

Opened restoreLines(Program& p, const std::vector<std::string>& texts, const std::string& path) {
    // A statement that fails is skipped without a message.
    MutedFaultMessages quiet(p);
    // The road-standard key dialog belongs to the project too: a file of the earlier
    // form, which has no lines for it, leaves it empty.
    for (const char* name : {"Form3", "Form4", "Form7", "Form26"}) step([&] { p.unload(name); });
    // The building-standard key dialog stays for its lines; its guides were worked out from
    // the boxes of the wall before, and it works them out again when it opens.
    step([&] { withdrawKeyGuides(p); });
    p.keyHeight = 0;
    applyLines(p, texts);
    // The caption over the panel's line without the key is the panel's own, whatever the
    // file held in its line.
    step([&] { judgementPanel(p.form<Form4>()).keylessCaption.setCaption(JudgementPanel::kKeylessCaption); });
    keepEarlierFigures(p, texts);

    // A value that a screen refuses reaches no result it takes part in: the project opens
    // with its texts, as if not yet calculated as far as the value goes. Every box is held
    // to the rules its commands judge, screen by screen in the order the engineer goes; a
    // box that only a member, a shape, a case or a choice uses counts only with it.
    std::vector<BoundedBox> opened;
    step([&] { opened = projectRules(p); });
    const BoundedBox* broken = firstBrokenRule(opened);

    // Everything again from the restored screens. A stability run that cannot go on
    // leaves the panel empty, and the sections refuse to build on it.
    // Before the stability run, so that the panel shows what the check gives for these screens.
    step([&] { p.form<Form4>().settleOpenedFrontSoil(); });
    if (broken && !sectionBox(*broken)) {
        // The design conditions' own figures (KA, δ, the allowables) stand where every
        // value they come from is sound; only an empty box is still to be given.
        bool conditionsSound = false;
        step([&] { conditionsSound = !firstOutOfBounds(givenOnly(conditionRules(p))); });
        if (conditionsSound) designConditions(p);
        return notCalculated(p, path);
    }
    designConditions(p);
    bool stabilityComputed = false;
    step([&] { stabilityComputed = p.form<Form4>().GamenHyouji(); });
    // A run that cannot go on (a choice it needs that the file does not hold, a wall it
    // cannot compute) gives nothing to count either: the stability check says why. A key
    // without its height (a road key of the earlier form, which has no lines for it) was
    // asked for: whether the dialog was left without it or with one, the key is judged by
    // the next stability check, as on the screens, and nothing counts before it.
    if (!stabilityComputed || !p.hasResult() || keyHeightAsked(p)) return notCalculated(p, path);
    emptySectionResults(p);
    // A refused value of the section design takes no part in the stability result, which
    // stands; the rows wait with their bars, and the section screen computes them as soon
    // as a command of its own finds the value put right.
    if (!broken) sectionChain(p, texts);

    showScreens(p, path);
    return broken ? Opened::SectionValueRefused : Opened::Calculated;
}

}  // namespace

bool restore(Program& p, const std::vector<std::string>& texts, const std::string& path) {
    const Opened opened = restoreLines(p, texts, path);
    if (opened == Opened::SectionValueRefused) showRefusal(p);
    return opened != Opened::NotCalculated;
}

void showRefusal(Program& p) {
    refuseFirstBroken(p, projectRules(p));
    // Bringing up the refused box may choose how it is given (an empty KA becomes a typed
    // one), and the other screens are laid out by that choice, as the next hand-over
    // would lay them out.
    layOutScreens(p);
}

void restorePanel(Program& p) {
    step([&] {
        const JudgementPanel panel = judgementPanel(p.form<Form4>());
        const bool oneSided = designChoices(p).groundShape == GroundShape::OneSided;
        if (oneSided) {
            showCells(panel.overturning.cells());
            showCells(panel.sliding.cells());
            // The line without the key is judged under the building standard only.
            if (dimensionChoices(p).withKey() && designChoices(p).building()) {
                panel.keylessCaption.setVisible(true);
                showCells(panel.keyless.cells());
            }
        }
        showCells(panel.bearing.cells());
    });
}

}  // namespace project
