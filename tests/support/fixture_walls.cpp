#include "support/fixture_walls.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "conditions/conditions_screen.h"
#include "conditions/ground_shape.h"
#include "conditions/seismic_dialog.h"
#include "section/section_screen.h"
#include "stability/check_method_dialogs.h"
#include "stability/dimension_screen.h"
#include "stability/shear_key_dialogs.h"
#include "support/screen_input.h"
#include "support/scripted_services.h"

namespace fixture {

namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

void type(plat::Form& form, const Texts& texts) {
    for (const auto& [name, text] : texts) static_cast<plat::TextBox*>(form.control(name))->setText(text);
}

}  // namespace

std::string name(Wall wall) {
    switch (wall) {
        case Wall::HeelToeKey: return "heel, toe and key";
        case Wall::RoadSeismic: return "road standard, seismic";
        case Wall::TwoSided: return "two-sided";
        case Wall::TwoSidedSeismic: return "two-sided, seismic";
        case Wall::FrontTaller: return "front wall taller";
        case Wall::InclinedRear: return "inclined rear face";
        case Wall::TallFront: return "front wall 4.4 m";
        case Wall::BatteredRear: return "battered rear face, K1";
        case Wall::NarrowParts: return "narrow parts along the base";
        case Wall::NarrowSpan: return "800 mm span with fill and surcharge";
        case Wall::TallThin: return "10 m walls, thin rear wall";
        case Wall::ResultantBehindToe: return "resultant behind the toe end";
    }
    return "?";
}

DesignChoices choices(Wall wall) {
    switch (wall) {
        case Wall::HeelToeKey: return {Standard::Building, LoadCase::Normal, GroundShape::OneSided};
        case Wall::RoadSeismic: return {Standard::Road, LoadCase::Seismic, GroundShape::OneSided, SeismicMethod::K2};
        case Wall::TwoSided: return {Standard::Building, LoadCase::Normal, GroundShape::Symmetric};
        case Wall::TwoSidedSeismic:
            return {Standard::Building, LoadCase::Seismic, GroundShape::Symmetric, SeismicMethod::K1};
        case Wall::FrontTaller: return {Standard::Building, LoadCase::Normal, GroundShape::OneSided};
        case Wall::InclinedRear: return {Standard::Road, LoadCase::Seismic, GroundShape::OneSided, SeismicMethod::D1};
        case Wall::TallFront: return {Standard::Building, LoadCase::Normal, GroundShape::OneSided};
        case Wall::BatteredRear:
            return {Standard::Building, LoadCase::Seismic, GroundShape::OneSided, SeismicMethod::K1};
        case Wall::NarrowParts:
        case Wall::NarrowSpan:
        case Wall::TallThin:
        case Wall::ResultantBehindToe: return {Standard::Building, LoadCase::Normal, GroundShape::OneSided};
    }
    return {};
}

void newProject(Program& p) {
    // The program asks while a project, with its design conditions, is open.
    if (p.find(Form3::kName))
        if (auto* scripted = dynamic_cast<ScriptedServices*>(&p.services()))
            scripted->answers.push_front(plat::MsgResult::OK);
    p.form<MDIForm1>().FileNew();
}

void enterConditions(Program& p, Wall wall, const char* cohesion) {
    newProject(p);
    const DesignChoices w = choices(wall);
    Form3& c = p.form<Form3>();
    (w.road() ? c.opt_D : c.opt_T).userClick();
    if (w.seismic()) {
        c.cmd2.press();
        // The seismic dialog: the wall's method, Kho 0.2 in region A, Kv 0.
        Form25& d = p.form<Form25>();
        switch (w.seismicMethod) {
            case SeismicMethod::K1: d.opt_K1.userClick(); break;
            case SeismicMethod::D1: d.opt_D1.userClick(); break;
            default: d.opt_K2.userClick(); break;
        }
        d.Text1.setText("0.2");
        d.Text2.setText("0");
        d.opt_A.userClick();
        d.cmd1.press();
    }
    type(c, {{"txt1", "東京都江東区"}, {"txt2", w.road() ? "24" : "21"}, {"txt3", w.road() ? "180" : "195"},
             {"txt4", "200"}, {"txt5", "18"}, {"txt6", "24.5"}, {"txt8", "30"}, {"txt10", "20"}, {"txt12", "15"},
             {"txt11", "30"}, {"txt9", "0.5"}});
    if (w.seismic()) type(c, {{"txt13", "300"}});
    c.cbo1.setListIndex(2);
    c.cbo2.setListIndex(2);
    if (cohesion) {
        c.opt7.userClick();
        type(c, {{"txt14", cohesion}});
    } else {
        c.opt8.userClick();
    }
    c.opt5.userClick();
    type(c, {{"txt9", "0.5"}});
    if (wall == Wall::TwoSidedSeismic || wall == Wall::InclinedRear) c.cmd7.press();  // δ computed
    c.cmd6.press();  // KA computed
    c.cmd3.press();
    Form23& shape = p.form<Form23>();
    (w.symmetric() ? shape.opt2 : shape.opt1).userClick();
    shape.cmd1.press();
}

