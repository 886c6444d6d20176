/*
 * Instantiates the registry's Register template once for each 2D or 3D body, collider and joint
 * type listed here. The full component headers are included because the template arguments are the
 * concrete classes, while callers need only the forward declaration of the registry.
 */
#include "engine/physics/PhysicsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Rigidbody3D.h"

namespace Engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<Rigidbody2D>();
    registry.Register<BoxCollider2D>();
    registry.Register<CircleCollider2D>();
    registry.Register<CapsuleCollider2D>();
    registry.Register<PolygonCollider2D>();
    registry.Register<EdgeCollider2D>();
    registry.Register<HingeJoint2D>();
    registry.Register<Rigidbody3D>();
    registry.Register<MeshCollider>();
}

}  // namespace Engine
