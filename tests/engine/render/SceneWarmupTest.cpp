// A loaded scene's pictures are decoded and uploaded within its load, so the first frame after it
// draws them without making any.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

namespace fs = std::filesystem;

class SceneWarmup : public RenderFixture {
protected:
    SceneWarmup() {
        char pattern[] = "/tmp/vc-warmup-XXXXXX";
        folder = ::mkdtemp(pattern);
        Texture2D picture(4, 4, Red);
        EXPECT_TRUE(picture.SavePng(folder / "red.png"));
        spriteTexture = LazyPicture();
        materialTexture = LazyPicture();
        hiddenTexture = LazyPicture();
    }
    ~SceneWarmup() override { fs::remove_all(folder); }

    // Read from the file the first time its pixels are needed, as the game's pictures are.
    std::shared_ptr<Texture2D> LazyPicture() { return LoadTexturePngLazily(folder / "red.png"); }

    // A scene with a sprite, a mesh whose material has a texture, and a sprite left disabled.
    void RegisterStage() {
        rt.Scenes().RegisterScene("Stage", [this](Scene&) {
            rt.CreateGameObject("sprite").AddComponent<SpriteRenderer>().SetSprite(
                Sprite::Create(spriteTexture, {0, 0, 4, 4}, {0.5f, 0.5f}, 1));
            GameObject& mesh = rt.CreateGameObject("mesh");
            mesh.AddComponent<MeshFilter>();
            auto material = std::make_shared<Material>(Color::White());
            material->SetMainTexture(materialTexture);
            mesh.AddComponent<MeshRenderer>().SetSharedMaterial(material);
            auto& hidden = rt.CreateGameObject("hidden").AddComponent<SpriteRenderer>();
            hidden.SetSprite(Sprite::Create(hiddenTexture));
            hidden.SetEnabled(false);
            return true;
        });
    }

    fs::path folder;
    std::shared_ptr<Texture2D> spriteTexture, materialTexture, hiddenTexture;
};

TEST_F(SceneWarmup, TheLoadDecodesAndUploadsWhatTheSceneDrawsAndTheNextFrameMakesNothing) {
    RegisterStage();
    rt.Step();
    const std::size_t before = renderer->Backend()->CachedTextureCount();
    ASSERT_FALSE(spriteTexture->Decoded());

    ASSERT_NE(rt.Scenes().LoadScene("Stage", LoadSceneMode::Additive), nullptr);
    EXPECT_TRUE(spriteTexture->Decoded());
    EXPECT_TRUE(materialTexture->Decoded());
    EXPECT_FALSE(hiddenTexture->Decoded()) << "not drawn, so not read";
    EXPECT_EQ(renderer->Backend()->CachedTextureCount(), before + 2);

    rt.Step();
    EXPECT_EQ(renderer->Backend()->CachedTextureCount(), before + 2) << "the first frame uploaded nothing new";
    EXPECT_TRUE(ColorNear(PixelAt({0, 0}), Red));
    EXPECT_TRUE(rt.GetLog().Lines().empty()) << rt.GetLog().Lines()[0].text;
}

TEST_F(SceneWarmup, ScenesLoadedBeforeAndRunsThatDrawOnlyWhenAskedAreLeftAlone) {
    // Already there when another scene loads: drawn and uploaded by its own frames, not by this load.
    rt.CreateGameObject("earlier").AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(hiddenTexture));
    renderer->SetDrawOnlyWhenAsked(true);
    RegisterStage();
    ASSERT_NE(rt.Scenes().LoadScene("Stage", LoadSceneMode::Additive), nullptr);
    EXPECT_FALSE(spriteTexture->Decoded()) << "a headless run decodes only what a screenshot draws";

    renderer->SetDrawOnlyWhenAsked(false);
    rt.Scenes().RegisterScene("Other", [](Scene&) { return true; });
    ASSERT_NE(rt.Scenes().LoadScene("Other", LoadSceneMode::Additive), nullptr);
    EXPECT_FALSE(hiddenTexture->Decoded());
    EXPECT_FALSE(spriteTexture->Decoded());
}

}  // namespace
