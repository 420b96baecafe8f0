#include "common/worked_out.h"

#include <algorithm>

void followInput(const std::vector<WorkedOutFigure>& figures, const std::string& input) {
    for (const WorkedOutFigure& figure : figures) {
        if (std::find(figure.from.begin(), figure.from.end(), input) == figure.from.end()) continue;
        if (!figure.workedOut()) continue;
        if (!figure.workOut || !figure.workOut()) figure.withdraw();
        followInput(figures, figure.box);
    }
}
