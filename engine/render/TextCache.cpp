/*
 * Get packs the font's address and the drawing parameters into a byte string and looks it up in
 * _index; a hit moves the entry to the front of _entries. A miss rasterises, adds at the front and
 * drops entries from the back beyond the capacity. List and index must change together, since the
 * index holds iterators into the list.
 */
#include "engine/render/TextCache.h"

#include <cstring>

#include "engine/render/ColorUtil.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {
template <class T>
void AppendBytes(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}
}  // namespace

TextImage TextCache::Get(const Font& font, std::string_view text, int size, Color color, float wrapWidth,
                         TextAlignment alignment) {
    auto draw = [&]() -> TextImage {
        auto texture = font.Rasterize(text, size, color, wrapWidth, alignment);
        return texture ? TextImage{texture, font.Measure(text, size, wrapWidth)} : TextImage{};
    };
    std::weak_ptr<const Font> owner = font.weak_from_this();
    if (owner.expired()) return draw();  // no identity to key on

    std::string key;
    key.reserve(text.size() + 32);
    AppendBytes(key, &font);
    AppendBytes(key, size);
    AppendBytes(key, ToColor32(color));
    AppendBytes(key, wrapWidth);
    AppendBytes(key, alignment);
    // Goes last: the fields before it have fixed sizes, so different inputs cannot run together
    // into one key.
    key.append(text);

    if (auto it = _index.find(key); it != _index.end()) {
        auto entry = it->second;
        // Same address, another font: the old one died and its entry is stale.
        if (!entry->font.owner_before(owner) && !owner.owner_before(entry->font)) {
            // Moves the node without invalidating the iterator stored in _index.
            _entries.splice(_entries.begin(), _entries, entry);
            return entry->image;
        }
        _entries.erase(entry);
        _index.erase(it);
    }
    TextImage image = draw();
    if (!image.texture) return image;
    _entries.push_front({key, owner, image});
    _index.emplace(std::move(key), _entries.begin());
    while (_entries.size() > _capacity) {
        // The index goes first because the key it needs lives in the entry.
        _index.erase(_entries.back().key);
        _entries.pop_back();
    }
    return image;
}

void TextCache::Clear() {
    _entries.clear();
    _index.clear();
}

}  // namespace Engine
