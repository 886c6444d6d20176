#pragma once
// Builds scenes from assets/Scenes/<Name>.json for the scene manager (its fallback source for names
// not registered in code). A scene file is a template whose top-level children are the scene's root
// objects, plus an optional context:
//   {"name": "Game", "context": {"installers": ["GameInstaller"], "parent": "Root"}, "children": [...]}
// With a context the scene gets a container (child of the named scene's), filled by the installers,
// started, and every component is injected before any creation hook runs.
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/core/System.h"
#include "engine/data/InstallerRegistry.h"
#include "engine/data/Template.h"

namespace Engine {

class SceneLoader final : public System {
public:
    // Installs itself as the runtime's scene source; Resources and ComponentRegistry are found among
    // the runtime's systems when a scene is built.
    explicit SceneLoader(Runtime& runtime);
    ~SceneLoader() override;
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    InstallerRegistry& Installers() { return _installers; }

    // Resource path of a scene's file: "Scenes/<name>".
    static std::string ScenePath(std::string_view sceneName) { return "Scenes/" + std::string(sceneName); }
    bool HasSceneFile(std::string_view sceneName) const;
    // Fills a freshly created scene from its file; false when the file is missing or does not parse.
    bool Build(Scene& scene);
    bool Build(Scene& scene, const Template& file);

private:
    Runtime& _runtime;
    InstallerRegistry _installers;
};

}  // namespace Engine
