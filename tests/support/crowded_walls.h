// Walls whose report drawings are crowded: inner spans of 0.8 to 1.2 m between walls of
// 0.3 to 0.45 m, toes and heels of 0.3 to 0.5 m, one-sided and two-sided, with and
// without a shear key, under the building and the road standard. Their parts and lengths
// are too small for their numbers and dimension figures at the drawings' scales.
#pragma once
#include <string>
#include <vector>

#include "common/program.h"
#include "support/fixture_walls.h"
#include "support/screen_input.h"

namespace crowded {

struct Wall {
    std::string name;
    // The fixture wall whose design conditions and ground shape it is entered with.
    fixture::Wall conditions;
    // The boxes of the dimension screen typed over the common wall.
    screen_input::Texts dimensions;
    bool key = false;
};

const std::vector<Wall>& walls();

// Conditions, dimensions, the stability check, then the section screen with a bar and a
// spacing for every location and the stress check: a project whose every result is current.
void enterWall(Program& p, const Wall& wall);

}  // namespace crowded
