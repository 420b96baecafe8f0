#include "support/crowded_walls.h"

namespace crowded {

namespace {

using fixture::KeyEntry;
using W = fixture::Wall;

// The parts along the base, as typed: toe, front wall, span, rear wall, heel.
screen_input::Texts base(const char* toe, const char* front, const char* span, const char* rear, const char* heel) {
    return {{"txt12", toe}, {"txt13", front}, {"txt14", span}, {"txt15", rear}, {"txt16", heel}};
}

// The changes of `more` after those of `first`.
screen_input::Texts with(screen_input::Texts first, const screen_input::Texts& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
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
          .dimensions = {.changes = with(base("0", "0.3", "0.8", "0.3", "0.2"),
                                         {{"txt18", "0"}, {"txt5", "5"}, {"txt6", "0"}, {"txt7", "0.2"}, {"txt9", "0.2"},
                                          {"txt10", "0"}, {"txt8", "0"}, {"txt21", "50"}}),
                         .deductEffectiveArea = true}}},
        {"rear wall wider at its top than at its foot, slab ends thicker than the slab",
         {.conditions = W::HeelToeKey,
          .dimensions = {.changes = with(base("0.4", "0.45", "1.0", "0.45", "0.4"),
                                         {{"txt9", "0.4"}, {"txt10", "0.1"}, {"txt18", "0.5"}, {"txt19", "0.5"}})}}},
        {"mid-height of the rear wall above the back soil, surcharge inertia",
         {.conditions = W::RoadSeismic,
          .dimensions = {.changes = with(base("0.3", "0.45", "1.0", "0.45", "0.5"), {{"txt5", "1.2"}, {"txt6", "1.5"}})},
          .surchargeInertiaHeight = "1.0"}},
    };
    return all;
}

}  // namespace crowded
