// Strokes drawn through the scripted pointer and the real input code into the real physics world.
// Stage 9001: ground (top at y = -3.5), a crate resting on it at x = 1.6, a thin wall standing on it
// at x = 0 (x -0.15..0.15, y -3.5..-1.5) and a floating shelf (x -2..-0.4, y 0.8..1.2). Until the
// first stroke is finished all of them are frozen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Instantiate.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rx/Observable.h"
#include "gameplay/drawline/DrawLineDomain.h"
#include "gameplay/drawline/DrawnLinePresenter.h"
#include "gameplay/input/EngineUiHitTest.h"
#include "gameplay/stage/StageDomain.h"
#include "gameplay/stage/StagePresenter.h"
#include "tests/support/StageHarness.h"

namespace {

using Engine::Vector2;
using Testing::StageHarness;
using VCT::Definition::VellumcrestGamePhase;

// Points from `from` to `to`, `step` apart (both ends included).
std::vector<Vector2> Line(Vector2 from, Vector2 to, float step) {
    const float length = Vector2::Distance(from, to);
    const int n = std::max(1, static_cast<int>(length / step + 0.5f));
    std::vector<Vector2> out;
    for (int i = 0; i <= n; ++i) out.push_back(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(n)));
    return out;
}

std::vector<Vector2> Concat(std::vector<Vector2> a, const std::vector<Vector2>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Records the drawing events and the accepted points.
class DrawingLog {
public:
    explicit DrawingLog(StageHarness& h) {
        auto& domain = h.DrawLine();
        _subscriptions.Add(domain.ObservableStartDrawing().Subscribe([this, &domain](const std::shared_ptr<Engine::Mesh>& m) {
            ++starts;
            lastMesh = m;
            accepted.push_back(domain.LastDrawingPoint().XY());
        }));
        _subscriptions.Add(domain.ObservableDrawLine().Subscribe([this, &domain] {
            ++points;
            accepted.push_back(domain.LastDrawingPoint().XY());
        }));
        _subscriptions.Add(domain.ObservableFinishDrawing().Subscribe([this](const std::vector<Vector2>& outline) {
            ++finishes;
            lastOutline = outline;
        }));
        _subscriptions.Add(h.Stage().ObservableStartSimulation().Subscribe([this] { ++simulationStarts; }));
    }

    int starts = 0, points = 0, finishes = 0, simulationStarts = 0;
    std::vector<Vector2> accepted;
    std::vector<Vector2> lastOutline;
    std::shared_ptr<Engine::Mesh> lastMesh;

private:
    Engine::Rx::CompositeDisposable _subscriptions;
};

class StrokeDrawingTest : public ::testing::Test {
protected:
    StrokeDrawingTest() : h(Testing::WithGameplayTestAssets()) {
        h.LoadStage("Stages/stage9001");
        log = std::make_unique<DrawingLog>(h);
    }
    void Play() { h.SetPhase(VellumcrestGamePhase::Playing); }
    // A one-point stroke in open air: starts the simulation without touching anything.
    void StartSimulation() {
        Play();
        h.Tap({2.2f, 4.5f});
        ASSERT_TRUE(h.Stage().SimulationStarted());
        h.RunSeconds(0.3);
    }

    StageHarness h;
    std::unique_ptr<DrawingLog> log;
};

TEST_F(StrokeDrawingTest, TheTapThatLeavesTheTitleDrawsNothingAndTheNextPressDraws) {
    ASSERT_EQ(h.Phase(), VellumcrestGamePhase::WaitStart);
    h.Tap({-1, 3});
    EXPECT_EQ(h.Phase(), VellumcrestGamePhase::Playing);
    EXPECT_EQ(log->starts, 0);
    EXPECT_EQ(log->finishes, 0);
    EXPECT_TRUE(h.Strokes().empty());
    EXPECT_FALSE(h.Stage().SimulationStarted());

    Engine::GameObject* stroke = h.DrawStroke(Line({-1, 3}, {0, 3}, 0.1f));
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(log->finishes, 1);
    EXPECT_EQ(h.Strokes().size(), 1u);
}

TEST_F(StrokeDrawingTest, APressOnAWidgetNeitherStartsPlayNorDraws) {
    const Vector2 widget = h.WorldToScreen({0, 3});
    h.Ui().AddWidget(widget - Vector2{40, 40}, widget + Vector2{40, 40});

    h.Tap({0, 3});
    EXPECT_EQ(h.Phase(), VellumcrestGamePhase::WaitStart);

    Play();
    EXPECT_EQ(h.DrawStroke(Line({0, 3}, {1.5f, 3}, 0.1f)), nullptr);  // dragged off the widget: still nothing
    EXPECT_EQ(log->starts, 0);
    EXPECT_EQ(log->finishes, 0);
}

// The game's own widget test: the engine's event system over a real canvas with a button (200 x 100
// pixels, 300 pixels above the screen's centre: world x -1.04..1.04, y 2.6..3.65).
TEST(StrokeWidgetTest, APressOnARealButtonNeitherStartsPlayNorDraws) {
    auto options = Testing::WithGameplayTestAssets();
    options.installRoot = [](Engine::DI::Container& c) {
        c.Bind<Common::IUiHitTest>().FromMethod([](Engine::DI::Container& root) {
            return std::make_shared<Common::EngineUiHitTest>(*root.Resolve<Engine::Runtime>());
        });
    };
    StageHarness h(options);
    h.LoadStage("Stages/stage9001");
    ASSERT_NE(Engine::Instantiate(h.Runtime(), "Prefabs/TestButtonCanvas"), nullptr);
    DrawingLog log(h);
    h.RunFrames(1);

    h.Tap({0, 3.1f});
    EXPECT_EQ(h.Phase(), VellumcrestGamePhase::WaitStart);
    h.Tap({0, 2.0f});
    EXPECT_EQ(h.Phase(), VellumcrestGamePhase::Playing) << "beside the button";

    EXPECT_EQ(h.DrawStroke(Line({0, 3.1f}, {1.8f, 4.0f}, 0.1f)), nullptr);
    EXPECT_NE(h.DrawStroke(Line({-2.5f, 4.5f}, {-1.5f, 4.5f}, 0.1f)), nullptr) << "off the button";
    EXPECT_EQ(log.starts, 1);
}

// A press inside a body, or less than 0.01 below one, starts nothing, and dragging on draws nothing.
// Frozen bodies refuse it like released ones: the player sees them.
TEST(StrokeStartCheckTest, RefusesPressesOnOrJustBelowABodyFrozenOrReleased) {
    struct Case {
        const char* what;
        Vector2 press;
        bool starts;
    };
    const Case cases[] = {
        {"inside the crate", {1.6f, -3.1f}, false},
        {"inside the static ground", {-2.0f, -4.0f}, false},
        {"0.005 below the shelf", {-1.2f, 0.795f}, false},
        {"0.03 below the shelf", {-1.2f, 0.77f}, true},
        {"in open air", {-1.2f, 3.0f}, true},
    };
    for (bool released : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (released ? ", released" : ", frozen"));
            StageHarness h(Testing::WithGameplayTestAssets());
            h.LoadStage("Stages/stage9001");
            h.SetPhase(VellumcrestGamePhase::Playing);
            if (released) {
                h.Tap({2.2f, 4.5f});
                h.RunFrames(2);  // the crate barely moves in that time
            }
            DrawingLog log(h);
            // Away from every body, so that only the start decides.
            Engine::GameObject* stroke = h.DrawStroke(Concat({c.press}, Line({c.press.x, c.press.y - 0.02f},
                                                                              {c.press.x - 0.3f, c.press.y - 0.2f}, 0.05f)));
            EXPECT_EQ(stroke != nullptr, c.starts);
            EXPECT_EQ(log.starts, c.starts ? 1 : 0);
            EXPECT_EQ(log.points > 0, c.starts);
        }
}