WallEntry entryOf(Wall wall) {
    // The common wall; the symmetric one has no toe and no heel (nor their end thicknesses).
    DimensionEntry d;
    if (wall == Wall::TwoSided || wall == Wall::TwoSidedSeismic)
        d.changes = {{"txt12", "0"}, {"txt16", "0"}, {"txt18", "0"}, {"txt19", "0"}};
    // Front soil 2.5 m with 1.5 m of wall above it, against 2.8 m at the rear; the soil is
    // left out of the calculation.
    if (wall == Wall::FrontTaller) {
        d.changes = {{"txt4", "2.5"}, {"txt3", "1.5"}};
        d.frontSoilLeftOut = true;
    }
    // No heel; the rear wall 0.8 m wide at the slab, 0.4 m of it its outer batter.
    if (wall == Wall::InclinedRear) d.changes = {{"txt16", "0"}, {"txt19", "0"}, {"txt15", "0.8"}};
    if (wall == Wall::TallFront) d.changes = {{"txt3", "1.2"}, {"txt4", "3.2"}};  // H3, H4
    // A rear wall 0.85 m wide at its foot: 0.45 m of outer batter over 2.4 m, atan 0.1875.
    if (wall == Wall::BatteredRear) d.changes = {{"txt15", "0.85"}};
    // Toe 0.3, walls 0.4 and 0.45 at the slab, span 1.1, heel 0.4: B 2.65 m.
    if (wall == Wall::NarrowParts)
        d.changes = {{"txt12", "0.3"}, {"txt13", "0.4"}, {"txt14", "1.1"}, {"txt15", "0.45"}, {"txt16", "0.4"},
                     {"txt7", "0.25"}, {"txt9", "0.25"}};
    if (wall == Wall::NarrowSpan) d.changes = {{"txt14", "0.8"}, {"txt20", "0.2"}, {"txt22", "20"}};
    // H1 9 and H2 1 at the rear, H4 8 and H3 2 at the front; the rear wall 0.2 at its top
    // with 0.05 of inner batter and 0.05 outside.
    if (wall == Wall::TallThin)
        d.changes = {{"txt5", "9"}, {"txt6", "1"}, {"txt4", "8"}, {"txt3", "2"}, {"txt9", "0.2"}, {"txt15", "0.3"},
                     {"txt10", "0.05"}};
    // No toe and no heel, walls 0.3 at the slab, span 0.5; H1 4, H4 0.5; q1 50.
    if (wall == Wall::ResultantBehindToe)
        d.changes = {{"txt14", "0.5"}, {"txt12", "0"}, {"txt18", "0"}, {"txt16", "0"}, {"txt19", "0"},
                     {"txt13", "0.3"}, {"txt15", "0.3"}, {"txt7", "0.2"}, {"txt9", "0.2"}, {"txt5", "4"},
                     {"txt4", "0.5"}, {"txt21", "50"}};
    if (wall == Wall::HeelToeKey) d.key = KeyEntry{"0.3", "1.5", "0.3"};
    return {.conditions = wall, .dimensions = d};
}

void enterDimensions(Program& p, Wall wall) { enterDimensions(p, entryOf(wall).dimensions); }

