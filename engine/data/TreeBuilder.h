#pragma once
// Builds the objects of a template deferred (no creation hooks yet), so that references can be
// resolved and components injected before anything wakes up. Used by Instantiate and SceneLoader.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"

namespace Engine {

class TreeBuilder {
public:
    TreeBuilder(Runtime& runtime, Scene& scene);
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    // The template's root object and everything under it, under `parent`; $ref paths start at the root.
    GameObject* BuildTemplate(const Template& t, Transform* parent);
    // The root's children as root objects of the scene; $ref paths start with a root's name.
    std::vector<GameObject*> BuildSceneRoots(const Template& t);

    // Sets every recorded $ref; a path that leads nowhere logs one line and leaves the field null.
    void ResolveReferences();
    // Injects every component built, depth-first; a failing Inject logs and the rest go on.
    void Inject(DI::Container& container);
    // Destroys what was built (after a failure half way).
    void Discard();

    ReadContext& RootContext() { return *_scopes.front()->ctx; }

private:
    struct Scope {
        std::unique_ptr<ReadContext> ctx;
        GameObject* root = nullptr;          // paths start here...
        std::vector<GameObject*> roots;      // ...or at one of these (a scene)
    };
    Scope& NewScope(const Template& t);
    GameObject* BuildEntry(const Template& t, const TemplateNode& node, Transform* parent, ReadContext& ctx);
    GameObject* BuildScope(const Template& t, Transform* parent);
    GameObject* BuildNested(const Template& outer, const TemplateNode& node, Transform* parent, ReadContext& ctx);
    void ApplyHeader(GameObject& object, const TemplateNode& node);
    void AddContent(const Template& t, const TemplateNode& node, GameObject& object, ReadContext& ctx);
    GameObject* Lookup(const Scope& scope, const std::string& path) const;

    Runtime& _runtime;
    Scene& _scene;
    const ComponentRegistry* _registry;
    Resources* _resources;
    std::vector<std::unique_ptr<Scope>> _scopes;
    std::vector<const Template*> _nesting;  // templates being built, to catch one that contains itself
    std::vector<GameObject*> _tops;         // the roots built (a template's root, a scene's roots)
    std::vector<Ref<GameObject>> _created;
    bool _reportedNoRegistry = false;
};

}  // namespace Engine
