/*
 * Stages the character reveal as a set of timed coroutines. Initialize picks the single or the
 * team layout and starts a SpawnPlayer routine for each filled slot plus the ShowContinue timer;
 * the waits count from that call, so with the default times a team appears after 5 s and the
 * continue canvas after 10 s. SpawnPlayer builds and dresses the avatar, SetTierConfig adds glow
 * and sticker, and DoJump follows after a short random wait. The routines hold Ref handles and
 * test them after waiting, since scene objects may be gone by then.
 */
#include "characters/reveal/RevealManager.h"

#include <cmath>
#include <stdexcept>

#include "characters/animator/VidAdurAnimator.h"
#include "characters/controllers/VidAdurCharacterController.h"
#include "characters/look/VidAdurAvatar.h"
#include "characters/look/VidAdurConfigurator.h"
#include "core/singletons/CoroutinesRunner.h"
#include "core/util/MathUtil.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/kernel/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace TARN::DudAzezi {
namespace {

using TARN::Scripts::Misc::CoroutinesRunner;

// Places the object exactly on its parent, with the identity rotation (w comes first), and leaves
// the local scale as it was.
void ResetLocalKeepScale(Engine::Transform* t) {
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace

void RevealManager::OnStart() {
    CoreBehaviour::OnStart();
    if (Engine::GameObject* canvas = _continueCanvas.Get()) canvas->SetActive(false);
    if (ShouldDoDebugReveal() && _debugRevealMode != DebugRevealMode::None) {
        VidAdurConfigurator* configurator = VidAdurConfigurator::Instance();
        std::vector<std::shared_ptr<CharacterData>> looks;
        const int count = _debugRevealMode == DebugRevealMode::Team ? 4 : 1;
        // Without a configurator the loop never runs and Initialize receives an empty list.
        for (int i = 0; configurator && i < count; ++i)
            looks.push_back(configurator->CreateRandomCharacterData());
        Initialize(looks, false);
    }
    AdjustElementsForScreen();
}

void RevealManager::Initialize(const std::vector<std::shared_ptr<CharacterData>>& revealCharacters,
                               bool introduceSquad) {
    if (Engine::GameObject* canvas = _continueCanvas.Get()) canvas->SetActive(false);
    // A single character appears at once, a team after _revealStartTime. An empty list also takes
    // the team path: nobody is spawned, yet the music and the continue timer still start.
    if (revealCharacters.size() == 1) {
        RevealVidAdur(revealCharacters[0], _singlePlayerSpawn.Get(), _singlePlayerSticker.Get(), 0.0f);
    } else {
        // Two or three fill the first team slots; the rest stay empty.
        auto at = [&](std::size_t i) { return i < revealCharacters.size() ? revealCharacters[i] : nullptr; };
        // Entries past the fourth are not shown.
        RevealTeam(at(0), at(1), at(2), at(3));
    }
    if (Engine::GameObject* text = introduceSquadText.Get()) text->SetActive(introduceSquad);
    if (hooks.playRevealMusic)
        hooks.playRevealMusic();
    else
        Engine::Log::Info("Reveal music: no sound service");
    // The wait is independent of the spawning, so the continue canvas appears even when a
    // character could not be built.
    CoroutinesRunner::RunCoroutine(ShowContinue(Engine::Ref<RevealManager>(this), _revealEndTime));
}

void RevealManager::RevealTeam(std::shared_ptr<CharacterData> player1, std::shared_ptr<CharacterData> player2,
                               std::shared_ptr<CharacterData> player3,
                               std::shared_ptr<CharacterData> player4) {
    const std::pair<std::shared_ptr<CharacterData>, std::pair<Engine::Transform*, Engine::GameObject*>>
        slots[] = {{player1, {_player1Spawn.Get(), _player1Sticker.Get()}},
                   {player2, {_player2Spawn.Get(), _player2Sticker.Get()}},
                   {player3, {_player3Spawn.Get(), _player3Sticker.Get()}},
                   {player4, {_player4Spawn.Get(), _player4Sticker.Get()}}};
    // Each slot keeps its own spawn point and sticker, so a null in the middle leaves a gap: with
    // only player1 and player3 set, spawns 1 and 3 are used.
    for (const auto& [config, place] : slots)
        if (config) RevealVidAdur(config, place.first, place.second, _revealStartTime);
}

void RevealManager::RevealVidAdur(std::shared_ptr<CharacterData> config, Engine::Transform* spawnTarget,
                                  Engine::GameObject* rarityImage, float delay) {
    CoroutinesRunner::RunCoroutine(SpawnPlayer(Engine::Ref<RevealManager>(this), std::move(config),
                                               Engine::Ref<Engine::Transform>(spawnTarget),
                                               Engine::Ref<Engine::GameObject>(rarityImage), delay));
}

// Static, with its parameters taken by value: the coroutine outlives the call that starts it, so
// references to the caller's arguments would dangle after the first wait.
Engine::Routine RevealManager::SpawnPlayer(Engine::Ref<RevealManager> self,
                                           std::shared_ptr<CharacterData> config,
                                           Engine::Ref<Engine::Transform> spawnTarget,
                                           Engine::Ref<Engine::GameObject> tierSticker, float delay) {
    if (delay > 0.0f) co_await Engine::WaitForSeconds{delay};
    // The sticker is not required here; SetTierConfig copes with a null one.
    if (!self || !spawnTarget || !config) co_return;
    VidAdurConfigurator* configurator = VidAdurConfigurator::Instance();
    if (!configurator) {
        Engine::Log::Error("No VurAvur configurator: nothing to reveal");
        co_return;
    }
    VidAdurAvatar* avatar = configurator->InstantiateAvatar<VidAdurCharacterController>(
        spawnTarget.Get(), VidAdurConfigurator::AvatarType::HighQuality, nullptr);
    if (!avatar) co_return;
    Engine::Ref<VidAdurCharacterController> controller =
        avatar->GetGameObject()->GetComponentInParent<VidAdurCharacterController>();
    // The counter rises with every avatar built, giving VidAdur_0, VidAdur_1 and so on, so names
    // stay distinct within this manager.
    avatar->GetGameObject()->SetName("VidAdur_" + std::to_string(self->_spawned++));
    ResetLocalKeepScale(avatar->GetTransform());
    self->SetTierConfig(*config, spawnTarget.Get(), tierSticker.Get());

    try {
        // With a local profile loaded the character wears that user's country, otherwise a random
        // one.
        const VidAdurCountry country = GlobalData::LocalUserProfile
                                           ? VidAdurConfigurator::GetLocalUserCountry()
                                           : VidAdurConfigurator::GetRandomCountry();
        avatar->ApplySkin(country, config, true, false);
    } catch (const std::exception& e) {
        // A look that cannot be applied ends only this routine, before the controller is recorded
        // or a jump is scheduled; the other characters carry on.
        Engine::Log::Error(std::string("Cannot reveal ") + config->id + ": " + e.what());
        co_return;
    }
    if (!controller) co_return;
    self->_characterControllers.push_back(controller);
    // Each character draws its own wait, so a team does not jump in unison.
    const float jumpDelay = QEL::Core::Util::MathUtil::GetRandomNumber(0.25f, 1.0f);
    self->StartCoroutine(self->DoJump(jumpDelay, controller));
}

void RevealManager::SetTierConfig(const CharacterData& config, Engine::Transform* spawnTarget,
                                  Engine::GameObject* tierSticker) {
    Engine::Renderer* stickerImage = tierSticker ? tierSticker->GetComponent<Engine::Renderer>() : nullptr;
    // Common is the plain case: the sticker is hidden, its texture cleared and no glow created.
    if (config.tier == RarityEnum::common) {
        if (tierSticker) tierSticker->SetActive(false);
        if (stickerImage && stickerImage->GetSharedMaterial())
            stickerImage->GetMaterial()->SetTexture("_MainTex", nullptr);
        return;
    }
    // May stay null; the glow then keeps the template's own colour and the sticker its present
    // image.
    const UI::RevealTierVisualData::Entry* visuals =
        tierVisualData ? tierVisualData->GetData(config.tier) : nullptr;
    if (Engine::GameObject* glowTemplate = particleTemplate.Get(); glowTemplate && spawnTarget) {
        Engine::GameObject* glow = Engine::Instantiate(glowTemplate, spawnTarget);
        Engine::Transform* effect = glow->GetTransform();
        // The offset and scale below go to the particle system's own transform when there is one,
        // otherwise to the root of the glow.
        if (auto* particles = glow->GetComponentInChildren<Engine::ParticleSystem>(true))
            effect = particles->GetTransform();
        effect->SetLocalPosition({0.0f, 2.0f, -1.75f});
        effect->SetLocalScale(glm::vec3(4.5f));
        // Local scales multiply down the hierarchy, so the first child ends up 4.5 * 4.5 = 20.25
        // times its unscaled size relative to the effect's parent.
        if (Engine::Transform* child = effect->GetChild(0)) child->SetLocalScale(glm::vec3(4.5f));
        glow->SetActive(true);
        if (visuals) {
            const Engine::Color c = visuals->tierColor;
            // Doubling can push a channel past 1, for example 0.8 to 1.6, for a stronger emission;
            // alpha is doubled too.
            const Engine::Color doubled{c.r * 2, c.g * 2, c.b * 2, c.a * 2};
            if (auto* particles = glow->GetComponentInChildren<Engine::ParticleSystem>(true)) {
                // The tint goes to a private copy, because writing to a shared material would
                // recolour other glows that use it.
                particles->material = particles->material ? particles->material->Copy()
                                                          : std::make_shared<Engine::Material>("Particles");
                particles->material->SetColor("_EmissionColor", doubled);
            } else if (auto* renderer = glow->GetComponentInChildren<Engine::Renderer>(true)) {
                if (auto material = renderer->GetMaterial()) material->SetColor("_EmissionColor", doubled);
            }
        }
    }
    if (tierSticker) {
        if (stickerImage) stickerImage->SetEnabled(false);
        tierSticker->SetActive(true);
        // An entry with an empty image path yields a null texture here, which replaces whatever
        // the sticker showed before.
        if (stickerImage && visuals && stickerImage->GetSharedMaterial())
            stickerImage->GetMaterial()->SetTexture(
                "_MainTex", UI::RevealTierVisualData::LoadImage(isBadgeTierSprite ? visuals->badgeTierImage
                                                                            : visuals->tagTierImage));
    }
}

Engine::Routine RevealManager::DoJump(float delay, Engine::Ref<VidAdurCharacterController> vidAdur) {
    co_await Engine::WaitForSeconds{delay};
    if (!vidAdur || !vidAdur->Avatar) co_return;
    // An animator of another type gives null from the cast, and the jump is skipped without a
    // message.
    auto* animator = dynamic_cast<VidAdurAnimator*>(vidAdur->Avatar->CharacterAnimator.Get());
    if (animator && animator->Motions && animator->Motions->Jump)
        animator->PlayAction(animator->Motions->Jump);
}

Engine::Routine RevealManager::ShowContinue(Engine::Ref<RevealManager> self, float delay) {
    co_await Engine::WaitForSeconds{delay};
    if (self && self->_continueCanvas) self->_continueCanvas->SetActive(true);
}

void RevealManager::ContinueScreen() {
    if (hooks.loadMainMenu)
        hooks.loadMainMenu();
    else
        Engine::Log::Warning("Continue: no scene service to load the main menu");
}

float RevealManager::SpawnRowDepthFor(float aspect) const {
    // The nearer of 16:9 and 4:3 decides, with the switch near 1.556: an aspect of 1.6 is 0.18
    // from the first and 0.27 from the second and takes x, while 1.5 takes y. A tie goes to y.
    return std::abs(1.7777778f - aspect) < std::abs(1.3333334f - aspect) ? spawnPointsPositionZ.x
                                                                         : spawnPointsPositionZ.y;
}

void RevealManager::AdjustElementsForScreen() {
    Engine::Camera* camera = Engine::Camera::main();
    // The height test also guards the division below.
    if (!camera || !spawnPointsParent || camera->GetPixelHeight() <= 0) return;
    // Both sizes are cast before dividing; as integers 1920 / 1080 would give 1 and select the 4:3
    // depth.
    const float aspect =
        static_cast<float>(camera->GetPixelWidth()) / static_cast<float>(camera->GetPixelHeight());
    UpdateCameraPositionZ(spawnPointsParent->GetTransform(), SpawnRowDepthFor(aspect));
}

void RevealManager::UpdateCameraPositionZ(Engine::Transform* transform, float positionZ) {
    if (!transform) return;
    // Only the world z changes; x and y are read back and written unchanged.
    glm::vec3 p = transform->GetPosition();
    p.z = positionZ;
    transform->SetPosition(p);
}

}  // namespace TARN::DudAzezi
