/*
 * Builds live objects from a template in a chosen scene. The overloads taking a handle or a path
 * check or load the template and then hand over to the first, which drives one TreeBuilder through
 * build, placement, references, injection and activation. An exception from any of these steps is
 * logged and answered with null.
 */
#include "engine/data/Instantiate.h"

#include <exception>

#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/data/TreeBuilder.h"

namespace Engine {

GameObject* Instantiate(Runtime& runtime, const Template& source, const InstantiateOptions& options) {
    // A parent decides the scene even if options.scene is set; with neither, the active scene is
    // used, and one is created if there is none.
    Scene* scene = options.parent ? &options.parent->GetGameObject().GetScene() : options.scene;
    if (!scene) scene = runtime.Scenes().GetActiveScene();
    if (!scene) scene = &runtime.Scenes().CreateScene("Untitled");
    TreeBuilder builder(runtime, *scene);
    try {
        GameObject* root = builder.BuildTemplate(source, options.parent);
        if (!root) return nullptr;
        Transform& t = root->GetTransform();
        if (options.position) t.SetPosition(*options.position);
        if (options.rotation) t.SetRotation(*options.rotation);
        builder.ResolveReferences();
        if (options.container) builder.Inject(*options.container);
        // Taken before activation because root may dangle afterwards; the Ref then answers null.
        Ref<GameObject> alive(root);
        runtime.Activate(*root);
        // An Awake may destroy its own object at once.
        return alive.Get();
    } catch (const std::exception& e) {
        runtime.GetLog().Error(source.Path() + ": instantiating failed: " + e.what());
    } catch (...) {
        runtime.GetLog().Error(source.Path() + ": instantiating failed");
    }
    // Reached only after an exception; a normal build returns inside the try.
    builder.Discard();
    return nullptr;
}

GameObject* Instantiate(Runtime& runtime, const TemplateRef& source, const InstantiateOptions& options) {
    if (!source) {
        runtime.GetLog().Error("instantiating an empty template reference" +
                               (source.Path().empty() ? std::string() : " (" + source.Path() + ")"));
        return nullptr;
    }
    return Instantiate(runtime, *source, options);
}

GameObject* Instantiate(Runtime& runtime, std::string_view templatePath, const InstantiateOptions& options) {
    Resources* resources = runtime.GetSystem<Resources>();
    if (!resources) {
        runtime.GetLog().Error("no resources to load " + std::string(templatePath) + " from");
        return nullptr;
    }
    auto loaded = resources->Load<Template>(templatePath);
    return loaded ? Instantiate(runtime, *loaded, options) : nullptr;
}

}  // namespace Engine