// Dragging across the wall: the stroke stops at the last point with a clear line; going on beyond
// the wall adds nothing; coming back within 0.2 of the last point continues the stroke.
TEST(StrokeLineOfSightTest, StopsAtABodyAndReconnectsWithinTwoTenths) {
    for (bool released : {false, true}) {
        SCOPED_TRACE(released ? "released wall" : "frozen wall");
        StageHarness h(Testing::WithGameplayTestAssets());
        h.LoadStage("Stages/stage9001");
        h.SetPhase(VellumcrestGamePhase::Playing);
        if (released) {
            h.Tap({2.2f, 4.5f});
            h.RunSeconds(0.5);
        }
        DrawingLog log(h);
        std::vector<Vector2> points = Line({-1.0f, -2.5f}, {1.0f, -2.5f}, 0.1f);  // through the wall
        points.push_back({-0.35f, -2.3f});                                        // 0.25 from the last point: too far
        points = Concat(points, Line({-0.3f, -2.4f}, {-0.3f, -1.0f}, 0.1f));       // 0.14 away: reconnects, goes up
        points = Concat(points, Line({-0.2f, -1.0f}, {0.8f, -1.0f}, 0.1f));        // over the wall
        ASSERT_NE(h.DrawStroke(points), nullptr);

        ASSERT_FALSE(log.accepted.empty());
        for (Vector2 p : log.accepted)
            EXPECT_FALSE(p.x > -0.15f && p.y < -1.5f) << "accepted a point past the wall: " << p.x << ", " << p.y;
        const auto at = [&](Vector2 q) {
            return std::any_of(log.accepted.begin(), log.accepted.end(),
                               [&](Vector2 p) { return Vector2::Distance(p, q) < 1e-3f; });
        };
        EXPECT_TRUE(at({-0.2f, -2.5f})) << "the last point before the wall";
        EXPECT_FALSE(at({-0.35f, -2.3f})) << "came back, but not within 0.2";
        EXPECT_TRUE(at({-0.3f, -2.4f})) << "came back within 0.2";
        EXPECT_TRUE(at({0.8f, -1.0f})) << "continued over the wall";
        EXPECT_EQ(log.finishes, 1);
    }
}

