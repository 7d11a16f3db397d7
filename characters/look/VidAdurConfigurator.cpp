/*
 * Builds avatars from two rig templates and decides what they wear. Cloning loads the templates on
 * first need, binding attaches a controller and dresses the clone, and the country lookups supply
 * the palette from the global profiles. The configurator also keeps the pattern texture cache that
 * the avatars' download routines read and fill, and starts the delayed bakes. The module functions
 * translate between a position in the selectable list, a module number and a name such as
 * "Top_07"; whether locked modules are included changes which list those positions refer to.
 */
#include "characters/look/VidAdurConfigurator.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "characters/animator/VidAdurAnimator.h"
#include "characters/base/CharacterControllerBase.h"
#include "characters/controllers/SimpleCharacterController.h"
#include "characters/look/CharacterColorConfig.h"
#include "characters/look/VidAdurAvatar.h"
#include "core/singletons/CoroutinesRunner.h"
#include "core/util/MathUtil.h"
#include "data/bundles/BundlesManager.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace TARN::DudAzezi {
namespace {

using QEL::Core::Util::MathUtil;

constexpr VidAdurConfigurator::ModuleType kModuleTypes[] = {
    VidAdurConfigurator::ModuleType::Topper, VidAdurConfigurator::ModuleType::Head,
    VidAdurConfigurator::ModuleType::Eyes,   VidAdurConfigurator::ModuleType::Top,
    VidAdurConfigurator::ModuleType::Bottom, VidAdurConfigurator::ModuleType::Footwear};

// Pads to at least two digits: 7 gives "07", while 123 stays "123".
std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// A text shorter than the prefix compares unequal, so it yields false without a length check.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// An unknown code is logged and replaced, not thrown. The message names the first entry of the
// code table, so that entry and the enum value returned here have to stay the same country.
VidAdurCountry CountryOrDefault(const std::string& code, const char* whose) {
    if (auto country = ParseCountry(code)) return *country;
    Engine::Log::Warning(std::string("Unknown ") + whose + " country '" + code + "'; using " +
                         std::string(kVidAdurCountryCodes[0]));
    return VidAdurCountry::ARG;
}

}  // namespace

const char* VidAdurConfigurator::ModuleTypeName(ModuleType type) {
    switch (type) {
        case ModuleType::Topper:
            return "Topper";
        case ModuleType::Head:
            return "Head";
        case ModuleType::Eyes:
            return "Eyes";
        case ModuleType::Top:
            return "Top";
        case ModuleType::Bottom:
            return "Bottom";
        case ModuleType::Footwear:
            return "Footwear";
    }
    // Reached only by a value outside the enum.
    return "";
}

void VidAdurConfigurator::OnAwake() {
    CoreBehaviourSingleton<VidAdurConfigurator>::OnAwake();
    // Settings assigned beforehand win over the default resource.
    if (!defaultCharacterSettings)
        defaultCharacterSettings =
            Engine::Resources::Load<Corvane::Settings::CharacterSettings>("Characters/CharacterSettings");
}

std::shared_ptr<Engine::Material> VidAdurConfigurator::GetCharacterMaterial() {
    // Built on the first call and shared by every caller from then on. Avatars copy it before
    // colouring, so its own colour should be left alone.
    static const std::shared_ptr<Engine::Material> material = [] {
        auto m = std::make_shared<Engine::Material>("Standard");
        m->SetName("TARNMaterial");
        m->SetMainColor(Engine::Color::white());
        return m;
    }();
    return material;
}

// ----- building -----

