/*
 * Turns clip text into keyframe tracks and samples them at a time to give a frame. Parse sorts the
 * tracks by key time, and Evaluate relies on that order when it looks up the two keys around the
 * time. Validate checks the size, length and counts and that key times lie inside the clip.
 * Evaluate changes nothing in the clip, so frames can be asked for in any order of time.
 */
#include "engine/video/VideoClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/DataAsset.h"
#include "engine/video/VideoModule.h"

namespace Engine {

namespace {

// Maps progress u in 0..1 to a blend weight. Smooth turns 0.25 into 0.0625 * 2.5 = 0.15625; Step
// holds 0 until u reaches 1.
float Eased(float u, VideoEase ease) {
    switch (ease) {
        case VideoEase::Smooth: return u * u * (3 - 2 * u);
        case VideoEase::Step: return u < 1 ? 0.0f : 1.0f;
        case VideoEase::Linear: break;
    }
    return u;
}

float Mix(float a, float b, float u) { return a + (b - a) * u; }
Vector2 Mix(Vector2 a, Vector2 b, float u) { return {Mix(a.x, b.x, u), Mix(a.y, b.y, u)}; }
Color Mix(Color a, Color b, float u) { return {Mix(a.r, b.r, u), Mix(a.g, b.g, u), Mix(a.b, b.b, u), Mix(a.a, b.a, u)}; }

template <class V>
V Sample(const VideoTrack<V>& track, float time, V fallback) {
    if (track.empty()) return fallback;
    // Outside its keys a track holds its end value. These two returns also guarantee that the
    // search below finds a key that is neither the first nor past the end, so both next and next -
    // 1 are valid.
    if (time <= track.front().t) return track.front().v;
    if (time >= track.back().t) return track.back().v;
    // Keys are sorted; the first key after `time` ends the span.
    auto next = std::upper_bound(track.begin(), track.end(), time, [](float t, const VideoKey<V>& k) { return t < k.t; });
    const VideoKey<V>& b = *next;
    const VideoKey<V>& a = *(next - 1);
    const float span = b.t - a.t;
    const float u = span > 0 ? (time - a.t) / span : 1.0f;
    // The later key's ease shapes the span. With keys 0 at 1 s and 10 at 3 s, time 1.5 gives u =
    // 0.25: 2.5 when linear, 1.5625 when smooth.
    return Mix(a.v, b.v, Eased(u, b.ease));
}

template <class V>
bool CheckTrack(const VideoTrack<V>& track, float length, const std::string& where, const std::string& path, Log& log) {
    if (track.size() > VideoClip::MaxKeysPerTrack) {
        log.Error(path + ": " + where + ": more than " + std::to_string(VideoClip::MaxKeysPerTrack) + " keys");
        return false;
    }
    // The negated test also rejects a NaN time, for which both comparisons are false.
    for (const auto& key : track)
        if (!(key.t >= 0 && key.t <= length)) {
            log.Error(path + ": " + where + ": key time " + std::to_string(key.t) + " outside the clip's 0.." +
                      std::to_string(length) + " s");
            return false;
        }
    return true;
}

template <class V>
void SortTrack(VideoTrack<V>& track) {
    // Stable, so keys with equal times keep their written order; between the track's ends such a
    // pair makes a jump to the later one's value.
    std::stable_sort(track.begin(), track.end(), [](const VideoKey<V>& a, const VideoKey<V>& b) { return a.t < b.t; });
}

}  // namespace

std::shared_ptr<VideoClip> VideoClip::Parse(std::string_view text, const std::string& path, Log& log) {
    auto clip = ParseDataAsset<VideoClip>(text, path, log, "size");
    if (clip) clip->SortKeys();
    return clip;
}

void VideoClip::SortKeys() {
    SortTrack(_background);
    for (VideoLayer& layer : _layers) {
        SortTrack(layer.position);
        SortTrack(layer.size);
        SortTrack(layer.rotation);
        SortTrack(layer.scale);
        SortTrack(layer.color);
    }
}

bool VideoClip::Validate(const std::string& path, Log& log) const {
    if (!(_size.x > 0 && _size.y > 0 && std::isfinite(_size.x) && std::isfinite(_size.y))) {
        log.Error(path + ": a clip needs a positive \"size\"");
        return false;
    }
    // Checked before the tracks, whose key times are measured against it; a length of at least 0
    // also keeps the clamp in Evaluate valid.
    if (!(_length >= 0 && _length <= MaxLength)) {
        log.Error(path + ": \"length\" must lie in 0.." + std::to_string(static_cast<int>(MaxLength)) + " s");
        return false;
    }
    if (_layers.size() > MaxLayers) {
        log.Error(path + ": more than " + std::to_string(MaxLayers) + " layers");
        return false;
    }
    if (!CheckTrack(_background, _length, "background", path, log)) return false;
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const VideoLayer& layer = _layers[i];
        const std::string where = "layers/" + std::to_string(i);
        if (!CheckTrack(layer.position, _length, where + "/position", path, log) ||
            !CheckTrack(layer.size, _length, where + "/size", path, log) ||
            !CheckTrack(layer.rotation, _length, where + "/rotation", path, log) ||
            !CheckTrack(layer.scale, _length, where + "/scale", path, log) ||
            !CheckTrack(layer.color, _length, where + "/color", path, log))
            return false;
    }
    return true;
}

VideoFrame VideoClip::Evaluate(float time) const {
    // NaN and either infinity become 0, the start; finite times past the end stay on the last
    // frame.
    time = std::clamp(std::isfinite(time) ? time : 0.0f, 0.0f, _length);
    VideoFrame frame;
    frame.background = Sample(_background, time, Color{0, 0, 0, 1});
    frame.items.reserve(_layers.size());
    for (const VideoLayer& layer : _layers) {
        VideoFrameItem item;
        item.shape = layer.shape;
        item.text = layer.text;
        item.bold = layer.bold;
        // Scale multiplies both box and font: size 100 x 40 and font size 20 at scale 1.5 give 150
        // x 60 and 30. A layer without size keys gets an empty box.
        const float scale = Sample(layer.scale, time, 1.0f);
        item.center = Sample(layer.position, time, _size * 0.5f);
        item.size = Sample(layer.size, time, Vector2{0, 0}) * scale;
        item.rotation = Sample(layer.rotation, time, 0.0f);
        item.fontSize = layer.fontSize * scale;
        item.color = Sample(layer.color, time, Color::White());
        frame.items.push_back(item);
    }
    return frame;
}


}  // namespace Engine
