#pragma once
// The root of what the director shows: fills the window, position at the origin, scales and rotates
// about its centre (the banner squeeze anchors it to an edge instead).

#include "engine/scene/Node.h"

namespace gk {

class Scene : public Node {
public:
    /// An empty scene the size of the window (autoreleased).
    static Scene* create();
    bool init() override;

    [[nodiscard]] const char* getTypeName() const override { return "Scene"; }

protected:
    Scene() = default;
};

}  // namespace gk
