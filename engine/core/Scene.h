#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
namespace DI { class Container; }

class Scene {
public:
    Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int Handle() const { return _handle; }
    bool IsLoaded() const { return _loaded; }
    // Root objects in creation order (objects being destroyed excluded).
    std::vector<GameObject*> RootObjects() const;

    // The scene's dependency-injection container, when the scene has an installer.
    const std::shared_ptr<DI::Container>& Container() const { return _container; }
    void SetContainer(std::shared_ptr<DI::Container> c) { _container = std::move(c); }

private:
    friend class Runtime;
    friend class SceneManager;
    std::string _name;
    int _handle;
    bool _loaded = false;
    std::vector<GameObject*> _roots;
    std::shared_ptr<DI::Container> _container;
};

}  // namespace Engine
