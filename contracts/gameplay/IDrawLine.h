#pragma once
// Stroke drawing: a stroke's mesh when it starts, its outline when it ends.
#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Math.h"

namespace VCT::Domain {

class IDrawLine {
public:
    virtual ~IDrawLine() = default;

    virtual Engine::Rx::Observable<std::shared_ptr<Engine::Mesh>> ObservableStartDrawing() const = 0;
    virtual Engine::Rx::Observable<std::vector<Engine::Vector2>> ObservableFinishDrawing() const = 0;
    virtual Engine::Rx::Observable<Engine::Rx::Unit> ObservableDrawLine() const = 0;
};

}  // namespace VCT::Domain
