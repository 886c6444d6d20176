#pragma once
// SDL_image, loaded the first time a picture is read or written rather than at start: it brings the
// JPEG, TIFF and WebP libraries with it, none of which the first frame needs.
#include <filesystem>
#include <string>

#include "engine/platform/SharedLibrary.h"

struct SDL_Surface;

namespace Engine {

class ImageCodecs {
public:
    static constexpr const char* DefaultLibrary = "libSDL2_image-2.0.so.0";

    explicit ImageCodecs(const std::string& library);
    // The game's own copy, loaded on the first call from any thread.
    static const ImageCodecs& Shared();

    // Empty when pictures can be read and written; otherwise why not (the library, or a function).
    const std::string& Error() const { return _library.Error(); }

    // The picture in the file, or null with `error` set (the library's reason, or why it is missing).
    SDL_Surface* Load(const std::filesystem::path& path, std::string& error) const;
    // False with `error` set when the file cannot be written.
    bool SavePng(SDL_Surface* surface, const std::filesystem::path& path, std::string& error) const;

private:
    SharedLibrary _library;
    SDL_Surface* (*_load)(const char*) = nullptr;
    int (*_savePng)(SDL_Surface*, const char*) = nullptr;
};

}  // namespace Engine
