/*
 * Shows a character model for the skin that the present phase is about, and fades in the preview
 * image when the skin list opens. Phase changes switch the camera object on or off and choose the
 * source of the skin: the wardrobe's selection, the purchase target or the ad offer. All of them
 * go through SetSkin, which keeps at most one model, held in _previewSkin. A newly gained skin
 * makes that model strike its clear pose one frame later.
 */
#include "progression/preview/CharacterPreviewPresenters.h"

#include <string>

#include "contracts/PhaseConversions.h"
#include "contracts/frame/VellumcrestGamePhase.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/rx/Observable.h"
#include "gameplay/character/CharacterAnimationPresenter.h"
#include "gameplay/character/CharacterFacePresenter.h"
#include "gameplay/character/CharacterPresenter.h"
#include "gameplay/installer/LoadCharacterPrefabService.h"

namespace VCT::Presenter {

using Core::Domain::SkinKind;
using VCT::Definition::VellumcrestGamePhase;

// Must agree with the switch in Activate: a phase added only here would turn the object on without
// choosing a model for it. Values that match no case count as no preview.
bool CharacterPreviewCameraPresenter::IsPreviewPhase(int phase) {
    switch (static_cast<VellumcrestGamePhase>(phase)) {
        case VellumcrestGamePhase::SkinList:
        case VellumcrestGamePhase::ConfirmBuyCharacter:
        case VellumcrestGamePhase::RewardAdsCharacter:
            return true;
        default:
            return false;
    }
}

void CharacterPreviewCameraPresenter::Inject(Engine::DI::Container& container) {
    _wardrobe = container.Resolve<Core::Domain::IWardrobe>();
    _gamePhasePresenter = container.Resolve<GPM::IGamePhasePresenter>();
    // These three are optional and may be null, so they are tested at each use; the two above are
    // required, and Awake gives up without them.
    _buyCharacter = container.TryResolve<Core::Domain::IBuyCharacter>();
    _rewardAdsSkin = container.TryResolve<IRewardAdsSkin>();
    _sound = container.TryResolve<Core::Service::ISound>();
}

void CharacterPreviewCameraPresenter::Awake() {
    // Starts switched off until a preview phase arrives. The subscriptions below are tied to the
    // object's lifetime rather than its active state, so a phase change can still switch it on.
    GetGameObject().SetActive(false);
    if (!_wardrobe || !_gamePhasePresenter) {
        GetRuntime().GetLog().Error("CharacterPreviewCameraPresenter on '" + GetGameObject().Name() +
                                    "': not injected");
        return;
    }
    _gamePhasePresenter->ObservablePhase()
        .Subscribe([this](int phase) {
            if (IsPreviewPhase(phase))
                Activate();
            else
                Inactivate();
        })
        .AddTo(Lifetime());
    _wardrobe->ObservableSelectSkin()
        .Subscribe([this](SkinKind kind) {
            // Selections count only in the skin list. The other two preview phases show a skin
            // that need not be the selected one, and following the selection there would replace
            // it.
            if (_gamePhasePresenter->Phase<VellumcrestGamePhase>() == VellumcrestGamePhase::SkinList) SetSkin(kind);
        })
        .AddTo(Lifetime());
    // The phase counts at the moment of the gain: the pose itself waits a frame, for the selection
    // that follows the gain to have put the new model in place.
    _wardrobe->ObservableGetNewSkin()
        .Where([this](SkinKind) { return IsPreviewPhase(_gamePhasePresenter->PhaseValue()); })
        .DelayFrame(1, GetRuntime().Scheduler())
        .Subscribe([this](SkinKind) { PlayClearAnimation(); })
        .AddTo(Lifetime());
}

// Also runs when one preview phase follows another, for example from the list to the purchase
// prompt, and then swaps the model.
void CharacterPreviewCameraPresenter::Activate() {
    GetGameObject().SetActive(true);
    switch (_gamePhasePresenter->Phase<VellumcrestGamePhase>()) {
        case VellumcrestGamePhase::SkinList:
            SetSkin(_wardrobe->SelectedSkin());
            break;
        case VellumcrestGamePhase::ConfirmBuyCharacter:
            if (_buyCharacter) SetSkin(_buyCharacter->TargetSkinKind());
            break;
        case VellumcrestGamePhase::RewardAdsCharacter:
            // The offer's skin must be drawn before this phase begins, as it is read once on
            // entry.
            if (_rewardAdsSkin) SetSkin(_rewardAdsSkin->RewardSkin());
            break;
        default:
            break;
    }
}

void CharacterPreviewCameraPresenter::Inactivate() {
    GetGameObject().SetActive(false);
    DestroyPreviewSkin();
}

void CharacterPreviewCameraPresenter::SetSkin(SkinKind kind) {
    // The old model goes first, so a skin without a model leaves the preview empty instead of
    // showing the wrong character.
    DestroyPreviewSkin();
    auto* resources = GetRuntime().GetSystem<Engine::Resources>();
    auto model = resources ? Service::LoadCharacterPrefabService::Load(*resources, kind) : nullptr;
    if (!model) {
        // Insert succeeds only the first time for a kind, so scrolling back to the same skin
        // doesn't repeat the warning.
        if (_reportedMissing.insert(kind).second)
            GetRuntime().GetLog().Warning("CharacterPreviewCameraPresenter: skin " +
                                          std::to_string(static_cast<int>(kind)) + " '" +
                                          std::string(Core::Domain::ToString(kind)) +
                                          "' has no character model; the preview stays empty");
        return;
    }
    Engine::InstantiateOptions options;
    options.parent = &GetTransform();
    Engine::GameObject* skin = Engine::Instantiate(GetRuntime(), *model, options);
    if (!skin) return;
    // Places the model at this object's own origin, whatever position its prefab was saved with.
    skin->GetTransform().SetLocalPosition({0, 0, 0});
    _previewSkin = skin;
}

// Does nothing, sound included, while no model is in place. The animation and face parts are
// optional, so a model lacking either still plays the rest.
void CharacterPreviewCameraPresenter::PlayClearAnimation() {
    Engine::GameObject* skin = _previewSkin.Get();
    if (!skin) return;
    // Turns the model to the fixed facing first, so the pose doesn't depend on how it was rotated
    // before.
    skin->GetTransform().SetEulerAngles(CharacterPresenter::FacingEuler);
    if (auto* animation = skin->GetComponent<::Service::Presenter::CharacterAnimationPresenter>())
        animation->PlayClearAnimation();
    if (auto* face = skin->GetComponent<CharacterFacePresenter>()) face->ClearFace();
    if (_sound) _sound->PlayerClearSound();
}

void CharacterPreviewCameraPresenter::DestroyPreviewSkin() {
    Engine::GameObject* skin = _previewSkin.Get();
    // Cleared before the destroy, so the preview no longer refers to a model on its way out. With
    // none held the call is harmless, which lets SetSkin and Inactivate call it freely.
    _previewSkin = nullptr;
    if (!skin) return;
    // Off at once: the destroy waits for the end of the frame, and this frame must not draw two models.
    skin->SetActive(false);
    GetRuntime().Destroy(*skin);
}

// Hides the image at once, then waits for the skin list to be entered. Both references may be
// unset: without the trigger the image stays hidden, and without the fade Show does nothing.
void CharacterPreviewImagePresenter::Awake() {
    if (auto* fade = _canvasFadePresenter.Get()) fade->FadeOut(0);
    if (auto* trigger = _skinListTrigger.Get())
        trigger->ObservableEnter().Subscribe([this](Engine::Rx::Unit) { Show(); }).AddTo(Lifetime());
}

void CharacterPreviewImagePresenter::Show() {
    if (auto* fade = _canvasFadePresenter.Get()) fade->FadeIn(FadeSeconds);
}

}  // namespace VCT::Presenter
