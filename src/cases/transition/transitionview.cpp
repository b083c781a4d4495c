#include "cases/transition/transitionview.h"

#include "common/core/geometry/coneunrolling.h"
#include "common/core/walls/walloffset.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

namespace blachorys::core {
namespace {

constexpr double kPi = std::numbers::pi;

/** The view's pieces of the sheet reach this much past its ends: their sampling does not cut it. */
constexpr double kReachPast = 1.02;
/** A fan's end along the circle is drawn in this many steps for the outline of its region. */
constexpr int kStepsAlongAFansEnd = 64;
/**
 * A fan's squares are laid by angle times this many of its longest lines, so that they turn
 * by a few degrees each and its shading runs smoothly round the corner.
 */
constexpr double kGridRadiusPerSlant = 3.0;

double angleBetween(Point3 a, Point3 b) {
    return std::atan2(norm(cross(a, b)), dot(a, b));
}

PatternPoint towards(PatternPoint from, double length, double direction) {
    return {from.x + length * std::cos(direction), from.y + length * std::sin(direction)};
}

/**
 * A quarter's fan: its corner in space and on the pattern, its first line's direction, and
 * the circle it runs down to (radius `radius` about the axis in the plane z = 0).
 */
struct Fan {
    std::shared_ptr<const ConeUnrolling> unrolling;
    PatternPoint corner;
    double first = 0.0;
    double radius = 0.0;

    /** How far the fan's line at developed angle ψ runs from the corner to the circle. */
    double toTheCircle(double psi) const {
        const double t = unrolling->parameterAt(std::clamp(psi, 0.0, unrolling->totalAngle()));
        return norm(Point3{radius * std::cos(t), radius * std::sin(t), 0.0} - unrolling->apex());
    }
};

/** A flat triangle between two corners and the circle point both fans share. */
struct Flat {
    std::array<PatternPoint, 3> pattern;
    std::array<Point3, 3> space;
};

/** Where a point of the sheet goes on one piece, and how far outside that piece it lies. */
struct Placed {
    double outside;
    Point3 at;
};

Placed onFan(const Fan& fan, PatternPoint p) {
    const double dx = p.x - fan.corner.x;
    const double dy = p.y - fan.corner.y;
    const double slant = std::hypot(dx, dy);
    const double total = fan.unrolling->totalAngle();
    double psi = std::atan2(dy, dx) - fan.first;
    psi += 2 * kPi * std::round((total / 2 - psi) / (2 * kPi));
    // Beside the fan's lines, or beyond the circle along them: a wide rectangle's flat
    // triangles lie within another corner's angles, further out.
    const double outside =
        std::max({0.0, slant * std::max(-psi, psi - total), slant - fan.toTheCircle(psi)});
    return {outside, fan.unrolling->pointAt(slant, psi)};
}

Placed onFlat(const Flat& flat, PatternPoint p) {
    const PatternPoint a = flat.pattern[0];
    const PatternPoint u{flat.pattern[1].x - a.x, flat.pattern[1].y - a.y};
    const PatternPoint v{flat.pattern[2].x - a.x, flat.pattern[2].y - a.y};
    const double det = u.x * v.y - u.y * v.x;
    if (std::fabs(det) <= 0.0) {
        return {std::numeric_limits<double>::infinity(), {}};
    }
    const double s = ((p.x - a.x) * v.y - (p.y - a.y) * v.x) / det;
    const double t = (u.x * (p.y - a.y) - u.y * (p.x - a.x)) / det;
    const double size = std::max(std::hypot(u.x, u.y), std::hypot(v.x, v.y));
    return {size * std::max({0.0, -s, -t, s + t - 1}),
            flat.space[0] + s * (flat.space[1] - flat.space[0]) +
                t * (flat.space[2] - flat.space[0])};
}

/** The folded transition: which piece of the sheet a point lies in, and where it goes. */
class Folding {
public:
    /**
     * The pieces from the seam's line round to it again, as the pattern lays them: the rest of
     * the seam's fan, each flat triangle and fan after it, and the seam's fan up to the seam.
     */
    Folding(const TransitionInputs& in, SeamLine seam) {
        const double radius = in.D / 2;
        const auto circle = [radius](double phi) {
            return Point3{radius * std::cos(phi), radius * std::sin(phi), 0.0};
        };
        const std::array<Point3, 4> corners{Point3{in.PA + in.A / 2, in.PB + in.B / 2, in.H},
                                            Point3{in.PA - in.A / 2, in.PB + in.B / 2, in.H},
                                            Point3{in.PA - in.A / 2, in.PB - in.B / 2, in.H},
                                            Point3{in.PA + in.A / 2, in.PB - in.B / 2, in.H}};
        const double seamAngle = (seam.fan - 1) * kPi / 2 + seam.point * kPi / (2 * in.N);
        const int pieces = seam.point == 0 ? 4 : 5;
        PatternPoint corner{0.0, 0.0};
        double direction = 0.0;
        for (int piece = 0; piece < pieces; ++piece) {
            const auto k = static_cast<std::size_t>((seam.fan - 1 + piece) % 4);
            const Point3 apex = corners[k];
            const double quarter = (seam.fan - 1 + piece) * kPi / 2;
            const double start = piece == 0 ? seamAngle : quarter;
            const double end = piece == 4 ? seamAngle + 2 * kPi : quarter + kPi / 2;
            const auto steps = std::max(
                1, static_cast<int>(std::lround(kUnrollingStepsPerTurn * (end - start) / (2 * kPi))));
            Fan fan{std::make_shared<const ConeUnrolling>(apex, circle, start, end, steps), corner,
                    direction, radius};
            const double last = direction + fan.unrolling->totalAngle();
            if (piece == 0) {
                m_seamCorner = apex;
                m_seamDirection = fan.unrolling->direction(start);
            }
            m_fans.push_back(std::move(fan));
            if (piece == 4) {
                break;
            }
            const Point3 next = corners[(k + 1) % 4];
            const Point3 shared = circle(end);
            const PatternPoint sharedOnPattern = towards(corner, norm(shared - apex), last);
            const double side = norm(next - apex);
            const PatternPoint nextCorner =
                towards(corner, side, last + angleBetween(shared - apex, next - apex));
            m_flats.push_back({{corner, nextCorner, sharedOnPattern}, {apex, next, shared}});
            direction = last - angleBetween(apex - shared, next - shared);
            corner = nextCorner;
        }
    }

