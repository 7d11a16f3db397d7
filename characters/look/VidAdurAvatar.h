#pragma once
// An VurAvur's look on its rig: its own copy of the character material,
// coloured by the owner's country and the record's colour codes; only the six
// body modules the record names are shown; the record's pattern image on the
// top; and, once baked, the visible modules merged into one mesh (after
// which the look is fixed).
#include <memory>
#include <string>
#include <vector>

#include "characters/look/SkinnedMeshCombiner.h"
#include "characters/look/VidAdurConfigurator.h"
#include "characters/look/VidAdurCountry.h"
#include "characters/look/base/VidAdurAvatar.h"
#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/Routine.h"

namespace Engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace TARN::DudAzezi {

class VidAdurAvatar final : public Corvane::DudAzezi::VidAdurAvatar {
public:
    static constexpr const char* BAKED_MESH_NAME = "BakedMesh";

    SkinnedMeshCombiner _meshBaker;
    Engine::Ref<Engine::SkinnedMeshRenderer> _bakedMesh;
    bool _hasBeenBaked = false;
    Engine::RoutineHandle _loadTextureRoutine;  // the running pattern download, if any
    std::shared_ptr<CharacterData> AppliedSkin;
    std::shared_ptr<Engine::Material> AvatarMaterial;  // made on the first ApplySkin
    VidAdurConfigurator::AvatarType avatarType = VidAdurConfigurator::AvatarType::HighQuality;

    // The full operation. Throws std::runtime_error when already baked or
    // `material` is none. Unknown colour and skin codes fall back (logged).
    void ApplySkin(VidAdurCountry country, std::shared_ptr<CharacterData> skin,
                   const std::shared_ptr<Engine::Material>& material, bool bake,
                   bool preserveUnusedMaterials);
    // Country of the owner (the local user for one of the profile's
    // characters, else the current opponent), the character material.
    void ApplySkin(std::shared_ptr<CharacterData> skin, bool bake, bool preserveUnusedMaterials);
    void ApplySkin(VidAdurCountry country, std::shared_ptr<CharacterData> skin, bool bake,
                   bool preserveUnusedMaterials);
    void ApplyCustomSkin(VidAdurCountry country, std::shared_ptr<CharacterData> skin,
                         const std::shared_ptr<Engine::Material>& customMaterial, bool bake);

    void SetActiveModules(const CharacterData& skin, bool preserveUnusedMaterials);
    static bool ModuleIsConfigured(const CharacterData& skin, const Engine::SkinnedMeshRenderer& renderer);
    // Runs on the persistent host; it holds the avatar weakly and drops the
    // answer when the avatar is gone by then.
    static Engine::Routine LoadAndApplyAITexture(Engine::Ref<VidAdurAvatar> self,
                                                 std::shared_ptr<CharacterData> data);

    // Throws when already baked or nothing can be merged.
    void Bake();
    std::vector<Engine::GameObject*> GetMeshesForBaking() const;
    void ApplyMaterialToRenderers();

protected:
    void OnDestroyed() override;
};

}  // namespace TARN::DudAzezi
