/*
 * Awake hides the image and subscribes to the localised sprite; each delivery then goes through
 * OnChangeSpriteAsset, which sets, sizes and shows it. Without a Localization system the image
 * stays hidden.
 */
#include "frame/localization/LocalizedSpritePresenter.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Core::Presenter {

void LocalizedSpritePresenter::Awake() {
    _image = GetGameObject().GetComponent<Engine::Image>();
    // Must come before the subscription: a sprite delivered during Subscribe would otherwise be
    // shown and then hidden again.
    if (Engine::Image* image = _image.Get()) image->SetEnabled(false);
    Engine::Localization* localization = GetRuntime().GetSystem<Engine::Localization>();
    if (!localization) {
        GetRuntime().GetLog().Warning("LocalizedSpritePresenter on '" + GetGameObject().Name() +
                                      "' finds no Localization system");
        return;
    }
    localization->ObservableSprite(_localizedSprite)
        .Subscribe([this](const std::shared_ptr<Engine::Sprite>& sprite) { OnChangeSpriteAsset(sprite); })
        .AddTo(Lifetime());
}

void LocalizedSpritePresenter::OnChangeSpriteAsset(std::shared_ptr<Engine::Sprite> sprite) {
    Engine::Image* image = _image.Get();
    if (!image || _disabled) return;
    image->SetSprite(std::move(sprite));
    // The size comes from the sprite just set, so this has to follow SetSprite.
    image->SetNativeSize();
    image->SetEnabled(true);
}

}  // namespace Core::Presenter
