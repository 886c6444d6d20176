// The preference file: decoding any bytes, and for what decodes, an exact round trip through the
// encoder and through the file store's load and save.
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/prefs/FilePlayerPrefs.h"
#include "engine/prefs/PrefsFormat.h"
#include "fuzz/FuzzSupport.h"

namespace {
// Bit-exact, since NaN payloads must survive too.
bool SameBits(const Engine::PrefsTable& a, const Engine::PrefsTable& b) {
    return Engine::EncodePrefs(a) == Engine::EncodePrefs(b);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine::Log log;
    static const bool quiet = [] {
        log.SetEcho(false);
        log.SetCapture(false);
        return true;
    }();
    (void)quiet;
    const std::string_view bytes = Fuzz::Text(data, size);
    auto decoded = Engine::DecodePrefs(bytes);
    const auto* table = std::get_if<Engine::PrefsTable>(&decoded);
    if (table) {
        auto again = Engine::DecodePrefs(Engine::EncodePrefs(*table));
        const auto* back = std::get_if<Engine::PrefsTable>(&again);
        if (!back || !SameBits(*table, *back)) std::abort();
    }

    const std::filesystem::path folder = Fuzz::ScratchFolder() / "prefs";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "prefs.json";
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Engine::FilePlayerPrefs store(file, log);
    if (table && !SameBits(store.Table(), *table)) std::abort();  // a good file loads as it decodes
    store.SetInt("fuzz", 1);
    if (!store.Save()) std::abort();
    Engine::FilePlayerPrefs reopened(file, log);
    if (!SameBits(reopened.Table(), store.Table())) std::abort();
    return 0;
}
