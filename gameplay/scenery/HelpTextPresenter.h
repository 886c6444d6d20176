#pragma once
// The stage's hint picture, in the selected language; gone for good at the first press of a stroke.
// A hint right of the centre is mirrored toward the middle.
#include <memory>
#include <string_view>

#include "contracts/gameplay/IDrawLine.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/core/Transform.h"
#include "engine/localization/LocalizedReference.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rx/Disposable.h"

namespace VCT::Presenter {

class HelpTextPresenter final : public Engine::Named<HelpTextPresenter> {
public:
    static constexpr std::string_view TypeName = "HelpTextPresenter";
    static constexpr float MirroredTilt = 15.0f;

    template <class F>
    void Fields(F& f) {
        f("_helpText", _helpText);
        f("_spriteRenderer", _spriteRenderer);
        f("_sprite", _sprite);
    }

    void Inject(Engine::DI::Container& container) override;

    void OnChangeAsset(std::shared_ptr<Engine::Sprite> sprite);
    void HideText();
    void ReverseTextPositionX();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::shared_ptr<Domain::IDrawLine> _drawLine;
    Engine::Ref<Engine::Transform> _helpText;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::LocalizedSprite _sprite;
    Engine::Rx::Disposable _changeHandler;
};

}  // namespace VCT::Presenter
