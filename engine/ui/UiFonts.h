#pragma once
// The UI's default faces: DejaVu Sans in four styles, each with the CJK face as its fallback, loaded
// on first use. A Text with a font of its own draws every style with it (bold doubled by one pixel).
#include <memory>

namespace Engine {

class Font;
class Log;

class UiFonts {
public:
    explicit UiFonts(Log& log) : _log(log) {}
    const std::shared_ptr<Font>& Get(bool bold, bool italic);
    // Replaces the regular face (the renderer's default font, when there is one).
    void SetRegular(std::shared_ptr<Font> font) { _faces[0] = std::move(font); }

private:
    Log& _log;
    std::shared_ptr<Font> _faces[4];
    bool _tried[4] = {false, false, false, false};
};

}  // namespace Engine
