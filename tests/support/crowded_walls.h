// Walls whose report is crowded: spans between the walls of 0.8 to 1.2 m, heels and toes
// of 0.3 to 0.5 m, one-sided and two-sided, with and without a shear key, under the
// building and the road standard, whose parts and lengths are too small for their numbers
// and dimension figures at the drawings' scales; and walls whose formulas take negative
// numbers (a resultant outside a narrow base with cohesion over the effective area, with
// and without a key, a mid-height section above the back soil's surface); and walls whose
// drawing has a part too thin for any number in it (a sliver of back soil beside a rear
// wall leaning outwards) or a central surcharge caption wider than the span far under the
// lower wall's top; and walls whose slab or fill between the walls holds its number only
// beside its thickness figure, or not at all under a central load. Each is entered through
// the screens, as the fixture walls are.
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

// Conditions, dimensions, the stability check, then the section screen with a bar and a
// spacing for every location and the stress check: a project whose every result is current.
void enterWall(Program& p, const Wall& wall);

}  // namespace crowded
