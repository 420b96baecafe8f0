// The hand-over from the dimension screen's "断面計算 >": the slab model is built from the
// stability result, and the screen sets itself up for this wall and its design conditions.
// The layout is one step of its own, which the screen's bringing up alone for a refused box
// takes too.
#include <initializer_list>
#include <string>
#include <vector>

#include "common/calc_fault.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "conditions/conditions_screen.h"
#include "conditions/design_choices.h"
#include "section/section_bounds.h"
#include "section/section_refusal.h"
#include "section/section_screen.h"
#include "stability/dimension_screen.h"

void Form7::takeOverFromDimensions() {
    try {
        TEKKIN();
    } catch (const num::CalcFault&) {
        showCannotCompute(program_);
        return;
    }
    // A coefficient to be computed needs a section δ its formula takes beside the rear face
    // of this wall, as the slab model has just measured it.
    if (designChoices(program_).kaMode == KaMode::Computed && refuseFirstBroken(program_, {wedgeRule()})) return;
    setTop(0);
    setLeft(0);
    show();
    canvas().clear();

    // A height of the surcharge inertia that cannot be typed here is put away for the case
    // and method that count it, and comes back with them; the section values of a member
    // the wall does not have are gone.
    const DesignChoices choices = designChoices(program_);
    const bool heightTyped = choices.withHeights() && chk_1.value() == 1;
    if (heightTyped)
        inertiaHeightBack();
    else if (choices.normal() || (choices.seismic() && choices.seismicMethod != SeismicMethod::None))
        inertiaHeightAway();
    for (const Row& r : rows())
        if (!memberPresent(program_, r.member)) program_.clearLocation(r.loc);
    layOutForWall();

    if (!takeOverKa()) return;

    // What was designed on an earlier visit stays only while this wall still gives it; a
    // row a change emptied comes back first where the wall takes again what it was designed
    // with.
    giveBackKeptRows();
    dropStaleRows();
    spaceWaitingRows();
    // Where the inertia counts, a height that is missing or refused is asked for: no row
    // of the upright wall is worked out without it.
    if (heightTyped) {
        std::vector<BoundedBox> height = sectionBoundedBoxes(*this);
        height.erase(height.begin());
        refuseFirstBroken(program_, height);
    }

    if (emptyBox(txt_ka))
        if (plat::Toolbar* toolbar = program_.mainToolbar()) button(*toolbar, ToolbarButton::Preview).enabled = false;
}

void Form7::layOutForWall() {
    const DesignChoices choices = designChoices(program_);

    // The surcharge inertia of the upright wall is offered only where the method adds
    // the wall's own inertia (K2, D1).
    plat::Control* const heightField[] = {&lbl_1, &txt_1, &lbl_2};
    if (choices.normal()) {
        chk_1.setVisible(false);
        for (plat::Control* c : heightField) c->setVisible(false);
    } else if (choices.seismic() && choices.seismicMethod == SeismicMethod::K1) {
        chk_1.setEnabled(false);
        enableHeightField(false);
    } else if (choices.seismic() && choices.withHeights()) {
        // An earlier visit in another case may have hidden or greyed the group.
        chk_1.setVisible(true);
        chk_1.setEnabled(true);
        for (plat::Control* c : heightField) c->setVisible(true);
        enableHeightField(chk_1.value() == 1);
    }

    // The section KA is given the way the design conditions give theirs.
    enableKaChoices();

    // Rows of the members that may be absent; their results and member captions stay.
    for (const Row& r : rows())
        for (plat::Control* c : std::initializer_list<plat::Control*>{&r.caption, &r.bars, &r.cover, &r.design, &r.computed})
            c->setVisible(memberPresent(program_, r.member));

    // The sketch: the front-side earth pressure only for the symmetric shape.
    if (choices.groundShape != GroundShape::None) {
        const bool symmetric = choices.symmetric();
        Line100.setVisible(!symmetric);
        for (plat::Control* c : std::initializer_list<plat::Control*>{
                 &Line101, &Line102, &Line103, &Line104, &Line105,
                 &Line106, &Line107, &Line108, &Line109, &Label100,
                 &Label101, &Label102})
            c->setVisible(symmetric);
    }
}

