#pragma once
// A short video of our own: keyframed shapes, colours and texts over a background, drawn at any size.
// Loaded from a JSON resource (docs/video-format.md) with the template field reader; the player
// (VideoPlayer.h) asks for the picture at a time and draws it.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Log;

enum class VideoShape { Rect, Ellipse, Text };
enum class VideoEase { Linear, Smooth, Step };

constexpr auto EnumNames(VideoShape) {
    return std::array{std::pair{std::string_view("Rect"), VideoShape::Rect},
                      std::pair{std::string_view("Ellipse"), VideoShape::Ellipse},
                      std::pair{std::string_view("Text"), VideoShape::Text}};
}
constexpr auto EnumNames(VideoEase) {
    return std::array{std::pair{std::string_view("Linear"), VideoEase::Linear},
                      std::pair{std::string_view("Smooth"), VideoEase::Smooth},
                      std::pair{std::string_view("Step"), VideoEase::Step}};
}

// One key of a track: the value at time `t`; `ease` shapes the way from the previous key to this one.
template <class V>
struct VideoKey {
    float t = 0;
    V v{};
    VideoEase ease = VideoEase::Linear;
    template <class F>
    void Fields(F& f) {
        f("t", t);
        f("v", v);
        f("ease", ease);
    }
};

// A value over time: before the first key the first value, after the last the last. An empty track
// keeps the layer's default.
template <class V>
using VideoTrack = std::vector<VideoKey<V>>;

struct VideoLayer {
    VideoShape shape = VideoShape::Rect;
    std::string text;     // for Text layers
    float fontSize = 32;  // clip units, for Text layers
    bool bold = false;
    VideoTrack<Vector2> position;  // the centre, in clip units from the upper-left corner, y down
    VideoTrack<Vector2> size;      // of a Rect or Ellipse
    VideoTrack<float> rotation;    // degrees, counter-clockwise, of a Rect
    VideoTrack<float> scale;       // multiplies the size and the font size
    VideoTrack<Color> color;
    template <class F>
    void Fields(F& f) {
        f("shape", shape);
        f("text", text);
        f("fontSize", fontSize);
        f("bold", bold);
        f("position", position);
        f("size", size);
        f("rotation", rotation);
        f("scale", scale);
        f("color", color);
    }
};

// A layer as it is drawn at one time.
struct VideoFrameItem {
    VideoShape shape = VideoShape::Rect;
    std::string_view text;
    bool bold = false;
    Vector2 center;
    Vector2 size;
    float rotation = 0;
    float fontSize = 0;  // scale applied
    Color color;
};

struct VideoFrame {
    Color background;
    std::vector<VideoFrameItem> items;  // back to front
};

class VideoClip {
public:
    static constexpr std::string_view TypeName = "VideoClip";
    // A clip is a few seconds of a few dozen layers; more than this is not one of ours.
    static constexpr std::size_t MaxLayers = 256;
    static constexpr std::size_t MaxKeysPerTrack = 1024;
    static constexpr float MaxLength = 600;

    template <class F>
    void Fields(F& f) {
        f("length", _length);
        f("size", _size);
        f("background", _background);
        f("layers", _layers);
    }
    // A clip read from its JSON text; null (after a line naming `path`) for one without a positive
    // size, too long, too large or with a key time outside 0..length. Keys may come in any order.
    static std::shared_ptr<VideoClip> Parse(std::string_view text, const std::string& path, Log& log);
    bool Validate(const std::string& path, Log& log) const;

    // Seconds; a clip of length 0 is a still picture.
    float Length() const { return _length; }
    // The clip's own units: the picture keeps this aspect when drawn.
    Vector2 Size() const { return _size; }
    const std::vector<VideoLayer>& Layers() const { return _layers; }

    // The picture at `time` (clamped to 0..length).
    VideoFrame Evaluate(float time) const;

private:
    void SortKeys();

    float _length = 0;
    Vector2 _size{0, 0};
    VideoTrack<Color> _background;
    std::vector<VideoLayer> _layers;
};

}  // namespace Engine
