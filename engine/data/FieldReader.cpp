/*
 * Turns JSON values into typed ones and reports what does not fit. Each value reader checks the
 * JSON's shape first, then either stores the result and returns true, or logs an error with the
 * file and JSON pointer through ReadContext and returns false. The scalar, vector, rotation and
 * colour readers leave the output untouched on failure, so a default set beforehand survives.
 * Finish then warns about keys that nothing claimed.
 */
#include "engine/data/FieldReader.h"

#include <algorithm>

#include "engine/data/Template.h"

namespace Engine {

namespace {
// JSON Pointer escaping: an unescaped slash in a key would read as one more level. A single pass
// keeps the escapes themselves from being escaped again; "a/b~c" becomes "a~1b~0c".
std::string EscapeKey(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}
}  // namespace

std::string JsonPointer(std::string_view parent, std::string_view key) {
    return std::string(parent) + "/" + EscapeKey(key);
}

std::string JsonPointer(std::string_view parent, std::size_t index) {
    return std::string(parent) + "/" + std::to_string(index);
}

// An empty pointer means the whole document and is left out, so the line is "file: message"
// instead of "file: /size: message".
std::string ReadContext::Line(std::string_view pointer, std::string_view message) const {
    std::string line = _file;
    line += ": ";
    if (!pointer.empty()) {
        line += pointer;
        line += ": ";
    }
    line += message;
    return line;
}

// The count matters beyond the log: ParseDataAsset refuses an asset once its context has counted
// an error, while warnings let it load.
void ReadContext::Error(std::string_view pointer, std::string_view message) {
    ++_errors;
    _log.Error(Line(pointer, message));
}

void ReadContext::Warning(std::string_view pointer, std::string_view message) {
    ++_warnings;
    _log.Warning(Line(pointer, message));
}

namespace {
// Bounded in depth and length: a hostile file may nest arrays a million deep.
void Describe(const nlohmann::json& value, int depth, std::string& out, std::size_t limit) {
    // The limit is a soft one: a single long value may overshoot it, and DescribeJson makes the
    // final cut.
    if (out.size() > limit) return;
    if (!value.is_structured()) {
        // The replace handler matters here, as dump would otherwise throw on invalid UTF-8 while
        // an error is being reported.
        out += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    const bool array = value.is_array();
    out += array ? '[' : '{';
    // The fourth level is opened but not entered: [[[[1]]]] comes out as [[[[...]]]]. An empty
    // container at that depth still shows as empty.
    if (depth >= 3 && !value.empty()) {
        out += "...";
    } else {
        bool first = true;
        for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
            if (!first) out += ", ";
            first = false;
            // The key is dumped as a JSON string to get its quotes and escapes.
            if (!array) out += nlohmann::json(it.key()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ": ";
            Describe(*it, depth + 1, out, limit);
        }
    }
    out += array ? ']' : '}';
}
}  // namespace

// Text of up to 40 bytes is returned whole; longer text is cut to 40 and given three dots.
std::string DescribeJson(const nlohmann::json& value) {
    constexpr std::size_t limit = 40;
    std::string text;
    Describe(value, 0, text, limit);
    if (text.size() > limit) text = text.substr(0, limit) + "...";
    return text;
}

// Call it after the fields have been read. A key missing from _known draws a warning and not an
// error, so a misspelt name leaves its field at the default without refusing the file.
void FieldReader::Finish() {
    if (!_object.is_object()) return;
    for (const auto& [key, value] : _object.items())
        if (std::find(_known.begin(), _known.end(), key) == _known.end())
            _ctx.Warning(JsonPointer(_pointer, key), "unknown field of " + _owner);
}

namespace FieldRead {

namespace {
// Returns false so that a reader can report and leave in one statement.
bool Fail(ReadContext& ctx, const std::string& ptr, std::string_view expected, const nlohmann::json& j) {
    ctx.Error(ptr, std::string("expected ") + std::string(expected) + ", got " + DescribeJson(j));
    return false;
}

// Numbers of an array of `min`..`max` numbers.
bool Numbers(const nlohmann::json& j, std::size_t min, std::size_t max, float* out) {
    // Entries beyond the array's length are not written, so the caller's initial values serve as
    // defaults for optional ones.
    if (!j.is_array() || j.size() < min || j.size() > max) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const double d = j[i].get<double>();
        // Checked before the cast, because converting a double beyond float's range is undefined:
        // 1e39 is refused. The negated comparison refuses NaN as well. Earlier entries may already
        // be written by then, which is why callers pass a local array.
        if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
        out[i] = static_cast<float>(d);
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Bool(const nlohmann::json& j, bool& out, ReadContext& ctx, const std::string& ptr) {
    if (!j.is_boolean()) return Fail(ctx, ptr, "true or false", j);
    out = j.get<bool>();
    return true;
}

// The upper bound is unsigned so that a caller can name the full 64-bit range, but the result is
// signed, so values above the int64 maximum are refused whatever max says.
bool Integer(const nlohmann::json& j, std::int64_t min, std::uint64_t max, std::int64_t& out, ReadContext& ctx,
             const std::string& ptr) {
    // Has to come before the is_number_integer test, which is true for unsigned numbers too.
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > max || v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return Fail(ctx, ptr, "an integer in range", j);
        out = static_cast<std::int64_t>(v);
        return true;
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        // A negative v must not reach the cast, where it would turn into a huge unsigned number
        // and fail the upper bound.
        if (v < min || (v >= 0 && static_cast<std::uint64_t>(v) > max)) return Fail(ctx, ptr, "an integer in range", j);
        out = v;
        return true;
    }
    // Tools that write every number as a double still mean an integer by 3.0.
    if (j.is_number_float()) {
        double d = j.get<double>();
        // 3.0 passes and 3.5 does not. Below 9e15, just under 2^53, a double holds whole numbers
        // exactly, so the cast loses nothing; the same bound keeps out infinity, and NaN fails the
        // floor comparison.
        if (d == std::floor(d) && d >= static_cast<double>(min) && d <= static_cast<double>(max) && std::abs(d) < 9e15) {
            out = static_cast<std::int64_t>(d);
            return true;
        }
    }
    return Fail(ctx, ptr, "an integer", j);
}

bool Number(const nlohmann::json& j, double& out, ReadContext& ctx, const std::string& ptr) {
    if (!j.is_number()) return Fail(ctx, ptr, "a number", j);
    out = j.get<double>();
    return true;
}

bool String(const nlohmann::json& j, std::string& out, ReadContext& ctx, const std::string& ptr) {
    if (!j.is_string()) return Fail(ctx, ptr, "a string", j);
    out = j.get<std::string>();
    return true;
}

bool Vec2(const nlohmann::json& j, Vector2& out, ReadContext& ctx, const std::string& ptr) {
    float v[2];
    if (!Numbers(j, 2, 2, v)) return Fail(ctx, ptr, "[x, y]", j);
    out = {v[0], v[1]};
    return true;
}

bool Vec3(const nlohmann::json& j, Vector3& out, ReadContext& ctx, const std::string& ptr) {
    // z stays 0 when only two numbers are given.
    float v[3] = {0, 0, 0};
    if (!Numbers(j, 2, 3, v)) return Fail(ctx, ptr, "[x, y] or [x, y, z]", j);
    out = {v[0], v[1], v[2]};
    return true;
}

bool Rotation(const nlohmann::json& j, Quaternion& out, ReadContext& ctx, const std::string& ptr) {
    float v[3];
    if (!Numbers(j, 3, 3, v)) return Fail(ctx, ptr, "Euler angles [x, y, z] in degrees", j);
    out = Quaternion::Euler(v[0], v[1], v[2]);
    return true;
}

bool Colour(const nlohmann::json& j, Color& out, ReadContext& ctx, const std::string& ptr) {
    constexpr std::string_view expected = R"(a colour "#rrggbb", "#rrggbbaa" or [r, g, b, (a)])";
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        // Seven characters are the # and three channels, nine add alpha; the short "#rgb" form is
        // refused.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return Fail(ctx, ptr, expected, j);
        float channels[4] = {1, 1, 1, 1};
        // Each step takes two digits: i = 0 reads s[1] and s[2] into channel 0, i = 6 reads s[7]
        // and s[8] into alpha. "#ff8000" gives 1, 128 / 255 = about 0.5, and 0, with alpha left at
        // 1.
        for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
            int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
            if (hi < 0 || lo < 0) return Fail(ctx, ptr, expected, j);
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    // Array channels are taken as written, without the division by 255 and without clamping; a
    // missing alpha is 1.
    float v[4] = {1, 1, 1, 1};
    if (!Numbers(j, 3, 4, v)) return Fail(ctx, ptr, expected, j);
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// A JSON null is a success with isNull set and path left as it was, so callers test isNull before
// using path. Otherwise the object must hold the marker as its sole key.
bool Marker(const nlohmann::json& j, std::string_view marker, std::string& path, bool& isNull, ReadContext& ctx,
            const std::string& ptr) {
    isNull = j.is_null();
    if (isNull) return true;
    std::string expected = "{\"" + std::string(marker) + "\": \"path\"}";
    if (!j.is_object() || j.size() != 1) return Fail(ctx, ptr, expected, j);
    auto it = j.find(std::string(marker));
    if (it == j.end() || !it->is_string()) return Fail(ctx, ptr, expected, j);
    // Stored before the check below, so path may be changed even when the result is false.
    path = it->get<std::string>();
    if (marker == "$asset") {
        if (std::string problem = ResourcePathProblem(path); !problem.empty()) {
            ctx.Error(ptr, "resource path refused: " + QuoteForLog(path) + ": " + problem);
            return false;
        }
    }
    return true;
}

bool TemplateAsset(const nlohmann::json& j, TemplateRef& out, ReadContext& ctx, const std::string& ptr) {
    std::shared_ptr<Template> loaded;
    std::string path;
    if (!Asset(j, loaded, ctx, ptr, &path)) return false;
    // Without a loaded template the reference is reset to an empty one, replacing what out held
    // before.
    out = loaded ? TemplateRef(std::move(path), std::move(loaded)) : TemplateRef();
    return true;
}

}  // namespace FieldRead

}  // namespace Engine