TEST_F(StrokeDrawingTest, ATapWithoutMovementFinishesAOnePointStrokeThatStartsTheSimulation) {
    Play();
    Engine::Rigidbody2D* crate = h.StageBody("Crate");
    ASSERT_FALSE(crate->Simulated());

    h.Tap({2.2f, 4.5f});

    EXPECT_EQ(log->finishes, 1);
    EXPECT_TRUE(log->lastOutline.empty());
    EXPECT_EQ(log->simulationStarts, 1);
    EXPECT_TRUE(h.Stage().SimulationStarted());
    EXPECT_TRUE(crate->Simulated());
    Engine::GameObject* stroke = h.DrawnLinePresenter()->DrawingLine();
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(stroke->GetComponent<Engine::PolygonCollider2D>(), nullptr);
    auto* body = stroke->GetComponent<Engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->Mass(), VCT::Presenter::DrawnLinePresenter::MinimumMass);
    EXPECT_FALSE(h.Log().Contains("no shape")) << "an empty stroke must not log a broken collider";
}

// A press and its release read in one frame (a quick tap at a low frame rate) still finish a stroke.
TEST_F(StrokeDrawingTest, APressAndReleaseInOneFrameStillFinishTheStroke) {
    Play();
    h.QuickTap({2.2f, 4.5f});
    EXPECT_EQ(log->starts, 1);
    EXPECT_EQ(log->finishes, 1);
    EXPECT_FALSE(h.DrawLine().IsDrawing());
    EXPECT_TRUE(h.Stage().SimulationStarted());
}

