/*
 * Creates the objects a template describes inside one scene, in stages that the caller runs.
 * BuildTemplate or BuildSceneRoots creates the objects with their components, recursing through
 * BuildEntry and AddContent and, for a nested template, through BuildNested and BuildScope. Each
 * template instance gets its own scope, which holds its root and read context. ResolveReferences
 * must come after building, when the possible targets exist; Inject and Discard work on the
 * objects recorded along the way. A nested template that fails to load is logged and left out
 * while its siblings are still built.
 */
#include "engine/data/TreeBuilder.h"

#include <algorithm>
#include <exception>

#include "engine/core/Transform.h"
#include "engine/data/ResourcePath.h"

namespace Engine {

namespace {
// Counts the templates open on one branch, the outermost included: with 16 open, a seventeenth is
// refused. Siblings do not add up, as each is popped when done.
constexpr std::size_t maxNesting = 16;

void Collect(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) Collect(child->GetGameObject(), out);
}
}  // namespace

TreeBuilder::TreeBuilder(Runtime& runtime, Scene& scene)
    : _runtime(runtime),
      _scene(scene),
      _registry(runtime.GetSystem<ComponentRegistry>()),
      _resources(runtime.GetSystem<Resources>()) {}

TreeBuilder::Scope& TreeBuilder::NewScope(const Template& t) {
    auto scope = std::make_unique<Scope>();
    scope->ctx = std::make_unique<ReadContext>(_runtime.GetLog(), t.Path(), _resources);
    // The scopes are held by pointer, so the reference answered here stays valid while nested
    // templates add more scopes.
    _scopes.push_back(std::move(scope));
    return *_scopes.back();
}

GameObject* TreeBuilder::BuildTemplate(const Template& t, Transform* parent) {
    GameObject* root = BuildScope(t, parent);
    // Recorded here and not in BuildScope: nested instances hang below this root, and recording
    // them too would make Inject visit them twice.
    if (root) _tops.push_back(root);
    return root;
}

GameObject* TreeBuilder::BuildScope(const Template& t, Transform* parent) {
    Scope& scope = NewScope(t);
    _nesting.push_back(&t);
    GameObject* root = BuildEntry(t, t.Root(), parent, *scope.ctx);
    _nesting.pop_back();
    scope.root = root;
    return root;
}

std::vector<GameObject*> TreeBuilder::BuildSceneRoots(const Template& t) {
    Scope& scope = NewScope(t);
    _nesting.push_back(&t);
    for (const TemplateNode& child : t.Root().children)
        if (GameObject* root = BuildEntry(t, child, nullptr, *scope.ctx)) scope.roots.push_back(root);
    _nesting.pop_back();
    _tops.insert(_tops.end(), scope.roots.begin(), scope.roots.end());
    return scope.roots;
}

GameObject* TreeBuilder::BuildEntry(const Template& t, const TemplateNode& node, Transform* parent, ReadContext& ctx) {
    if (!node.nested.empty()) return BuildNested(t, node, parent, ctx);
    // The address comparison picks out the template's own root entry; an unnamed child is called
    // "GameObject".
    std::string name = node.name ? *node.name : (&node == &t.Root() ? t.DefaultName() : "GameObject");
    GameObject& object = _runtime.CreateGameObjectDeferred(std::move(name), &_scene);
    // Recorded before the steps below can throw, so that Discard finds the object even when it is
    // half built.
    _created.emplace_back(&object);
    if (parent) object.GetTransform().SetParent(parent, false);
    ApplyHeader(object, node);
    AddContent(t, node, object, ctx);
    return &object;
}

GameObject* TreeBuilder::BuildNested(const Template& outer, const TemplateNode& node, Transform* parent,
                                     ReadContext& ctx) {
    const std::string at = JsonPointer(node.pointer, "template");
    if (!_resources) {
        ctx.Error(at, "no resources to load " + node.nested + " from");
        return nullptr;
    }
    std::string error;
    auto nested = _resources->TryLoad<Template>(node.nested, error);
    if (!nested) {
        ctx.Error(at, error);
        return nullptr;
    }
    // Resources answers the same cached object for the same path, so comparing addresses finds a
    // cycle. Using a template twice side by side is allowed, because the first use has left the
    // list by then.
    if (std::find(_nesting.begin(), _nesting.end(), nested.get()) != _nesting.end()) {
        ctx.Error(at, node.nested + " contains itself");
        return nullptr;
    }
    if (_nesting.size() >= maxNesting) {
        ctx.Error(at, "templates nested deeper than " + std::to_string(maxNesting) + " levels");
        return nullptr;
    }
    GameObject* object = BuildScope(*nested, parent);
    if (!object) return nullptr;
    // The entry's own settings and extra content go on the instance; they belong to the outer file,
    // so their references start at the outer root.
    ApplyHeader(*object, node);
    AddContent(outer, node, *object, ctx);
    return object;
}

