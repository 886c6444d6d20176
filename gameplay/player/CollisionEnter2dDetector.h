#pragma once
// Reports the 2D contacts that begin on the collider of its own object. Contacts are also handed to
// the components of the body's object, so a detector on a child collider hears only its collider.
#include <functional>
#include <string_view>

#include "engine/core/Named.h"

namespace Engine {
struct Collision2D;
}

namespace VCT::Presenter {

class CollisionEnter2dDetector final : public Engine::Named<CollisionEnter2dDetector> {
public:
    static constexpr std::string_view TypeName = "CollisionEnter2dDetector";
    template <class F>
    void Fields(F&) {}

    using Callback = std::function<void(const Engine::Collision2D&)>;

    // Replaces any earlier callback. Without one, contacts are ignored.
    void RegisterCallback(Callback callback) { _onCollision = std::move(callback); }

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

private:
    Callback _onCollision;
};

}  // namespace VCT::Presenter
