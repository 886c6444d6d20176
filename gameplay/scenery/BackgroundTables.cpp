/*
 * Loads the two background tables from JSON through the resource system. The public functions
 * share one template that registers the loaders, asks for the table by its path and falls back to
 * an empty one; the registered loader, ReadTable, does the parsing and logs what fails.
 */
#include "gameplay/scenery/BackgroundTables.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/FieldReader.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Resources.h"

namespace VCT::Presenter {

namespace {

// Two tables of 62 rows; anything near this size is not a table.
constexpr std::uintmax_t MaxFileBytes = 1u << 20;

template <class Table>
std::shared_ptr<Table> ReadTable(const Engine::ResourceRequest& r) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(r.file, ec);
    // The error is tested first because the size means nothing when the query failed. The limit is
    // 1,048,576 bytes, checked before the text is read into memory.
    if (ec || size > MaxFileBytes) {
        r.log.Error(std::string(r.path) + (ec ? ": cannot read: " + ec.message() : ": file too large"));
        return nullptr;
    }
    std::ifstream in(r.file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // test catches.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        r.log.Error(std::string(r.path) + ": expected a JSON object");
        return nullptr;
    }
    auto table = std::make_shared<Table>();
    // Sprites and materials named in the rows load through the same resources.
    Engine::ReadContext ctx(r.log, std::string(r.path), &r.resources);
    Engine::FieldReader reader(json, "", ctx, std::string(Table::TypeName));
    table->Fields(reader);
    reader.Finish();
    return table;  // rows with a bad field are logged and kept with what could be read
}

template <class Table>
std::shared_ptr<Table> LoadTable(Engine::Resources& resources) {
    // Must precede Load, which needs a loader for the table's type.
    RegisterBackgroundTableLoaders(resources);
    if (auto table = resources.Load<Table>(Table::ResourcePath)) return table;
    // Callers get a table even on failure, so the lookups can walk its rows without a null check.
    return std::make_shared<Table>();
}

}  // namespace

// Runs on each table load; the checks keep a loader that is already there.
void RegisterBackgroundTableLoaders(Engine::Resources& resources) {
    if (!resources.HasLoader<BackgroundsHolder>())
        resources.RegisterLoader<BackgroundsHolder>({".json"}, ReadTable<BackgroundsHolder>);
    if (!resources.HasLoader<StageMaterialHolder>())
        resources.RegisterLoader<StageMaterialHolder>({".json"}, ReadTable<StageMaterialHolder>);
}

std::shared_ptr<BackgroundsHolder> LoadBackgroundsHolder(Engine::Resources& resources) {
    return LoadTable<BackgroundsHolder>(resources);
}

std::shared_ptr<StageMaterialHolder> LoadStageMaterialHolder(Engine::Resources& resources) {
    return LoadTable<StageMaterialHolder>(resources);
}

}  // namespace VCT::Presenter
