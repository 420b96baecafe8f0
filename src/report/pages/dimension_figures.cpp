// The dimension figures of the report drawings as labels: each on its own dimension line,
// over its length, or beside it with a leader where the length is too short for it.
#include "report/pages/dimension_figures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace page {

namespace {

// Room kept between a figure and a tick it stands beside (the room kept from any line,
// and a twip for rounding), and between a figure beside its length and the length's end.
constexpr double kTickRoom = kLineMargin + 1;
constexpr double kBesideGap = kLabelGap;
// How far beyond the ends of a row its figures may stand.
constexpr double kReachBeyond = 1500;
// What a place costs, by how far it reads from the length it gives: beside rather than
// over it, a step away from the line, a length further off, over another length.
constexpr double kBesideCost = 1000;
constexpr double kStepCost = 500;
constexpr double kFurtherCost = 400;
constexpr double kOverOtherCost = 500;
// A figure over its length but off its middle, where a way is kept open up through the row.
constexpr double kOffMiddleCost = 100;
// The places along a row tried, this far apart, for the way kept open, from this far in
// from its far end.
constexpr double kOpenStep = 45;
// A figure beside its length stands a little off the length's end, where there is room,
// so that its leader slants clearly away from the ticks.
constexpr double kLeaderRun = 60;
// A figure beside a vertical dimension line beyond an end of its stretch stands this far
// off the line at most, and this far beyond the end; its leader starts this far inside the
// stretch, or at its middle. Beyond the lower end, on the base, costs more, and so does
// standing across the line carried on rather than beside it.
constexpr double kBeyondSide = 100;
constexpr double kBeyondEnd = 900;
constexpr double kIntoStretch = 100;
constexpr double kUnderCost = 1000;
constexpr double kAcrossCost = 300;
// The arrowhead at the end of a leader: the length of its barbs, and their half-angle.
constexpr double kBarb = 70;
constexpr double kBarbAngle = 0.4;
// A figure of a row with a leader from its length stands no further above its line than
// two steps and a little.
constexpr double kFarthestAbove = 2 * kFigureLine + 50;

double middleOf(const RowLength& l) { return (l.from + l.to) / 2; }

// A figure over its length has its middle this far inside the length's ends at least (a
// quarter of a short length), so that it reads as that length's and not its neighbour's.
constexpr double kMiddleInset = 25;
double insetOf(const RowLength& l) { return std::min(kMiddleInset, (l.to - l.from) / 4); }

// Top of the text of a figure standing the given steps from the line.
double figureTop(const DimensionRow& row, int step) { return row.lineY - kFigureLine * (step + 1); }

// One place a figure may take: its side and step, the bounds of its middle, where in them
// it had best stand, and what the place costs.
struct Option {
    int side = 0, step = 0;
    double lo = 0, hi = 0, desired = 0, cost = 0;
};

class Arranger {
public:
    // openAt: where an upright line runs up through the row past every figure, as a leader
    // passes a label, and across no leader unless `acrossLeaders`.
    Arranger(const DimensionRow& row, const std::vector<RowLength>& lengths, const std::vector<double>& widths,
             double em, std::optional<double> openAt, bool acrossLeaders = false)
        : row_(row), lengths_(lengths), widths_(widths), em_(em), openAt_(openAt), acrossLeaders_(acrossLeaders),
          options_(lengths.size()),
          choice_(lengths.size(), 0), middles_(lengths.size()) {
        for (size_t i = 0; i < lengths.size(); ++i)
            if (widths[i] > 0) collectOptions(i);
    }

    std::vector<RowPlace> best() {
        search(0, 0);
        return best_;
    }

private:
    double left() const { return std::max(row_.minX, lengths_.front().from - kReachBeyond); }
    double right() const { return std::min(row_.maxX, lengths_.back().to + kReachBeyond); }

    void add(size_t i, Option o) {
        if (o.lo <= o.hi) options_[i].push_back(o);
    }

