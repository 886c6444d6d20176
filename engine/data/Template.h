#pragma once
// A parsed template or scene file: the JSON tree, the resource path it came from, and its objects
// checked and laid out for building. Structural mistakes are logged once, when the file is parsed;
// component fields are read (and their mistakes logged) when the template is instantiated.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Engine {

class Resources;

// The dependency-injection context of a scene file.
struct SceneContext {
    std::vector<std::string> installers;
    std::string parent;  // name of the loaded scene whose container is the parent; empty for none
    std::string pointer = "/context";
};

// One object entry of a template.
struct TemplateNode {
    struct ComponentEntry {
        std::string type;
        const nlohmann::json* fields = nullptr;  // the component's object inside the template's JSON
        std::string pointer;
    };
    std::string pointer;  // JSON pointer of the entry ("" for the root)
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    std::optional<Vector3> scale;
    std::vector<ComponentEntry> components;
    std::vector<TemplateNode> children;
    // Resource path of another template instanced here (a {"template": {"$asset": ...}} entry);
    // the entry's own name, tag, layer, active and transform override the instance's.
    std::string nested;
};

class Template {
public:
    // Null after one log line naming the file and the parse error position.
    static std::shared_ptr<Template> Parse(std::string_view text, std::string path, Log& log);
    static std::shared_ptr<Template> FromJson(nlohmann::json json, std::string path, Log& log);

    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& Path() const { return _path; }
    const nlohmann::json& Json() const { return _json; }
    const TemplateNode& Root() const { return _root; }
    const std::optional<SceneContext>& Context() const { return _context; }
    // Name of the root object when the file gives none: the last segment of the path.
    std::string DefaultName() const;

private:
    struct Private {};

public:
    explicit Template(Private) {}

private:
    nlohmann::json _json;
    std::string _path;
    TemplateNode _root;
    std::optional<SceneContext> _context;
};

// Loads "<path>.json" files as templates.
void RegisterTemplateLoader(Resources& resources);

}  // namespace Engine
