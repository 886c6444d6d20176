#pragma once
// Builds a runtime with every engine system the game uses, in the order the frame loop needs them:
// window events before the pointer, the pointer before the UI's hit tests.
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Runtime.h"

namespace Engine {
class Presentation;
class FilePlayerPrefs;
class Resources;
class ComponentRegistry;
}  // namespace Engine

namespace App {

class Game {
public:
    explicit Game(const CommandLine& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Engine::Runtime& Runtime() { return *_runtime; }
    Engine::Presentation& Presentation() { return *_presentation; }
    Engine::Resources& Resources() { return *_resources; }
    Engine::ComponentRegistry& Registry() { return *_registry; }
    const std::filesystem::path& DataDirectory() const { return _dataDir; }
    // Why the player's progress could not be kept, or empty. The game must not start then: it
    // would play on progress that exists only in memory.
    const std::string& DataProblem() const { return _dataProblem; }
    // Says so on screen and in the log; answers the exit code.
    int RefuseToStart();

    // Runs frames until the window closes or the frame budget (0 = none) is spent; writes the
    // screenshot when one was asked for. Answers the process exit code.
    int Run();

private:
    CommandLine _options;
    std::filesystem::path _dataDir;
    std::string _dataProblem;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<Engine::FilePlayerPrefs> _prefs;
    std::unique_ptr<Engine::Presentation> _presentation;
    Engine::Resources* _resources = nullptr;
    Engine::ComponentRegistry* _registry = nullptr;
};

}  // namespace App
