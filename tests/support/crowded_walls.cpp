#include "support/crowded_walls.h"

#include "stability/dimension_screen.h"

namespace crowded {

const std::vector<Wall>& walls() {
    using fixture::Wall::HeelToeKey, fixture::Wall::RoadSeismic, fixture::Wall::TwoSided,
        fixture::Wall::TwoSidedSeismic;
    // Box by box: txt3 H3, txt4 H4, txt5 H1, txt6 H2, txt7 b1t, txt8 i1, txt9 b2t,
    // txt10 i2, txt12 toe, txt13 b1b, txt14 span, txt15 b2b, txt16 heel, txt17 t,
    // txt18 toe end, txt19 heel end, txt20 central fill, txt21 to txt23 the surcharges.
    static const std::vector<Wall> table = {
        {"span 0.8, heel 0.5", HeelToeKey, {{"txt14", "0.8"}, {"txt16", "0.5"}}},
        {"span 0.8 under a thin fill and a central load",
         HeelToeKey,
         {{"txt14", "0.8"}, {"txt20", "0.2"}, {"txt22", "20"}, {"txt17", "0.3"}, {"txt12", "0.3"}, {"txt16", "0.3"},
          {"txt18", "0.25"}, {"txt19", "0.25"}}},
        {"road, key, span 1.2",
         RoadSeismic,
         {{"txt14", "1.2"}, {"txt12", "0.4"}, {"txt16", "0.4"}},
         true},
        {"parts 0.3 to 0.35 at 4 m",
         HeelToeKey,
         {{"txt5", "4"}, {"txt4", "1.5"}, {"txt12", "0.3"}, {"txt16", "0.3"}, {"txt14", "1.0"}, {"txt7", "0.2"},
          {"txt8", "0.05"}, {"txt13", "0.3"}, {"txt9", "0.25"}, {"txt10", "0.05"}, {"txt15", "0.35"}}},
        {"two-sided, span 1.0, toe and heel 0.4",
         TwoSided,
         {{"txt14", "1.0"}, {"txt12", "0.4"}, {"txt16", "0.4"}}},
        {"two-sided, span 0.8, no toe or heel",
         TwoSided,
         {{"txt14", "0.8"}, {"txt12", "0"}, {"txt16", "0"}, {"txt18", "0"}, {"txt19", "0"}}},
        {"key, toe 0.5, heel 0.3, span 1.2, 6 m",
         HeelToeKey,
         {{"txt5", "6"}, {"txt4", "2"}, {"txt12", "0.5"}, {"txt16", "0.3"}, {"txt14", "1.2"}},
         true},
        {"road, span 1.0, heel 0.5, no toe",
         RoadSeismic,
         {{"txt14", "1.0"}, {"txt12", "0"}, {"txt18", "0"}, {"txt16", "0.5"}}},
        {"two-sided seismic, span 1.2, toe and heel 0.3",
         TwoSidedSeismic,
         {{"txt14", "1.2"}, {"txt12", "0.3"}, {"txt16", "0.3"}}},
        {"low wall, span 0.8, toe and heel 0.3",
         HeelToeKey,
         {{"txt5", "1.5"}, {"txt4", "0.8"}, {"txt3", "0.3"}, {"txt14", "0.8"}, {"txt12", "0.3"}, {"txt16", "0.3"},
          {"txt7", "0.25"}, {"txt13", "0.35"}, {"txt9", "0.25"}, {"txt15", "0.35"}, {"txt17", "0.3"},
          {"txt18", "0.2"}, {"txt19", "0.2"}, {"txt20", "0.6"}}},
    };
    return table;
}

void enterWall(Program& p, const Wall& wall) {
    fixture::enterConditions(p, wall.conditions);
    screen_input::typeWall(p.form<Form4>(), wall.dimensions);
    const fixture::KeyEntry key{"0.3", "1.2", "0.3"};
    fixture::chooseDimensionOptions(p, wall.conditions, wall.key ? &key : nullptr);
    fixture::checkStability(p);
    fixture::openSections(p);
    fixture::chooseBars(p);
    fixture::checkSections(p);
}

}  // namespace crowded
