#pragma once
// Draws a rigid mesh at its object's transform.
#include <memory>

#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer final : public Renderer {
public:
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    std::shared_ptr<Mesh> GetDrawMesh() const override { return _mesh; }

private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace Engine