TEST_F(StrokeDrawingTest, ASecondStrokeDoesNotStartTheSimulationAgain) {
    Play();
    ASSERT_NE(h.DrawStroke(Line({-2, 4}, {-1, 4}, 0.1f)), nullptr);
    ASSERT_NE(h.DrawStroke(Line({1, 4}, {2, 4}, 0.1f)), nullptr);
    EXPECT_EQ(log->finishes, 2);
    EXPECT_EQ(log->simulationStarts, 1);
    EXPECT_EQ(h.Strokes().size(), 2u);
}

TEST_F(StrokeDrawingTest, AFinishedStrokeBecomesADynamicBodyOnItsOutline) {
    Play();
    Engine::GameObject* stroke = h.DrawStroke(Line({-2, 4}, {-1.6f, 4}, 0.1f));  // five points
    ASSERT_NE(stroke, nullptr);
    EXPECT_TRUE(stroke->CompareTag("Line"));
    EXPECT_EQ(stroke->GetTransform().Parent(), &h.DrawnLinePresenter()->GetTransform());
    ASSERT_EQ(log->starts, 1);
    EXPECT_EQ(stroke->GetComponent<Engine::MeshFilter>()->GetMesh(), log->lastMesh);
    const auto& ink = stroke->GetComponent<Engine::MeshRenderer>()->SharedMaterial();
    ASSERT_NE(ink, nullptr) << "the stroke template's ink material";
    EXPECT_LT(ink->GetColor().r + ink->GetColor().g + ink->GetColor().b, 0.5f) << "dark ink";

    auto* collider = stroke->GetComponent<Engine::PolygonCollider2D>();
    ASSERT_NE(collider, nullptr);
    ASSERT_EQ(log->lastOutline.size(), 10u);
    EXPECT_EQ(collider->GetPath(0), log->lastOutline);
    EXPECT_FLOAT_EQ(collider->SharedMaterial().friction, h.DrawnLinePresenter()->LineMaterialValue().friction);

    auto* body = stroke->GetComponent<Engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->BodyType(), Engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(body->CollisionDetection(), Engine::CollisionDetectionMode2D::Continuous);
    EXPECT_FLOAT_EQ(body->Mass(), 10 * 0.25f);
    EXPECT_EQ(body->AttachedColliderCount(), 1);

    const float y0 = stroke->GetTransform().Position().y;
    h.RunSeconds(0.5);
    EXPECT_LT(stroke->GetTransform().Position().y, y0 - 0.5f) << "a stroke body falls";
}

// An earlier stroke blocks a later one, both its start and its line of sight.
TEST_F(StrokeDrawingTest, ANewStrokeCannotStartOnOrCrossAnEarlierOne) {
    Play();
    Engine::GameObject* first = h.DrawStroke(Line({-2.5f, -3.45f}, {-0.8f, -3.45f}, 0.1f));  // lies on the ground
    ASSERT_NE(first, nullptr);
    h.RunSeconds(0.5);
    const Engine::Bounds band = first->GetComponent<Engine::PolygonCollider2D>()->Bounds();
    const float bandY = band.center.y;

    const int starts = log->starts;
    EXPECT_EQ(h.DrawStroke(Line({-1.5f, bandY}, {-1.5f, bandY + 0.5f}, 0.1f)), nullptr) << "started on the stroke";
    EXPECT_EQ(log->starts, starts);

    const std::size_t from = log->accepted.size();
    ASSERT_NE(h.DrawStroke(Line({-1.5f, -2.5f}, {-1.5f, -3.8f}, 0.05f)), nullptr);
    ASSERT_GT(log->accepted.size(), from + 10);
    for (std::size_t i = from; i < log->accepted.size(); ++i)
        EXPECT_GT(log->accepted[i].y, band.Max().y) << "crossed the earlier stroke";
}

