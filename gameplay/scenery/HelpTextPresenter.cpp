/*
 * Shows the hint once a localized sprite arrives and hides it when drawing starts. Awake sets up
 * both subscriptions, and Start then mirrors the hint if its parent is right of the centre.
 */
#include "gameplay/scenery/HelpTextPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/localization/Localization.h"
#include "engine/rx/Observable.h"

namespace VCT::Presenter {

void HelpTextPresenter::Inject(Engine::DI::Container& container) { _drawLine = container.TryResolve<Domain::IDrawLine>(); }

void HelpTextPresenter::Awake() {
    // Hidden until OnChangeAsset delivers a sprite, so the template's own picture is not shown
    // first.
    if (_spriteRenderer) _spriteRenderer->SetEnabled(false);
    if (_drawLine)
        _drawLine->ObservableStartDrawing()
            .Subscribe([this](const auto&) {
                if (GetGameObject().ActiveInHierarchy()) HideText();
            })
            .AddTo(Lifetime());
    if (auto* localization = GetRuntime().GetSystem<Engine::Localization>())
        _changeHandler = localization->ObservableSprite(_sprite).Subscribe(
            [this](const std::shared_ptr<Engine::Sprite>& sprite) { OnChangeAsset(sprite); });
    else
        GetRuntime().GetLog().Warning("HelpTextPresenter on '" + GetGameObject().Name() +
                                      "' finds no Localization system; the hint stays hidden");
}

void HelpTextPresenter::Start() {
    const Engine::Transform* parent = GetTransform().Parent();
    if (parent && parent->Position().x > 0) ReverseTextPositionX();
}

// Unlike the drawing subscription, this one is not tied to the lifetime, and its callback captures
// this object, so it is ended here.
void HelpTextPresenter::OnDestroy() { _changeHandler.Dispose(); }

void HelpTextPresenter::OnChangeAsset(std::shared_ptr<Engine::Sprite> sprite) {
    if (!_spriteRenderer) return;
    _spriteRenderer->SetSprite(std::move(sprite));
    _spriteRenderer->SetEnabled(true);
}

void HelpTextPresenter::HideText() {
    // Deactivates the whole object, while OnChangeAsset enables only the renderer, so a later
    // language change does not bring the hint back.
    if (GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
}

void HelpTextPresenter::ReverseTextPositionX() {
    if (!_helpText) return;
    Engine::Vector3 p = _helpText->LocalPosition();
    // A text at local x = 1.5 moves to -1.5, keeping its height and depth.
    p.x = -p.x;
    _helpText->SetLocalPosition(p);
    _helpText->SetEulerAngles({0, 0, MirroredTilt});
}

}  // namespace VCT::Presenter
