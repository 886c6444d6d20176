#pragma once
// Per-renderer values laid over a shared material without copying it (a wall's moving texture origin,
// say). Properties are named by ids from PropertyToId, so a hot path never compares strings.
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};

class MaterialPropertyBlock {
public:
    // The same id for the same name, for the whole run.
    static int PropertyToId(std::string_view name);

    void SetVector(int id, Vector4 value);
    // Zero when the block does not hold the property.
    Vector4 GetVector(int id) const;
    bool HasVector(int id) const;
    void Clear() { _vectors.clear(); }
    bool IsEmpty() const { return _vectors.empty(); }

private:
    std::vector<std::pair<int, Vector4>> _vectors;  // a handful at most: a flat list beats a map
};

}  // namespace Engine
