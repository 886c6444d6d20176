#pragma once
// Rasterised text by (font, text, size, colour, wrap width, alignment), least recently used first
// out. Labels that do not change cost one lookup a frame.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Font.h"

namespace Engine {

class Texture2D;

// The drawn text and its laid-out size (what Font::Measure answers).
struct TextImage {
    std::shared_ptr<Texture2D> texture;
    Vector2 size;
};

class TextCache {
public:
    explicit TextCache(std::size_t capacity = 256) : _capacity(capacity < 1 ? 1 : capacity) {}

    // No texture for empty text or an invalid font.
    TextImage Get(const Font& font, std::string_view text, int size, Color color, float wrapWidth,
                                   TextAlignment alignment);
    std::size_t Size() const { return _entries.size(); }
    std::size_t Capacity() const { return _capacity; }
    void Clear();

private:
    struct Entry {
        std::string key;
        std::weak_ptr<const Font> font;
        TextImage image;
    };
    std::size_t _capacity;
    std::list<Entry> _entries;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> _index;
};

}  // namespace Engine
