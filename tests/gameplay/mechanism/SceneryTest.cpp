// The stage's scenery: background kinds, stage skins, the guide path's dots and the mesh outline.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MechanismTestSupport.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/state/GameSettings.h"
#include "gameplay/scenery/Auto3dMeshGenerator.h"
#include "gameplay/scenery/BackgroundDomain.h"
#include "gameplay/scenery/BackgroundPresenter.h"
#include "gameplay/scenery/HelpingLinePresenter.h"
#include "gameplay/stage/StageDomainBindings.h"

namespace MechanismTest {
namespace {

using Engine::Vector3;
using VCT::Definition::BackgroundKind;
using VCT::Presenter::HelpingLinePresenter;

// --- guide path ---------------------------------------------------------------------------------

struct PathCase {
    const char* name;
    std::vector<Vector3> corners;
    // Expected points for a spacing of 0.1, in path order. Only x and y are compared, so z may be
    // left out of a case.
    std::vector<Vector3> dots;
};

class GuidePath : public ::testing::TestWithParam<PathCase> {};

TEST_P(GuidePath, DotsLieAtEqualArcLengthsCarriedAcrossCorners) {
    const PathCase& c = GetParam();
    // The spacing is fixed here, so a new case's dots have to be worked out for 0.1.
    const auto dots = HelpingLinePresenter::InterpolatePoints(c.corners, 0.1f);
    // This has to be an ASSERT, because the loop reads both vectors with one index and a shorter
    // expected list would be read past its end.
    ASSERT_EQ(dots.size(), c.dots.size());
    for (std::size_t i = 0; i < dots.size(); ++i) {
        EXPECT_NEAR(dots[i].x, c.dots[i].x, 1e-4f) << "dot " << i;
        EXPECT_NEAR(dots[i].y, c.dots[i].y, 1e-4f) << "dot " << i;
    }
}

// In ThreeCorners the first leg is 0.25 long, so the dots at 0, 0.1 and 0.2 leave 0.05 over. The
// next dot therefore sits only 0.05 up the second leg, then one at 0.15; another at 0.25 would
// pass that leg's 0.22. A path's end gets a dot only when it falls on the spacing, which is why
// TwoCorners stops at 0.3 and not 0.35. A repeated corner is a leg of length zero and adds no dot.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuidePath,
    ::testing::Values(
        PathCase{"TwoCorners", {{0, 0}, {0.35f, 0}}, {{0, 0}, {0.1f, 0}, {0.2f, 0}, {0.3f, 0}}},
        PathCase{"ThreeCorners", {{0, 0}, {0.25f, 0}, {0.25f, 0.22f}},
                 {{0, 0}, {0.1f, 0}, {0.2f, 0}, {0.25f, 0.05f}, {0.25f, 0.15f}}},
        PathCase{"OnePoint", {{1, 2}}, {{1, 2}}},
        PathCase{"ShorterThanTheSpacing", {{0, 0}, {0.05f, 0}}, {{0, 0}}},
        PathCase{"ACornerExactlyOnTheSpacingWithMoreToCome", {{0, 0}, {0, 0.2f}, {0.15f, 0.2f}},
                 {{0, 0}, {0, 0.1f}, {0, 0.2f}, {0.1f, 0.2f}}},
        PathCase{"RepeatedCorners", {{0, 0}, {0, 0}, {0.15f, 0}}, {{0, 0}, {0.1f, 0}}},
        PathCase{"None", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

using GuideDots = MechanismFixture;

// The dots are spawned as children of the presenter's own object, after the route points the JSON
// already put there, so child counts and indices below include both.
TEST_F(GuideDots, EachDotPointsAlongThePathAndALoneDotStaysUpright) {
    Engine::GameObject& stageObject = Build(R"({ "name": "Stage", "children": [
      { "name": "Guide", "components": [ { "type": "HelpingLinePresenter",
          "_routePoints": [ { "$ref": "Guide/A" }, { "$ref": "Guide/B" } ], "_helpingLineDot": { "$asset": "Prefabs/Scenery/HelpingLineDot" } } ],
        "children": [ { "name": "A", "transform": { "position": [0, 0] } }, { "name": "B", "transform": { "position": [0.35, 0] } } ] },
      { "name": "Lone", "components": [ { "type": "HelpingLinePresenter",
          "_routePoints": [ { "$ref": "Lone/A" } ], "_helpingLineDot": { "$asset": "Prefabs/Scenery/HelpingLineDot" } } ],
        "children": [ { "name": "A", "transform": { "position": [1, 1] } } ] } ] })");
    Engine::Transform* guide = stageObject.GetTransform().Find("Guide");
    // Two route points plus four dots, the number the TwoCorners case gives for the same 0.35
    // path.
    ASSERT_EQ(guide->ChildCount(), 2 + 4);
    for (int i = 2; i < guide->ChildCount(); ++i) {
        // An unrotated dot has up = (0, 1). Up = (1, 0) shows that it was turned to the path's
        // direction, which runs along +x from A to B.
        const Vector3 up = guide->GetChild(i)->Up();
        EXPECT_NEAR(up.x, 1, 1e-4f) << "dot " << i - 2;
        EXPECT_NEAR(up.y, 0, 1e-4f) << "dot " << i - 2;
    }
    Engine::Transform* lone = stageObject.GetTransform().Find("Lone");
    ASSERT_EQ(lone->ChildCount(), 2);
    EXPECT_NEAR(lone->GetChild(1)->Up().y, 1, 1e-6f) << "a zero direction leaves the dot as it was";
}

// --- backgrounds and skins ----------------------------------------------------------------------

class Backgrounds : public MechanismFixture {
protected:
    // GameSettings is static and outlives a test. Resetting on both sides keeps out a switch left
    // on by an earlier test and stops this fixture's switches from reaching later ones.
    Backgrounds() { Core::GameSettings::ResetForTests(); }
    // The game's tables, or those a test bound before.
    void BindTables() { Gameplay::BindBackgroundDomains(*container); }
    ~Backgrounds() override { Core::GameSettings::ResetForTests(); }

