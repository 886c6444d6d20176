// The settings file read at start: any bytes, then every kind of read of the keys the game asks for.
#include <fstream>

#include "engine/core/Log.h"
#include "engine/remote/RemoteSettingsClient.h"
#include "frame/remote/RemoteConfigDomain.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine::Log log;
    log.SetEcho(false);
    // The static log outlives each input, so keeping its messages would make memory grow over a
    // long run.
    log.SetCapture(false);
    const std::filesystem::path file = Fuzz::ScratchFolder() / "settings.json";
    const std::string_view bytes = Fuzz::Text(data, size);
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the client opens it; truncation drops the tail of a longer earlier input.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Engine::RemoteSettingsClient settings(file, log);
    using Core::Presenter::RemoteConfigDomain;
    // Each key is read as all three types, whatever the file holds. The results are dropped: only
    // a crash, hang or sanitizer report fails the input.
    for (std::string_view key : {RemoteConfigDomain::GameOrderRemoteSettingsKey, RemoteConfigDomain::TestNameRemoteSettingsKey,
                                 RemoteConfigDomain::CpeStageNumbersKey, std::string_view("")}) {
        (void)settings.GetString(key, "x");
        (void)settings.GetInt(key, 7);
        (void)settings.GetBool(key, true);
    }
    return 0;
}
