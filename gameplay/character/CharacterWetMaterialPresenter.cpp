/*
 * Gives the renderers under the presenter's parent changed copies of their materials, with a set
 * smoothness and a scaled colour, and switches the face to crying. WetColor converts the colour to
 * HSV, scales only the value and converts back, so hue and saturation stay as they were.
 */
#include "gameplay/character/CharacterWetMaterialPresenter.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/RendererComponent.h"
#include "gameplay/character/CharacterFacePresenter.h"
#include "gameplay/character/RendererMaterials.h"

namespace VCT::Presenter {

namespace {

struct Hsv {
    float h, s, v;  // h in [0, 6), s in [0, 1], v unbounded (HDR colours stay HDR)
};

Hsv ToHsv(Engine::Color c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    Hsv out{0, 0, max};
    // Black and greys have no hue, so h and s stay 0; leaving here also avoids a division by zero.
    if (max <= 0 || delta <= 0) return out;
    out.s = delta / max;
    // Adding 6 brings a negative hue back into range: (1, 0, 0.5) gives -0.5 + 6 = 5.5.
    if (max == c.r) out.h = std::fmod((c.g - c.b) / delta + 6.0f, 6.0f);
    else if (max == c.g) out.h = (c.b - c.r) / delta + 2.0f;
    else out.h = (c.r - c.g) / delta + 4.0f;
    return out;
}

// For h 5.5, s 1, v 0.5: c is 0.5, x is 0.25 and m is 0, so the default case gives (0.5, 0, 0.25),
// which is (1, 0, 0.5) at half value.
Engine::Color FromHsv(Hsv hsv) {
    const float c = hsv.v * hsv.s;
    const float x = c * (1.0f - std::fabs(std::fmod(hsv.h, 2.0f) - 1.0f));
    const float m = hsv.v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hsv.h) % 6) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    // Hsv carries no alpha, so the result is opaque.
    return {r + m, g + m, b + m, 1.0f};
}

}  // namespace

Engine::Color CharacterWetMaterialPresenter::WetColor(Engine::Color color) {
    Hsv hsv = ToHsv(color);
    hsv.v *= WetValueFactor;
    return FromHsv(hsv);
}

void CharacterWetMaterialPresenter::ApplyWetMaterial() {
    Engine::Transform* parent = GetTransform().Parent();
    Engine::GameObject& root = parent ? parent->GetGameObject() : GetGameObject();
    for (Engine::RendererComponent* renderer : root.GetComponentsInChildren<Engine::RendererComponent>()) {
        // The material is copied, not edited, so other objects that share it keep their look.
        MapAllMaterials(*renderer, [](const Engine::Material* current) {
            // An empty slot draws in the renderer's own colours, as a white material would.
            auto wet = current ? std::make_shared<Engine::Material>(*current) : std::make_shared<Engine::Material>();
            wet->SetFloat(Smoothness, WetSmoothness);
            wet->SetColor(WetColor(wet->GetColor()));
            return wet;
        });
    }
    if (auto* face = root.GetComponentInChildren<CharacterFacePresenter>()) face->CryingFace();
}

}  // namespace VCT::Presenter