void enterDimensions(Program& p, const DimensionEntry& entry) {
    Form4& d = p.form<Form4>();
    screen_input::typeWall(d, entry.changes);
    // Leaving the toe box offers the front-soil choice of a wall with a toe, as on screen.
    d.txt12.setFocus();
    d.txt13.setFocus();
    // The vertical component is asked of the one-sided wall only; the other's frame is greyed.
    if (d.Frame1.enabled()) d.opt1.userClick();
    if (d.Frame2.visible()) (entry.frontSoilLeftOut ? d.opt4 : d.opt3).userClick();
    if (entry.key) {
        d.opt6.userClick();
        ShearKeyDialog& key = designChoices(p).road() ? static_cast<ShearKeyDialog&>(p.form<Form26>())
                                                       : static_cast<ShearKeyDialog&>(p.form<Form19>());
        key.txt1.setText(entry.key->height);
        key.txt2.setText(entry.key->position);
        key.txt3.setText(entry.key->width);
        key.hide();
    } else {
        d.opt5.userClick();
    }
    const bool cohesionConsidered = p.form<Form3>().opt7.value();
    if (designChoices(p).seismic()) {
        Form21& m = p.form<Form21>();
        m.opt2.setValue(true);
        m.opt5.setValue(true);
        // The area the cohesion acts on is asked only where the cohesion counts.
        if (cohesionConsidered) (entry.deductEffectiveArea ? m.opt7 : m.opt8).setValue(true);
        m.hide();
    } else {
        Form14& m = p.form<Form14>();
        m.opt1.setValue(true);
        if (cohesionConsidered) (entry.deductEffectiveArea ? m.opt4 : m.opt5).setValue(true);
        m.hide();
    }
}

void checkStability(Program& p) { p.form<Form4>().cmd3.press(); }

void placeStability(Program& p, Wall wall) {
    enterConditions(p, wall);
    enterDimensions(p, wall);
    checkStability(p);
}

void openSections(Program& p, const char* surchargeInertiaHeight) {
    p.form<Form4>().cmd1.press();
    Form7& s = p.form<Form7>();
    s.opt2.userClick();
    if (surchargeInertiaHeight) {
        s.chk_1.setValue(1);
        s.txt_1.setText(surchargeInertiaHeight);
    }
}

void chooseBars(Program& p) {
    Form7& s = p.form<Form7>();
    for (const Form7::Row& row : s.rows())
        if (row.bars.visible()) row.bars.userPick(5);
    for (const Form7::Row& row : s.rows()) {
        if (!row.design.visible()) continue;
        // 200 mm, or the next 10 mm below the computed spacing.
        const double computed = p.computedSpacing[row.loc];
        const double spacing = std::min(200.0, std::floor(computed / 10) * 10);
        row.design.setText(std::to_string(static_cast<int>(spacing)));
    }
}

void checkSections(Program& p) { p.form<Form7>().cmd1.press(); }

void enterWall(Program& p, Wall wall) { enterWall(p, entryOf(wall)); }

void enterWall(Program& p, const WallEntry& entry) {
    enterConditions(p, entry.conditions, entry.cohesion);
    enterDimensions(p, entry.dimensions);
    checkStability(p);
    openSections(p, entry.surchargeInertiaHeight);
    chooseBars(p);
    checkSections(p);
}

void checkAgain(Program& p) {
    p.form<Form3>().cmd3.press();
    p.form<Form23>().cmd1.press();
    checkStability(p);
    openSections(p);
    chooseBars(p);
    checkSections(p);
}

void backToConditions(Program& p) {
    p.form<Form7>().cmd3.press();   // "< 寸法の変更"
    p.form<Form4>().cmd2.press();   // "< 地盤の形状"
    p.form<Form23>().cmd2.press();  // "< 設計条件"
}

void typeKaOnTheConditions(Program& p, const char* ka) {
    backToConditions(p);
    Form3& c = p.form<Form3>();
    c.cmd5.press();
    screen_input::typeOver(c.txt15, ka);
}

void onToTheSections(Program& p) {
    p.form<Form3>().cmd3.press();   // "地盤の形状 >"
    p.form<Form23>().cmd1.press();  // "寸法の入力 >"
    p.form<Form4>().cmd3.press();   // "安定性の検討"
    p.form<Form4>().cmd1.press();   // "断面計算 >"
}

}  // namespace fixture
