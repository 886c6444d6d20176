/*
 * Routes property names to storage: the two reserved names reach the dedicated members, so named
 * access and the direct accessors see the same value, and other names live in one map per type.
 * Lookups take the string_view as it is, because the maps compare with std::less<>; only storing
 * builds a std::string.
 */
#include "engine/render/Material.h"

namespace Engine {

void Material::SetColor(std::string_view property, Color c) {
    if (property == ColorProperty) _color = c;
    else _colors[std::string(property)] = c;
}

Color Material::GetColor(std::string_view property) const {
    if (property == ColorProperty) return _color;
    auto it = _colors.find(property);
    return it == _colors.end() ? Color::White() : it->second;
}

float Material::GetFloat(std::string_view property) const {
    auto it = _floats.find(property);
    return it == _floats.end() ? 0.0f : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> t) {
    if (property == MainTextureProperty) _mainTexture = std::move(t);
    else _textures[std::string(property)] = std::move(t);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    if (property == MainTextureProperty) return _mainTexture;
    auto it = _textures.find(property);
    return it == _textures.end() ? nullptr : it->second;
}

// The two reserved names count as present even while the main texture is null.
bool Material::HasProperty(std::string_view property) const {
    if (property == ColorProperty || property == MainTextureProperty) return true;
    return _floats.contains(property) || _colors.contains(property) || _textures.contains(property);
}

}  // namespace Engine
