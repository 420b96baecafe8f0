#include "support/crowded_walls.h"

#include <optional>
#include <utility>

namespace crowded {

namespace {

using fixture::KeyEntry;
using W = fixture::Wall;

// Box by box: txt3 H3, txt4 H4, txt5 H1, txt6 H2, txt7 b1t, txt8 i1, txt9 b2t, txt10 i2,
// txt12 toe, txt13 b1b, txt14 span, txt15 b2b, txt16 heel, txt17 t, txt18 toe end, txt19
// heel end, txt20 central fill, txt21 to txt23 the surcharges.
fixture::WallEntry typed(W conditions, screen_input::Texts changes, std::optional<KeyEntry> key = std::nullopt) {
    return {.conditions = conditions, .dimensions = {.changes = std::move(changes), .key = key}};
}

const KeyEntry kKey{"0.3", "1.2", "0.3"};

// The parts along the base, as typed: toe, front wall, span, rear wall, heel.
screen_input::Texts base(const char* toe, const char* front, const char* span, const char* rear, const char* heel) {
    return {{"txt12", toe}, {"txt13", front}, {"txt14", span}, {"txt15", rear}, {"txt16", heel}};
}

// The changes of `more` after those of `first`.
screen_input::Texts with(screen_input::Texts first, const screen_input::Texts& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// A base of 1.6 m without a toe, H1 5 m and a back surcharge of 50 kN/m2: in the seismic
// case the resultant lies outside the base.
screen_input::Texts narrowBaseUnderSurcharge() {
    return with(base("0", "0.3", "0.8", "0.3", "0.2"), {{"txt18", "0"}, {"txt5", "5"}, {"txt6", "0"}, {"txt7", "0.2"},
                                                        {"txt9", "0.2"}, {"txt10", "0"}, {"txt8", "0"}, {"txt21", "50"}});
}

}  // namespace

const std::vector<Wall>& walls() {
    static const std::vector<Wall> all = {
        {"span 0.8 m between toe 0.3 m and heel 0.5 m",
         {.conditions = W::HeelToeKey, .dimensions = {.changes = base("0.3", "0.45", "0.8", "0.45", "0.5")}}},
        {"span 1.2 m, toe and heel 0.4 m, road standard with a key",
         {.conditions = W::RoadSeismic,
          .dimensions = {.changes = base("0.4", "0.45", "1.2", "0.45", "0.4"), .key = KeyEntry{"0.3", "1.0", "0.3"}}}},
        {"span 1.0 m, toe 0.5 m, heel 0.3 m, key and effective area under cohesion",
         {.conditions = W::HeelToeKey,
          .cohesion = "10",
          .dimensions = {.changes = base("0.5", "0.45", "1.0", "0.45", "0.3"),
                         .key = KeyEntry{"0.3", "1.2", "0.3"},
                         .deductEffectiveArea = true}}},
        {"seismic, cohesion 3.0, resultant outside a base of 1.6 m",
         {.conditions = W::BatteredRear,
          .cohesion = "3.0",
          .dimensions = {.changes = narrowBaseUnderSurcharge(), .deductEffectiveArea = true}}},
        // The same wall with a key: its passive pressure has no contact pressure to come
        // from, and its section is refused.
        {"seismic, cohesion 3.0, resultant outside a base of 1.6 m, with a key",
         {.conditions = W::BatteredRear,
          .cohesion = "3.0",
          .dimensions = {.changes = narrowBaseUnderSurcharge(),
                         .key = KeyEntry{"0.2", "0.6", "0.2"},
                         .deductEffectiveArea = true}}},
        {"rear wall wider at its top than at its foot, slab ends thicker than the slab",
         {.conditions = W::HeelToeKey,
          .dimensions = {.changes = with(base("0.4", "0.45", "1.0", "0.45", "0.4"),
                                         {{"txt9", "0.4"}, {"txt10", "0.1"}, {"txt18", "0.5"}, {"txt19", "0.5"}})}}},
        {"mid-height of the rear wall above the back soil, surcharge inertia",
         {.conditions = W::RoadSeismic,
          .dimensions = {.changes = with(base("0.3", "0.45", "1.0", "0.45", "0.5"), {{"txt5", "1.2"}, {"txt6", "1.5"}})},
          .surchargeInertiaHeight = "1.0"}},
        {"span 0.8, heel 0.5", typed(W::HeelToeKey, {{"txt14", "0.8"}, {"txt16", "0.5"}})},
        {"span 0.8 under a thin fill and a central load",
         typed(W::HeelToeKey, {{"txt14", "0.8"}, {"txt20", "0.2"}, {"txt22", "20"}, {"txt17", "0.3"}, {"txt12", "0.3"},
                               {"txt16", "0.3"}, {"txt18", "0.25"}, {"txt19", "0.25"}})},
        {"road, key, span 1.2", typed(W::RoadSeismic, {{"txt14", "1.2"}, {"txt12", "0.4"}, {"txt16", "0.4"}}, kKey)},
        {"parts 0.3 to 0.35 at 4 m",
         typed(W::HeelToeKey, {{"txt5", "4"}, {"txt4", "1.5"}, {"txt12", "0.3"}, {"txt16", "0.3"}, {"txt14", "1.0"},
                               {"txt7", "0.2"}, {"txt8", "0.05"}, {"txt13", "0.3"}, {"txt9", "0.25"}, {"txt10", "0.05"},
                               {"txt15", "0.35"}})},
        {"two-sided, span 1.0, toe and heel 0.4", typed(W::TwoSided, {{"txt14", "1.0"}, {"txt12", "0.4"}, {"txt16", "0.4"}})},
        {"two-sided, span 0.8, no toe or heel",
         typed(W::TwoSided, {{"txt14", "0.8"}, {"txt12", "0"}, {"txt16", "0"}, {"txt18", "0"}, {"txt19", "0"}})},
        {"key, toe 0.5, heel 0.3, span 1.2, 6 m",
         typed(W::HeelToeKey, {{"txt5", "6"}, {"txt4", "2"}, {"txt12", "0.5"}, {"txt16", "0.3"}, {"txt14", "1.2"}}, kKey)},
        {"road, span 1.0, heel 0.5, no toe",
         typed(W::RoadSeismic, {{"txt14", "1.0"}, {"txt12", "0"}, {"txt18", "0"}, {"txt16", "0.5"}})},
        {"two-sided seismic, span 1.2, toe and heel 0.3",
         typed(W::TwoSidedSeismic, {{"txt14", "1.2"}, {"txt12", "0.3"}, {"txt16", "0.3"}})},
        // No heel under a rear wall leaning 30 mm outwards: the back soil is a sliver
        // beside it, its number beside that with a leader out of it.
        {"no heel, a sliver of back soil",
         typed(W::RoadSeismic, {{"txt5", "5.2"}, {"txt6", "0.2"}, {"txt9", "0.23"}, {"txt10", "0.02"}, {"txt15", "0.28"},
                                {"txt16", "0"}, {"txt19", "0"}, {"txt20", "3.4"}, {"txt22", "12"}})},
        // A central surcharge caption wider than the span of 2 m at the scale of a wall of
        // 8 m, over a fill far under the lower front wall's top.
        {"caption wider than the span, far under the front wall's top",
         typed(W::RoadSeismic, {{"txt5", "6.9"}, {"txt6", "1.1"}, {"txt3", "0.5"}, {"txt4", "4.9"}, {"txt7", "0.23"},
                                {"txt8", "0.02"}, {"txt13", "0.28"}, {"txt14", "2.0"}, {"txt17", "0.32"},
                                {"txt20", "0.8"}, {"txt22", "9.69"}})},
        {"low wall, span 0.8, toe and heel 0.3",
         typed(W::HeelToeKey, {{"txt5", "1.5"}, {"txt4", "0.8"}, {"txt3", "0.3"}, {"txt14", "0.8"}, {"txt12", "0.3"},
                               {"txt16", "0.3"}, {"txt7", "0.25"}, {"txt13", "0.35"}, {"txt9", "0.25"}, {"txt15", "0.35"},
                               {"txt17", "0.3"}, {"txt18", "0.2"}, {"txt19", "0.2"}, {"txt20", "0.6"}})},
        // A tall wall on a narrow base drawn small: toe, walls, span and heel all too short
        // for their figures, which take a third step under the base.
        {"two-sided 6.2 m, span 0.8, every part under the base narrower than its figure",
         typed(W::TwoSided, {{"txt3", "0.2"}, {"txt4", "3.325"}, {"txt5", "6.2"}, {"txt6", "0.6"}, {"txt7", "0.3"},
                             {"txt8", "0.1"}, {"txt9", "0.3"}, {"txt10", "0.1"}, {"txt12", "0.3"}, {"txt13", "0.4"},
                             {"txt14", "0.8"}, {"txt15", "0.45"}, {"txt16", "0.35"}, {"txt17", "0.35"},
                             {"txt18", "0.245"}, {"txt19", "0.245"}, {"txt20", "0"}, {"txt21", "0"},
                             {"txt22", "10"}, {"txt23", "15"}})},
        // A slab of 0.5 m whose thickness figure leaves no room beside it for ③ in a span
        // of 1.5 m at the scale of a wall of 6.1 m, under a fill of 0.9 m and a central load:
        // the number stands in the slab and the figure under the base.
        {"slab 0.5 m, span 1.5 m, fill 0.9 m under a central load",
         typed(W::HeelToeKey, {{"txt3", "0"}, {"txt4", "3.05"}, {"txt5", "5.5"}, {"txt6", "0.6"}, {"txt7", "0.35"},
                               {"txt8", "0"}, {"txt9", "0.4"}, {"txt10", "0"}, {"txt12", "0.35"}, {"txt13", "0.4"},
                               {"txt14", "1.5"}, {"txt15", "0.4"}, {"txt16", "0.8"}, {"txt17", "0.5"},
                               {"txt18", "0.2"}, {"txt19", "0.35"}, {"txt20", "0.9"}, {"txt21", "30"},
                               {"txt22", "15"}, {"txt23", "5"}})},
        // Room for ③ and ⑥ beside the thickness figures of the span only a few twips wider
        // than they are.
        {"span 0.9 m, slab 0.4 m and fill 0.3 m beside their figures",
         typed(W::HeelToeKey, {{"txt3", "1.2"}, {"txt4", "2.21"}, {"txt5", "2.4"}, {"txt6", "0"}, {"txt7", "0.35"},
                               {"txt8", "0.1"}, {"txt9", "0.2"}, {"txt10", "0.1"}, {"txt12", "0.3"}, {"txt13", "0.5"},
                               {"txt14", "0.9"}, {"txt15", "0.3"}, {"txt16", "0.4"}, {"txt17", "0.4"},
                               {"txt18", "0.28"}, {"txt19", "0.28"}, {"txt20", "0.302"}, {"txt21", "10"},
                               {"txt22", "15"}, {"txt23", "0"}})},
        // A fill of 0.12 m between the walls under a central load: closed in by the walls,
        // the slab and the hatching, ⑥ stands under the base with a leader up through the
        // slab.
        {"two-sided, a fill of 0.12 m under a central load",
         typed(W::TwoSided, {{"txt5", "4"}, {"txt6", "0.4"}, {"txt7", "0.4"}, {"txt8", "0"}, {"txt9", "0.35"},
                             {"txt10", "0"}, {"txt12", "0.35"}, {"txt13", "0.5"}, {"txt14", "1.1"}, {"txt15", "0.35"},
                             {"txt16", "0.6"}, {"txt17", "0.4"}, {"txt18", "0.2"}, {"txt19", "0.2"}, {"txt20", "0.12"},
                             {"txt21", "15"}, {"txt22", "20"}, {"txt23", "30"}})},
    };
    return all;
}

void enterWall(Program& p, const Wall& wall) { fixture::enterWall(p, wall.entry); }

}  // namespace crowded
