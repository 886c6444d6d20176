#pragma once
// A scroll view: dragging moves the content (a RectTransform, usually a child of the viewport)
// along the enabled axes; on release it glides on, its speed falling by decelerationRate each
// second, until StopMovement or a standstill. Elastic content springs back inside the viewport
// (taking about `elasticity` seconds), clamped content never leaves it. The viewport (the view's
// own rectangle by default) clips what is drawn and hit below it. Runs on unscaled time.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Named.h"
#include "engine/render/Rect.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

enum class ScrollMovementType { Unrestricted, Elastic, Clamped };

constexpr auto EnumNames(ScrollMovementType) {
    return std::array{std::pair{std::string_view("Unrestricted"), ScrollMovementType::Unrestricted},
                      std::pair{std::string_view("Elastic"), ScrollMovementType::Elastic},
                      std::pair{std::string_view("Clamped"), ScrollMovementType::Clamped}};
}

class ScrollRect : public Named<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    static constexpr std::string_view TypeName = "ScrollRect";
    template <class F>
    void Fields(F& f) {
        f("content", _content);
        f("viewport", _viewport);
        f("horizontal", _horizontal);
        f("vertical", _vertical);
        f("movementType", _movementType);
        f("elasticity", _elasticity);
        f("inertia", _inertia);
        f("decelerationRate", _decelerationRate);
    }

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    ScrollMovementType MovementType() const { return _movementType; }
    void SetMovementType(ScrollMovementType t) { _movementType = t; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float e) { _elasticity = e; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float r) { _decelerationRate = r; }

    // Content units per second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    // 0 at the left or bottom end of the content, 1 at the right or top.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    void Awake() override;
    void LateUpdate() override;

protected:
    struct BoundsPair {
        Engine::Rect view, content;  // in the content's parent space
        UiSpace parent;
    };
    bool ComputeBounds(BoundsPair& out) const;
    // How far the content must move to sit inside the view, after moving it by `delta`.
    Vector2 CalculateOffset(const BoundsPair& b, Vector2 delta) const;
    void SetContentPosition(Vector2 position);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    ScrollMovementType _movementType = ScrollMovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;

    Vector2 _velocity{};
    bool _dragging = false;
    Vector2 _pointerStartLocal{};
    Vector2 _contentStartPosition{};
    Vector2 _previousPosition{};
    bool _hasPrevious = false;
};

}  // namespace Engine
