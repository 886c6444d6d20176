/*
 * Draws a frame from two unordered lists of enabled cameras and renderer components, which Track
 * and Untrack maintain. RenderFrame filters and sorts both lists, lets each camera paint the items
 * on its layers, masks the sides, runs the overlay passes and then presents. Whether a camera has
 * ever drawn the screen is remembered in _sceneDrawn, which decides if a frame without a screen
 * camera is drawn or held. Render is the per-frame entry; SaveScreenshot calls RenderFrame
 * directly, so it draws even when Render only counts.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldPainter.h"

namespace Engine {

namespace {

// Objects in the order a search over the runtime's store meets them; components of one object in
// their order on it. Draw order ties go this way, as they always have.
template <class T>
bool StoreOrder(const T* a, const T* b) {
    const GameObject& ga = a->GetGameObject();
    const GameObject& gb = b->GetGameObject();
    if (&ga != &gb) return ga.StoreIndex() < gb.StoreIndex();
    // Whichever component turns up first on the object sorts first. Comparing a component with
    // itself must answer false, as std::sort requires, hence c != b.
    for (const T* c : ga.template GetComponents<T>()) {
        if (c == a) return c != b;
        if (c == b) return false;
    }
    return false;
}

// Something queued for destruction can still be in the lists, so each user of them filters with
// this.
template <class T>
bool Drawable(const T* c) {
    return !c->GetGameObject().IsDestroyQueued() && !c->IsDestroyQueued();
}

}  // namespace

Renderer::Renderer(Runtime& runtime) : _runtime(runtime) {
    // Whatever was enabled before the renderer existed.
    for (Camera* c : runtime.FindObjectsOfType<Camera>()) Track(*c);
    for (RendererComponent* r : runtime.FindObjectsOfType<RendererComponent>()) Track(*r);
    // The listener captures this, so the destructor has to remove it by the id kept here.
    _loadedListener = runtime.Scenes().AddLoadedListener([this](Scene& scene) { PrepareTextures(scene); });
}

Renderer::~Renderer() {
    _runtime.Scenes().RemoveLoadedListener(_loadedListener);
    // Components may outlive the renderer; clearing their slots lets another renderer track them.
    // NotTracked has to match the -1 that Add tests for.
    for (Camera* c : _cameras) c->_renderSlot = static_cast<std::size_t>(-1);
    for (RendererComponent* r : _renderers) r->_renderSlot = RendererComponent::NotTracked;
}

// The slot stored in the item is both its index in the list and its mark of membership, so adding
// twice does nothing.
template <class T>
void Renderer::Add(std::vector<T*>& list, T& item) {
    if (item._renderSlot != static_cast<std::size_t>(-1)) return;
    item._renderSlot = list.size();
    list.push_back(&item);
}

// Removes in constant time by moving the last entry into the gap: taking A from [A, B, C] leaves
// [C, B]. List order is therefore arbitrary, and RenderFrame sorts before it draws.
template <class T>
void Renderer::Remove(std::vector<T*>& list, T& item) {
    const std::size_t slot = item._renderSlot;
    // An untracked item has the largest possible slot and stops at the first test; the second
    // catches a slot that belongs to another list.
    if (slot >= list.size() || list[slot] != &item) return;
    list[slot] = list.back();
    list[slot]->_renderSlot = slot;
    list.pop_back();
    // Must come last: when the item is itself the last entry, the slot update above writes to this
    // same item.
    item._renderSlot = static_cast<std::size_t>(-1);
}

void Renderer::Track(Camera& camera) { Add(_cameras, camera); }
void Renderer::Untrack(Camera& camera) { Remove(_cameras, camera); }
void Renderer::Track(RendererComponent& renderer) { Add(_renderers, renderer); }
void Renderer::Untrack(RendererComponent& renderer) { Remove(_renderers, renderer); }

void Renderer::AttachBackend(std::unique_ptr<RenderBackend> backend) { _backend = std::move(backend); }

int Renderer::ScreenWidth() const { return _backend ? _backend->ScreenWidth() : _screenWidth; }
int Renderer::ScreenHeight() const { return _backend ? _backend->ScreenHeight() : _screenHeight; }

// Takes effect only while no backend is attached. The floor of 1 keeps both sides positive.
void Renderer::SetScreenSize(int width, int height) {
    _screenWidth = std::max(1, width);
    _screenHeight = std::max(1, height);
}

int Renderer::AddOverlayPass(OverlayPass pass, int order) {
    const int id = _nextPassId++;
    // upper_bound finds the place after all equal orders, which keeps them in the order added:
    // with passes at 0, 0 and 5, a new 0 goes in at index 2.
    auto at = std::upper_bound(_passes.begin(), _passes.end(), order, [](int o, const Pass& q) { return o < q.order; });
    _passes.insert(at, Pass{id, order, std::move(pass)});
    return id;
}

void Renderer::RemoveOverlayPass(int id) {
    std::erase_if(_passes, [id](const Pass& p) { return p.id == id; });
}

void Renderer::Render() {
    if (!_backend) return;
    if (!_onlyWhenAsked) {
        RenderFrame(true);
        return;
    }
    // The same test RenderFrame makes, so drawn and held frames can be counted without touching
    // the backend.
    const bool screenCamera =
        std::any_of(_cameras.begin(), _cameras.end(), [](const Camera* c) { return Drawable(c) && c->TargetTexture() == nullptr; });
    if (screenCamera) {
        _sceneDrawn = true;
        ++_cameraFrames;
    } else if (_sceneDrawn) {
        ++_heldFrames;
    }
}

void Renderer::RenderFrame(bool present) {
    if (!_backend) return;
    _lastDrawCount = 0;

    std::vector<Camera*> cameras;
    cameras.reserve(_cameras.size());
    for (Camera* c : _cameras)
        if (Drawable(c)) cameras.push_back(c);
    const bool screenCamera =
        std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) { return c->TargetTexture() == nullptr; });
    // Holding skips everything, render-texture cameras and overlays included, and does not
    // present. EndFrame still runs so that copies of vanished textures are freed.
    if (!screenCamera && _sceneDrawn) {
        ++_heldFrames;
        _backend->EndFrame();
        return;
    }
    // Render-texture cameras first, so the screen's cameras show what they drew this frame.
    std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        // Depth is compared only within a group: a render-texture camera at depth 10 still goes
        // before a screen camera at depth 0.
        const bool ta = a->TargetTexture() != nullptr, tb = b->TargetTexture() != nullptr;
        if (ta != tb) return ta;
        if (a->Depth() != b->Depth()) return a->Depth() < b->Depth();
        return StoreOrder(a, b);
    });

    struct Item {
        RendererComponent* renderer;
        int order;
        float z;
        int layer;
    };
    // Sort keys and layer are read once per renderer, so sorting does not recompute positions and
    // all cameras share one order.
    std::vector<Item> items;
    items.reserve(_renderers.size());
    for (RendererComponent* r : _renderers)
        if (Drawable(r)) items.push_back({r, r->SortingOrder(), r->GetTransform().Position().z, r->GetGameObject().Layer()});
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // far first
        return StoreOrder(a.renderer, b.renderer);
    });

    bool screenDrawn = false;
    for (Camera* camera : cameras) {
        const RenderTexture* target = camera->TargetTexture().get();
        // A camera whose target cannot be made is skipped, and does not count as having drawn the
        // screen.
        if (!_backend->SetTarget(target)) continue;
        // The first screen camera must not show the previous frame beneath it, so black is laid
        // down if it will not clear with its own colour. Later screen cameras without a solid
        // colour draw over the earlier ones.
        if (!target && !screenDrawn) {
            screenDrawn = true;
            if (camera->ClearFlags() != CameraClearFlags::SolidColor) _backend->Clear(Color::Black());
        }
        _backend->SetClip(nullptr);
        if (camera->ClearFlags() == CameraClearFlags::SolidColor) _backend->Clear(camera->BackgroundColor());
        WorldPainter painter(*_backend, camera->View());
        for (const Item& item : items) {
            if (!camera->SeesLayer(item.layer)) continue;
            item.renderer->Draw(painter);
            // Counted per camera: three renderers seen by two cameras make 6.
            ++_lastDrawCount;
        }
    }
    // The last camera may have left a render texture as target or a clip set; the mask and the
    // overlays need the whole screen.
    _backend->SetTarget(nullptr);
    _backend->SetClip(nullptr);
    if (!screenDrawn) _backend->Clear(Color::Black());
    _sceneDrawn = _sceneDrawn || screenDrawn;
    if (screenDrawn) ++_cameraFrames;
    MaskOutsidePlayArea();

    if (!_passes.empty()) {
        // Because of the copy, a pass removed during this loop still draws this frame, and one
        // added waits for the next.
        const std::vector<Pass> passes = _passes;  // a pass may add or remove passes
        DrawContext context(*_backend, _text);
        for (const Pass& p : passes) {
            p.draw(context);
            context.ResetClips();
        }
    }
    _backend->SetClip(nullptr);
    if (present) _backend->Present();
    _backend->EndFrame();
}

// Covers the two side bars in black. On a 1920 x 1080 screen with aspect 0.5625 the play width is
// 607.5, so each bar is floor(656.25) = 656 pixels wide and 608 stay visible. An excess of one
// pixel or less is left unmasked.
void Renderer::MaskOutsidePlayArea() {
    if (_playAspect <= 0) return;
    const float w = static_cast<float>(_backend->ScreenWidth()), h = static_cast<float>(_backend->ScreenHeight());
    const float playWidth = h * _playAspect;
    if (w <= playWidth + 1) return;
    const float side = std::floor((w - playWidth) * 0.5f);
    const Color black = Color::Black();
    const Vertex quads[8] = {{{0, 0}, black, {0, 0}},          {{side, 0}, black, {0, 0}},
                             {{side, h}, black, {0, 0}},       {{0, h}, black, {0, 0}},
                             {{w - side, 0}, black, {0, 0}},   {{w, 0}, black, {0, 0}},
                             {{w, h}, black, {0, 0}},          {{w - side, h}, black, {0, 0}}};
    // Two triangles per bar: vertices 0 to 3 are the left one, 4 to 7 the right.
    static constexpr std::int32_t indices[12] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    _backend->DrawGeometry(quads, indices, nullptr);
}

// Covers only renderers tracked by now, so those enabled later are not prepared here.
void Renderer::PrepareTextures(const Scene& scene) {
    if (!_backend || _onlyWhenAsked) return;
    for (RendererComponent* r : _renderers) {
        if (!Drawable(r) || &r->GetGameObject().GetScene() != &scene) continue;
        if (const auto& material = r->SharedMaterial(); material && material->MainTexture())
            _backend->Prepare(*material->MainTexture());
        // The sprite's picture is separate from the material's main texture, so a sprite renderer
        // may prepare two.
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(r); sprite && sprite->GetSprite() && sprite->GetSprite()->GetTexture())
            _backend->Prepare(*sprite->GetSprite()->GetTexture());
    }
}

Color Renderer::ReadPixel(int x, int y) const { return _backend ? _backend->ReadPixel(x, y) : Color::Clear(); }

Color Renderer::ReadPixel(const RenderTexture& texture, int x, int y) const {
    return _backend ? _backend->ReadPixel(x, y, &texture) : Color::Clear();
}

bool Renderer::SaveScreenshot(const std::filesystem::path& path) {
    if (!_backend) {
        _runtime.GetLog().Error("Renderer: no screen to save to '" + path.string() + "'");
        return false;
    }
    // Not presented, so the pixels are still there for SavePng to read. If this frame is held, the
    // file shows the last one drawn.
    RenderFrame(false);
    return _backend->SavePng(path);
}

// The reference is to the member itself, so it is valid only as long as the renderer lives.
const std::shared_ptr<Font>& Renderer::DefaultFont() {
    if (!_defaultFont) _defaultFont = Font::LoadDefault(_runtime.GetLog());
    return _defaultFont;
}

}  // namespace Engine