// The choice made here: a stroke that ended cut off does not hold back the next press.
TEST_F(StrokeDrawingTest, AStrokeThatEndedCutOffDoesNotHoldBackTheNextOne) {
    Play();
    ASSERT_NE(h.DrawStroke(Line({-1.0f, -2.5f}, {1.0f, -2.5f}, 0.1f)), nullptr);  // ends beyond the wall
    ASSERT_TRUE(h.DrawLine().LineSeparated());

    const int before = log->points;
    const auto second = Line({-2.0f, 3.0f}, {-1.0f, 3.0f}, 0.1f);
    ASSERT_NE(h.DrawStroke(second), nullptr);
    EXPECT_EQ(log->points - before, static_cast<int>(second.size()) - 1) << "every point of the new stroke is accepted";
    EXPECT_FALSE(h.DrawLine().LineSeparated());
}

TEST_F(StrokeDrawingTest, AChallengeStageThatIsNotPlayableDrawsNothing) {
    Play();
    h.Challenge().isChallengeStage = true;
    h.Challenge().playable = false;
    EXPECT_EQ(h.DrawStroke(Line({-2, 3}, {-1, 3}, 0.1f)), nullptr);
    EXPECT_EQ(log->starts, 0);
    EXPECT_EQ(log->finishes, 0);

    h.Challenge().playable = true;
    EXPECT_NE(h.DrawStroke(Line({-2, 3}, {-1, 3}, 0.1f)), nullptr);
}

TEST_F(StrokeDrawingTest, AStrokeThatFallsBelowMinusTwentyIsDestroyed) {
    Play();
    // Off the ground's right end: nothing below it.
    Engine::Ref<Engine::GameObject> stroke = h.DrawStroke(Line({3.2f, 0}, {3.6f, 0}, 0.1f));
    ASSERT_TRUE(stroke);
    // Free fall from its origin at y = 0 reaches -20 after about 2.02 s.
    h.RunSeconds(1.8);
    ASSERT_TRUE(stroke);
    EXPECT_GT(stroke->GetTransform().Position().y, -20.0f);
    h.RunSeconds(0.5);
    EXPECT_FALSE(stroke);
}

TEST_F(StrokeDrawingTest, NoStrokeIsDrawnOutsideOfPlay) {
    for (auto phase : {VellumcrestGamePhase::GameOver, VellumcrestGamePhase::GameClear, VellumcrestGamePhase::Settings,
                       VellumcrestGamePhase::Retry}) {
        h.SetPhase(phase);
        EXPECT_EQ(h.DrawStroke(Line({-2, 3}, {-1, 3}, 0.1f)), nullptr) << static_cast<int>(phase);
    }
    EXPECT_EQ(log->starts, 0);
}

// The ink runs out: a scribble stops growing at the maximum point count, its body is still made on
// release, and the next stroke starts with full ink.
TEST_F(StrokeDrawingTest, AStrokeStopsGrowingAtItsMaximumLengthAndTheNextStartsAfresh) {
    Play();
    auto& domain = h.DrawLine();
    constexpr int Limit = VCT::Domain::DrawLineDomain::MaximumPointCount;
    // Back and forth along y = 4, 0.02 apart, well past the limit.
    auto point = [](int i) {
        const int along = i % 400;
        const float x = -2.0f + 0.02f * static_cast<float>(along < 200 ? along : 400 - along);
        return Engine::Vector3{x, 4.0f + 0.0001f * static_cast<float>(i % 7), 0};
    };
    domain.StartDrawing(point(0));
    for (int i = 1; i < Limit + 300; ++i) domain.Drawing(point(i));
    EXPECT_EQ(log->points, Limit - 1);
    EXPECT_EQ(domain.PointCount(), Limit);
    domain.FinishDrawing();
    EXPECT_EQ(log->finishes, 1);
    EXPECT_FALSE(log->lastOutline.empty());

    domain.StartDrawing({-2, 3, 0});
    domain.Drawing({-1.9f, 3, 0});
    EXPECT_EQ(domain.PointCount(), 2);
    EXPECT_EQ(log->points, Limit);
}

}  // namespace
