#include "engine/platform/SdlLibrary.h"

#include <SDL2/SDL.h>

namespace Engine {

SdlLibrary::SdlLibrary(std::uint32_t subsystems) {
    if (subsystems & Video) _sdlFlags |= SDL_INIT_VIDEO;
    if (subsystems & Events) _sdlFlags |= SDL_INIT_EVENTS;
    // Ctrl+C should stop the process, not turn into a quit event that a test never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _ok = _sdlFlags == 0 || SDL_InitSubSystem(_sdlFlags) == 0;
    if (!_ok) {
        _error = SDL_GetError();
        _sdlFlags = 0;
    }
}

SdlLibrary::~SdlLibrary() {
    if (_sdlFlags) SDL_QuitSubSystem(_sdlFlags);
}

}  // namespace Engine