bool VidAdurConfigurator::LoadRigTemplates() {
    // Once both templates are held this is a cheap check; if either is absent, both are requested
    // again.
    if (_vidAdurRig && _vidAdurUIRig) return true;
    try {
        // The cast gives null for an asset that is not a game object, which the check after the
        // try block turns into a logged failure.
        _vidAdurRig = dynamic_cast<Engine::GameObject*>(
            Bundles::BundlesManager::GetAssetFromBundle(RIG_ASSET, RIG_BUNDLE));
        _vidAdurUIRig = dynamic_cast<Engine::GameObject*>(
            Bundles::BundlesManager::GetAssetFromBundle(UI_RIG_ASSET, UI_RIG_BUNDLE));
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("VurAvur rigs cannot be loaded: ") + e.what());
        return false;
    }
    if (!_vidAdurRig || !_vidAdurUIRig) {
        Engine::Log::Error("VurAvur rigs cannot be loaded: a rig bundle holds no rig template");
        return false;
    }
    // The templates stay dormant (never drawn), so they need no hiding place.
    // The UI rig's meshes are lit by the screens' own light layer when the
    // project defines one.
    const int lighting = Engine::Physics::LayerMask::FindLayer("Lighting");
    // A negative result means the project has no such layer, and the renderers then keep the
    // layers they have.
    if (lighting >= 0)
        for (auto* renderer : _vidAdurUIRig->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
            Engine::GameObject* go = renderer->GetGameObject();
            if (go->GetLayer() == lighting) continue;
            go->SetLayer(lighting);
            Engine::Log::Error("Renderer [" + go->GetName() + "] was on the wrong layer");
        }
    return true;
}

// Basic takes the plain rig and any other type the UI rig. When the templates cannot be loaded,
// `clone` is not written at all, so callers should go by the returned pointer. A clone without an
// avatar is destroyed and `clone` set to null.
VidAdurAvatar* VidAdurConfigurator::CloneRig(Engine::Transform* parent, AvatarType type,
                                             const std::shared_ptr<CharacterData>& skin,
                                             Engine::GameObject*& clone) {
    if (!LoadRigTemplates()) return nullptr;
    const Engine::GameObject* source = type == AvatarType::Basic ? _vidAdurRig.Get() : _vidAdurUIRig.Get();
    clone = Engine::Instantiate(source, parent);
    auto* avatar = clone->GetComponentInChildren<VidAdurAvatar>(true);
    if (!avatar) {
        Engine::Log::Error("The VurAvur rig has no avatar");
        Engine::Destroy(clone);
        clone = nullptr;
        return nullptr;
    }
    avatar->avatarType = type;
    Engine::Transform* t = clone->GetTransform();
    t->SetLocalPosition(glm::vec3(0.0f));
    // glm's constructor takes w first, so this is the identity rotation. With the zero position it
    // places the clone exactly at its parent's origin.
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    clone->SetName(skin ? "VidAdur_" + skin->id : std::string(DEFAULT_SKIN_NAME));
    return avatar;
}

// Leaves the clone with `controller` as its one controller and points the animator at it. The
// wiring is finished before dressing, so it holds even when there is no skin or the look fails to
// apply.
void VidAdurConfigurator::BindController(Engine::GameObject* clone, VidAdurAvatar* avatar,
                                         Corvane::Character::CharacterControllerBase* controller,
                                         const std::shared_ptr<CharacterData>& skin) {
    for (auto* other : clone->GetComponentsInChildren<Corvane::Character::CharacterControllerBase>(true))
        if (other != controller) QEL::Core::CoreBehaviour::DestroySafely(other);
    if (auto* animator = clone->GetComponentInChildren<VidAdurAnimator>(true))
        animator->Controller = controller;
    controller->Settings = defaultCharacterSettings;
    controller->Avatar = avatar;
    if (!skin) return;
    // A figure that cannot be dressed still stands, in the rig's own look:
    // building never fails half-way because the owner is not known yet.
    try {
        avatar->ApplySkin(skin, false, false);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Cannot dress ") + clone->GetName() + ": " + e.what());
    }
}

VidAdurAvatar* VidAdurConfigurator::InstantiateAvatar(Engine::Transform* parent, AvatarType type,
                                                      std::shared_ptr<CharacterData> skin) {
    return InstantiateAvatar<Corvane::Character::SimpleCharacterController>(parent, type, std::move(skin));
}

// ----- countries -----

bool VidAdurConfigurator::VidAdurIsLocalUser(const std::string& id) {
    // Without a loaded profile this is false for every id, so until then each character is treated
    // as the opponent's.
    return GlobalData::LocalUserProfile && GlobalData::LocalUserProfile->FindCharacter(id) != nullptr;
}

