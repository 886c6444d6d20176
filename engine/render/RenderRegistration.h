#pragma once
// Hooks the render module into the data layer: its components into the template registry, its
// resource kinds into the resource folders.
//   Texture2D, Sprite: ".png" (a sprite covers the whole picture, centred, 100 pixels per unit)
//   Material: ".json" {"name", "color": "#rrggbb", "mainTexture": "Textures/x",
//                      "floats": {name: number}, "colors": {name: "#rrggbb"}, "textures": {name: path}}
//   RenderTexture: ".json" {"width": 256, "height": 256}; one shared target per path
//   Font: ".ttf", ".otf", ".ttc" (the default CJK face is its fallback)
namespace Engine {

class ComponentRegistry;
class Resources;

void RegisterRenderComponents(ComponentRegistry& registry);
void RegisterRenderLoaders(Resources& resources);

}  // namespace Engine
