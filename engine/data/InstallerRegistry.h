#pragma once
// Installers by the name a scene file's context gives them ("RootInstaller"): each binds the
// scene's services into the scene's container.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

class Scene;
namespace DI { class Container; }

class InstallerRegistry {
public:
    using Installer = std::function<void(DI::Container&, Scene&)>;

    // A second registration under a name replaces the first.
    void Register(std::string name, Installer installer) { _installers[std::move(name)] = std::move(installer); }
    const Installer* Find(std::string_view name) const {
        auto it = _installers.find(name);
        return it == _installers.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Installer, std::less<>> _installers;
};

}  // namespace Engine
