#include "engine/platform/ImageCodecs.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <type_traits>

namespace Engine {

// The table is written with plain pointer types so the header needs no SDL_image; these keep it true.
static_assert(std::is_same_v<decltype(&::IMG_Load), SDL_Surface* (*)(const char*)>);
static_assert(std::is_same_v<decltype(&::IMG_SavePNG), int (*)(SDL_Surface*, const char*)>);

ImageCodecs::ImageCodecs(const std::string& library) : _library(library) {
    _library.Resolve(_load, "IMG_Load");
    _library.Resolve(_savePng, "IMG_SavePNG");
}

const ImageCodecs& ImageCodecs::Shared() {
    static const ImageCodecs codecs(DefaultLibrary);
    return codecs;
}

SDL_Surface* ImageCodecs::Load(const std::filesystem::path& path, std::string& error) const {
    if (!Error().empty()) {
        error = Error();
        return nullptr;
    }
    SDL_Surface* surface = _load(path.string().c_str());
    if (!surface) error = SDL_GetError();
    return surface;
}

bool ImageCodecs::SavePng(SDL_Surface* surface, const std::filesystem::path& path, std::string& error) const {
    if (!Error().empty()) {
        error = Error();
        return false;
    }
    if (_savePng(surface, path.string().c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

}  // namespace Engine
