#include "engine/render/MaterialPropertyBlock.h"

#include <string>
#include <unordered_map>

namespace Engine {

int MaterialPropertyBlock::PropertyToId(std::string_view name) {
    // Ids are handed out once per name for the whole process, like shader property ids.
    static std::unordered_map<std::string, int> ids;
    auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return it->second;
}

void MaterialPropertyBlock::SetVector(int id, Vector4 value) {
    for (auto& [key, v] : _vectors)
        if (key == id) {
            v = value;
            return;
        }
    _vectors.emplace_back(id, value);
}

Vector4 MaterialPropertyBlock::GetVector(int id) const {
    for (const auto& [key, v] : _vectors)
        if (key == id) return v;
    return {};
}

bool MaterialPropertyBlock::HasVector(int id) const {
    for (const auto& [key, v] : _vectors)
        if (key == id) return true;
    return false;
}

}  // namespace Engine