    void collectOptions(size_t i) {
        const RowLength& l = lengths_[i];
        const double w = widths_[i], half = w / 2;
        if (row_.ticksThroughFigures) {
            // Between the ticks of its own length, where they hold it; else in the space
            // between the ticks of a length on either side, or beyond the end of the row.
            if (w + 2 * kTickRoom <= l.to - l.from) {
                add(i, {0, 0, l.from + kTickRoom + half, l.to - kTickRoom - half, middleOf(l), 0});
                return;
            }
            // Over a neighbour's length one or two along; beyond the end of the row from any
            // length, further in costing more (the middle of a row of lengths all too
            // short for their figures has its figure there).
            for (int side : {-1, 1})
                for (int k = 1;; ++k) {
                    const long j = long(i) + side * k;
                    const bool beyond = j < 0 || j >= long(lengths_.size());
                    if (!beyond && k > 2) continue;
                    double lo, hi, cost = kBesideCost + (k - 1) * kFurtherCost + (k > 2 ? kOverOtherCost : 0);
                    if (beyond) {
                        lo = side < 0 ? left() + half : lengths_.back().to + kTickRoom + half;
                        hi = side < 0 ? lengths_.front().from - kTickRoom - half : right() - half;
                    } else {
                        lo = lengths_[size_t(j)].from + kTickRoom + half;
                        hi = lengths_[size_t(j)].to - kTickRoom - half;
                        cost += kOverOtherCost;
                    }
                    for (int step = 0; step < row_.steps; ++step)
                        add(i, {side, step, lo, hi, side < 0 ? hi - kLeaderRun : lo + kLeaderRun,
                                cost + step * kStepCost});
                    if (beyond) break;
                }
            return;
        }
        // The ticks hang below the line: a figure reads as its length's while its middle
        // stands over it, better the less it reaches over its neighbours.
        const double lo = std::max(l.from + insetOf(l), row_.minX + half);
        const double hi = std::min(l.to - insetOf(l), row_.maxX - half);
        add(i, {0, 0, lo, hi, middleOf(l), 0});
        // Where a way is kept open, over its length towards either end, to leave room.
        if (openAt_) {
            add(i, {0, 0, lo, hi, lo, kOffMiddleCost});
            add(i, {0, 0, lo, hi, hi, kOffMiddleCost});
        }
        for (int step = 0; step < row_.steps; ++step) {
            const double leftHi = l.from - kBesideGap - half, rightLo = l.to + kBesideGap + half;
            // Not where its leader, from the length's middle to the figure, crosses the way
            // kept open wherever the figure stands.
            const bool anyLeader = !openAt_ || acrossLeaders_;
            if (anyLeader || !(leftHi + half < *openAt_ && *openAt_ < middleOf(l)))
                add(i, {-1, step, left() + half, leftHi, leftHi - kLeaderRun, kBesideCost + step * kStepCost});
            if (anyLeader || !(middleOf(l) < *openAt_ && *openAt_ < rightLo - half))
                add(i, {1, step, rightLo, right() - half, rightLo + kLeaderRun, kBesideCost + step * kStepCost});
        }
    }

    void search(size_t i, double cost) {
        if (cost >= bestCost_) return;
        if (i == lengths_.size()) return settle(cost);
        if (options_[i].empty()) {
            if (widths_[i] > 0) return;  // a figure with no place at all
            return search(i + 1, cost);
        }
        for (size_t o = 0; o < options_[i].size(); ++o) {
            choice_[i] = o;
            // The figures placed so far fit side by side, or no more of them will.
            if (!pack(middles_, i + 1)) continue;
            search(i + 1, cost + options_[i][o].cost);
        }
    }

    const Option& chosen(size_t i) const { return options_[i][choice_[i]]; }

    Box inkAt(size_t i, double middle, int step) const {
        const double top = figureTop(row_, step);
        return {middle - widths_[i] / 2, top + em_ / 10, middle + widths_[i] / 2, top + em_ - em_ / 10};
    }