// Throws while no profile is set; an unknown country code in a loaded profile only causes a
// warning and the default.
VidAdurCountry VidAdurConfigurator::GetLocalUserCountry() {
    if (!GlobalData::LocalUserProfile)
        throw std::runtime_error(
            "Unable to get user profile country, likely because login not yet completed.");
    return CountryOrDefault(GlobalData::LocalUserProfile->country, "user");
}

VidAdurCountry VidAdurConfigurator::GetOpponentCountry() {
    if (!GlobalData::CurrentOpponentProfile)
        throw std::runtime_error(
            "Unable to get opponent profile country, likely because no opponent has yet been allocated.");
    return CountryOrDefault(GlobalData::CurrentOpponentProfile->country, "opponent");
}

VidAdurCountry VidAdurConfigurator::GetRandomCountry() {
    // The cast relies on the enum values running from 0 to the count minus one without gaps.
    return static_cast<VidAdurCountry>(MathUtil::GetRandomNumber(0, VidAdurCountryCount - 1));
}

// ----- pattern textures -----

std::shared_ptr<Engine::Texture> VidAdurConfigurator::GetCachedAITexture(
    const std::string& characterId) const {
    // Null is the answer for an unknown id, so callers read null as "not cached".
    const auto it = CachedTextures.find(characterId);
    return it == CachedTextures.end() ? nullptr : it->second;
}

void VidAdurConfigurator::CacheAITexture(const std::string& characterId,
                                         std::shared_ptr<Engine::Texture> texture) {
    // emplace does not overwrite: the first texture stored for an id stays until the entry is
    // removed.
    CachedTextures.emplace(characterId, std::move(texture));
}

void VidAdurConfigurator::RemoveOpponentTextures() {
    // Dropping an entry releases the cache's share only: an avatar still
    // showing that texture keeps it until its material goes.
    std::map<std::string, std::shared_ptr<Engine::Texture>> kept;
    // Ownership is judged by the profile at the time of the call, so this has to run while the
    // local profile is still set if the user's own textures are to survive.
    for (auto& [id, texture] : CachedTextures)
        if (VidAdurIsLocalUser(id)) kept.emplace(id, texture);
    CachedTextures = std::move(kept);
}

// ----- baking -----

void VidAdurConfigurator::StartStaggeredBake() {
    // Spreads the merging work over time, one avatar per second: three avatars bake after 1, 2 and
    // 3 seconds. Avatars created after this call are not scheduled by it.
    _dudAzeziBaked = true;
    float delay = 1.0f;
    for (VidAdurAvatar* avatar : Engine::FindObjectsOfType<VidAdurAvatar>()) {
        TARN::Scripts::Misc::CoroutinesRunner::RunCoroutine(Bake(Engine::Ref<VidAdurAvatar>(avatar), delay));
        delay += 1.0f;
    }
}

// The reference is checked after the wait because the avatar may have been destroyed or baked by
// other means meanwhile.
Engine::Routine VidAdurConfigurator::Bake(Engine::Ref<VidAdurAvatar> avatar, float delay) {
    co_await Engine::WaitForSeconds{delay};
    if (avatar && !avatar->_hasBeenBaked) avatar->Bake();
}

// ----- random looks -----

std::shared_ptr<CharacterData> VidAdurConfigurator::CreateRandomCharacterData() {
    // The unlock options are switched off while the six names are drawn, so the lists do not
    // narrow the choice, and the previous setting is put back afterwards.
    const bool apply = _applyConfigOptions;
    _applyConfigOptions = false;
    auto data = std::make_shared<CharacterData>();
    data->topperName = GetRandomModuleName(ModuleType::Topper);
    data->headName = GetRandomModuleName(ModuleType::Head);
    data->eyesName = GetRandomModuleName(ModuleType::Eyes);
    data->topName = GetRandomModuleName(ModuleType::Top);
    data->bottomName = GetRandomModuleName(ModuleType::Bottom);
    data->footwearName = GetRandomModuleName(ModuleType::Footwear);
    _applyConfigOptions = apply;

    using Settings::CharacterColorConfig;
    data->skin = CharacterColorConfig::GetRandomSkinColorCode();
    for (std::string* code :
         {&data->hair, &data->detail1, &data->detail2, &data->topperPrimary, &data->topperSecondary,
          &data->footwearPrimary, &data->footwearSecondary, &data->bottomPrimary, &data->bottomSecondary,
          &data->topPrimary, &data->topSecondary})
        *code = CharacterColorConfig::GetRandomCountryColorCode();
    // The size check keeps the upper bound from becoming -1; with no debug textures the pattern
    // keeps its default.
    if (!DebugAITextures.empty())
        data->pattern = DebugAITextures[static_cast<std::size_t>(
            MathUtil::GetRandomNumber(0, static_cast<int>(DebugAITextures.size()) - 1))];
    return data;
}

