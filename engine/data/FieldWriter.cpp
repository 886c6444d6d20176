/*
 * Turns engine values into the JSON forms used in templates. Floats are shortened on the way, and
 * object and asset pointers become marker objects holding a path, or null when no path can be
 * given.
 */
#include "engine/data/FieldWriter.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace Engine::FieldWrite {

// to_chars gives the shortest text for the float, and parsing that text as a double makes the JSON
// print 0.1 rather than 0.10000000149011612. NaN and infinity, which JSON lacks, become null.
nlohmann::json Float(float value) {
    if (!std::isfinite(value)) return nullptr;
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return static_cast<double>(value);
    double shortest = 0;
    std::from_chars(buffer, end, shortest);
    return shortest;
}

nlohmann::json Vec2(Vector2 v) { return nlohmann::json::array({Float(v.x), Float(v.y)}); }

nlohmann::json Vec3(Vector3 v) { return nlohmann::json::array({Float(v.x), Float(v.y), Float(v.z)}); }

nlohmann::json Rotation(Quaternion q) {
    Vector3 e = q.EulerAngles();
    // Euler angles read back from a quaternion carry float noise (29.999998); tools want 30.
    auto tidy = [](float deg) {
        // 359.9996 rounds to 360 and is written as 0.
        float r = std::round(deg * 1e3f) / 1e3f;
        return Float(r >= 360.0f ? r - 360.0f : r);
    };
    return nlohmann::json::array({tidy(e.x), tidy(e.y), tidy(e.z)});
}

nlohmann::json Colour(Color c) {
    const float channels[4] = {c.r, c.g, c.b, c.a};
    bool bytes = true;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        values[i] = static_cast<int>(std::lround(channels[i] * 255.0f));
        // Hex is used only if every channel is exactly n/255: 1 gives 255, but 0.5 gives 128 and
        // 128/255 is not 0.5, so that colour is written as floats.
        if (values[i] < 0 || values[i] > 255 || static_cast<float>(values[i]) / 255.0f != channels[i]) bytes = false;
    }
    if (!bytes) return nlohmann::json::array({Float(c.r), Float(c.g), Float(c.b), Float(c.a)});
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex = "#";
    for (int i = 0; i < (values[3] == 255 ? 3 : 4); ++i) {
        hex += digits[values[i] / 16];
        hex += digits[values[i] % 16];
    }
    return hex;
}

// Names are gathered from the target upwards and then reversed, as in "Body/Hand". The root's own
// name is left out, so a reference to the root has an empty path.
nlohmann::json ObjectPath(const GameObject* target, const WriteContext& ctx) {
    if (!target || !ctx.root) return nullptr;
    std::vector<const std::string*> names;
    const Transform* t = &target->GetTransform();
    const Transform* root = &ctx.root->GetTransform();
    while (t && t != root) {
        names.push_back(&t->GetGameObject().Name());
        t = t->Parent();
    }
    if (!t) return nullptr;
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return nlohmann::json{{"$ref", path}};
}

// The path is found from the address, so a resource that Resources no longer caches is written as
// null.
nlohmann::json Asset(const void* resource, const WriteContext& ctx) {
    if (!resource || !ctx.resources) return nullptr;
    auto path = ctx.resources->PathOf(resource);
    if (!path) return nullptr;
    return nlohmann::json{{"$asset", *path}};
}

}  // namespace Engine::FieldWrite
