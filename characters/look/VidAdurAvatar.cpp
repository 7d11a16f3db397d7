/*
 * Dresses a rig from a character record: it colours the avatar's own material, switches module
 * objects on or off by name, and starts a routine that fetches the pattern image. The ApplySkin
 * overloads and ApplyCustomSkin all end in the one that takes a material. Baking comes last, since
 * it merges whatever modules are active at that moment and then blocks further looks. The pattern
 * may arrive after the bake; it still shows, because the routine writes to the same shared
 * material and hands it to the active renderers again.
 */
#include "characters/look/VidAdurAvatar.h"

#include <stdexcept>

#include "characters/look/CharacterColorConfig.h"
#include "characters/look/PatternTexturePolicy.h"
#include "core/singletons/CoroutinesRunner.h"
#include "data/backend/api/transport/HttpClientSystem.h"
#include "data/backend/api/transport/TARNWebResult.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/World.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace TARN::DudAzezi {
namespace {

using Settings::CharacterColorConfig;

// Empty text counts as blank. The cast matters because std::isspace is undefined for negative char
// values.
bool IsBlank(const std::string& text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

// A null skin takes the opponent branch here and is rejected further on. Either country lookup
// throws when its profile is not set, before anything on the avatar has changed.
void VidAdurAvatar::ApplySkin(std::shared_ptr<CharacterData> skin, bool bake, bool preserveUnusedMaterials) {
    const VidAdurCountry country = skin && VidAdurConfigurator::VidAdurIsLocalUser(skin->id)
                                       ? VidAdurConfigurator::GetLocalUserCountry()
                                       : VidAdurConfigurator::GetOpponentCountry();
    ApplySkin(country, std::move(skin), VidAdurConfigurator::GetCharacterMaterial(), bake,
              preserveUnusedMaterials);
}

void VidAdurAvatar::ApplySkin(VidAdurCountry country, std::shared_ptr<CharacterData> skin, bool bake,
                              bool preserveUnusedMaterials) {
    ApplySkin(country, std::move(skin), VidAdurConfigurator::GetCharacterMaterial(), bake,
              preserveUnusedMaterials);
}

void VidAdurAvatar::ApplyCustomSkin(VidAdurCountry country, std::shared_ptr<CharacterData> skin,
                                    const std::shared_ptr<Engine::Material>& customMaterial, bool bake) {
    ApplySkin(country, std::move(skin), customMaterial, bake, false);
}

// All checks come before the first change, so a rejected call leaves the previous look in place.
// After that the order is colours, modules, pattern download and then the optional bake, which
// depends on the modules being set.
void VidAdurAvatar::ApplySkin(VidAdurCountry country, std::shared_ptr<CharacterData> skin,
                              const std::shared_ptr<Engine::Material>& material, bool bake,
                              bool preserveUnusedMaterials) {
    const std::string& name = GetGameObject()->GetName();
    if (_hasBeenBaked) throw std::runtime_error(name + " -  Already Baked, cannot Apply Skin updates!");
    if (!material) throw std::runtime_error(name + " -  Material cannot be null");
    if (!skin) throw std::runtime_error(name + " -  no look data to apply");
    AppliedSkin = skin;
    // Copied once and then recoloured on later calls, so one avatar's colours do not reach another
    // through the shared material. A different `material` passed on a later call has no effect
    // while this copy exists.
    if (!AvatarMaterial) AvatarMaterial = material->Copy();

    // Every colour is looked up before any is set, so a failing table leaves
    // the material as it was.
    const std::string* codes[] = {
        &skin->detail1,         &skin->detail2,           &skin->topperPrimary, &skin->topperSecondary,
        &skin->footwearPrimary, &skin->footwearSecondary, &skin->bottomPrimary, &skin->bottomSecondary,
        &skin->topPrimary,      &skin->topSecondary,      &skin->hair};
    // Slots 0 to 10 follow the order of `codes` and slot 11 is the skin tone.
    // Engine::Material::RegionColorNames has to use the same order and hold at most twelve names,
    // as the two are paired by index alone.
    Engine::Color colours[12];
    for (int i = 0; i < 11; ++i) colours[i] = CharacterColorConfig::GetCountryColor(country, *codes[i]);
    colours[11] = CharacterColorConfig::GetSkinColor(skin->skin);
    for (std::size_t i = 0; i < Engine::Material::RegionColorNames.size(); ++i)
        AvatarMaterial->SetColor(std::string(Engine::Material::RegionColorNames[i]), colours[i]);

    SetActiveModules(*skin, preserveUnusedMaterials);
    _loadTextureRoutine.Stop();  // a newer look replaces a download still under way
    _loadTextureRoutine = TARN::Scripts::Misc::CoroutinesRunner::RunCoroutine(
        LoadAndApplyAITexture(Engine::Ref<VidAdurAvatar>(this), skin));
    if (bake) Bake();
}

// The object's whole name must equal one of the six names in the record; "Top_07" does not match
// "Top_7".
bool VidAdurAvatar::ModuleIsConfigured(const CharacterData& skin,
                                       const Engine::SkinnedMeshRenderer& renderer) {
    const std::string& n = renderer.GetGameObject()->GetName();
    return n == skin.topperName || n == skin.headName || n == skin.eyesName || n == skin.topName ||
           n == skin.bottomName || n == skin.footwearName;
}

// Inactive children are included on purpose: a module hidden by the previous look has to be found
// again when the new look names it.
void VidAdurAvatar::SetActiveModules(const CharacterData& skin, bool preserveUnusedMaterials) {
    for (auto* renderer : GetGameObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
        renderer->SetSharedMaterials({});
        bool enabled;
        // The merged mesh's object is not named in any record, so it is kept on explicitly.
        if (renderer == _bakedMesh.Get()) {
            enabled = true;
        } else if (ModuleIsConfigured(skin, *renderer)) {
            renderer->SetSharedMaterial(AvatarMaterial);
            enabled = true;
        } else {
            // Keeps the material on a hidden module, so that it has one if something else switches
            // it on later.
            if (preserveUnusedMaterials) renderer->SetSharedMaterial(AvatarMaterial);
            enabled = false;
        }
        renderer->SetEnabled(enabled);
        renderer->GetGameObject()->SetActive(enabled);
    }
}

// A coroutine that first tries the cache, then a blank pattern, then the address check, and only
// then the network. `self` has to be tested again after the wait, while `data` is kept alive by
// its shared pointer.
Engine::Routine VidAdurAvatar::LoadAndApplyAITexture(Engine::Ref<VidAdurAvatar> self,
                                                     std::shared_ptr<CharacterData> data) {
    if (!self || !data) co_return;
    VidAdurConfigurator* configurator = VidAdurConfigurator::Instance();
    if (configurator) {
        // The cache is keyed by character id, so a hit is used before the record's pattern is even
        // looked at.
        if (auto cached = configurator->GetCachedAITexture(data->id)) {
            if (self->AvatarMaterial) self->AvatarMaterial->SetTexture("_GAN", cached);
            co_return;
        }
    }
    if (IsBlank(data->pattern)) {
        // Clears the pattern that an earlier look may have left on the material.
        if (self->AvatarMaterial) self->AvatarMaterial->SetTexture("_GAN", nullptr);
        co_return;
    }
    if (!PatternTexturePolicy::IsAllowedUrl(data->pattern)) {
        Engine::Log::Warning("Pattern image of " + data->id + " is not an https address; showing no pattern");
        co_return;
    }
    Engine::Net::HttpClient* client = API::Transport::HttpClientSystem::Client();
    if (!client) co_return;
    Engine::Net::HttpRequest request = Engine::Net::HttpRequest::Get(data->pattern);
    // Both limits must be on the request before it is sent, since it is moved into the client.
    request.maxBytes = PatternTexturePolicy::MAX_BYTES;
    request.timeoutSeconds = PatternTexturePolicy::TIMEOUT_SECONDS;
    std::shared_ptr<Engine::Net::HttpTransfer> transfer = client->Send(std::move(request));
    co_await transfer;

    // The avatar (and with it its material) went while the image was on its way.
    if (!self || !self->AvatarMaterial) co_return;
    std::shared_ptr<Engine::Texture2D> texture;
    const bool ok =
        transfer->Result() == Engine::Net::TransferResult::Success && transfer->StatusCode() < 400;
    if (ok) {
        const std::string& body = transfer->Text();
        // The body is held as a string but carries raw image bytes, hence the cast. A null texture
        // from here leads to the error branch even though the transfer succeeded.
        texture = Engine::Texture2D::FromImageBytes(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()),
            PatternTexturePolicy::MAX_DIMENSION);
    }
    if (texture) {
        texture->SetName(data->pattern);
        self->AvatarMaterial->SetTexture("_GAN", texture);
        if (VidAdurConfigurator* c = VidAdurConfigurator::Instance()) c->CacheAITexture(data->id, texture);
        self->ApplyMaterialToRenderers();
    } else {
        // An answer that is not a usable image counts as a failed transfer.
        const auto kind = ok ? Engine::Net::TransferResult::DataProcessingError : transfer->Result();
        API::Transport::TARNWebResult<> result(transfer->Url(), kind, transfer->StatusCode(),
                                               transfer->MethodName(), data->pattern, transfer->Error());
        Engine::Log::Error("There was an error requesting:" + transfer->Url() +
                           "\nresult:" + Engine::Net::TransferResultName(kind) + " responseCode:" +
                           std::to_string(transfer->StatusCode()) + " data: " + data->pattern);
        // The hook is optional; when none is installed the failure is only logged.
        if (auto& show = GlobalDataHooks::Get().showWebError) show(result, {}, {});
    }
    self->_loadTextureRoutine = {};
}

// Only active children are asked for, so the result depends on SetActiveModules having switched
// off the unused modules.
std::vector<Engine::GameObject*> VidAdurAvatar::GetMeshesForBaking() const {
    std::vector<Engine::GameObject*> out;
    for (auto* renderer : GetGameObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(false)) {
        if (renderer == _bakedMesh.Get()) continue;
        Engine::GameObject* go = renderer->GetGameObject();
        if (go->GetName().find("Eyes") != std::string::npos) continue;  // the eyes stay separate meshes
        out.push_back(go);
    }
    return out;
}

// Merges the active modules into a child object, retires the sources and locks the look. The lock
// is set near the end, so when there is nothing to merge the throw leaves the avatar unbaked and
// Bake can be called again.
void VidAdurAvatar::Bake() {
    const std::string& name = GetGameObject()->GetName();
    if (_hasBeenBaked) throw std::runtime_error("Unable to bake " + name + ". Already Baked!");
    // A child of this name left by an earlier attempt is reused, so repeated attempts do not pile
    // up objects.
    Engine::Transform* bakedT = GetTransform()->Find(BAKED_MESH_NAME);
    Engine::GameObject* baked =
        bakedT ? bakedT->GetGameObject() : Engine::GameObject::Create(BAKED_MESH_NAME, GetTransform());
    auto* renderer = baked->GetComponent<Engine::SkinnedMeshRenderer>();
    if (!renderer) renderer = baked->AddComponent<Engine::SkinnedMeshRenderer>();
    // Must be set before GetMeshesForBaking, which uses it to leave the merge target out of the
    // sources.
    _bakedMesh = renderer;

    const std::vector<Engine::GameObject*> objects = GetMeshesForBaking();
    if (objects.empty()) {
        Engine::Transform* parent = GetTransform()->GetParent();
        throw std::runtime_error((parent ? parent->GetGameObject()->GetName() : name) +
                                 " logic error for Baking");
    }
    _meshBaker.ClearObjects();
    _meshBaker.AddObjects(objects);
    if (!_meshBaker.Apply(*renderer)) Engine::Log::Error("Baking " + name + " merged nothing");
    _meshBaker.ClearObjects();
    renderer->SetSharedMaterials({AvatarMaterial});

    // The merged modules and the unused ones are no longer needed; only the
    // separate meshes (the eyes) and the merged mesh are drawn from now on.
    if (Engine::Application::isPlaying()) {
        // The disabled renderers are the modules the look does not use. The merge target is
        // excluded explicitly because it is enabled only further down.
        for (auto* r : GetGameObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true))
            if (r != renderer && !r->IsEnabled()) Engine::Destroy(r->GetGameObject());
        for (Engine::GameObject* go : objects) {
            go->SetActive(false);  // not drawn again this frame, before the deferred destroy
            Engine::Destroy(go);
        }
    }
    baked->SetActive(true);
    renderer->SetEnabled(true);
    _hasBeenBaked = true;
    ApplyMaterialToRenderers();
}

// Reaches active renderers only, which after a bake means the merged mesh and the separate eyes.
void VidAdurAvatar::ApplyMaterialToRenderers() {
    if (!AvatarMaterial) return;
    for (auto* renderer : GetGameObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(false))
        renderer->SetSharedMaterial(AvatarMaterial);
}

// Lets go of the download handle and this avatar's share of its material before the base class
// cleans up.
void VidAdurAvatar::OnDestroyed() {
    _loadTextureRoutine = {};
    AvatarMaterial.reset();
    Corvane::DudAzezi::VidAdurAvatar::OnDestroyed();
}

}  // namespace TARN::DudAzezi
