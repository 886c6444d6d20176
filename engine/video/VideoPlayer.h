#pragma once
// Plays a VideoClip into its own rectangle of a canvas, as a UI graphic. The way a platform's video
// player is driven: set a clip, Prepare() it, wait for PrepareCompleted (published from the
// player's Update on a later frame, never inside the call), then Play(). Playback runs on the real
// clock (a paused game does not stop an ad) and loops unless told not to; `playOnAwake` does all of
// that by itself for a clip set in the template. Nothing is drawn until a
// clip has been prepared; the picture keeps the clip's aspect, centred in the rectangle.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Named.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Graphic.h"
#include "engine/video/VideoClip.h"

namespace Engine {

class VideoPlayer final : public Named<VideoPlayer, Graphic> {
public:
    static constexpr std::string_view TypeName = "VideoPlayer";
    template <class F>
    void Fields(F& f) {
        f("clip", _clip);
        f("isLooping", _isLooping);
        f("playOnAwake", _playOnAwake);
        f("color", _color);
        f("raycastTarget", _raycastTarget);
    }

    const std::shared_ptr<VideoClip>& Clip() const { return _clip; }
    // Drops what was prepared or playing for the old clip.
    void SetClip(std::shared_ptr<VideoClip> clip);
    bool IsLooping() const { return _isLooping; }
    void SetLooping(bool loop) { _isLooping = loop; }

    // Without a clip: one log line and no completion.
    void Prepare();
    bool IsPreparing() const { return _preparing; }
    bool IsPrepared() const { return _prepared; }
    // Publishes the player once its clip is ready to play.
    Rx::Observable<VideoPlayer*> PrepareCompleted() const { return _prepareCompleted.AsObservable(); }

    // Plays from where it stands; a player not yet prepared refuses (one log line).
    void Play();
    void Pause() { _playing = false; }
    // Back to the start, not playing; stays prepared.
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Seconds into the clip.
    float Time() const { return _time; }

    void Awake() override;
    void Update() override;
    void DrawUi(UiPainter& painter, const UiDrawState& state) override;

    // Where a clip of `clipSize` lands in `rect`: as large as fits, centred.
    static Engine::Rect Letterbox(const Engine::Rect& rect, Vector2 clipSize);

private:
    std::shared_ptr<VideoClip> _clip;
    bool _isLooping = true;
    bool _playOnAwake = false;  // prepares the clip set in the template and plays it once ready
    bool _playWhenPrepared = false;
    bool _preparing = false;
    bool _prepared = false;
    bool _playing = false;
    std::int64_t _prepareDueFrame = 0;
    float _time = 0;
    Rx::Subject<VideoPlayer*> _prepareCompleted;
};

}  // namespace Engine