std::vector<int> Form7::waitingRows() {
    std::vector<int> waiting;
    for (int loc : presentLocations()) {
        const Row r = row(loc);
        if (!refusedRow(loc) && !r.bars.text().empty() && r.computed.caption().empty()) waiting.push_back(loc);
    }
    return waiting;
}

// A waiting row is computed as opening computes it: the stress check needs no bar chosen
// again. A row that cannot be is emptied, and the first reason is told once. One that reads
// a box breaking its rules waits on: the opening named the box, and the section screen's
// commands that read it name it again.
bool Form7::spaceWaitingRows() {
    if (emptyBox(txt_ka) || !program_.hasResult()) return true;
    const std::vector<int> waiting = waitingRows();
    computeSpacings(waiting);
    for (int loc : waiting)
        if (!refusedRow(loc) && row(loc).computed.caption().empty()) return false;
    return true;
}

bool Form7::rowsReadyForCheck() {
    // A location whose ground reaction gives no forces is judged, as the hand-over judges it.
    if (program_.hasResult())
        for (int loc : presentLocations())
            if (!refusedRow(loc) && row(loc).computed.caption().empty() && reactionRefuses(loc)) refuseRow(loc);
    if (waitingRows().empty()) return true;
    // Without a stability result there is nothing to design the rows for: the step that
    // gives one is named, and taken where it is.
    if (!program_.hasResult()) {
        program_.msgBox(SectionRefusal(CheckLocation::kWallMiddle, SectionRefusal::Reason::NoStabilityResult).what(),
                        plat::msg::kOk, kErrorTitle);
        showDimensions().cmd3.setFocus();
        return false;
    }
    if (!Tyuui()) return false;
    return spaceWaitingRows();
}

// The section KA follows the way KA was given on the design conditions. What the hand-over
// writes into the box is no edit of it: the upright wall's rows are compared with the new
// coefficient by dropStaleRows, as every row is, rather than emptied (a row of an opened
// project keeps its bar when a refused coefficient is replaced by the one the wall gives).
// A coefficient the user typed stands while the hand-over gives what it was typed over,
// and is replaced, with a word, where it gives another.
bool Form7::takeOverKa() {
    // An opened coefficient whose design conditions gave none rests on nothing: a typed one
    // is the user's, replaced with a word where it differs from what this hand-over gives;
    // a computed one is worked out.
    if (keepsUsersKa()) {
        if (opt1.value()) txt_ka.setBorderStyle(1);
        txt_ka.setFocus();
        enableKaChoices();
        return true;
    }
    const std::string users = usersKa() ? txt_ka.text() : std::string();
    const KaMode ka = designChoices(program_).kaMode;
    if (ka == KaMode::Typed) {
        opt1.setValue(true);
        txt_ka.setText(num::format(program_.activeCoefficient, "0.0#"));
        txt_ka.setBorderStyle(1);
        txt_ka.setFocus();
        opt2.setValue(false);
    } else if (ka == KaMode::Computed) {
        opt2.setValue(true);
        try {
            Doatu();
        } catch (const num::CalcFault&) {
            enableKaChoices();
            // No coefficient for these inputs: none is offered for the spacings either.
            txt_ka.setText("");
            kaKeeping_.forgetAll();
            dropStaleRows();
            if (plat::Toolbar* toolbar = program_.mainToolbar()) button(*toolbar, ToolbarButton::Preview).enabled = false;
            showCannotCompute(program_);
            return false;
        }
        txt_ka.setFocus();
        opt1.setValue(false);
    }
    if (ka != KaMode::None) kaHandedOver();
    enableKaChoices();
    if (!users.empty() && ka != KaMode::None && users != txt_ka.text())
        program_.msgBox(replacedKaMessage(users, txt_ka.text()), plat::msg::kOk, kConfirmTitle);
    return true;
}
