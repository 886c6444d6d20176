/*
 * Turns a scene's template file into live objects. Building by name loads the template and hands
 * it to the overload that does the work: create the object tree without creation hooks, resolve
 * references, fill and start a container if the file has a context, inject, then activate the
 * roots. That order lets hooks rely on finished references and injected services. A failing
 * installer or container start is logged and the build goes on, while a missing parent container
 * or an escaping exception discards the tree.
 */
#include "engine/data/SceneLoader.h"

#include <exception>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/data/ReadContext.h"
#include "engine/data/ResourcePath.h"
#include "engine/data/Resources.h"
#include "engine/data/TreeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/data/MonoInstaller.h"
#include "engine/di/Container.h"
#include "engine/di/PlatformContainer.h"

namespace Engine {

namespace {

// The first installer component of that type in the scene's trees, depth-first in file order.
MonoInstaller* FindMonoInstaller(const std::vector<GameObject*>& roots, std::string_view typeName) {
    for (GameObject* root : roots) {
        if (!root) continue;
        for (MonoInstaller* installer : root->GetComponentsInChildren<MonoInstaller>(true))
            if (installer->TypeName() == typeName) return installer;
    }
    return nullptr;
}

}  // namespace

SceneLoader::SceneLoader(Runtime& runtime) : _runtime(runtime) {
    // Both lambdas capture this, so the source must not outlive the loader; the destructor clears
    // it.
    _runtime.Scenes().SetFallbackSource([this](std::string_view name) -> SceneManager::SceneBuilder {
        if (!HasSceneFile(name)) return {};
        return [this](Scene& scene) { return Build(scene); };
    });
}

SceneLoader::~SceneLoader() { _runtime.Scenes().SetFallbackSource(nullptr); }

bool SceneLoader::HasSceneFile(std::string_view sceneName) const {
    Resources* resources = _runtime.GetSystem<Resources>();
    // A scene name is one segment: "Scenes/../x" and "Scenes/a/b" are not scenes.
    if (!resources || sceneName.find('/') != std::string_view::npos) return false;
    // Checks existence only: a file that exists but does not parse still gets a builder, and Build
    // then returns false.
    return resources->Exists<Template>(ScenePath(sceneName));
}

bool SceneLoader::Build(Scene& scene) {
    Resources* resources = _runtime.GetSystem<Resources>();
    if (!resources) {
        _runtime.GetLog().Error("Scene '" + scene.Name() + "': no resources to load it from");
        return false;
    }
    auto file = resources->Load<Template>(ScenePath(scene.Name()));
    return file && Build(scene, *file);
}

bool SceneLoader::Build(Scene& scene, const Template& file) {
    TreeBuilder builder(_runtime, scene);
    ReadContext ctx(_runtime.GetLog(), file.Path());
    const TemplateNode& top = file.Root();
    if (!top.components.empty()) ctx.Warning("/components", "a scene file's top level has no components; ignored");
    if (top.position || top.rotation || top.scale)
        ctx.Warning("/transform", "a scene file's top level has no transform; ignored");
    try {
        std::vector<GameObject*> roots = builder.BuildSceneRoots(file);
        // Runs before the installers, so a component acting as an installer already has its object
        // references set.
        builder.ResolveReferences();
        if (const auto& context = file.Context()) {
            std::shared_ptr<DI::Container> parent;
            if (!context->parent.empty()) {
                const std::string at = JsonPointer(context->pointer, "parent");
                Scene* parentScene = _runtime.Scenes().GetSceneByName(context->parent);
                // Without its parent's services the scene's components would start uninjected; refuse it.
                if (!parentScene || !parentScene->Container()) {
                    ctx.Error(at, "parent scene '" + context->parent + (parentScene ? "' has no container" : "' is not loaded") +
                                      "; the scene is not built");
                    builder.Discard();
                    return false;
                }
                parent = parentScene->Container();
            } else if (auto* platform = _runtime.GetSystem<PlatformContainer>()) {
                // Without a platform system the parent stays null and the scene's container is a
                // root.
                parent = platform->Container();
            }
            auto container = std::make_shared<DI::Container>(parent);
            for (std::size_t i = 0; i < context->installers.size(); ++i) {
                const std::string& name = context->installers[i];
                const std::string at = JsonPointer(JsonPointer(context->pointer, "installers"), i);
                // The registry is asked first, so a registered installer hides a component with
                // the same type name.
                const InstallerRegistry::Installer* installer = _installers.Find(name);
                if (!installer) {
                    if (MonoInstaller* component = FindMonoInstaller(roots, name)) {
                        // Caught per installer, so the later ones still run; bindings added before
                        // the throw stay in the container.
                        try {
                            component->InstallBindings(*container);
                        } catch (const std::exception& e) {
                            ctx.Error(at, "installer '" + name + "' failed: " + e.what());
                        }
                        continue;
                    }
                    ctx.Error(at, "unknown installer " + QuoteForLog(name));
                    continue;
                }
                try {
                    (*installer)(*container, scene);
                } catch (const std::exception& e) {
                    ctx.Error(at, "installer '" + name + "' failed: " + e.what());
                }
            }
            scene.SetContainer(container);
            try {
                // Builds the NonLazy bindings. Binding mistakes such as a duplicate interface and
                // id surface here, not in the installer that made them. After a failure the scene
                // keeps its container and injection still goes ahead.
                container->Start();
            } catch (const std::exception& e) {
                ctx.Error(context->pointer, std::string("starting the scene's container failed: ") + e.what());
            }
            builder.Inject(*container);
        }
        // Activating one root runs hooks that may destroy another. The Ref handles are tested just
        // before use, where the raw pointers in roots could dangle.
        std::vector<Ref<GameObject>> alive(roots.begin(), roots.end());
        for (auto& root : alive)
            if (root) _runtime.Activate(*root);
        return true;
    } catch (const std::exception& e) {
        ctx.Error("", std::string("building the scene failed: ") + e.what());
    }
    // Reached only after an exception, including one thrown while activating, when some roots may
    // already be awake.
    builder.Discard();
    return false;
}

}  // namespace Engine
