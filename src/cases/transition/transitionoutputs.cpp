#include "cases/transition/transitionoutputs.h"

#include "common/core/base/numbertext.h"
#include "common/core/calculator/wallchoices.h"
#include "common/core/pattern/patternlines.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace blachorys::core {
namespace {

constexpr int kRuleLength = 59;
constexpr int kPointNumberWidth = 3;

PatternPoint circlePoint(const TransitionModel& m, int k, int i) {
    const std::size_t index = m.pointIndex(k, i);
    return {m.Xk[index], m.Yk[index]};
}

PatternPoint corner(const TransitionModel& m, std::size_t c) {
    return {m.Xp[c], m.Yp[c]};
}

/** A fan's line from its corner to point i of its quarter; the seam's twice, at either end. */
struct FanLine {
    int k = 1;
    int i = 0;
    bool atSeamEnd = false;
};

/**
 * The fans' lines in the pattern's order, from the seam round to it again: the rest of the
 * seam's fan, each fan after it whole, and the seam's fan up to the seam where it lies inside
 * it. `fanEnds` is told where each fan's flat triangle follows.
 */
void forEachLine(const TransitionModel& m, const std::function<void(FanLine)>& line,
                 const std::function<void(int)>& flatAfter = {}) {
    const int n = m.inputs.N;
    for (int piece = 0; piece < 4; ++piece) {
        const int k = (m.seam.fan - 1 + piece) % 4 + 1;
        for (int i = piece == 0 ? m.seam.point : 0; i <= n; ++i) {
            line({k, i});
        }
        if (flatAfter) {
            flatAfter(k);
        }
    }
    for (int i = 0; i < m.seam.point; ++i) {
        line({m.seam.fan, i});
    }
}

PatternPoint pointOf(const TransitionModel& m, FanLine l) {
    return l.atSeamEnd ? m.seamEnd : circlePoint(m, l.k, l.i);
}

PatternPoint exactPointOf(const TransitionModel& m, FanLine l) {
    return l.atSeamEnd ? m.exactSeamEnd : m.exactPoints[m.pointIndex(l.k, l.i)];
}

/** The seam's line at the pattern's end. */
FanLine seamEndLine(const TransitionModel& m) {
    return {m.seam.fan, m.seam.point, true};
}

/** The plate and the sizes developed, named only where the plate has a thickness. */
std::vector<std::string> wallLines(const TransitionModel& m) {
    const TransitionInputs& in = m.inputs;
    if (in.t == 0.0) {
        return {};
    }
    return {"t = " + formatReport(in.t) + " [mm] (A, B, D - wymiary " +
                typedSurfaceWords(in.sizes) + ")",
            "rozwiniecie " + developedSurfaceWords(transitionWall(in).developed()) + " : A' = " +
                formatReport(m.developed.A) + " , B' = " + formatReport(m.developed.B) +
                " , D' = " + formatReport(m.developed.D)};
}

ReportHeading heading(const TransitionModel& m) {
    const TransitionInputs& in = m.inputs;
    // PB has no unit after it; the report has always ended the line so.
    std::string rectangle = "A = " + formatReport(in.A) + " [mm] , PA = " + formatReport(in.PA) +
                            " [mm] , B = " + formatReport(in.B) +
                            " [mm] , PB = " + formatReport(in.PB);
    std::string circle = "D = " + formatReport(in.D) + " [mm] , H = " + formatReport(in.H) +
                         " [mm] , N = " + std::to_string(in.N) + " [-]";
    return {.title = "Rozwiniecie Przejsciowki KOLO - PROSTOKAT",
            .titleRule = kRuleLength,
            .inputLines = {std::move(rectangle), std::move(circle)},
            .wallLines = wallLines(m),
            .inputsRule = kRuleLength};
}

/** "  1-  0": the fan's corner number, then the point's index in its quarter. */
std::string fanPointGap(int index) {
    return "-" + alignRight(std::to_string(index), kPointNumberWidth);
}

/** Where a turned seam lies: "Szew wzdluz linii 2-3 (przy 97.5 [°] od punktu 1-0) ...". */
std::vector<std::string> seamLines(const TransitionModel& m) {
    if (m.seam.fan == 1 && m.seam.point == 0) {
        return {};
    }
    return {"Szew wzdluz linii " + std::to_string(m.seam.fan) + "-" +
                std::to_string(m.seam.point) + " (przy " +
                formatReport(seamLineAngle(m.inputs, m.seam)) + " [°] od punktu 1-0)",
            "Rozwiniecie od szwu; naroze 5 = naroze " + std::to_string(m.seam.fan) +
                " po drugiej stronie szwu"};
}

std::vector<std::string> resultLines(const TransitionModel& m) {
    const int n = m.inputs.N;
    std::vector<std::string> lines = seamLines(m);
    lines.reserve(static_cast<std::size_t>(4 * (n + 2) + 5));
    for (int k = 1; k <= 4; ++k) {
        for (int i = 0; i <= n; ++i) {
            const PatternPoint c = corner(m, m.cornerOfLine(k, i));
            const PatternPoint p = circlePoint(m, k, i);
            lines.push_back(
                pointLine(k, fanPointGap(i),
                          {{", Xp=", c.x}, {", Yp=", c.y}, {", Xk=", p.x}, {", Yk=", p.y}}));
        }
        lines.push_back(repeated('-', kRuleLength));
    }
    const PatternPoint last = corner(m, 4);
    lines.push_back(pointLine(5, fanPointGap(0), {{", Xp=", last.x}, {", Yp=", last.y}}));
    return lines;
}

/** The table's points beside the exact development's: what the worker should know when cutting. */
constexpr double kTableOffsetNoted = 0.1;

/** Between two fans, a flat triangle may be cut at this many places along its side, less one. */
constexpr int kTriangleCutSteps = 8;

double triangleArea(PatternPoint a, PatternPoint b, PatternPoint c) {
    return std::fabs(cross(b - a, c - a)) / 2;
}

/**
 * The places the piece may be cut at, round it from the seam to the seam's other side, each
 * with the area before it: each fan's lines from its corner to the points of its quarter, and
 * each flat triangle's lines from its circle point to its side at eighths of it (the middle
 * among them). A split takes those that leave parts of about equal area; the part at the
 * seam's end is joined to the part at its start.
 */
SplitPlan fanSplit(const TransitionModel& m) {
    const int n = m.inputs.N;
    const auto exactCorner = [&m](std::size_t c) { return m.exactCorners[c]; };
    const FanLine seam{m.seam.fan, m.seam.point};
    SplitPlan plan{SplitKind::AlongLines,
                   {},
                   {exactCorner(m.cornerOfLine(seam.k, seam.i)), exactPointOf(m, seam)},
                   {exactCorner(4), exactPointOf(m, seamEndLine(m))}};
    double area = 0.0;
    const auto place = [&plan, &area](PatternPoint from, PatternPoint to, double before) {
        plan.lines.push_back({from, to});
        plan.areaBefore.push_back(area + before);
    };
    std::optional<FanLine> previous;
    const auto fanLine = [&](FanLine l) {
        const PatternPoint c = exactCorner(m.cornerOfLine(l.k, l.i, l.atSeamEnd));
        const PatternPoint p = exactPointOf(m, l);
        if (previous && previous->k == l.k) {
            area += triangleArea(c, exactPointOf(m, *previous), p);
        }
        if (previous && !l.atSeamEnd) {
            place(c, p, 0.0);
        }
        previous = l;
    };
    forEachLine(m, fanLine, [&](int k) {
        const PatternPoint c = exactCorner(m.cornerOfLine(k, n));
        const PatternPoint apex = exactPointOf(m, {k, n});
        const PatternPoint next = exactCorner(m.cornerAfter(k));
        const double flat = triangleArea(c, next, apex);
        for (int s = 1; s < kTriangleCutSteps; ++s) {
            const double t = static_cast<double>(s) / kTriangleCutSteps;
            place(c + ((next - c) * t), apex, flat * t);
        }
        area += flat;
    });
    if (m.seam.point > 0) {
        fanLine(seamEndLine(m));
    }
    plan.area = area;
    return plan;
}

/**
 * One outline: the developed circle through the quarters' points, the developed rectangle
 * corner to corner, the two seam edges; the fans' bending lines from each corner to the points
 * of its quarter. The lines are the point table's, as the document's DXF and the preview draw
 * them; each names its line in the exact development, which is what is cut and marked, and the
 * points are numbered where the exact development has them. The corners are numbered 1 to 5
 * and the circle points "k-i", as the report names them. Corner 1 stays at the origin: the
 * preview centres the bounding box instead.
 */
Pattern pattern(const TransitionModel& m) {
    const int n = m.inputs.N;
    PatternBuilder b;
    const int outline =
        b.newPiece({"przejscie", 1, transitionWall(m.inputs).thickness, fanSplit(m)});
    const int circle = b.exactCurve(LineRole::EndEdge, m.exactCircle);
    const auto exactLine = [&](LineRole role, PatternPoint from, PatternPoint to) {
        return b.exactCurve(role, {from, to});
    };
    const auto exactCorner = [&m](std::size_t c) { return m.exactCorners[c]; };
    // The circle's chords round from the seam, each within its fan.
    std::optional<FanLine> previous;
    const auto chord = [&](FanLine l) {
        if (previous && previous->k == l.k) {
            b.line(LineRole::EndEdge, pointOf(m, *previous), pointOf(m, l), {outline, 0, circle});
        }
        previous = l;
    };
    forEachLine(m, chord);
    if (m.seam.point > 0) {
        chord(seamEndLine(m));
    }
    for (int k = 1; k <= 4; ++k) {
        const std::size_t from = m.cornerOfLine(k, n);
        const std::size_t to = m.cornerAfter(k);
        b.line(LineRole::StartEdge, corner(m, from), corner(m, to),
               {outline, 0, exactLine(LineRole::StartEdge, exactCorner(from), exactCorner(to))});
    }
    const auto fanLine = [&](FanLine l, LineRole role) {
        const std::size_t c = m.cornerOfLine(l.k, l.i, l.atSeamEnd);
        const int exact = exactLine(role, exactCorner(c), exactPointOf(m, l));
        b.line(role, corner(m, c), pointOf(m, l),
               {role == LineRole::SeamEdge ? outline : kNoOutline, 0, exact});
    };
    for (int k = 1; k <= 4; ++k) {
        for (int i = 0; i <= n; ++i) {
            // The seam's line is an edge; all the others are bent along.
            const bool seam = k == m.seam.fan && i == m.seam.point;
            fanLine({k, i}, seam ? LineRole::SeamEdge : LineRole::BendingLine);
        }
    }
    fanLine(seamEndLine(m), LineRole::SeamEdge);

    for (std::size_t c = 0; c <= 4; ++c) {
        b.mark(exactCorner(c), std::to_string(c + 1));
    }
    for (int k = 1; k <= 4; ++k) {
        // Each quarter's points are a run of their own.
        b.newMarkRun();
        for (int i = 0; i <= n; ++i) {
            b.mark(exactPointOf(m, {k, i}), std::to_string(k) + "-" + std::to_string(i));
        }
    }
    return std::move(b).finish();
}

std::vector<std::string> cutNotes(const TransitionModel& m) {
    if (!(m.tableOffset >= kTableOffsetNoted)) {
        return {};
    }
    return {"linia ciecia wg dokladnego rozwiniecia; punkty tabeli do " +
            formatReport(m.tableOffset) + " mm obok"};
}

} // namespace

CalculationOutputs transitionOutputs(const TransitionModel& model, std::string_view dateText) {
    PointReport report = makePointReport(heading(model), resultLines(model),
                                         sheetOf(kRuleLength, model.W, model.Hs), dateText);
    report.cutNotes = cutNotes(model);
    return {std::move(report),
            pattern(model),
            {standardStyles(), centredOnBox(model.xmin, model.xmax, model.ymin, model.ymax)}};
}

} // namespace blachorys::core
