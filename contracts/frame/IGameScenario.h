#pragma once
// The list of game scenes and which of them comes next.
#include <string>
#include <string_view>
#include <vector>

namespace GSM {

class IGameScenario {
public:
    virtual ~IGameScenario() = default;

    virtual std::vector<std::string> SceneNames() const = 0;
    virtual std::string GetNextSceneName() = 0;
    virtual void EndScenario(std::string_view sceneName) = 0;
    virtual void FixScenario(std::string_view scenarioName) = 0;
    virtual void UnFixScenario() = 0;
    virtual void SetScenes(std::vector<std::string> scenes) = 0;
};

}  // namespace GSM
