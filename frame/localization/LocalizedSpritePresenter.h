#pragma once
// Shows a localised sprite in the UI image on its own object, at the sprite's native size. The image
// is switched off when the component is created and switched on with the first sprite delivered.
// After Disable() every later sprite is ignored and the image keeps what it shows.
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/localization/LocalizedReference.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Core::Presenter {

class LocalizedSpritePresenter final : public Engine::Named<LocalizedSpritePresenter> {
public:
    static constexpr std::string_view TypeName = "LocalizedSpritePresenter";
    template <class F>
    void Fields(F& f) {
        f("_localizedSprite", _localizedSprite);
    }

    void SetLocalizedSprite(Engine::LocalizedSprite reference) { _localizedSprite = std::move(reference); }
    // The package's change handler.
    void OnChangeSpriteAsset(std::shared_ptr<Engine::Sprite> sprite);
    void Disable() { _disabled = true; }

    void Awake() override;

private:
    Engine::LocalizedSprite _localizedSprite;
    Engine::Ref<Engine::Image> _image;
    bool _disabled = false;
};

}  // namespace Core::Presenter
