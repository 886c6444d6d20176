#pragma once
// The widget test of the engine's event system: any ray-cast target of any canvas of any loaded
// scene under the point. Nothing is a widget while the runtime has no event system.
#include "gameplay/input/IUiHitTest.h"

namespace Engine {
class Runtime;
}

namespace Common {

class EngineUiHitTest final : public IUiHitTest {
public:
    explicit EngineUiHitTest(Engine::Runtime& runtime) : _runtime(&runtime) {}
    bool UiExistsAt(Engine::Vector2 screenPoint) const override;

private:
    Engine::Runtime* _runtime;
};

}  // namespace Common
