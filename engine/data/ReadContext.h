#pragma once
// State shared by everything that reads one file: where log lines point, where assets come from,
// and the object references ({"$ref": ...}) that can only be set once the whole tree exists.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

class GameObject;
class Resources;

// "/children/2" from "/children" and 2; keys are escaped as JSON pointers want (~0, ~1).
std::string JsonPointer(std::string_view parent, std::string_view key);
std::string JsonPointer(std::string_view parent, std::size_t index);

class ReadContext {
public:
    // Sets the reference on the found object; answers false with the reason when the object does not fit.
    using Assign = std::function<bool(GameObject& target, std::string& error)>;
    struct RefFixup {
        std::string pointer;  // where the reference stands in the file
        std::string path;     // object path from the root of the template
        Assign assign;
    };

    ReadContext(Log& log, std::string file, Resources* resources = nullptr)
        : _log(log), _file(std::move(file)), _resources(resources) {}

    const std::string& File() const { return _file; }
    Resources* GetResources() const { return _resources; }
    Log& GetLog() const { return _log; }

    // "<file>: <pointer>: <message>", one line each.
    void Error(std::string_view pointer, std::string_view message);
    void Warning(std::string_view pointer, std::string_view message);
    int ErrorCount() const { return _errors; }
    int WarningCount() const { return _warnings; }

    void AddFixup(RefFixup fixup) { _fixups.push_back(std::move(fixup)); }
    std::size_t FixupCount() const { return _fixups.size(); }
    // Forgets the references recorded since `count` (their field was rejected after all).
    void DropFixupsFrom(std::size_t count) {
        if (count < _fixups.size()) _fixups.resize(count);
    }
    std::vector<RefFixup> TakeFixups() { return std::exchange(_fixups, {}); }

private:
    std::string Line(std::string_view pointer, std::string_view message) const;

    Log& _log;
    std::string _file;
    Resources* _resources;
    std::vector<RefFixup> _fixups;
    int _errors = 0;
    int _warnings = 0;
};

}  // namespace Engine
