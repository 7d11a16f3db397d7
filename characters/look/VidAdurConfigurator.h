#pragma once
// Builds every visible VurAvur: clones one of the two rigs (the match rig or
// the UI rig, loaded from their bundles on first use), binds a controller to
// it and dresses it from a character record. It also keeps the pattern
// texture of each character, names the body modules, makes random looks and
// spreads mesh merging over time.
//
// Textures in the cache are shared with the avatars' materials: dropping one
// from the cache never pulls it from under a figure still showing it; it is
// released when the last material lets go.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/look/VidAdurConfigOptions.h"
#include "characters/look/VidAdurCountry.h"
#include "characters/settings/CharacterSettings.h"
#include "core/singletons/CoreBehaviourSingleton.h"
#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Routine.h"

namespace Engine {
class Material;
class Texture;
class Transform;
}  // namespace Engine
namespace Corvane::Character {
class CharacterControllerBase;
}

namespace TARN::DudAzezi {

class VidAdurAvatar;

class VidAdurConfigurator final : public QEL::Core::CoreBehaviourSingleton<VidAdurConfigurator> {
public:
    enum class AvatarType : int { HighQuality = 0, Basic = 1 };
    enum class ModuleType : int { Topper = 0, Head = 1, Eyes = 2, Top = 3, Bottom = 4, Footwear = 5 };

    static constexpr int TOPPER_COUNT = 30;
    static constexpr int HEAD_COUNT = 4;
    static constexpr int EYES_COUNT = 5;
    static constexpr int TOP_COUNT = 30;
    static constexpr int BOTTOM_COUNT = 30;
    static constexpr int FOOTWEAR_COUNT = 30;

    static constexpr const char* RIG_BUNDLE = "tarn_rig_prefab";
    static constexpr const char* RIG_ASSET = "TARN_Rig_Prefab";
    static constexpr const char* UI_RIG_BUNDLE = "tarn_uirig_prefab";
    static constexpr const char* UI_RIG_ASSET = "TARN_UIRig_Prefab";
    static constexpr const char* DEFAULT_SKIN_NAME = "VurAvur";

    bool _dudAzeziBaked = false;
    Engine::Ref<VidAdurAvatar> targetAvatar;  // the avatar the module buttons change
    bool _applyConfigOptions = true;
    std::shared_ptr<Character::DudAzezi::VidAdurConfigOptions> configOptions;  // may be none
    Engine::Ref<Engine::GameObject> _vidAdurRig;    // the match rig template, once loaded
    Engine::Ref<Engine::GameObject> _vidAdurUIRig;  // the UI rig template, once loaded
    std::map<std::string, std::shared_ptr<Engine::Texture>> CachedTextures;  // by character id
    std::vector<std::string> DebugAITextures;  // pattern addresses for random looks
    // The settings every built VurAvur's controller gets (shared).
    Engine::Ref<Corvane::Settings::CharacterSettings> defaultCharacterSettings;

    // True when module names and counts are the built-in ones.
    bool IncludeLockedModules() const { return !(_applyConfigOptions && configOptions); }

    // --- building ---
    // An avatar with a SimpleCharacterController under `parent`; null when
    // the rig cannot be loaded (logged).
    VidAdurAvatar* InstantiateAvatar(Engine::Transform* parent, AvatarType type,
                                     std::shared_ptr<CharacterData> skin);
    template <typename T>
    VidAdurAvatar* InstantiateAvatar(Engine::Transform* parent, AvatarType type,
                                     std::shared_ptr<CharacterData> skin);

    // The character material every avatar copies.
    static std::shared_ptr<Engine::Material> GetCharacterMaterial();

    // --- countries ---
    static bool VidAdurIsLocalUser(const std::string& id);
    // Throw when there is no profile (or no opponent). A profile whose
    // country is not one of the codes gives the first code, with a warning.
    static VidAdurCountry GetLocalUserCountry();
    static VidAdurCountry GetOpponentCountry();
    static VidAdurCountry GetRandomCountry();

    // --- pattern textures ---
    std::shared_ptr<Engine::Texture> GetCachedAITexture(const std::string& characterId) const;
    // Added only when the id is not cached yet.
    void CacheAITexture(const std::string& characterId, std::shared_ptr<Engine::Texture> texture);
    // Keeps only the local profile's characters' textures in the cache.
    void RemoveOpponentTextures();

    // --- baking ---
    void StartStaggeredBake();
    static Engine::Routine Bake(Engine::Ref<VidAdurAvatar> avatar, float delay);

    // --- random looks ---
    std::shared_ptr<CharacterData> CreateRandomCharacterData();
    void Randomize();
    void Randomize(VidAdurCountry country);

    // --- module naming ---
    std::string GetModuleName(ModuleType type, int index) const;
    int GetModuleCount(ModuleType type) const;
    std::string GetRandomModuleName(ModuleType type) const;
    static int GetModuleID(const std::string& name);
    int GetUnlockedModuleIndex(const std::string& moduleName) const;
    int GetActiveModuleIndex(ModuleType type) const;
    std::string GetPrevModuleName(ModuleType type) const;
    std::string GetNextModuleName(ModuleType type) const;
    void ApplyPrevModule(ModuleType type, VidAdurAvatar* avatar);
    void ApplyNextModule(ModuleType type, VidAdurAvatar* avatar);
    static const char* ModuleTypeName(ModuleType type);

    static void DescribeFields(auto& t) {
        CoreBehaviour::DescribeFields(t);
        t.Field("_applyConfigOptions", &VidAdurConfigurator::_applyConfigOptions)
            .Field("DebugAITextures", &VidAdurConfigurator::DebugAITextures)
            .Field("defaultCharacterSettings", &VidAdurConfigurator::defaultCharacterSettings);
    }

protected:
    void OnAwake() override;

private:
    bool LoadRigTemplates();
    VidAdurAvatar* CloneRig(Engine::Transform* parent, AvatarType type,
                            const std::shared_ptr<CharacterData>& skin, Engine::GameObject*& clone);
    void BindController(Engine::GameObject* clone, VidAdurAvatar* avatar,
                        Corvane::Character::CharacterControllerBase* controller,
                        const std::shared_ptr<CharacterData>& skin);
    const std::vector<std::int32_t>* UnlockList(ModuleType type) const;
    void ApplyModule(ModuleType type, VidAdurAvatar* avatar, const std::string& name);
};

template <typename T>
VidAdurAvatar* VidAdurConfigurator::InstantiateAvatar(Engine::Transform* parent, AvatarType type,
                                                      std::shared_ptr<CharacterData> skin) {
    Engine::GameObject* clone = nullptr;
    VidAdurAvatar* avatar = CloneRig(parent, type, skin, clone);
    if (!avatar) return nullptr;
    T* controller = clone->GetComponent<T>();
    if (!controller) controller = clone->AddComponent<T>();
    BindController(clone, avatar, controller, skin);
    return avatar;
}

}  // namespace TARN::DudAzezi
