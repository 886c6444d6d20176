/*
 * Applies the stage's background kind once, on waking: first to the material service, then to a
 * backdrop instantiated under this object. Either service may be absent, and the other half still
 * works.
 */
#include "gameplay/scenery/BackgroundPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/state/GameSettings.h"

namespace VCT::Presenter {

void BackgroundPresenter::Inject(Engine::DI::Container& container) {
    _background = container.TryResolve<Domain::IBackground>();
    _stageMaterialProvider = container.TryResolve<Domain::IStageMaterialProvider>();
}

// Channels are bytes scaled to the range 0 to 1: 0x5f is 95, so red is about 0.37.
std::shared_ptr<Engine::Sprite> BackgroundPresenter::GenerateGreenBackSprite(int width, int height) {
    return Engine::Sprite::CreateSolid(width, height, Engine::Color{0x5f / 255.0f, 0xc0 / 255.0f, 0, 1});
}

void BackgroundPresenter::Awake() {
    // Has to come first: the same kind selects both the surface material and the backdrop sprite.
    if (Core::GameSettings::OverwriteBackground) _kind = Core::GameSettings::BackgroundKind;
    Engine::Log& log = GetRuntime().GetLog();
    if (_stageMaterialProvider)
        _stageMaterialProvider->SetBackgroundKind(_kind);
    else
        log.Warning("BackgroundPresenter on '" + GetGameObject().Name() + "': no stage material service; surfaces keep their colours");

    Engine::InstantiateOptions options;
    options.parent = &GetTransform();
    Engine::GameObject* backdrop = Engine::Instantiate(GetRuntime(), BackgroundBasePrefabName, options);
    if (!backdrop) return;  // the loader has said why
    auto* renderer = backdrop->GetComponentInChildren<Engine::SpriteRenderer>(true);
    if (!renderer) {
        log.Warning("BackgroundPresenter: the \"Background\" template has no SpriteRenderer");
        return;
    }
    if (Core::GameSettings::UseGreenBackBackground) {
        // Without a sprite on the template the size stays 0 and the margin alone gives a 300 by
        // 300 picture; a 1000 by 600 sprite gives 1300 by 900.
        int width = 0, height = 0;
        if (const auto& shown = renderer->GetSprite()) {
            width = static_cast<int>(shown->GetRect().width);
            height = static_cast<int>(shown->GetRect().height);
        }
        renderer->SetSprite(GenerateGreenBackSprite(width + GreenBackMargin, height + GreenBackMargin));
    } else if (_background) {
        // When no sprite is found the template keeps the one it came with.
        if (auto sprite = _background->GetSprite(_kind)) renderer->SetSprite(std::move(sprite));
    }
}

}  // namespace VCT::Presenter
