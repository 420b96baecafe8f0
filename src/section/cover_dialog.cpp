#include "section/cover_dialog.h"
#include "common/colours.h"
#include "common/messages.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/entry_bounds.h"
#include "common/numbers.h"
#include "section/check_locations.h"
#include "section/section_refusal.h"
#include "section/section_screen.h"

namespace {

void placeCaption(plat::Label& label, int left, int top, int width, const std::string& text) {
    label.place(left, top, width, 255);
    label.setCaption(text);
}

// A cover as the section screen shows it: the shortest decimal text ("60", "42.5").
std::string coverText(float value) { return num::shortForm(value); }

// A member row: caption, box and unit; it is offered only while its member exists.
void offerRow(plat::Label& name, plat::TextBox& box, plat::Label& unit, bool present) {
    box.setVisible(present);
    unit.setVisible(present);
    name.setEnabled(present);
}
}  // namespace

Form22::Form22(Program& program) : plat::Form(program, kName, plat::FormKind::Dialog), program_(program) {
    layout();
    cmd1.Click = [this] { cmd1_Click(); };
    cmd2.Click = [this] { cmd2_Click(); };
    // The boxes only select, so that a cover typed replaces the one shown. Enter passes
    // over the rows of absent members, which are hidden.
    fields_.add(txt1, {.next = txt3, .dblClickFrom = 30});
    fields_.add(txt3, {.next = txt4});
    fields_.add(txt4, {.next = txt5});
    fields_.add(txt5, {.next = txt6});
    fields_.add(txt6, {.next = cmd1});
}

void Form22::layout() {
    setCaption("ミラノス");
    setSize(6000, 3660);
    setFont("ＭＳ ゴシック", 9);
    for (plat::Control* c : controls()) c->setFont("ＭＳ ゴシック", 9);

    placeCaption(lbl1, 240, 180, 5520, "鉄筋のかぶり厚さ");
    lbl1.setFont("ＭＳ ゴシック", 11.25, true);
    lbl1.setForeColor(kGreen);
    placeCaption(lbl2, 240, 570, 5520, "コンクリート表面から鉄筋表面までの最小間隔");
    placeCaption(lbl3, 480, 900, 5280, "土に接する部分：60mm以上");
    placeCaption(lbl4, 480, 1170, 5280, "その他の部分　：40mm以上");

    // Wall, heel and key on the left; slab and toe on the right.
    struct Row {
        plat::Label& name;
        const char* text;
        plat::TextBox& box;
        plat::Label& unit;
        int left, top;
    };
    const Row rows[] = {
        {lbl5, "たて壁", txt1, lbl6, 360, 1620},    {lbl9, "底　版", txt3, lbl10, 3120, 1620},
        {lbl11, "かかと版", txt4, lbl12, 360, 2040}, {lbl13, "つま先版", txt5, lbl14, 3120, 2040},
        {lbl15, "突　起", txt6, lbl16, 360, 2460},
    };
    for (const Row& row : rows) {
        placeCaption(row.name, row.left, row.top + 30, 960, row.text);
        row.box.place(row.left + 1020, row.top, 735, 300);
        row.box.setAlignment(plat::Align::Right);
        placeCaption(row.unit, row.left + 1815, row.top + 30, 360, "mm");
    }

    cmd1.place(1560, 3000, 1200, 420);
    cmd1.setCaption("ＯＫ");
    cmd2.place(3240, 3000, 1200, 420);
    cmd2.setCaption("キャンセル");

    plat::setTabOrder({&txt1, &txt3, &txt4, &cmd1, &cmd2, &txt5, &txt6});
}

std::array<Form22::MemberRow, 5> Form22::memberRows() {
    return {{
        {SectionMember::Wall, lbl5, txt1, lbl6},
        {SectionMember::Slab, lbl9, txt3, lbl10},
        {SectionMember::Heel, lbl11, txt4, lbl12},
        {SectionMember::Toe, lbl13, txt5, lbl14},
        {SectionMember::Key, lbl15, txt6, lbl16},
    }};
}

plat::TextBox& Form22::coverBox(SectionMember member) {
    for (const MemberRow& m : memberRows())
        if (m.member == member) return m.box;
    throw std::out_of_range("no cover box for the member");
}

void Form22::matchRowsToMembers() {
    // A member added since an earlier opening gets its row back.
    for (const MemberRow& m : memberRows()) offerRow(m.name, m.box, m.unit, memberPresent(program_, m.member));
}

namespace {

// Each member's cover as its box is judged and named.
struct CoverBox {
    SectionMember member;
    plat::TextBox Form22::*box;
    const char* name;
    const char* missing;
};
const CoverBox kCoverBoxes[] = {
    {SectionMember::Wall, &Form22::txt1, "たて壁のかぶり厚さ", "たて壁のかぶり厚さを入力してください。"},
    {SectionMember::Slab, &Form22::txt3, "底版のかぶり厚さ", "底版のかぶり厚さを入力してください。"},
    {SectionMember::Heel, &Form22::txt4, "かかと版のかぶり厚さ", "かかと版のかぶり厚さを入力してください。"},
    {SectionMember::Toe, &Form22::txt5, "つま先版のかぶり厚さ", "つま先版のかぶり厚さを入力してください。"},
    {SectionMember::Key, &Form22::txt6, "突起のかぶり厚さ", "突起のかぶり厚さを入力してください。"},
};

// A cover is a real thickness of concrete: none, or one beyond any member, is a slip.
BoundedBox coverRule(const CoverBox& cover, plat::TextBox* box, bool applies) {
    return {box, cover.name, bounds::kCover, applies, cover.missing};
}

}  // namespace