// Each avatar gets its own record. ApplySkin throws for a baked avatar, so this is for use before
// baking.
void VidAdurConfigurator::Randomize() {
    for (VidAdurAvatar* avatar : Engine::FindObjectsOfType<VidAdurAvatar>())
        avatar->ApplySkin(CreateRandomCharacterData(), false, false);
}

void VidAdurConfigurator::Randomize(VidAdurCountry country) {
    for (VidAdurAvatar* avatar : Engine::FindObjectsOfType<VidAdurAvatar>())
        avatar->ApplySkin(country, CreateRandomCharacterData(), false, false);
}

// ----- module naming -----

const std::vector<std::int32_t>* VidAdurConfigurator::UnlockList(ModuleType type) const {
    // Null means that no list applies and the full range counts. Otherwise configOptions is
    // dereferenced without a check, so it must be set whenever locked modules are excluded.
    if (IncludeLockedModules()) return nullptr;
    switch (type) {
        case ModuleType::Topper:
            return &configOptions->unlockedToppers;
        case ModuleType::Head:
            return &configOptions->unlockedHeads;
        case ModuleType::Eyes:
            return &configOptions->unlockedEyes;
        case ModuleType::Top:
            return &configOptions->unlockedTops;
        case ModuleType::Bottom:
            return &configOptions->unlockedBottoms;
        case ModuleType::Footwear:
            return &configOptions->unlockedFootwear;
    }
    return nullptr;
}

// The count is the list's length when a list applies and the fixed number for the type otherwise,
// so it matches the positions GetModuleName accepts.
int VidAdurConfigurator::GetModuleCount(ModuleType type) const {
    if (const auto* list = UnlockList(type)) return static_cast<int>(list->size());
    switch (type) {
        case ModuleType::Topper:
            return TOPPER_COUNT;
        case ModuleType::Head:
            return HEAD_COUNT;
        case ModuleType::Eyes:
            return EYES_COUNT;
        case ModuleType::Top:
            return TOP_COUNT;
        case ModuleType::Bottom:
            return BOTTOM_COUNT;
        case ModuleType::Footwear:
            return FOOTWEAR_COUNT;
    }
    throw std::out_of_range("type");
}

// Positions start at 0 and module numbers at 1. With locked modules included, position 6 of Top
// gives "Top_07". With the unlock list {3, 7}, position 1 gives "Top_07" as well. The range is
// checked only when a list is used.
std::string VidAdurConfigurator::GetModuleName(ModuleType type, int index) const {
    const std::string typeName = ModuleTypeName(type);
    if (IncludeLockedModules()) return typeName + "_" + TwoDigits(index + 1);
    const auto* list = UnlockList(type);
    if (!list || index < 0 || index >= static_cast<int>(list->size())) {
        Engine::Log::Error("Couldn't find index:" + std::to_string(index) + " for type:" + typeName +
                           ". Returning Default");
        return typeName + "_01";
    }
    return typeName + "_" + TwoDigits((*list)[static_cast<std::size_t>(index)]);
}

std::string VidAdurConfigurator::GetRandomModuleName(ModuleType type) const {
    return GetModuleName(type, MathUtil::GetRandomNumber(0, GetModuleCount(type) - 1));
}

// Reads the number after the last underscore, or the whole text when there is none: "Top_07" gives
// 7. The entire rest must be digits that fit 16 bits, so "Top_7a", "Top_" and "Top_40000" all give
// -1.
int VidAdurConfigurator::GetModuleID(const std::string& name) {
    const std::size_t underscore = name.rfind('_');
    const std::string digits = underscore == std::string::npos ? name : name.substr(underscore + 1);
    std::int16_t id = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return ec == std::errc() && end == digits.data() + digits.size() ? id : -1;
}

