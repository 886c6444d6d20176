#pragma once
// Small enumerations and records shared by the 2D and 3D physics components.
#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

// The largest magnitudes the 2D physics takes. Past them float products inside the solver (a mass
// times a squared distance, a shape's area) overflow and Box2D's checks can no longer hold, so
// larger values are refused with a log line: masses in kilograms, coordinates (positions, offsets,
// sizes, radii, outline points) in metres, and the scale of an object carrying a collider.
inline constexpr float MaxBodyMass = 1e9f;
inline constexpr float MaxPhysicsCoordinate = 1e6f;
inline constexpr float MaxPhysicsScale = 1e4f;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };
enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// Bit flags: templates give them as an integer (1 | 4 = 5) or as one of the names below.
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    // Both position bits: 1 | 2 = 3.
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

// These bits start at 2, so the numbers do not carry over from the 2D flags: 2 freezes X here but
// Y there.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
    // All six axis bits: 14 | 112 = 126.
    FreezeAll = 126,
};
// Limits the operators below to the two flag enums, so plain choices such as ForceMode cannot be
// combined by accident.
template <class E>
concept ConstraintFlags = std::is_same_v<E, RigidbodyConstraints2D> || std::is_same_v<E, RigidbodyConstraints>;
template <ConstraintFlags E>
constexpr E operator|(E a, E b) {
    // The result may have no enumerator of its own, such as 1 | 4 = 5, which is valid because the
    // underlying type is int.
    return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}
template <ConstraintFlags E>
constexpr bool HasAny(E set, E flags) {
    // One shared bit is enough: FreezePositionX against FreezePosition gives 1 & 3 = 1, so true.
    // Passing None on either side gives false.
    return (static_cast<int>(set) & static_cast<int>(flags)) != 0;
}

// Name tables the template loader finds by argument-dependent lookup.
constexpr auto EnumNames(RigidbodyType2D) {
    using P = std::pair<std::string_view, RigidbodyType2D>;
    // The array size is deduced from the entries, so adding a name needs no count to be updated.
    return std::array{P{"Dynamic", RigidbodyType2D::Dynamic}, P{"Kinematic", RigidbodyType2D::Kinematic},
                      P{"Static", RigidbodyType2D::Static}};
}
constexpr auto EnumNames(CollisionDetectionMode2D) {
    using P = std::pair<std::string_view, CollisionDetectionMode2D>;
    return std::array{P{"Discrete", CollisionDetectionMode2D::Discrete},
                      P{"Continuous", CollisionDetectionMode2D::Continuous}};
}
constexpr auto EnumNames(CapsuleDirection2D) {
    using P = std::pair<std::string_view, CapsuleDirection2D>;
    return std::array{P{"Vertical", CapsuleDirection2D::Vertical}, P{"Horizontal", CapsuleDirection2D::Horizontal}};
}
constexpr auto EnumNames(RigidbodyConstraints2D) {
    using C = RigidbodyConstraints2D;
    using P = std::pair<std::string_view, C>;
    return std::array{P{"None", C::None},
                      P{"FreezePositionX", C::FreezePositionX},
                      P{"FreezePositionY", C::FreezePositionY},
                      P{"FreezePosition", C::FreezePosition},
                      P{"FreezeRotation", C::FreezeRotation},
                      P{"FreezeAll", C::FreezeAll}};
}
constexpr auto EnumNames(RigidbodyConstraints) {
    using C = RigidbodyConstraints;
    using P = std::pair<std::string_view, C>;
    return std::array{P{"None", C::None},
                      P{"FreezePosition", C::FreezePosition},
                      P{"FreezeRotation", C::FreezeRotation},
                      P{"FreezeAll", C::FreezeAll}};
}

// Friction and bounciness of a collider's surface. Two touching surfaces use the geometric mean of
// their frictions and the larger bounciness.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

}  // namespace Engine
