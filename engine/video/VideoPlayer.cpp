/*
 * Takes a clip through prepare, play and stop, moves its time on in Update, and turns the picture
 * at that time into draw calls. Prepare only notes a due frame; Update completes the preparation,
 * publishes it and advances _time, which DrawUi reads but never changes. DrawUi maps clip units to
 * the screen before it calls the shape helpers, so those work in screen units only. The two
 * functions at the end register the component and the loader for JSON clips.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataAsset.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Vertex.h"
#include "engine/ui/UiFonts.h"
#include "engine/video/VideoModule.h"

namespace Engine {

namespace {

// Glyph caches grow with the pixel size; no label of a clip needs more.
constexpr int MaxTextPixels = 400;

void DrawRect(DrawContext& dc, Vector2 center, Vector2 size, float degrees, Color color) {
    if (degrees == 0) {
        dc.FillRect({center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y}, color);
        return;
    }
    // The half axes are turned and the corners built from them. At 90 degrees a 4 by 2 rectangle
    // gets ax (0, 2) and ay (-1, 0), so it stands 2 wide and 4 high.
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const Vector2 ax{std::cos(r) * size.x * 0.5f, std::sin(r) * size.x * 0.5f};
    const Vector2 ay{-std::sin(r) * size.y * 0.5f, std::cos(r) * size.y * 0.5f};
    const std::array<Vertex, 4> v{Vertex{center - ax - ay, color, {}}, Vertex{center + ax - ay, color, {}},
                                  Vertex{center + ax + ay, color, {}}, Vertex{center - ax + ay, color, {}}};
    const std::array<std::int32_t, 6> i{0, 1, 2, 0, 2, 3};
    dc.DrawTriangles(v, i);
}

void DrawEllipse(DrawContext& dc, Vector2 center, Vector2 size, Color color) {
    // Enough segments that the outline looks round at its size on screen.
    const float radius = std::max(size.x, size.y) * 0.5f;
    // One segment for every two units of radius, within limits: radius 20 gives 10, raised to 16;
    // radius 100 gives 50; from radius 192 on it stays at 96.
    const int segments = std::clamp(static_cast<int>(radius * 0.5f), 16, 96);
    std::vector<Vertex> v;
    std::vector<std::int32_t> i;
    v.reserve(static_cast<std::size_t>(segments) + 1);
    i.reserve(static_cast<std::size_t>(segments) * 3);
    v.push_back({center, color, {}});
    for (int k = 0; k < segments; ++k) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(segments);
        v.push_back({{center.x + std::cos(a) * size.x * 0.5f, center.y + std::sin(a) * size.y * 0.5f}, color, {}});
        // Vertex 0 is the centre and the rim starts at 1. The modulo closes the fan: with 16
        // segments the last triangle is 0, 16, 1.
        i.insert(i.end(), {0, k + 1, (k + 1) % segments + 1});
    }
    dc.DrawTriangles(v, i);
}

}  // namespace

void VideoPlayer::Awake() {
    Graphic::Awake();
    if (!_playOnAwake || !_clip) return;
    // Play would be refused at this point, so the wish is kept in a flag that Update turns into
    // playing once the clip is prepared.
    _playWhenPrepared = true;
    Prepare();
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    _clip = std::move(clip);
    // Clearing _preparing as well keeps a preparation begun for the old clip from completing for
    // the new one.
    _preparing = _prepared = _playing = _playWhenPrepared = false;
    _time = 0;
}

void VideoPlayer::Prepare() {
    if (!_clip) {
        GetRuntime().GetLog().Error("VideoPlayer on '" + GetGameObject().Name() + "': nothing to prepare, no clip set");
        return;
    }
    // A repeated call neither moves the due frame nor publishes a second completion.
    if (_prepared || _preparing) return;
    _preparing = true;
    // Called in frame 10, this is due in frame 11, so an Update still to come in frame 10 does not
    // complete it.
    _prepareDueFrame = GetRuntime().GetTime().FrameCount() + 1;
}

void VideoPlayer::Play() {
    if (!_prepared) {
        GetRuntime().GetLog().Warning("VideoPlayer on '" + GetGameObject().Name() + "': Play before the clip was prepared");
        return;
    }
    // The time is not rewound. A clip that ran to its end without looping needs Stop first, or the
    // next Update ends it again.
    _playing = true;
}

void VideoPlayer::Stop() {
    _playing = false;
    _time = 0;
}

void VideoPlayer::Update() {
    if (_preparing && GetRuntime().GetTime().FrameCount() >= _prepareDueFrame) {
        _preparing = false;
        _prepared = true;
        if (_playWhenPrepared) _playing = true;
        // The flags are set before publishing, so a subscriber can call Play right away. It may
        // also change the clip, hence the test of _clip after this.
        _prepareCompleted.OnNext(this);
    }
    if (!_playing || !_clip) return;
    _time += GetRuntime().GetTime().UnscaledDeltaTime();
    const float length = _clip->Length();
    if (_time < length) return;
    if (_isLooping && length > 0) {
        // Keeps the overshoot, so the loop does not drift: with length 2, a time of 5.5 becomes
        // 1.5. The test for a positive length keeps a still picture out of fmod.
        _time = std::fmod(_time, length);
    } else {
        _time = length;
        _playing = false;
    }
}

Engine::Rect VideoPlayer::Letterbox(const Engine::Rect& rect, Vector2 clipSize) {
    if (clipSize.x <= 0 || clipSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return {rect.x, rect.y, 0, 0};
    // The tighter side decides. A 100 by 100 clip in a 200 by 100 rectangle gets k = 1 and a
    // margin of 50 on the left and right.
    const float k = std::min(rect.width / clipSize.x, rect.height / clipSize.y);
    const float w = clipSize.x * k, h = clipSize.y * k;
    return {rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h};
}

void VideoPlayer::DrawUi(UiPainter& painter, const UiDrawState& state) {
    if (!_prepared || !_clip) return;
    const Color tint = DrawColor(state.alpha);
    if (tint.a <= 0) return;
    const Engine::Rect box = Letterbox(state.screenRect, _clip->Size());
    if (box.Empty()) return;
    const float k = box.width / _clip->Size().x;
    // Clip units run from the upper-left corner downwards; the screen's y runs up.
    auto toScreen = [&](Vector2 p) { return Vector2{box.x + p.x * k, box.y + box.height - p.y * k}; };

    DrawContext& dc = painter.Context();
    // Must be matched by the pop at the end, so the loop skips items with continue and never
    // returns early.
    dc.PushClipRect(box);
    const VideoFrame frame = _clip->Evaluate(_time);
    dc.FillRect(box, Multiply(frame.background, tint));
    for (const VideoFrameItem& item : frame.items) {
        const Color color = Multiply(item.color, tint);
        if (color.a <= 0) continue;
        const Vector2 center = toScreen(item.center);
        switch (item.shape) {
            case VideoShape::Rect: DrawRect(dc, center, item.size * k, item.rotation, color); break;
            case VideoShape::Ellipse: DrawEllipse(dc, center, item.size * k, color); break;
            case VideoShape::Text: {
                const int pixels = std::min(MaxTextPixels, static_cast<int>(std::lround(item.fontSize * k)));
                const Font* font = painter.Fonts().Get(item.bold, false).get();
                if (pixels < 1 || !font || item.text.empty()) break;
                const Vector2 size = dc.MeasureText(*font, pixels, item.text);
                // Half the measured size to the left and up from the centre gives the text's
                // upper-left corner; floor puts it on whole pixels.
                dc.DrawText(*font, pixels, item.text, {std::floor(center.x - size.x * 0.5f), std::floor(center.y + size.y * 0.5f)},
                            color, 0, TextAlignment::Center);
                break;
            }
        }
    }
    dc.PopClipRect();
}

void RegisterVideoComponents(ComponentRegistry& registry) { registry.Register<VideoPlayer>(); }

void RegisterVideoLoaders(Resources& resources) {
    resources.RegisterLoader<VideoClip>({".json"}, [](const ResourceRequest& r) -> std::shared_ptr<VideoClip> {
        auto text = ReadDataAssetFile(r.file, r.path, r.log);
        // A file that yields no text gives a null clip, the same result as text that Parse
        // rejects.
        return text ? VideoClip::Parse(*text, std::string(r.path), r.log) : nullptr;
    });
}

}  // namespace Engine