// The reverse of GetModuleName for unlock lists: with {3, 7}, "Top_07" gives 1. It answers -1 for
// an unknown type, for a number not in the list and when no list applies.
int VidAdurConfigurator::GetUnlockedModuleIndex(const std::string& moduleName) const {
    for (ModuleType type : kModuleTypes) {
        // The underscore is part of the prefix, so "Topper_03" is not taken for a Top.
        if (!StartsWith(moduleName, std::string(ModuleTypeName(type)) + "_")) continue;
        const auto* list = UnlockList(type);
        if (!list) return -1;
        const int id = GetModuleID(moduleName);
        for (std::size_t i = 0; i < list->size(); ++i)
            if ((*list)[i] == id) return static_cast<int>(i);
        return -1;
    }
    return -1;
}

// Finds the first active module of the type on the target avatar. With locked modules included,
// its place among the children of that type is the position, which requires the rig to hold them
// in number order without gaps. With no target or no active module the answer is 0.
int VidAdurConfigurator::GetActiveModuleIndex(ModuleType type) const {
    VidAdurAvatar* avatar = targetAvatar.Get();
    if (!avatar) return 0;
    // Matched by "<type>_", so the top's list does not take in the toppers.
    const std::string prefix = std::string(ModuleTypeName(type)) + "_";
    int position = 0;
    for (auto* renderer :
         avatar->GetGameObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
        Engine::GameObject* go = renderer->GetGameObject();
        if (!StartsWith(go->GetName(), prefix)) continue;
        // ActiveSelf looks at the module's own switch, so the result does not change when a parent
        // of the avatar is inactive.
        if (go->ActiveSelf())
            return IncludeLockedModules() ? position : GetUnlockedModuleIndex(go->GetName());
        ++position;
    }
    return 0;
}

// Wraps from the first to the last: with 5 modules, position 0 goes to 4. A -1, meaning the active
// module is not unlocked, also goes to the last.
std::string VidAdurConfigurator::GetPrevModuleName(ModuleType type) const {
    const int i = GetActiveModuleIndex(type);
    return GetModuleName(type, i <= 0 ? GetModuleCount(type) - 1 : i - 1);
}

// Wraps from the last to the first: with 5 modules, position 4 goes to 0. A -1 becomes 0, so an
// active module that is not unlocked is followed by the first unlocked one.
std::string VidAdurConfigurator::GetNextModuleName(ModuleType type) const {
    const int i = GetActiveModuleIndex(type);
    return GetModuleName(type, i >= GetModuleCount(type) - 1 ? 0 : i + 1);
}

// Changes the record the avatar already wears, so every holder of that shared record sees the new
// name. It does nothing for an avatar that has not been dressed yet.
void VidAdurConfigurator::ApplyModule(ModuleType type, VidAdurAvatar* avatar, const std::string& name) {
    if (!avatar || !avatar->AppliedSkin) return;
    CharacterData& skin = *avatar->AppliedSkin;
    switch (type) {
        case ModuleType::Topper:
            skin.topperName = name;
            break;
        case ModuleType::Head:
            skin.headName = name;
            break;
        case ModuleType::Eyes:
            skin.eyesName = name;
            break;
        case ModuleType::Top:
            skin.topName = name;
            break;
        case ModuleType::Bottom:
            skin.bottomName = name;
            break;
        case ModuleType::Footwear:
            skin.footwearName = name;
            break;
        default:
            throw std::out_of_range("type");
    }
    // Applies the whole look again, which also restarts the pattern routine, and throws if the
    // avatar is baked.
    avatar->ApplySkin(avatar->AppliedSkin, false, false);
}

// The step is counted from the module active on targetAvatar, and the resulting name is applied to
// `avatar`.
void VidAdurConfigurator::ApplyPrevModule(ModuleType type, VidAdurAvatar* avatar) {
    ApplyModule(type, avatar, GetPrevModuleName(type));
}

void VidAdurConfigurator::ApplyNextModule(ModuleType type, VidAdurAvatar* avatar) {
    ApplyModule(type, avatar, GetNextModuleName(type));
}

}  // namespace TARN::DudAzezi
