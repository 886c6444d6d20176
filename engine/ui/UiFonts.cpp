/*
 * Loads a face the first time its style is asked for and keeps it in a slot; a styled face that is
 * absent or invalid is replaced by the regular one.
 */
#include "engine/ui/UiFonts.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Font.h"

namespace Engine {

const std::shared_ptr<Font>& UiFonts::Get(bool bold, bool italic) {
    // Bold adds 1 and italic 2, so bold italic is slot 3, matching the order of names below.
    int i = (bold ? 1 : 0) + (italic ? 2 : 0);
    if (_faces[i] || _tried[i]) return _faces[i] ? _faces[i] : Get(false, false);
    // Set before loading, so a failed style is not looked for on disk again.
    _tried[i] = true;
    if (i == 0) {
        _faces[0] = Font::LoadDefault(_log);
        return _faces[0];
    }
    static constexpr const char* names[] = {"", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                            "DejaVuSans-BoldOblique.ttf"};
    std::filesystem::path face = std::filesystem::path(std::string(Font::DefaultLatinFace)).parent_path() / names[i];
    if (std::filesystem::exists(face)) {
        auto font = Font::Load({face, std::filesystem::path(std::string(Font::DefaultCjkFace))}, _log);
        if (font && font->IsValid()) _faces[i] = std::move(font);
    }
    return _faces[i] ? _faces[i] : Get(false, false);
}

}  // namespace Engine
