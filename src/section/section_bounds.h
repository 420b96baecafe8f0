// The section screen's boxes that enter the calculation: the upright wall's KA, the
// height of the surcharge inertia and the design spacings. "応力度計算" asks them.
#pragma once
#include <vector>

#include "common/entry_bounds.h"

class Form7;
class Program;

// The KA and inertia-height boxes while they count.
std::vector<BoundedBox> sectionBoundedBoxes(Form7& screen);
// The design spacing of every row, in the order of the rows, each named with its location:
// a row that takes one asks for it.
std::vector<BoundedBox> designSpacingBoxes(Form7& screen);
// What the required spacings of the locations read, each box once, in the order the user
// meets them: the stability inputs that hold a text (the result every location is designed
// from), the covers of their members that the cover dialog holds (it opens on a refused
// one) and, with the upright wall among them, the section screen's KA and inertia height.
// A bar pick judges its own location's, a command that computes several rows theirs.
std::vector<BoundedBox> spacingRules(Program& program, const std::vector<int>& locs);
// What "応力度計算" reads before the rows' spacings: what every location the wall has reads.
std::vector<BoundedBox> sectionInputRules(Program& program);
// What "応力度計算" and the pages read: those, then the design spacings.
std::vector<BoundedBox> sectionRules(Program& program);
// Every rule of every screen and dialog in full, empty boxes asked for: what an opened
// project is held to.
std::vector<BoundedBox> projectRules(Program& program);
