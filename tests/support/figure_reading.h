// The drawings of report pages 2 and 5 read as a checker reads them, from what was drawn:
// where each length and each part of the wall lies, worked out from the wall's dimensions
// and the scale the drawing shows (its rear wall's top), not from the writers' placing;
// and whether each dimension figure stands over its own length on its own line or is
// joined to it by a leader; each part number in its part wherever the part holds it beside
// the texts in it, else on a leader that ends in it, runs into no other part and touches no
// figure, and none over a surcharge's hatching or led through it; each surcharge caption
// over its load; and no text on another or crossed by a line. The answer is the list of
// what a checker would object to.
#pragma once
#include <string>
#include <vector>

#include "common/program.h"
#include "platform/surface.h"

namespace reading {

// The figure of page 2 (the ops from its first line up to the text under it), of the
// wall whose stability result the program holds.
std::vector<std::string> wallDrawingFaults(const Program& p, const std::vector<plat::DrawOp>& figure);
// The figure of page 5.
std::vector<std::string> baseDrawingFaults(const Program& p, const std::vector<plat::DrawOp>& figure);

}  // namespace reading
