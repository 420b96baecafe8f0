// The hand-over from the ground-shape screen's "寸法の入力 >": the dimension screen shows
// itself laid out for the shape chosen there. The layout is one step of its own, which the
// screen's bringing up alone for a refused box takes too.
#include <initializer_list>
#include <string>

#include "conditions/conditions_screen.h"
#include "conditions/design_choices.h"
#include "stability/check_method_dialogs.h"
#include "stability/dimension_boxes.h"
#include "stability/dimension_screen.h"
#include "common/kept_controls.h"
#include "common/numbers.h"


void Form4::takeOverFromGroundShape() {
    const DesignChoices choices = designChoices(program_);
    setTop(0);
    setLeft(0);
    show();
    canvas().clear();

    // What the wall leaves no choice of goes with the choice: the vertical component of the
    // symmetric wall, the front soil of a wall without a toe, the deduction of a computed KA.
    // The vertical component and the deduction come back with the choice that offers them,
    // where nothing was chosen for them meanwhile.
    if (choices.symmetric()) {
        kept::giveUp(program_, kVertical, keptInput(kVertical), [this] {
            opt1.setValue(false);
            opt2.setValue(false);
        });
        program_.surchargeFront = program_.surchargeBack;
    }
    if (choices.oneSided()) {
        kept::takeBack(program_, kShapeKey);
        kept::takeBack(program_, kVertical);
    }
    if (choices.oneSided() && !frontSoilOffered()) frontSoilFrameByText(txt12);
    if (choices.kaMode == KaMode::Computed)
        kept::giveUp(program_, kDeduction, keptInput(kDeduction), [this] { chk1.setValue(0); });
    if (choices.kaMode == KaMode::Typed) kept::takeBack(program_, kDeduction);
    surchargeInertiaFollowsMethod(false);
    layOutForShape();
}

void Form4::surchargeInertiaFollowsMethod(bool dialogPrepared) {
    if (designChoices(program_).withHeights()) {
        kept::takeBack(program_, kInertia);
        return;
    }
    if (!dialogPrepared) return;
    // The seismic case's own: put away with the case while the normal one holds.
    kept::giveUp(
        program_, kInertia, keptInput(kInertia), [this] { program_.form<Form21>().chk1.setValue(0); },
        // The height counts again as the box gives it.
        [this] {
            try {
                program_.form<Form21>().storeHeight();
            } catch (const num::CalcFault&) {
                // A height beyond any number is refused by the stability check, by name.
            }
        },
        std::nullopt, Form3::caseSide(true));
}

void Form4::shearKeyWithdrawn() {
    kept::giveUp(program_, kShapeKey, keptInput(kShapeKey), [this] { opt5.setValue(true); });
}

void Form4::settleOpenedFrontSoil() {
    const DesignChoices choices = designChoices(program_);
    const bool withoutToe = choices.oneSided() && !frontSoilOffered();
    if (!withoutToe && !choices.symmetric()) return;
    Frame2.setVisible(false);
    opt3.setValue(false);
    opt4.setValue(false);
    if (!withoutToe) readBox(dimensionBox(&StabilityValues::surchargeBack), *this, program_);
}

void Form4::layOutForShape() {
    const DesignChoices choices = designChoices(program_);
    if (choices.groundShape != GroundShape::None) {
        const bool oneSided = choices.oneSided();
        // The choices of the vertical component, the front soil and the shear key.
        for (plat::Control* c : std::initializer_list<plat::Control*>{&Frame1, &Label19, &opt1, &opt2})
            c->setEnabled(oneSided);
        Frame2.setVisible(frontSoilOffered());
        Frame3.setVisible(oneSided);
        cmd5.setVisible(oneSided && opt6.value());

        // The figure and the inputs of the front side.
        for (int n = 120; n <= 149; ++n)
            program_.controlByName(kName, "Line" + std::to_string(n)).setVisible(oneSided == (n <= 134));
        for (plat::Control* c : std::initializer_list<plat::Control*>{&txt3, &txt4, &Label3, &Label4, &lbl5, &lbl6,
                                                                      &lbl22, &lbl23, &txt23, &lbl10, &lbl45})
            c->setVisible(oneSided);
        showFrontHeights(oneSided);
        for (plat::Label* l : {&lbl32, &lbl33, &lbl34}) l->setVisible(!oneSided);
    }

    // The surcharge deduction belongs to a typed KA only.
    if (choices.kaMode == KaMode::Typed) chk1.setEnabled(true);
    if (choices.kaMode == KaMode::Computed) chk1.setEnabled(false);
}
