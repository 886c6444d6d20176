/*
 * Wraps dlopen, dlsym and dlclose in a move-only owner that gathers failures as text instead of
 * throwing. A failed open leaves a null handle, after which Address answers null and NoteMissing
 * keeps the open error as it is.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace Engine {

SharedLibrary::SharedLibrary(const std::string& name) : _name(name) {
    dlerror();
    _handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (_handle) return;
    // dlerror hands its message over once and then clears it, so it is read a single time into a
    // variable.
    const char* why = dlerror();
    _error = "cannot load " + name + " (" + (why ? why : "no reason given") +
             "); scripts/install-deps.sh installs it";
}

SharedLibrary::~SharedLibrary() {
    if (_handle) dlclose(_handle);  // RTLD_NODELETE: only the count drops, the code stays mapped
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : _name(std::move(other._name)), _handle(std::exchange(other._handle, nullptr)), _error(std::move(other._error)) {}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
    if (this == &other) return *this;
    if (_handle) dlclose(_handle);
    _name = std::move(other._name);
    _handle = std::exchange(other._handle, nullptr);
    _error = std::move(other._error);
    return *this;
}

void* SharedLibrary::Address(const char* symbol) const { return _handle ? dlsym(_handle, symbol) : nullptr; }

void SharedLibrary::NoteMissing(std::string_view symbol) {
    if (!_handle) return;  // the reason it is not open says it all
    // The first missing symbol starts the sentence and later ones extend it: a, then b, gives
    // "<name> lacks a, b".
    _error += _error.empty() ? _name + " lacks " : ", ";
    _error += symbol;
}

}  // namespace Engine