    // The figures of each step side by side in the order of where they had best stand,
    // each within its bounds, as near that as their neighbours let them: those of the
    // first `count` lengths.
    // (Searched many times over: its lists are kept from one call to the next.)
    bool pack(std::vector<double>& middles, size_t count) const {
        std::vector<size_t>& on = on_;
        std::vector<double>&lo = lo_, &hi = hi_, &lowest = lowest_, &highest = highest_;
        for (int step = 0; step < row_.steps; ++step) {
            on.clear();
            for (size_t i = 0; i < count; ++i)
                if (widths_[i] > 0 && chosen(i).step == step) on.push_back(i);
            // In the order of where they had best stand (an insertion sort keeps ties in order).
            for (size_t k = 1; k < on.size(); ++k)
                for (size_t j = k; j > 0 && chosen(on[j]).desired < chosen(on[j - 1]).desired; --j)
                    std::swap(on[j], on[j - 1]);
            auto room = [&](size_t a, size_t b) { return (widths_[a] + widths_[b]) / 2 + kLabelMargin; };
            // Where a way is kept open, each figure stands wholly on the side of it where it
            // had best stand.
            lo.resize(on.size());
            hi.resize(on.size());
            for (size_t k = 0; k < on.size(); ++k) {
                lo[k] = chosen(on[k]).lo;
                hi[k] = chosen(on[k]).hi;
                if (!openAt_) continue;
                const double half = widths_[on[k]] / 2 + kLineMargin + 1;
                if (chosen(on[k]).desired < *openAt_) hi[k] = std::min(hi[k], *openAt_ - half);
                else lo[k] = std::max(lo[k], *openAt_ + half);
            }
            lowest.resize(on.size());
            highest.resize(on.size());
            for (size_t k = 0; k < on.size(); ++k) {
                lowest[k] = lo[k];
                if (k > 0) lowest[k] = std::max(lowest[k], lowest[k - 1] + room(on[k - 1], on[k]));
                if (lowest[k] > hi[k]) return false;
            }
            for (size_t k = on.size(); k-- > 0;) {
                highest[k] = hi[k];
                if (k + 1 < on.size()) highest[k] = std::min(highest[k], highest[k + 1] - room(on[k], on[k + 1]));
                if (highest[k] < lowest[k]) return false;
            }
            for (size_t k = 0; k < on.size(); ++k) {
                double m = std::clamp(chosen(on[k]).desired, lowest[k], highest[k]);
                if (k > 0) m = std::max(m, middles[on[k - 1]] + room(on[k - 1], on[k]));
                middles[on[k]] = m;
            }
        }
        return true;
    }

    void settle(double cost) {
        std::vector<double> middles(lengths_.size());
        for (size_t i = 0; i < lengths_.size(); ++i) middles[i] = middleOf(lengths_[i]);
        if (!pack(middles, lengths_.size())) return;
        std::vector<Box> inks;
        std::vector<size_t> owners;
        for (size_t i = 0; i < lengths_.size(); ++i) {
            if (widths_[i] <= 0) continue;
            inks.push_back(inkAt(i, middles[i], chosen(i).step));
            owners.push_back(i);
            cost += std::fabs(middles[i] - chosen(i).desired) / 10;
        }
        // Each leader runs past the other figures and across no other leader.
        std::vector<Segment> leaders;
        for (size_t k = 0; k < owners.size(); ++k) {
            const size_t i = owners[k];
            if (chosen(i).side == 0) continue;
            const Segment leader = rowLeader(row_, lengths_[i], chosen(i).side, inks[k]);
            for (size_t other = 0; other < inks.size(); ++other) {
                const Box& b = inks[other];
                if (other != k && crosses(leader, b.left - kLineMargin, b.top - kLineMargin, b.right + kLineMargin,
                                          b.bottom + kLineMargin))
                    return;
            }
            for (const Segment& l : leaders)
                if (segmentsCross(leader, l)) return;
            if (openAt_ && !acrossLeaders_)
                for (const Segment& l : leaderWithArrowhead(leader))
                    if (std::min(l.x1, l.x2) - 1 <= *openAt_ && *openAt_ <= std::max(l.x1, l.x2) + 1) return;
            leaders.push_back(leader);
            cost += std::hypot(leader.x2 - leader.x1, leader.y2 - leader.y1) / 2;
        }
        if (cost >= bestCost_) return;
        bestCost_ = cost;
        best_.assign(lengths_.size(), RowPlace{});
        for (size_t i = 0; i < lengths_.size(); ++i) {
            best_[i].middle = middles[i];
            if (widths_[i] <= 0) continue;
            best_[i].step = chosen(i).step;
            best_[i].side = chosen(i).side;
        }
    }

    const DimensionRow& row_;
    const std::vector<RowLength>& lengths_;
    const std::vector<double>& widths_;
    double em_;
    std::optional<double> openAt_;
    bool acrossLeaders_;
    std::vector<std::vector<Option>> options_;
    std::vector<size_t> choice_;
    std::vector<RowPlace> best_;
    double bestCost_ = std::numeric_limits<double>::infinity();
    mutable std::vector<size_t> on_;
    mutable std::vector<double> lo_, hi_, lowest_, highest_, middles_;
};

}  // namespace

