// Localisation files: the list of locales and one locale's string table.
#include "engine/core/Log.h"
#include "engine/localization/StringTable.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine::Log log;
    log.SetEcho(false);
    log.SetCapture(false);
    const std::string_view text = Fuzz::Text(data, size);
    // Both parsers get the same bytes, each with its own path. A null result is a normal outcome
    // for fuzzed text and just skips the lookup.
    if (auto list = Engine::LocaleList::Parse(text, "Localization/locales", log)) (void)list->Find("en");
    if (auto table = Engine::StringTable::Parse(text, "Localization/en", log)) (void)table->Find("Title");
    return 0;
}
