#include "cases/pipe_cone/pipeconecase.h"
#include "common/core/geometry/curvesampling.h"
#include "common/core/view3d/jointfit.h"
#include "common/core/view3d/viewscene.h"
#include "support/casetexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace blachorys::core {
namespace {

constexpr double kPi = std::numbers::pi;

struct PipeOnCone {
    const char* what;
    test::FieldChanges changes;
};

class PipeConeView : public ::testing::TestWithParam<PipeOnCone> {};

double value(const CalculatorInputs& inputs, const char* name) {
    return std::stod(
        inputs.fieldTexts[fieldIndex(pipeConeCalculator().definition(), name).value()]);
}

// Rolled up, each part lies on its own surface: the cone's, its section at the apex's distance
// z (x along the axis from the small end) a circle of R(z) about the centre line, which leans
// E over the length; the pipe's, Dr/2 round its axis, which stands at BETA to the cone's, P to
// the side, through the cone's centre line Lm from the small end.
TEST_P(PipeConeView, EachPartLiesOnItsSurface) {
    const CalculatorInputs texts = test::changedTexts(pipeConeCalculator(), GetParam().changes);
    const double Dr = value(texts, "Dr"), Dsm = value(texts, "Dsm"), Dsd = value(texts, "Dsd");
    const double Hs = value(texts, "Hs"), E = value(texts, "E"), P = value(texts, "P");
    const double Lm = value(texts, "Lm"), beta = value(texts, "Beta") * kPi / 180;
    const double Zm = Dsd * Hs / (Dsd - Dsm) - Hs;
    const auto offCone = [&](Point3 p) {
        const double z = Zm + p.x;
        return std::fabs(std::hypot(p.y, p.z - z * E / Hs) - z * (Dsd - Dsm) / (2 * Hs));
    };
    const Point3 onAxis{Lm, P, (Zm + Lm) * E / Hs};
    const Point3 axis{std::cos(beta), 0.0, std::sin(beta)};
    const auto offPipe = [&](Point3 p) { return std::fabs(fromLine(p, onAxis, axis) - Dr / 2); };
    for (std::size_t development : {0U, 1U}) {
        const auto result = pipeConeCalculator().calculate(texts, development, "d");
        ASSERT_TRUE(result.outputs && result.outputs->view);
        const ViewScene scene = buildViewScene(result.outputs->pattern, result.outputs->view());
        ASSERT_FALSE(scene.empty());
        double worst = 0.0;
        for (const ViewFace& face : scene.faces) {
            const bool pipe = (face.tone == FaceTone::Sheet) == (development == 0);
            for (std::uint32_t k = 0; k < face.count; ++k) {
                const Point3 p = scene.points[face.first + k];
                worst = std::max(worst, pipe ? offPipe(p) : offCone(p));
            }
        }
        EXPECT_LT(worst, 1e-6 * (Dsd + Hs)) << development;
    }
}

// Through the walls the template's cut rests on the cone's contact surface with the layer
// that meets it first, and the mantle's hole passes the pipe at every depth of the plate, set
// on (the pipe's inside on the cone's outside) or set in (its outside on the cone's inside).
TEST(PipeConeView, BothPatternsThroughTheirWallsMeetInEitherJoint) {
    for (const char* joint : {"set-on", "set-in"}) {
        for (const std::size_t development : {0U, 1U}) {
            SCOPED_TRACE(std::string(joint) + " " + std::to_string(development));
            const auto result = pipeConeCalculator().calculate(
                test::changedTexts(
                    pipeConeCalculator(),
                    {{"tr", "8"}, {"ts", "10"}, {"P", "-120"}, {"Beta", "60"}, {"joint", joint}}),
                development, "d");
            ASSERT_TRUE(result.outputs && result.outputs->view);
            const JointView view = result.outputs->view();
            const JointFit fit = measureFit(result.outputs->pattern, view);
            ASSERT_TRUE(fit.measured);
            EXPECT_LE(fit.largestGap, kCutAllowance) << "at " << fit.nearestPoint;
        }
    }
}

// The mantle's seam turned: rolled up, every point of the hole lands where it lands with the
// seam at the cut, the outline starts (Xd0) the asked angle on round the large end, the way its
// points run, and the mantle still closes round the pipe and along its seam.
TEST(PipeConeView, ATurnedSeamCutsTheMantleElsewhereFromTheSameCone) {
    const struct {
        const char* what;
        test::FieldChanges joint;
        double seam;
    } cases[] = {
        {"defaults", {}, 200.0},
        {"walls set on", {{"tr", "8"}, {"ts", "10"}}, 150.0},
        {"oblique, inclined, set in",
         {{"tr", "8"},
          {"ts", "10"},
          {"P", "-120"},
          {"Beta", "60"},
          {"alfa", "30"},
          {"E", "-150"},
          {"joint", "set-in"}},
         -110.0},
    };
    constexpr std::size_t kMantle = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::FieldChanges turned = c.joint;
        turned.push_back({"szew", std::to_string(c.seam)});
        const CalculatorInputs texts = test::changedTexts(pipeConeCalculator(), c.joint);
        const auto before = pipeConeCalculator().calculate(texts, kMantle, "d");
        const auto after = pipeConeCalculator().calculate(
            test::changedTexts(pipeConeCalculator(), turned), kMantle, "d");
        ASSERT_TRUE(before.outputs && after.outputs);
        const Pattern& was = before.outputs->pattern;
        const Pattern& is = after.outputs->pattern;
        const DevelopedPart wasPart = before.outputs->view().developed.front();
        const DevelopedPart isPart = after.outputs->view().developed.front();
        // The section angle round the cone's centre line at a rolled-up point.
        const double Dsm = value(texts, "Dsm"), Dsd = value(texts, "Dsd");
        const double Hs = value(texts, "Hs"), E = value(texts, "E");
        const double Zm = Dsd * Hs / (Dsd - Dsm) - Hs;
        const auto roundAt = [&](const DevelopedPart& part, const PointMark& mark) {
            const Point3 p = part.measuredOn({mark.x, mark.y});
            return std::atan2(p.z - (Zm + p.x) * E / Hs, p.y);
        };
        const auto mark = [](const Pattern& pattern, const std::string& text) {
            for (const PointMark& m : pattern.points) {
                if (m.text == text) {
                    return m;
                }
            }
            ADD_FAILURE() << "no mark " << text;
            return PointMark{};
        };
        ASSERT_EQ(is.points.size(), was.points.size());
        double farthest = 0.0;
        for (std::size_t i = 0; i < is.points.size(); ++i) {
            const PointMark &a = is.points[i], &b = was.points[i];
            if (b.text.starts_with("Xo")) {
                EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 1.0) << "the hole did not move";
                const Point3 d = isPart.measuredOn({a.x, a.y}) - wasPart.measuredOn({b.x, b.y});
                farthest = std::max(farthest, std::sqrt(dot(d, d)));
            }
        }
        EXPECT_LT(farthest, 0.05);
        const auto wrapped = [](double a) { return std::remainder(a, 2 * kPi); };
        const double start = roundAt(wasPart, mark(was, "Xd0"));
        const double onward = wrapped(roundAt(wasPart, mark(was, "Xd1")) - start) > 0 ? 1 : -1;
        // A walled mantle's mean layer meets the end's plane a little round from its typed
        // generator, by an amount that changes round the cone: within 0.03° here.
        EXPECT_NEAR(wrapped(roundAt(isPart, mark(is, "Xd0")) - start),
                    wrapped(onward * c.seam * kPi / 180), c.joint.empty() ? 1e-9 : 5e-4);
        const JointFit fit = measureFit(is, after.outputs->view());
        ASSERT_TRUE(fit.measured);
        EXPECT_LE(fit.largestGap, kCutAllowance) << "at " << fit.nearestPoint;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PipeConeView,
    ::testing::Values(PipeOnCone{"defaults", {}},
                      PipeOnCone{"inclined_oblique",
                                 {{"P", "-120"}, {"Beta", "60"}, {"alfa", "30"}, {"E", "-150"}}},
                      PipeOnCone{"right_cone", {{"P", "0"}, {"E", "0"}, {"Dr", "400"}}}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace blachorys::core