Label figureBesideLine(const FigureLabels& labels, const std::string& text, double x, double y1, double y2, double y,
                       bool leftFirst) {
    const double w = labels.width(text);
    const Spot left{x - kLabelGap - w, y}, right{x + kLabelGap, y};
    Label l;
    l.lines = {{text, 0, 0}};
    l.spots = leftFirst ? std::vector<Spot>{left, right} : std::vector<Spot>{right, left};
    l.slide = Slide::Vertical;
    l.home = besideStretch(y1, y2);
    // Where there is no room beside its stretch: beside the line beyond an end of the
    // stretch, with a leader from just inside that end; beyond the upper end rather.
    const double lo = std::min(y1, y2), hi = std::max(y1, y2);
    const Box area{x - kLabelGap - w - kBeyondSide, lo - kBeyondEnd, x + kLabelGap + w + kBeyondSide, hi + kBeyondEnd};
    auto join = [x, lo, hi](const Box& ink, const Label::ClearLines&) -> std::optional<Label::Leader> {
        const bool onLeft = ink.right <= x - kLabelGap + 1 && ink.right >= x - kLabelGap - kBeyondSide;
        const bool onRight = ink.left >= x + kLabelGap - 1 && ink.left <= x + kLabelGap + kBeyondSide;
        // Or, where there is no room beside it, across the line's continuation, the line
        // carried on to it.
        const bool across = ink.left + kLineMargin < x && x < ink.right - kLineMargin;
        const double middle = ink.midY();
        if ((!onLeft && !onRight && !across) || (middle >= lo && middle <= hi)) return std::nullopt;
        const bool above = middle < lo;
        const double into = std::min((hi - lo) / 2, kIntoStretch);
        const double from = above ? lo + into : hi - into;
        const double end = above ? ink.bottom + kLineMargin + 5 : ink.top - kLineMargin - 5;
        // The lower ends of the columns stand on the base: under them, the rows of figures.
        const double cost = above ? 0 : kUnderCost;
        if (across) return Label::Leader{{x, from, x, end}, cost + kAcrossCost, {}};
        // To the corner of the ink nearest the stretch, so that it slants off the line.
        const double reach = std::min((ink.right - ink.left) / 3, kIntoStretch);
        const Segment leader{x, from, onLeft ? ink.right - reach : ink.left + reach, end};
        std::vector<Segment> lines = leaderWithArrowhead(leader);
        return Label::Leader{lines.front(), cost, {lines.begin() + 1, lines.end()}};
    };
    l.beside = Label::Beside{{area}, Box{x, lo, x, hi}, join};
    l.away = Label::Away{Spot{x, (y1 + y2) / 2}, Segment{x, y1, x, y2}, nullptr};
    return l;
}

namespace {

std::vector<RowPlace> arrangedRow(const DimensionRow& row, const std::vector<RowLength>& lengths,
                                  const std::vector<double>& widths, double em) {
    // A way kept open: at the first place along its stretch, from near its far end out,
    // that an arrangement leaves open, past every figure and across no leader, the figures
    // taking the steps the row allows or one more; else across leaders; where none does, the
    // row as if none were asked.
    if (row.keepOpen) {
        const auto [from, to] = *row.keepOpen;
        const double start = std::max(from, to - kOpenFromEnd);
        DimensionRow higher = row;
        ++higher.steps;
        const DimensionRow* rows[] = {&row, &higher};
        for (bool acrossLeaders : {false, true})
            for (const DimensionRow* r : rows)
                for (double off = 0; start - off >= from || start + off <= to; off += kOpenStep)
                    for (double x : {start + off, start - off}) {
                        if (x < from || x > to || (off == 0 && x != start)) continue;
                        std::vector<RowPlace> places = Arranger(*r, lengths, widths, em, x, acrossLeaders).best();
                        if (!places.empty()) return places;
                    }
    }
    return Arranger(row, lengths, widths, em, std::nullopt).best();
}

// What a row was asked and how it was arranged, for the rows arranged again and again
// while a figure is laid out.
struct RowAsked {
    std::vector<double> numbers;
    std::vector<std::string> figures;
    bool operator<(const RowAsked& o) const { return std::tie(numbers, figures) < std::tie(o.numbers, o.figures); }
};
constexpr size_t kRowsKept = 256;

}  // namespace

