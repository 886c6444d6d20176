#pragma once
// The stage's theme: announces its kind to the material service and shows the kind's backdrop in a
// copy of the "Background" template (a plain green one for recordings, under the developer switch).
#include <memory>
#include <string_view>

#include "contracts/gameplay/IBackground.h"
#include "contracts/gameplay/IStageMaterialProvider.h"
#include "engine/core/Named.h"
#include "engine/render/Sprite.h"

namespace VCT::Presenter {

class BackgroundPresenter final : public Engine::Named<BackgroundPresenter> {
public:
    static constexpr std::string_view TypeName = "BackgroundPresenter";
    static constexpr std::string_view BackgroundBasePrefabName = "Background";
    static constexpr int GreenBackMargin = 300;

    template <class F>
    void Fields(F& f) {
        f("_kind", _kind);
    }

    void Inject(Engine::DI::Container& container) override;

    Definition::BackgroundKind Kind() const { return _kind; }
    static std::shared_ptr<Engine::Sprite> GenerateGreenBackSprite(int width, int height);

private:
    void Awake() override;

    std::shared_ptr<Domain::IBackground> _background;
    std::shared_ptr<Domain::IStageMaterialProvider> _stageMaterialProvider;
    Definition::BackgroundKind _kind = Definition::BackgroundKind::Meadow;
};

}  // namespace VCT::Presenter
