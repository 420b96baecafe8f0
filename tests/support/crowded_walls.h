// Walls whose report is crowded: spans between the walls of 0.8 to 1.2 m, heels and toes
// of 0.3 to 0.5 m, shear keys, and walls whose formulas take negative numbers (a resultant
// outside a narrow base with cohesion over the effective area, a mid-height section above
// the back soil's surface). Each is entered through the screens, as the fixture walls are.
#pragma once
#include <vector>

#include "support/fixture_walls.h"

namespace crowded {

struct Wall {
    const char* name;
    fixture::WallEntry entry;
};

// Every crowded wall.
const std::vector<Wall>& walls();

}  // namespace crowded
