/*
 * Reads JSON text into a tree of nodes that a builder can walk without checking the structure
 * again. The loader registered here checks the file size, reads the file and passes the text to
 * Parse, which hands the JSON to FromJson, where NodeParser descends from the root through Node
 * and Children. A mistake inside the tree costs the value or entry it sits in: it is logged with a
 * JSON pointer and the rest is kept. Null comes back when the file is too large or unreadable, the
 * text is not JSON or the top is not an object.
 */
#include "engine/data/Template.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/data/FieldReader.h"
#include "engine/data/Resources.h"

namespace Engine {

namespace {

// Levels count from the root at 0. An entry at level 63 may still have children, at level 64, but
// a "children" key on one of those is refused, which bounds the recursion of Node and Children.
constexpr int maxDepth = 64;
// 32 shifted left by 20 bits is 33,554,432 bytes; a file of exactly that size still passes.
constexpr std::uintmax_t maxFileBytes = 32u << 20;

class NodeParser {
public:
    explicit NodeParser(ReadContext& ctx) : _ctx(ctx) {}

    // False when the entry cannot be built at all (its parent leaves it out).
    bool Node(const nlohmann::json& j, const std::string& ptr, TemplateNode& node, int depth,
              std::optional<SceneContext>* context) {
        node.pointer = ptr;
        bool buildable = true;
        for (const auto& [key, value] : j.items()) {
            const std::string at = JsonPointer(ptr, key);
            if (key == "name") {
                std::string s;
                // A field is assigned only after its reader succeeds, so a faulty value leaves the
                // optional empty and the builder then keeps the object's default.
                if (FieldRead::String(value, s, _ctx, at)) node.name = std::move(s);
            } else if (key == "tag") {
                std::string s;
                if (FieldRead::String(value, s, _ctx, at)) node.tag = std::move(s);
            } else if (key == "layer") {
                std::int64_t layer = 0;
                if (FieldRead::Integer(value, 0, 31, layer, _ctx, at)) node.layer = static_cast<int>(layer);
            } else if (key == "active") {
                bool b = true;
                if (FieldRead::Bool(value, b, _ctx, at)) node.active = b;
            } else if (key == "transform") {
                Transform(value, at, node);
            } else if (key == "components") {
                Components(value, at, node);
            } else if (key == "children") {
                Children(value, at, node, depth);
            } else if (key == "template") {
                std::string path;
                bool isNull = false;
                // An unusable reference drops the entire entry, children included, instead of
                // leaving a bare object in its place. The loop still runs on, so the remaining
                // keys get their messages too.
                if (!FieldRead::Marker(value, "$asset", path, isNull, _ctx, at)) buildable = false;
                else if (isNull) {
                    _ctx.Error(at, "expected {\"$asset\": \"path\"}, got null");
                    buildable = false;
                } else {
                    node.nested = std::move(path);
                }
            } else if (key == "context" && context) {
                // The pointer is set for the root alone; deeper down the same key falls through to
                // the unknown-key warning.
                Context(value, at, *context);
            } else {
                _ctx.Warning(at, "unknown key of an object entry");
            }
        }
        return buildable;
    }

private:
    void Transform(const nlohmann::json& j, const std::string& ptr, TemplateNode& node) {
        if (!j.is_object()) {
            _ctx.Error(ptr, "expected an object, got " + DescribeJson(j));
            return;
        }
        for (const auto& [key, value] : j.items()) {
            const std::string at = JsonPointer(ptr, key);
            if (key == "position") {
                Vector3 v;
                if (FieldRead::Vec3(value, v, _ctx, at)) node.position = v;
            } else if (key == "rotation") {
                Quaternion q;
                if (FieldRead::Rotation(value, q, _ctx, at)) node.rotation = q;
            } else if (key == "scale") {
                Vector3 v;
                if (FieldRead::Vec3(value, v, _ctx, at)) {
                    if (value.size() == 2) v.z = 1;  // a 2D scale leaves depth alone
                    node.scale = v;
                }
            } else {
                _ctx.Warning(at, "unknown field of transform");
            }
        }
    }

    void Components(const nlohmann::json& j, const std::string& ptr, TemplateNode& node) {
        if (!j.is_array()) {
            _ctx.Error(ptr, "expected an array, got " + DescribeJson(j));
            return;
        }
        for (std::size_t i = 0; i < j.size(); ++i) {
            const auto& c = j[i];
            const std::string at = JsonPointer(ptr, i);
            // Both branches give an iterator, so the test below can treat a non-object, a missing
            // type and a non-string type alike.
            auto type = c.is_object() ? c.find("type") : c.end();
            if (!c.is_object() || type == c.end() || !type->is_string()) {
                _ctx.Error(at, "expected a component {\"type\": \"Name\", ...}, got " + DescribeJson(c));
                continue;
            }
            node.components.push_back({type->get<std::string>(), &c, at});
        }
    }

