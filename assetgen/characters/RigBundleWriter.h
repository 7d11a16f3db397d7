#pragma once
// Writes one character rig bundle: the rig template (bones as scene objects,
// one inactive object per body module with a skinned mesh renderer, the
// avatar on the rig object) and a binary glTF holding every module mesh with
// the skin of the humanoid skeleton. At run time the avatar's mesh binder
// reads the glTF from the same bundle and gives each module object its mesh.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assetgen/characters/ModuleMeshes.h"

namespace TARN::AssetGen {

struct RigBundleSpec {
    std::string bundleName;  // "tarn_rig_prefab"
    std::string assetName;   // "tarn_rig_prefab": the template, found by the configurator
    std::string objectName;  // "TARN_Rig_Prefab"
    bool lowDetail = false;  // the match rig uses coarser meshes
};

// The glTF asset's name inside each rig bundle.
inline constexpr const char* kRigMeshAsset = "rig_meshes.glb";

// Binary glTF (GLB) of the modules; empty with `error` set on failure.
std::vector<std::uint8_t> WriteModulesGlb(const std::vector<ModuleMesh>& modules, std::string& error);

// The rig template JSON.
nlohmann::ordered_json BuildRigTemplate(const RigBundleSpec& spec, const std::vector<ModuleMesh>& modules);

// Both into "<folder>/<bundle>.assetBundle". False with `error` on failure.
bool WriteRigBundle(const std::filesystem::path& folder, const RigBundleSpec& spec, std::string& error);

}  // namespace TARN::AssetGen
