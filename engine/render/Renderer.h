#pragma once
// Base of the components that draw a mesh with materials: material slot n
// draws sub-mesh n of the mesh. Enabled renderers on active objects are the
// ones the cameras consider, filtered by their object's layer.
#include <memory>
#include <vector>

#include "engine/kernel/Behaviour.h"

namespace Engine {

class Material;
class Mesh;

class Renderer : public Behaviour {
public:
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        _materials = std::move(materials);
    }
    // Slot 0 (null when there is none); setting replaces every slot by this one.
    std::shared_ptr<Material> GetSharedMaterial() const {
        return _materials.empty() ? nullptr : _materials[0];
    }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Slot 0 as this renderer's own copy, made on the first call, so changes
    // show on this renderer only. Null when there is no material.
    std::shared_ptr<Material> GetMaterial();

    virtual std::shared_ptr<Mesh> GetDrawMesh() const = 0;

    // Kept for the game's settings; this renderer draws no shadows.
    bool castShadows = true;
    bool receiveShadows = true;

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& ActiveRenderers();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> _materials;
    bool _ownsMaterial = false;  // slot 0 is the private copy of GetMaterial
};

}  // namespace Engine