// The wall and slab rows are always there; the others only with their members.
std::vector<BoundedBox> Form22::boundedBoxes() {
    std::vector<BoundedBox> rules;
    for (const CoverBox& cover : kCoverBoxes)
        rules.push_back(coverRule(cover, &(this->*cover.box), memberPresent(program_, cover.member)));
    return rules;
}

std::vector<BoundedBox> rowCoverRules(Program& program, const std::vector<int>& locs) {
    auto* found = static_cast<Form7*>(program.find(Form7::kName));
    if (!found) return {};
    Form7& sections = *found;
    std::vector<BoundedBox> rules;
    for (int loc : locs) {
        const SectionMember member = checkLocationOf(loc).member;
        if (!memberPresent(program, member)) continue;
        const CoverBox& cover = *std::find_if(std::begin(kCoverBoxes), std::end(kCoverBoxes),
                                              [member](const CoverBox& c) { return c.member == member; });
        const plat::Label& caption = sections.row(loc).cover;
        if (ownRefusal(coverRule(cover, nullptr, true), caption.caption()).empty()) continue;
        // Named as the member's box, which the dialog opens on with the row's text in it.
        Form22& dialog = program.form<Form22>();
        plat::TextBox& box = dialog.*cover.box;
        const BoundedBox own = coverRule(cover, &box, true);
        rules.push_back({.box = &box,
                         .name = cover.name,
                         .bounds = {},
                         .applies = true,
                         .missing = nullptr,
                         .between = [own, &caption] { return ownRefusal(own, caption.caption()); },
                         .bringUp =
                             [&program, &sections, &dialog, &box, &caption] {
                                 showScreenAlone(program, sections, [&sections] { sections.layOutForWall(); });
                                 dialog.matchRowsToMembers();
                                 dialog.showCoversInUse();
                                 box.setText(caption.caption());
                                 box.selectAll();
                                 dialog.showModal();
                             },
                         .anyText = true});
    }
    return rules;
}

void Form22::showCoversInUse() {
    Form7& sections = program_.form<Form7>();
    // A member's box shows the cover of its first row.
    for (const MemberRow& m : memberRows()) {
        for (const Form7::Row& r : sections.rows()) {
            if (r.member != m.member) continue;
            m.box.setText(r.cover.caption());
            break;
        }
    }
}

std::vector<Form22::Member> Form22::members() {
    std::vector<Member> out;
    for (const MemberRow& m : memberRows()) {
        if (!memberPresent(program_, m.member)) continue;
        out.push_back({m.box, {}});
        for (const CheckLocation& at : kCheckLocations)
            if (at.member == m.member) out.back().locs.push_back(at.loc);
    }
    return out;
}

// A cover must leave its member some depth beside the bar chosen for each of its rows:
// the first that does not is refused, with the focus in its box, before anything changes.
bool Form22::refuseTooThick(Form7& sections, const std::vector<Member>& covers) {
    for (const Member& m : covers) {
        for (int loc : m.locs) {
            if (sections.coverFits(loc, m.cover)) continue;
            program_.msgBox(SectionRefusal(loc, SectionRefusal::Reason::TooThin).what(), plat::msg::kOk,
                            kErrorTitle);
            moveTo(m.box);
            return true;
        }
    }
    return false;
}

void Form22::cmd1_Click() {
    if (refuseFirstBroken(program_, boundedBoxes())) return;

    // The covers of the members the wall has are read and checked before any is stored, so
    // that a refused cover leaves every location as it was. The others are not the wall's:
    // whatever their boxes hold is neither read nor stored.
    std::vector<Member> covers = members();
    for (Member& m : covers) m.cover = num::readSingle(m.box.text());
    Form7& sections = program_.form<Form7>();
    if (refuseTooThick(sections, covers)) return;

    // The spacing calculations take their cover from the section screen's captions.
    const auto keeps = [&](const Member& m) {
        for (int loc : m.locs)
            if (sections.row(loc).cover.caption() != coverText(m.cover)) return false;
        return true;
    };
    // Covers confirmed as they were change nothing: the rows and the check stand.
    if (std::all_of(covers.begin(), covers.end(), keeps)) {
        hide();
        return;
    }
    for (const Member& m : covers) {
        for (int loc : m.locs) {
            program_.rebarCover[loc] = m.cover;
            sections.row(loc).cover.setCaption(coverText(m.cover));
        }
    }

    hide();
    sections.coversChanged();
}

void Form22::cmd2_Click() { unload(); }
