#pragma once
// Forward declarations of the engine types that the game's contracts name, so that contract headers
// stay light. Include the real header where a type is used.
namespace Engine {
class GameObject;
class Component;
class Transform;
class Mesh;
class Material;
class Sprite;
class Rigidbody2D;
namespace Rx {
struct Unit;
template <class T> class Observable;
}  // namespace Rx
namespace Tasks {
template <class T = void> class Task;  // the default lives here only; Task.h defines it without one
}  // namespace Tasks
namespace DI {
class Container;
}  // namespace DI
}  // namespace Engine
