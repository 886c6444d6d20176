// Every resource name the game can form loads without a warning or an error line: the stages of
// every stage folder (each built in a game scene, as the stage presenter builds it), every skin
// kind's model and icon, every background kind's backdrop and surface material (through the two
// tables, as the game looks them up) and the three house ads. The stage sets are rows of ranges:
// a set that lands adds its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "contracts/gameplay/BackgroundKind.h"
#include "contracts/progression/SkinKind.h"
#include "contracts/services/HouseAdsPayload.h"
#include "engine/core/Log.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "gameplay/scenery/BackgroundTables.h"
#include "tests/gameplay/stages/StagePlay.h"
#include "tests/support/StageHarness.h"

namespace {

struct StageRange {
    const char* folder;
    int first, last;
};

const StageRange StageRanges[] = {
    {"Stages", 1, 610},
    {"ChallengeStages", 1, 20},
    {"SpecialStages", 1, 300},
};

enum class Resource { Stage, SkinModel, SkinIcon, HouseAd };

struct Name {
    Resource kind;
    std::string path;
    friend void PrintTo(const Name& n, std::ostream* os) { *os << n.path; }
};

std::vector<Name> AllNames() {
    std::vector<Name> out;
    for (const StageRange& r : StageRanges)
        for (int n = r.first; n <= r.last; ++n) out.push_back({Resource::Stage, std::string(r.folder) + "/stage" + std::to_string(n)});
    for (std::string_view kind : Core::Domain::SkinKindNames) {
        out.push_back({Resource::SkinModel, "CharacterSkins/" + std::string(kind)});
        out.push_back({Resource::SkinIcon, "CharacterSkinIcons/" + std::string(kind)});
    }
    for (int n = 1; n <= 3; ++n) out.push_back({Resource::HouseAd, "HouseAds/houseAds" + std::to_string(n)});
    return out;
}

// The log's warnings and errors, one per line.
std::string Problems(const Engine::Log& log) {
    std::string out;
    for (const auto& line : log.Lines())
        if (line.level != Engine::LogLevel::Info) out += line.text + "\n";
    return out;
}

// A picture that decodes: its texture has pixels and one of them can be read.
void ExpectPicture(const std::shared_ptr<Engine::Sprite>& sprite, const std::string& what) {
    ASSERT_NE(sprite, nullptr) << what;
    auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(sprite->GetTexture());
    ASSERT_NE(texture, nullptr) << what;
    EXPECT_GT(texture->Width(), 0) << what;
    EXPECT_GT(texture->GetPixel32(texture->Width() / 2, texture->Height() / 2).a, 0) << what << " is transparent in the middle";
}

class ResourceName : public ::testing::TestWithParam<Name> {};

TEST_P(ResourceName, LoadsWithoutAWarningOrAnErrorLine) {
    const Name& name = GetParam();
    // The stages' characters wear the default skin, as the game scene's installer binds it.
    Testing::StageHarness h(StagePlayTest::WithCharacterModel());
    if (name.kind == Resource::Stage) {
        EXPECT_NE(h.LoadStage(name.path), nullptr);
        h.RunFrames(2);
    } else if (name.kind == Resource::SkinModel) {
        EXPECT_NE(h.Resources().Load<Engine::Template>(name.path), nullptr);
    } else if (name.kind == Resource::SkinIcon) {
        ExpectPicture(h.Resources().Load<Engine::Sprite>(name.path), name.path);
    } else {
        Engine::RegisterDataAssetLoader<Service::HouseAdsPayload>(h.Resources(), "_appName");
        auto ad = h.Resources().Load<Service::HouseAdsPayload>(name.path);
        ASSERT_NE(ad, nullptr);
        EXPECT_FALSE(ad->AppName().empty());
        EXPECT_TRUE(ad->StoreUrl().starts_with("https://")) << ad->StoreUrl();
        EXPECT_FALSE(ad->VideoClip().empty());
    }
    EXPECT_EQ(Problems(h.Log()), "");
}

INSTANTIATE_TEST_SUITE_P(Everything, ResourceName, ::testing::ValuesIn(AllNames()), [](const auto& info) {
    std::string out;
    for (char c : info.param.path) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
});

// The game finds a theme's backdrop and material through the tables, first row of the kind first:
// every kind has its own row in each, its own picture and its own material, and they load cleanly.
TEST(BackgroundNames, EveryKindHasItsOwnBackdropAndMaterialThatLoadCleanly) {
    Testing::StageHarness h;
    auto sprites = VCT::Presenter::LoadBackgroundsHolder(h.Resources());
    auto materials = VCT::Presenter::LoadStageMaterialHolder(h.Resources());
    std::set<const Engine::Sprite*> seenSprites;
    std::set<const Engine::Material*> seenMaterials;
    for (std::size_t i = 0; i < VCT::Definition::BackgroundKindNames.size(); ++i) {
        const auto kind = static_cast<VCT::Definition::BackgroundKind>(i);
        const std::string what(VCT::Definition::BackgroundKindNames[i]);
        const auto sprite = std::find_if(sprites->Backgrounds.begin(), sprites->Backgrounds.end(), [&](const auto& row) { return row.Kind == kind; });
        const auto material = std::find_if(materials->StaegMaterials.begin(), materials->StaegMaterials.end(), [&](const auto& row) { return row.Kind == kind; });
        ASSERT_NE(sprite, sprites->Backgrounds.end()) << what << " has no backdrop row";
        ASSERT_NE(material, materials->StaegMaterials.end()) << what << " has no material row";
        ExpectPicture(sprite->Spirte, what);
        ASSERT_NE(material->Material, nullptr) << what;
        EXPECT_TRUE(seenSprites.insert(sprite->Spirte.get()).second) << what << " shares its backdrop with another kind";
        EXPECT_TRUE(seenMaterials.insert(material->Material.get()).second) << what << " shares its material with another kind";
    }
    EXPECT_EQ(Problems(h.Log()), "");
}

}  // namespace
