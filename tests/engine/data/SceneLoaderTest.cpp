/*
 * Loads scenes through the runtime's scene manager with a SceneLoader installed and checks what
 * comes out: containers, injection, root order and refusals. The fixture registers two installers
 * by name; they bind services and write to the journal, which thus shows when each stage ran. A
 * scene with a context gets its own container, linked to that of its parent scene, so the parent
 * has to be loaded first. Asynchronous loads are advanced by stepping frames, while a direct load
 * returns a finished scene.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneLoader.h"

using namespace Engine;
using DataTest::Recorder;
using DataTest::Service;

namespace {

// Keeps the Service it was built with, so a test can compare it with the one held by the parent
// scene's container.
struct GameService {
    using Deps = DI::Deps<Service>;
    explicit GameService(std::shared_ptr<Service> root) : root(std::move(root)) {}
    std::shared_ptr<Service> root;
};

struct SceneLoaderTest : DataTest::Fixture {
    SceneLoader& loader;
    int eagerBuilt = 0;
    // The runtime owns the loader and the fixture keeps only a reference. The installers capture
    // this fixture, so they may run only while it exists.
    SceneLoaderTest() : loader(rt.AddSystem(std::make_unique<SceneLoader>(rt))) {
        loader.Installers().Register("RootInstaller", [this](DI::Container& c, Scene& s) {
            journal.lines.push_back("RootInstaller(" + s.Name() + ")");
            c.Bind<Service>().AsSingle();
        });
        loader.Installers().Register("GameInstaller", [this](DI::Container& c, Scene&) {
            journal.lines.push_back("GameInstaller");
            // NonLazy has the service built during the load without anyone resolving it. The
            // counter and the journal line record when that happens, or that it did not.
            c.Bind<GameService>().FromMethod([this](DI::Container& from) {
                ++eagerBuilt;
                journal.lines.push_back("GameService built");
                // GameInstaller binds no Service of its own, so the lookup goes on to the parent
                // container and yields the root scene's instance.
                return std::make_shared<GameService>(from.TryResolve<Service>());
            }).AsSingle().NonLazy();
        });
    }
    GameObject& Named(const char* name) {
        GameObject* o = rt.Find(name);
        // Throws with the name, so a missing object fails the test readably instead of through a
        // null reference.
        if (!o) throw std::runtime_error(std::string("no object ") + name);
        return *o;
    }
};

TEST_F(SceneLoaderTest, SceneWithAContextLoadsOverFramesWithItsParentsContainer) {
    auto root = rt.Scenes().LoadSceneAsync("Root");
    // The limit of 10 frames keeps a load that does not finish from hanging the test.
    rt.RunUntil([&] { return root->IsDone(); }, 10);
    ASSERT_TRUE(root->Succeeded());
    Scene* rootScene = rt.Scenes().GetSceneByName("Root");
    ASSERT_NE(rootScene->Container(), nullptr);
    auto rootService = rootScene->Container()->Resolve<Service>();
    EXPECT_EQ(Named("RootObject").GetComponent<Recorder>()->service, rootService);

    // Drops the lines of the Root load, so the comparison below covers the Game load alone.
    journal.lines.clear();
    auto game = rt.Scenes().LoadSceneAsync("Game", LoadSceneMode::Additive);
    rt.Step();
    EXPECT_FALSE(game->IsDone());  // scene loads take frames
    EXPECT_EQ(rt.Find("Player"), nullptr);
    rt.RunUntil([&] { return game->IsDone(); }, 10);
    ASSERT_TRUE(game->Succeeded());
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(AllLines().empty()) << AllLines().front();

    Scene* gameScene = rt.Scenes().GetSceneByName("Game");
    ASSERT_NE(gameScene->Container(), nullptr);
    EXPECT_EQ(gameScene->Container()->Parent(), rootScene->Container());
    GameObject& player = Named("Player");
    EXPECT_EQ(&player.GetScene(), gameScene);
    EXPECT_EQ(player.GetComponent<Recorder>()->service, rootService);  // through the parent
    EXPECT_EQ(gameScene->Container()->Resolve<GameService>()->root, rootService);
    // Bindings, then eager services, then injection, then the creation hooks; Start in the loading frame.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"GameInstaller", "GameService built", "Player.Inject",
                                                       "Player.Awake", "Player.OnEnable", "Player.Start"}));
    // A $ref across the scene's roots.
    EXPECT_EQ(player.GetComponent<DataTest::Probe>()->marker->label, "hud");
}

TEST_F(SceneLoaderTest, ASceneWhoseParentIsNotLoadedIsRefusedBeforeAnyComponentStarts) {
    rt.Scenes().LoadScene("Orphan");
    rt.RunFrames(2);
    const std::vector<std::string> errors = Lines(LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(), "Scenes/Orphan: /context/parent: parent scene 'Nowhere' is not loaded; the scene is not built");
    // The parent is checked before the installers run, so a refused scene leaves no services
    // behind.
    EXPECT_EQ(eagerBuilt, 0);  // no installer ran
    EXPECT_TRUE(std::find(journal.lines.begin(), journal.lines.end(), "Lonely.Awake") == journal.lines.end());
}

TEST_F(SceneLoaderTest, SceneWithoutAContextIsBuiltPlainlyWithItsRootsInOrder) {
    Scene* scene = rt.Scenes().LoadScene("Plain");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Container(), nullptr);
    auto roots = scene->RootObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->Name(), "First");
    EXPECT_EQ(roots[1]->Name(), "Second");
    // No frame has run since the load, so Start is absent. The first root finishes both of its
    // hooks before the second begins.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"First.Awake", "First.OnEnable", "Second.Awake", "Second.OnEnable"}));
}

TEST_F(SceneLoaderTest, OnlySceneFilesAreScenes) {
    EXPECT_TRUE(rt.Scenes().HasScene("Game"));
    EXPECT_FALSE(rt.Scenes().HasScene("Missing"));
    EXPECT_FALSE(rt.Scenes().HasScene("../Test/Shell"));
    EXPECT_FALSE(rt.Scenes().HasScene("Game/x"));
    // A name that leads out of the scene folder fails as a load too, not just in HasScene, and
    // creates no objects.
    auto op = rt.Scenes().LoadSceneAsync("../Test/Shell");
    rt.RunFrames(2);
    EXPECT_TRUE(op->Failed());
    EXPECT_TRUE(rt.AllObjects().empty());
}

TEST_F(SceneLoaderTest, ASceneFileThatDoesNotParseFailsTheLoad) {
    auto op = rt.Scenes().LoadSceneAsync("Broken");
    rt.RunFrames(2);
    EXPECT_TRUE(op->Failed());
    // A failed load leaves no half-made scene registered under its name, and the error is logged
    // once with the position in the file.
    EXPECT_EQ(rt.Scenes().GetSceneByName("Broken"), nullptr);
    EXPECT_EQ(rt.GetLog().Count("Scenes/Broken: JSON parse error at line 3, column 1: "), 1) << AllLines().front();
}

}  // namespace
