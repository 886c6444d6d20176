#pragma once
// A shared library opened at run time, for what the first frame does not need (HTTP, the sound
// mixer, the picture codecs): linked into the executable, each would make every start pay for
// loading it and the dozens of libraries it brings. Opened with its symbols kept to itself and
// never unmapped, so whatever it registers (exit handlers, threads) always finds its code.
#include <string>
#include <string_view>

namespace Engine {

class SharedLibrary {
public:
    // Not open: every lookup fails.
    SharedLibrary() = default;
    // Opens the library; on failure Error() says which library could not be loaded and why.
    explicit SharedLibrary(const std::string& name);
    ~SharedLibrary();
    SharedLibrary(SharedLibrary&& other) noexcept;
    SharedLibrary& operator=(SharedLibrary&& other) noexcept;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool IsOpen() const { return _handle != nullptr; }
    const std::string& Name() const { return _name; }
    // Why the library is not open, or which of the functions asked for it lacks; empty when all is well.
    const std::string& Error() const { return _error; }

    // Fills `fn` with the named function. A missing one leaves `fn` null and is named in Error(),
    // so a table of functions is resolved in one go and checked once.
    template <typename Fn>
    void Resolve(Fn& fn, const char* symbol) {
        fn = reinterpret_cast<Fn>(Address(symbol));
        if (!fn) NoteMissing(symbol);
    }

private:
    void* Address(const char* symbol) const;
    void NoteMissing(std::string_view symbol);

    std::string _name;
    void* _handle = nullptr;
    std::string _error;
};

}  // namespace Engine
