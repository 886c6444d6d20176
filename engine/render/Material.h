#pragma once
// Colour, main texture and named properties. Copy a material to vary it; share it (shared_ptr) to
// repaint every surface that uses it at once.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

class Material {
public:
    static constexpr std::string_view ColorProperty = "_Color";
    static constexpr std::string_view MainTextureProperty = "_MainTex";

    Material() = default;
    explicit Material(Color color, std::string name = {}) : _name(std::move(name)), _color(color) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // "_Color" and "_MainTex" are the colour and the main texture.
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    const std::shared_ptr<Texture>& MainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture> t) { _mainTexture = std::move(t); }

    void SetColor(std::string_view property, Color c);
    // Unknown properties read as white / 0 / null, like an unset shader property.
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float v) { _floats[std::string(property)] = v; }
    float GetFloat(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> t);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    bool operator==(const Material&) const = default;

private:
    std::string _name;
    Color _color = Color::White();
    std::shared_ptr<Texture> _mainTexture;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
};

}  // namespace Engine