    // The box is given no material of its own, so whatever SharedMaterial returns later was put
    // there by the skin presenter.
    Engine::GameObject& Surface() {
        return Build(R"({ "name": "Floor", "components": [ { "type": "ShapeRenderer", "shape": "Box" }, { "type": "StageSkinPresenter" } ] })");
    }
    // The kind is pasted into the JSON text as it is, so pass a plain kind name without quotes or
    // backslashes.
    Engine::GameObject& Background(const std::string& kind) {
        return Build(nlohmann::json::parse(R"({ "name": "Theme", "components": [ { "type": "BackgroundPresenter", "_kind": ")" + kind + R"(" } ] })"));
    }
    // The theme's JSON lists only a BackgroundPresenter, so the renderer found here comes from
    // what that presenter builds.
    static Engine::SpriteRenderer& Backdrop(Engine::GameObject& theme) {
        auto* renderer = theme.GetComponentInChildren<Engine::SpriteRenderer>();
        EXPECT_NE(renderer, nullptr) << "the Background template is built";
        return *renderer;
    }
    // Tests compare these shared pointers by identity, so a check passes only if the code under
    // test holds the very object that Load returns for this path.
    std::shared_ptr<Engine::Sprite> Sprite(const char* theme) { return resources.Load<Engine::Sprite>(std::string("Backgrounds/") + theme); }
    std::shared_ptr<Engine::Material> Material(const char* theme) { return resources.Load<Engine::Material>(std::string("Materials/Stage") + theme); }
};

TEST_F(Backgrounds, EveryKindHasASpriteAndAMaterialAndASurfaceMadeBeforeTheBackgroundTakesIt) {
    BindTables();
    auto holder = container->Resolve<VCT::Presenter::BackgroundsHolder>();
    auto materials = container->Resolve<VCT::Presenter::StageMaterialHolder>();
    ASSERT_EQ(holder->Backgrounds.size(), VCT::Definition::BackgroundKindNames.size());
    ASSERT_EQ(materials->StaegMaterials.size(), VCT::Definition::BackgroundKindNames.size());
    for (std::size_t i = 0; i < holder->Backgrounds.size(); ++i) {
        // Row i has to hold the kind with value i. This also makes BackgroundKindNames[i] the
        // right name in the failure messages.
        EXPECT_EQ(static_cast<std::size_t>(holder->Backgrounds[i].Kind), i);
        EXPECT_NE(holder->Backgrounds[i].Spirte, nullptr) << VCT::Definition::BackgroundKindNames[i];
        EXPECT_NE(materials->StaegMaterials[i].Material, nullptr) << VCT::Definition::BackgroundKindNames[i];
    }

    Engine::GameObject& early = Surface();
    // No background exists yet, so the surface has no skin. It has to pick one up when the theme
    // is built, whereas the later surface gets its skin at once; stage pieces may thus be built in
    // either order.
    EXPECT_EQ(Get<Engine::ShapeRenderer>(early).SharedMaterial(), nullptr);
    Engine::GameObject& theme = Background("Desert");
    EXPECT_EQ(Backdrop(theme).GetSprite(), Sprite("Desert"));
    EXPECT_EQ(Get<Engine::ShapeRenderer>(early).SharedMaterial(), Material("Desert"));
    Engine::GameObject& late = Surface();
    EXPECT_EQ(Get<Engine::ShapeRenderer>(late).SharedMaterial(), Material("Desert"));
}

TEST_F(Backgrounds, TheDeveloperSwitchForcesOneKindOnEveryStage) {
    // Both switches are set before the tables are bound and before anything is built, so every
    // object in this test is created with the override in force.
    Core::GameSettings::OverwriteBackground = true;
    Core::GameSettings::BackgroundKind = BackgroundKind::Casino;
    BindTables();
    Engine::GameObject& floor = Surface();
    Engine::GameObject& theme = Background("Ice");
    // The JSON asks for Ice, yet the presenter itself reports Casino. Sprite and surface material
    // are checked too, so the override can't reach one and miss the other.
    EXPECT_EQ(Get<VCT::Presenter::BackgroundPresenter>(theme).Kind(), BackgroundKind::Casino);
    EXPECT_EQ(Backdrop(theme).GetSprite(), Sprite("Casino"));
    EXPECT_EQ(Get<Engine::ShapeRenderer>(floor).SharedMaterial(), Material("Casino"));
}

TEST_F(Backgrounds, TheGreenBackIsThreeHundredPixelsLargerThanTheTemplatesSpriteAndTheMaterialStillFollows) {
    Core::GameSettings::UseGreenBackBackground = true;
    BindTables();
    Engine::GameObject& floor = Surface();
    Engine::GameObject& theme = Background("Beach");
    const auto& sprite = Backdrop(theme).GetSprite();
    ASSERT_NE(sprite, nullptr);
    // The template shows the 640 x 1000 meadow.
    EXPECT_EQ(sprite->GetRect().width, 940);
    EXPECT_EQ(sprite->GetRect().height, 1300);
    // The added 300 pixels are per axis in total, not per edge: 640 + 300 = 940 and 1000 + 300 =
    // 1300. At 100 pixels per unit the backdrop covers 9.4 by 13 units.
    EXPECT_EQ(sprite->PixelsPerUnit(), 100);
    EXPECT_EQ(sprite->Pivot().x, 0.5f);
    // Only the picture is replaced. The kind is still Beach, so surfaces keep the Beach material.
    EXPECT_EQ(Get<Engine::ShapeRenderer>(floor).SharedMaterial(), Material("Beach"));

    const auto green = VCT::Presenter::BackgroundPresenter::GenerateGreenBackSprite(1920, 1080);
    EXPECT_EQ(green->GetRect().width, 1920);
    // Reading a pixel back needs a Texture2D. The cast gives null for any other kind of texture,
    // hence the ASSERT before the read.
    auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(green->GetTexture());
    ASSERT_NE(texture, nullptr);
    const Engine::Color32 pixel = texture->GetPixel32(7, 7);
    EXPECT_EQ(pixel.r, 0x5f);
    EXPECT_EQ(pixel.g, 0xc0);
    EXPECT_EQ(pixel.b, 0);
    EXPECT_EQ(pixel.a, 0xff);
}

// Builds the domain directly on small tables, without runtime or container, and checks the sprite
// lookup. A missing material is followed through the presenters in the next test.
TEST(BackgroundTables, AKindMissingFromTheSpriteTableShowsTheFirstRowAndFromTheMaterialTableKeepsTheSurfacesOwn) {
    auto sprites = std::make_shared<VCT::Presenter::BackgroundsHolder>();
    auto first = Engine::Sprite::CreateSolid(2, 2, Engine::Color::White());
    auto second = Engine::Sprite::CreateSolid(2, 2, Engine::Color::Black());
    // Ice appears twice on purpose, and its second row reuses row 0's sprite. A lookup that took
    // the last match, or fell back to row 0, would return `first` and fail the Ice check.
    sprites->Backgrounds = {{BackgroundKind::Cave, first}, {BackgroundKind::Ice, second}, {BackgroundKind::Ice, first}};
    VCT::Domain::BackgroundDomain background(sprites);
    EXPECT_EQ(background.GetSprite(BackgroundKind::Ice), second) << "first match wins";
    EXPECT_EQ(background.GetSprite(BackgroundKind::Moon), first) << "row 0 is the fallback";
    // With no rows there is no row 0 to fall back on, so the result is null.
    EXPECT_EQ(VCT::Domain::BackgroundDomain(std::make_shared<VCT::Presenter::BackgroundsHolder>()).GetSprite(BackgroundKind::Moon), nullptr);
}

TEST_F(Backgrounds, AKindWithoutAMaterialLeavesTheSurfaceUnsetBuildsTheBackdropAndLogsOnce) {
    auto onlyCave = std::make_shared<VCT::Presenter::StageMaterialHolder>();
    onlyCave->StaegMaterials = {{BackgroundKind::Cave, Material("Cave")}};
    // Bound before BindTables, which keeps a holder that is already there. The other way round,
    // the full material table would be in use and Moon would have its material.
    container->Bind<VCT::Presenter::StageMaterialHolder>().FromInstance(onlyCave);
    BindTables();
    Engine::GameObject& floor = Surface();
    Engine::GameObject& theme = Background("Moon");
    EXPECT_EQ(Get<Engine::ShapeRenderer>(floor).SharedMaterial(), nullptr);
    EXPECT_EQ(Backdrop(theme).GetSprite(), Sprite("Moon")) << "the backdrop is built all the same";
    int lines = 0;
    // The comparison yields a bool, so each log line that contains the text adds one.
    for (const auto& line : rt.GetLog().Lines()) lines += line.text.find("no material for the background kind Moon") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// --- mesh collider ------------------------------------------------------------------------------

using MeshSurface = MechanismFixture;

TEST_F(MeshSurface, AMeshSurfaceGetsA3dColliderAndA2dOutlineOfItsMesh) {
    // Creation is deferred so that the tag, the mesh and the generator are all in place before
    // Activate starts the object.
    Engine::GameObject& rock = rt.CreateGameObjectDeferred("Rock");
    rock.SetTag("Ground");
    auto mesh = std::make_shared<Engine::Mesh>();
    // An L of three squares, its corners repeated per square, as meshes have them.
    const std::vector<Vector3> v = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {1, 1}, {1, 2}, {0, 2}};
    mesh->SetVertices(v);
    // Two triangles per square, each square using its own four vertices. The edge shared by the
    // first two squares is thus 1 to 2 in one and 7 to 4 in the other: the same positions under
    // different indices. An outline that matched edges by index alone would fall into three
    // separate squares.
    const std::vector<std::int32_t> t = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11};
    mesh->SetTriangles(t);
    rock.AddComponent<Engine::MeshFilter>().SetMesh(mesh);
    rock.AddComponent<VCT::Presenter::Auto3dMeshGenerator>();
    rt.Activate(rock);
    Engine::Transform* collision = rock.GetTransform().Find("Collision");
    ASSERT_NE(collision, nullptr);
    // The collider shares the filter's mesh object; it doesn't get a copy.
    EXPECT_EQ(collision->GetGameObject().GetComponent<Engine::MeshCollider>()->SharedMesh(), mesh);
    // The colliders sit on a child object, so the tag has to be carried over for code that looks
    // at the tag of what was hit.
    EXPECT_EQ(collision->GetGameObject().Tag(), "Ground");
    const auto outlines = VCT::Presenter::Auto3dMeshGenerator::Outlines(*mesh);
    ASSERT_EQ(outlines.size(), 1u);
    // An L has six true corners. The points (1, 0) and (0, 1) lie on straight edges where two
    // squares meet, and they stay in the outline.
    EXPECT_EQ(outlines[0].size(), 8u) << "the L's eight corners (two on straight runs)";
    auto* outline = collision->GetGameObject().GetComponent<Engine::PolygonCollider2D>();
    ASSERT_NE(outline, nullptr);
    // This point is inside the second square. The next one lies within the mesh's 2 by 2 bounding
    // box but in none of the squares, so a plain box collider would fail there.
    EXPECT_TRUE(outline->OverlapPoint({1.5f, 0.5f}));
    EXPECT_FALSE(outline->OverlapPoint({1.5f, 1.5f})) << "the notch of the L stays open";
}

}  // namespace
}  // namespace MechanismTest