    Point3 operator()(PatternPoint p) const {
        // The piece the point lies in, or the one it lies least far outside of.
        Placed best{std::numeric_limits<double>::infinity(), {}};
        for (const Fan& fan : m_fans) {
            const Placed placed = onFan(fan, p);
            best = placed.outside < best.outside ? placed : best;
        }
        for (const Flat& flat : m_flats) {
            const Placed placed = onFlat(flat, p);
            best = placed.outside < best.outside ? placed : best;
        }
        return best.at;
    }

    /**
     * The fans and the flat triangles as the view cuts them: each reaches a little past the
     * sheet's ends, a fan's squares run along its lines, a triangle's are square.
     */
    std::vector<GridRegion>
    regions(const std::function<std::vector<SheetSurface>(SheetSurface)>& facesOf) const {
        std::vector<GridRegion> regions;
        for (std::size_t k = 0; k < m_fans.size(); ++k) {
            const Fan& fan = m_fans[k];
            const double total = fan.unrolling->totalAngle();
            GridRegion wedge;
            wedge.outline.push_back(fan.corner);
            double slant = 0.0;
            for (int step = 0; step <= kStepsAlongAFansEnd; ++step) {
                const double psi = total * step / kStepsAlongAFansEnd;
                const double length = fan.toTheCircle(psi);
                slant = std::max(slant, length);
                wedge.outline.push_back(towards(fan.corner, kReachPast * length, fan.first + psi));
            }
            wedge.grid = sectorGrid(fan.corner, fan.first + total / 2, kGridRadiusPerSlant * slant);
            wedge.faces = facesOf([fan](PatternPoint p) { return onFan(fan, p).at; });
            regions.push_back(std::move(wedge));
            if (k >= m_flats.size()) {
                continue;
            }
            const Flat& flat = m_flats[k];
            const PatternPoint shared = flat.pattern[2];
            const auto past = [shared](PatternPoint corner) {
                return PatternPoint{shared.x + kReachPast * (corner.x - shared.x),
                                    shared.y + kReachPast * (corner.y - shared.y)};
            };
            regions.push_back({{past(flat.pattern[0]), past(flat.pattern[1]), shared},
                               {},
                               facesOf([flat](PatternPoint p) { return onFlat(flat, p).at; })});
        }
        return regions;
    }

    /** The seam in space: from its corner down to the circle. */
    Point3 seamCorner() const { return m_seamCorner; }
    Point3 seamDirection() const { return m_seamDirection; }

private:
    std::vector<Fan> m_fans;
    std::vector<Flat> m_flats;
    Point3 m_seamCorner;
    Point3 m_seamDirection;
};

} // namespace

JointView transitionView(const TransitionModel& model) {
    // The pattern is the plate's mean surface, folded sharp (the typed sizes without a thickness).
    const TransitionInputs& in = model.developed;
    const auto folding = std::make_shared<const Folding>(in, model.seam);
    DevelopedPart part;
    part.contours = {0};
    part.measuredOn = [folding](PatternPoint p) { return (*folding)(p); };
    const double t = model.inputs.t;
    const Point3 axisTop{in.PA, in.PB, in.H};
    // The plate's outside and inside, half its thickness either side of the mean surface.
    const auto facesOf = [t, axisTop](const SheetSurface& mean) {
        if (!(t > 0.0)) {
            return std::vector<SheetSurface>{mean};
        }
        return std::vector<SheetSurface>{offsetAlongNormal(mean, t / 2, {}, axisTop),
                                         offsetAlongNormal(mean, -t / 2, {}, axisTop)};
    };
    part.faces = facesOf(part.measuredOn);
    part.regions = folding->regions(facesOf);
    part.meetings.push_back({LineRole::EndEdge, [](Point3 p) { return p.z; }});
    part.meetings.push_back({LineRole::StartEdge, [H = in.H](Point3 p) { return p.z - H; }});
    const Point3 corner = folding->seamCorner();
    const Point3 seam = folding->seamDirection();
    part.meetings.push_back(
        {LineRole::SeamEdge, [corner, seam](Point3 p) { return fromLine(p, corner, seam); }});
    JointView view;
    view.developed.push_back(std::move(part));
    return view;
}

} // namespace blachorys::core
