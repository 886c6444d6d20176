#pragma once
// The live preview of a skin's character model beside the skin list, the purchase confirmation and the
// reward-ad skin offer. The rig holds the model as a child and a camera that films it into a render
// texture; the image in the skin list shows that texture.
#include <memory>
#include <set>
#include <string_view>

#include "contracts/frame/IGamePhasePresenter.h"
#include "contracts/frame/ISound.h"
#include "contracts/progression/IBuyCharacter.h"
#include "contracts/progression/IRewardAdsSkin.h"
#include "contracts/progression/IWardrobe.h"
#include "contracts/progression/SkinKind.h"
#include "engine/core/GameObject.h"
#include "engine/core/Named.h"
#include "frame/fade/CanvasFadePresenter.h"
#include "frame/phase/GamePhaseTriggerBase.h"

namespace VCT::Presenter {

class CharacterPreviewCameraPresenter final : public Engine::Named<CharacterPreviewCameraPresenter> {
public:
    static constexpr std::string_view TypeName = "CharacterPreviewCameraPresenter";
    template <class F>
    void Fields(F&) {}

    static bool IsPreviewPhase(int phase);

    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

    void Activate();
    void Inactivate();
    // Replaces the model shown by the kind's model; a kind without a model leaves the rig empty.
    void SetSkin(Core::Domain::SkinKind kind);
    // Turns the model to the front with its clear pose, clear face and the clear sound.
    void PlayClearAnimation();

    Engine::GameObject* PreviewSkin() const { return _previewSkin.Get(); }

private:
    void DestroyPreviewSkin();

    std::shared_ptr<Core::Domain::IWardrobe> _wardrobe;
    std::shared_ptr<Core::Domain::IBuyCharacter> _buyCharacter;
    std::shared_ptr<IRewardAdsSkin> _rewardAdsSkin;
    std::shared_ptr<GPM::IGamePhasePresenter> _gamePhasePresenter;
    std::shared_ptr<Core::Service::ISound> _sound;
    Engine::Ref<Engine::GameObject> _previewSkin;
    std::set<Core::Domain::SkinKind> _reportedMissing;  // one log line per kind without a model
};

// The picture of the preview in the skin list: hidden when created, faded in on every entry of the list.
class CharacterPreviewImagePresenter final : public Engine::Named<CharacterPreviewImagePresenter> {
public:
    static constexpr std::string_view TypeName = "CharacterPreviewImagePresenter";
    static constexpr float FadeSeconds = 0.5f;
    template <class F>
    void Fields(F& f) {
        f("_skinListTrigger", _skinListTrigger);
        f("_canvasFadePresenter", _canvasFadePresenter);
    }
    void Awake() override;
    void Show();

private:
    Engine::Ref<GPM::GamePhaseTriggerBase> _skinListTrigger;
    Engine::Ref<Util::CanvasFadePresenter> _canvasFadePresenter;
};

}  // namespace VCT::Presenter