// Unset optionals are skipped, which lets an instance keep the nested template's values where the
// entry says nothing: a nested tag stays unless the entry gives its own.
void TreeBuilder::ApplyHeader(GameObject& object, const TemplateNode& node) {
    if (node.name) object.SetName(*node.name);
    if (node.tag) object.SetTag(*node.tag);
    if (node.layer) object.SetLayer(*node.layer);
    if (node.active) object.SetActive(*node.active);
    Transform& t = object.GetTransform();
    if (node.position) t.SetLocalPosition(*node.position);
    if (node.rotation) t.SetLocalRotation(*node.rotation);
    if (node.scale) t.SetLocalScale(*node.scale);
}

void TreeBuilder::AddContent(const Template& t, const TemplateNode& node, GameObject& object, ReadContext& ctx) {
    for (const auto& entry : node.components) {
        if (!_registry) {
            // Logged once per builder, however many components are left out; the children are
            // still built.
            if (!_reportedNoRegistry) ctx.Error(entry.pointer, "no component registry: components left out");
            _reportedNoRegistry = true;
            continue;
        }
        _registry->Create(entry.type, object, *entry.fields, ctx, entry.pointer);
    }
    for (const TemplateNode& child : node.children) BuildEntry(t, child, &object.GetTransform(), ctx);
}

GameObject* TreeBuilder::Lookup(const Scope& scope, const std::string& path) const {
    if (scope.root) {
        if (path.empty()) return scope.root;
        Transform* found = scope.root->GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    }
    // For "Canvas/Panel/Title" the slash is at 6: the head "Canvas" picks the root and Find gets
    // "Panel/Title". The first live root of that name decides; a later one is not tried when Find
    // fails.
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (GameObject* root : scope.roots) {
        if (root->IsDestroyQueued() || root->Name() != head) continue;
        if (slash == std::string::npos) return root;
        Transform* found = root->GetTransform().Find(std::string_view(path).substr(slash + 1));
        return found ? &found->GetGameObject() : nullptr;
    }
    return nullptr;
}

void TreeBuilder::ResolveReferences() {
    for (auto& scope : _scopes) {
        for (auto& fixup : scope->ctx->TakeFixups()) {
            // Each path is looked up in the scope that read it, so a template instanced twice
            // links each copy to its own objects.
            GameObject* target = Lookup(*scope, fixup.path);
            if (!target) {
                scope->ctx->Error(fixup.pointer, "dangling reference: no object at " + QuoteForLog(fixup.path));
                continue;
            }
            std::string error;
            if (!fixup.assign(*target, error)) scope->ctx->Error(fixup.pointer, "dangling reference: " + error);
        }
    }
}

void TreeBuilder::Inject(DI::Container& container) {
    std::vector<GameObject*> objects;
    // The whole list is gathered before the first injection, so objects that an injection adds are
    // not visited.
    for (GameObject* top : _tops) Collect(*top, objects);
    for (GameObject* object : objects)
        for (const auto& component : object->Components()) {
            try {
                component->Inject(container);
            } catch (const std::exception& e) {
                std::string_view type = _registry ? _registry->NameOf(*component) : std::string_view{};
                RootContext().Error("", "injecting " + std::string(type.empty() ? component->TypeName() : type) +
                                            " on '" + object->Name() + "' failed: " + e.what());
            }
        }
}

void TreeBuilder::Discard() {
    // Oldest first: a parent goes with its subtree and its children's handles then read null.
    for (auto& object : _created)
        if (object) _runtime.DestroyImmediate(*object);
    _created.clear();
    _tops.clear();
}

}  // namespace Engine
