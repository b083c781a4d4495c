#pragma once

#include "common/core/pattern/pattern.h"
#include "common/core/view3d/edgepreparation.h"
#include "common/core/view3d/jointview.h"

#include <optional>
#include <string>

namespace blachorys::core {

/** A gap past this is shown red, with the place where it is, mm. */
inline constexpr double kGapShownRed = 0.1;

/**
 * How well the rolled pattern meets what it must meet: the largest distance of any point of
 * its measured edges (every point of the exact outline and the middle of every chord between
 * two) from the surface or plane that edge must lie on, and where it is. A fitted edge is
 * measured through the whole wall: its cut face, from the near face's edge to the far one's.
 */
struct JointFit {
    bool measured = false; ///< some edge was measured
    double largestGap = 0.0;
    Point3 where;
    PatternPoint patternWhere;
    /** The reported point nearest to where the gap is largest, as the report names it. */
    std::string nearestPoint;
    /** A groove's angle as its bevelled points open it, degrees: the narrowest, the widest. */
    struct GrooveSpan {
        double least = 0.0;
        double greatest = 0.0;
        std::string narrowestAt;
    };
    std::optional<GrooveSpan> groove;
};

JointFit measureFit(const Pattern& pattern, const JointView& joint,
                    const PreparedEdges* edges = nullptr);

/** "Największa szczelina złącza: 0.01 mm", and past kGapShownRed where: "(przy punkcie h5)". */
std::string fitText(const JointFit& fit);

/** "Rowek: od 38.2° (przy punkcie h6) do 45.0°", where a groove was measured. */
std::optional<std::string> grooveText(const JointFit& fit);

} // namespace blachorys::core
