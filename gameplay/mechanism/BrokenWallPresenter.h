#pragma once
// A wall of small blocks that bursts into 3D debris the first time anything enters its trigger.
// Also the wall laid out in blocks that does nothing more (FallingWallPresenter): what its blocks do
// is in their template.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/data/TemplateRef.h"
#include "engine/physics/BoxCollider2D.h"

namespace VCT::Presenter {

class BrokenWallPresenter final : public Engine::Named<BrokenWallPresenter> {
public:
    static constexpr std::string_view TypeName = "BrokenWallPresenter";
    static constexpr float UpImpulse = 3.0f;
    static constexpr float BackImpulse = 3.0f;
    static constexpr float TorqueScale = 500.0f;

    template <class F>
    void Fields(F& f) {
        f("_width", _width);
        f("_height", _height);
        f("_brokenWallBase", _brokenWallBase);
        f("_collider", _collider);
    }

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    bool Broken() const { return _broken; }
    const std::vector<Engine::Ref<Engine::GameObject>>& WallParts() const { return _wallParts; }

private:
    void Awake() override;
    void Burst();

    int _width = 1;
    int _height = 1;
    Engine::TemplateRef _brokenWallBase;
    Engine::Ref<Engine::BoxCollider2D> _collider;
    std::vector<Engine::Ref<Engine::GameObject>> _wallParts;
    bool _broken = false;
};

class FallingWallPresenter final : public Engine::Named<FallingWallPresenter> {
public:
    static constexpr std::string_view TypeName = "FallingWallPresenter";

    template <class F>
    void Fields(F& f) {
        f("_width", _width);
        f("_height", _height);
        f("_brokenWallBase", _brokenWallBase);
    }

private:
    void Awake() override;

    int _width = 1;
    int _height = 1;
    Engine::TemplateRef _brokenWallBase;
};

}  // namespace VCT::Presenter