    void Children(const nlohmann::json& j, const std::string& ptr, TemplateNode& node, int depth) {
        if (!j.is_array()) {
            _ctx.Error(ptr, "expected an array, got " + DescribeJson(j));
            return;
        }
        if (depth >= maxDepth) {
            _ctx.Error(ptr, "objects nested deeper than " + std::to_string(maxDepth) + " levels");
            return;
        }
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::string at = JsonPointer(ptr, i);
            if (!j[i].is_object()) {
                _ctx.Error(at, "expected an object entry, got " + DescribeJson(j[i]));
                continue;
            }
            TemplateNode child;
            if (Node(j[i], at, child, depth + 1, nullptr)) node.children.push_back(std::move(child));
        }
    }

    void Context(const nlohmann::json& j, const std::string& ptr, std::optional<SceneContext>& context) {
        if (!j.is_object()) {
            _ctx.Error(ptr, "expected an object, got " + DescribeJson(j));
            return;
        }
        SceneContext result;
        result.pointer = ptr;
        for (const auto& [key, value] : j.items()) {
            const std::string at = JsonPointer(ptr, key);
            if (key == "installers") ReadValue(value, result.installers, _ctx, at);
            else if (key == "parent") FieldRead::String(value, result.parent, _ctx, at);
            else _ctx.Warning(at, "unknown field of context");
        }
        // Even an empty {} sets the context, and the scene then gets a container; a value of the
        // wrong kind returns above and leaves it unset.
        context = std::move(result);
    }

    ReadContext& _ctx;
};

std::string ParseErrorText(const nlohmann::json::parse_error& e) {
    // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without the bracket tag.
    std::string text = e.what();
    if (auto close = text.find("] "); text.starts_with("[json.exception") && close != std::string::npos)
        text = text.substr(close + 2);
    return "JSON " + text;
}

}  // namespace

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string path, Log& log) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        log.Error(path + ": " + ParseErrorText(e));
        return nullptr;
    } catch (const std::exception& e) {
        log.Error(path + ": JSON parse error: " + e.what());
        return nullptr;
    }
    return FromJson(std::move(json), std::move(path), log);
}

std::shared_ptr<Template> Template::FromJson(nlohmann::json json, std::string path, Log& log) {
    if (!json.is_object()) {
        log.Error(path + ": expected an object at the top, got " + DescribeJson(json));
        return nullptr;
    }
    auto t = std::make_shared<Template>(Private{});
    // The tree must reach its final home before it is parsed, because each component entry keeps a
    // pointer into it. The template cannot be copied afterwards, so those pointers hold as long as
    // it lives.
    t->_json = std::move(json);
    t->_path = std::move(path);
    ReadContext ctx(log, t->_path);
    NodeParser parser(ctx);
    // The root has no parent to leave it out, so with an unusable "template" it stays a plain
    // object with whatever else was read.
    if (!parser.Node(t->_json, "", t->_root, 0, &t->_context)) t->_root.nested.clear();
    return t;
}

std::string Template::DefaultName() const {
    auto slash = _path.rfind('/');
    // "Scenes/Game" has its last slash at 6 and gives "Game"; a path without a slash is used
    // whole, and an empty last segment ends as "GameObject".
    std::string name = slash == std::string::npos ? _path : _path.substr(slash + 1);
    return name.empty() ? "GameObject" : name;
}

void RegisterTemplateLoader(Resources& resources) {
    resources.RegisterLoader<Template>({".json"}, [](const ResourceRequest& r) -> std::shared_ptr<Template> {
        std::error_code ec;
        // The error code overload reports a failure without throwing. The size is tested before
        // reading, so an oversized file is not pulled into memory.
        auto size = std::filesystem::file_size(r.file, ec);
        if (ec) {
            r.log.Error(std::string(r.path) + ": cannot read: " + ec.message());
            return nullptr;
        }
        if (size > maxFileBytes) {
            r.log.Error(std::string(r.path) + ": file too large (" + std::to_string(size) + " bytes)");
            return nullptr;
        }
        std::ifstream in(r.file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            r.log.Error(std::string(r.path) + ": cannot read");
            return nullptr;
        }
        return Template::Parse(text, std::string(r.path), r.log);
    });
}

}  // namespace Engine