std::vector<RowPlace> arrangeRow(const DimensionRow& row, const std::vector<RowLength>& lengths,
                                 const std::vector<double>& widths, double em) {
    if (lengths.empty()) return {};
    RowAsked asked{{row.lineY, double(row.ticksThroughFigures), double(row.steps), row.minX, row.maxX,
                    double(row.keepOpen.has_value()), row.keepOpen ? row.keepOpen->first : 0,
                    row.keepOpen ? row.keepOpen->second : 0, em},
                   {}};
    for (size_t i = 0; i < lengths.size(); ++i) {
        asked.numbers.insert(asked.numbers.end(), {lengths[i].from, lengths[i].to, widths[i]});
        asked.figures.push_back(lengths[i].figure);
    }
    static std::map<RowAsked, std::vector<RowPlace>> arranged;
    if (const auto known = arranged.find(asked); known != arranged.end()) return known->second;
    if (arranged.size() >= kRowsKept) arranged.clear();
    return arranged[asked] = arrangedRow(row, lengths, widths, em);
}

Segment rowLeader(const DimensionRow& row, const RowLength& length, int side, const Box& ink) {
    const double end = side < 0 ? ink.right + kLineMargin + 5 : ink.left - kLineMargin - 5;
    return {middleOf(length), row.lineY, end, ink.midY()};
}

std::vector<Segment> leaderWithArrowhead(const Segment& leader) {
    const double dx = leader.x2 - leader.x1, dy = leader.y2 - leader.y1, length = std::hypot(dx, dy);
    // The barbs of a short leader are shorter, well clear of the figure at its other end.
    const double barb = std::min(kBarb, length / 3);
    std::vector<Segment> lines = {leader};
    const double angle = std::atan2(dy, dx);
    for (double turn : {-kBarbAngle, kBarbAngle})
        lines.push_back({leader.x1, leader.y1, leader.x1 + barb * std::cos(angle + turn),
                         leader.y1 + barb * std::sin(angle + turn)});
    return lines;
}

void printRow(FigureLabels& labels, const DimensionRow& given, const std::vector<RowLength>& lengths) {
    DimensionRow row = given;
    row.maxX = std::min(row.maxX, labels.pageWidth());
    std::vector<double> widths;
    for (const RowLength& l : lengths) widths.push_back(labels.width(l.figure));
    const std::vector<RowPlace> places = arrangeRow(row, lengths, widths, labels.textHeight());
    for (size_t i = 0; i < lengths.size(); ++i) {
        const RowLength& length = lengths[i];
        const double w = widths[i], lineY = row.lineY;
        Label l;
        l.lines = {{length.figure, 0, 0}};
        l.slide = Slide::Horizontal;
        l.reach = 300;
        const RowPlace place = places.empty() ? RowPlace{middleOf(length), 0, 0} : places[i];
        l.spots = {{place.middle - w / 2, figureTop(row, place.step)}};
        if (place.side == 0) {
            l.home = overStretch(length.from + insetOf(length), length.to - insetOf(length));
        } else {
            const int side = place.side;
            l.home.holds = [length, side](const Box& ink) {
                return side < 0 ? ink.right <= length.from - kLineMargin : ink.left >= length.to + kLineMargin;
            };
            l.joinedBy = [row, length, side](const Box& ink, const Label::ClearLines&) {
                return leaderWithArrowhead(rowLeader(row, length, side, ink));
            };
        }
        // Where none of that is clear: as near as is clear, above the line, with a leader
        // from the length; near its line, within the steps a row's figures take: further
        // off, it reads amiss.
        l.away = Label::Away{Spot{middleOf(length), lineY}, Segment{length.from, lineY, length.to, lineY},
                             [lineY](const Box& ink) { return ink.bottom <= lineY && ink.bottom >= lineY - kFarthestAbove; }};
        labels.print(l);
    }
}

void printWidthRow(FigureLabels& labels, const BaseRows& rows, const std::string& figure) {
    printRow(labels, rows.width, {{figure, rows.left, rows.right}});
    labels.reserve({rows.left, rows.parts.lineY, rows.right, rows.width.lineY});
}

}  // namespace page
