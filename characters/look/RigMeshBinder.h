#pragma once
// Gives the module objects of a cloned rig their meshes and bones. A rig
// template stores each module as an object with an empty skinned mesh
// renderer (meshes are not designer fields); this component, on the rig
// object, fills every renderer below it whose object names a module of the
// rig's glTF, at creation, inactive modules included, and binds its bones
// to the bone objects of the same names.
#include <string>

#include "engine/kernel/Behaviour.h"

namespace TARN::DudAzezi {

class RigMeshBinder final : public Engine::Behaviour {
public:
    std::string meshBundle;  // the bundle holding the glTF ("tarn_uirig_prefab")
    std::string meshAsset;   // the glTF asset's name in it

    // Fills the renderers that have no mesh yet; safe to call again.
    // Answers how many renderers got a mesh.
    int Bind();

    static void DescribeFields(auto& t) {
        t.Field("meshBundle", &RigMeshBinder::meshBundle).Field("meshAsset", &RigMeshBinder::meshAsset);
    }

protected:
    void Awake() override { Bind(); }
};

}  // namespace TARN::DudAzezi
