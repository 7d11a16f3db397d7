/*
 * Gives a pawn its visible body, marker ring, selection disc and effects, and animates its change
 * of size. Initialization tries the configured avatar first and builds a simple figure from
 * primitives if none results, so later code has an object to scale either way. Each part is made
 * only if absent, which lets initialization run again without duplicates. Size changes share one
 * coroutine handle, so a new change replaces the one in progress.
 */
#include "match/vfx/PlayerFormSkin.h"

#include <algorithm>
#include <cmath>
#include "app/sound/SoundManager.h"
#include "characters/base/CharacterControllerBase.h"
#include "characters/look/VidAdurAvatar.h"
#include "characters/look/VidAdurConfigurator.h"
#include "characters/look/VidAdurDefaultLook.h"
#include "engine/base/Log.h"
#include "engine/kernel/Time.h"
#include "match/game/GameMode.h"
#include "match/players/PlayerForm.h"
#include "match/teams/TeamController.h"
#include "match/vfx/StageMeshes.h"

namespace TARN::Visuals {

using namespace StageMeshes;

void PlayerFormSkin::Initialize(QEL::AI::Teams::TeamID teamID, TARN::Player::PlayerForm& form) {
    Engine::Transform* t = GetTransform();
    const Engine::Color color = TeamColor(teamID);
    if (!_avatar && form.vidAdurConfig) {
        try {
            // Made-up line-ups of training and evaluation runs carry only the
            // placeholder look: each side then wears its own default kit.
            const bool kit = QEL::AI::Game::CurrentGameMode() != QEL::AI::Game::GameMode::Gameplay &&
                             TARN::DudAzezi::VidAdurDefaultLook::IsPlaceholder(*form.vidAdurConfig);
            // Without a configurator, or when it returns no avatar, control falls through to the
            // plain figure below.
            if (auto* configurator = TARN::DudAzezi::VidAdurConfigurator::Instance())
                if (auto* avatar = configurator->InstantiateAvatar(
                        t, TARN::DudAzezi::VidAdurConfigurator::AvatarType::Basic,
                        kit ? nullptr : form.vidAdurConfig)) {
                    _avatar = avatar->GetGameObject();
                    // The pawn drives the avatar's own controller, so the
                    // animator sees the pawn's movement and actions.
                    if (auto* controller =
                            avatar->GetGameObject()
                                ->GetComponentInParent<Corvane::Character::CharacterControllerBase>(true)) {
                        controller->movementType = Corvane::Settings::MovementType::MoveRotate;
                        form.VidAdurController = controller;
                    }
                    // Last, so a kit that cannot be put on leaves the rig standing.
                    if (kit) DressInKit(*avatar, teamID, form);
                }
        } catch (const std::exception& e) {
            // A failure is only logged, so the pawn stays in play. If it came before _avatar was
            // set, the plain figure takes over.
            Engine::Log::Warning(std::string("The pawn's avatar could not be built: ") + e.what());
        }
    }
    // Also reached when the pawn has no configuration at all.
    if (!_avatar) {
        // A figure the height of a VurAvur: body, head and feet.
        Engine::GameObject* figure = Engine::GameObject::Create("Figure", t);
        Part(figure->GetTransform(), "Body", Cube(), Colored(color), {0, 0.95f, 0}, {0.9f, 1.1f, 0.6f});
        Part(figure->GetTransform(), "Head", Sphere(), Colored({1.0f, 0.85f, 0.7f, 1.0f}), {0, 1.8f, 0},
             glm::vec3(0.6f));
        Part(figure->GetTransform(), "Legs", Cube(), Colored({0.15f, 0.15f, 0.15f, 1.0f}), {0, 0.2f, 0},
             {0.7f, 0.4f, 0.5f});
        _avatar = figure;
    }
    if (!_playerMarkerRing) {
        Engine::Color ring = color;
        // The ring is fully opaque whatever alpha the team colour carries.
        ring.a = 1.0f;
        _playerMarkerRing =
            Part(t, "MarkerRing", Disk(), Colored(ring, "Unlit"), {0, 0.04f, 0}, {1.9f, 1.0f, 1.9f});
    }
    if (!_selectionHighlight)
        _selectionHighlight = Part(t, "Selection", Disk(), Colored({1, 1, 0.3f, 1}, "Unlit"), {0, 0.03f, 0},
                                   {0.6f, 1.0f, 0.6f});
    // The disc starts hidden, and a repeated initialization also clears a selection being shown.
    ShowSelectionHighlight(false);
    if (!_vfx) _vfx = GetGameObject()->AddComponent<TARN::Player::Visuals::FormVFX>();
}

void PlayerFormSkin::DressInKit(TARN::DudAzezi::VidAdurAvatar& avatar, QEL::AI::Teams::TeamID teamID,
                                TARN::Player::PlayerForm& form) {
    // The pawn's index in its team's active list picks its place in the kit: the third pawn gets
    // 2. A pawn without a team, or not in the list, gets 0.
    int position = 0;
    if (auto* team = form.team.Get()) {
        const auto& squad = team->activeDudAzezi;
        const auto it = std::find(squad.begin(), squad.end(), &form);
        position = static_cast<int>(std::distance(squad.begin(), it == squad.end() ? squad.begin() : it));
    }
    const std::string& id = form.vidAdurConfig->id;
    // Named as a clone built with the record would be.
    Engine::Transform* clone = avatar.GetTransform();
    while (clone->GetParent() && clone->GetParent() != GetTransform()) clone = clone->GetParent();
    // The avatar component may sit deeper in the rig, so the loop above has climbed to the
    // ancestor directly under this skin, and that object takes the name.
    clone->GetGameObject()->SetName("VidAdur_" + id);
    TARN::DudAzezi::VidAdurDefaultLook::Dress(avatar, teamID == QEL::AI::Teams::TeamID::TeamA ? 0 : 1,
                                              position, id);
}

Engine::Routine PlayerFormSkin::ScaleTo(Engine::Ref<Engine::GameObject> avatar, float target) {
    if (!avatar) co_return;
    // Starts from the current size, so a change that interrupts another continues without a jump.
    // Only x is read, and all three axes are then set alike.
    const float from = avatar->GetTransform()->GetLocalScale().x;
    float elapsed = 0.0f;
    while (elapsed < SIZE_CHANGE_TIME) {
        co_await Engine::WaitForNextFrame{};
        // The avatar can be destroyed between frames, so it is resolved again after every wait.
        Engine::GameObject* go = avatar.Get();
        if (!go) co_return;
        elapsed += static_cast<float>(Engine::Time::deltaTime());
        const float x = std::fmin(1.0f, elapsed / SIZE_CHANGE_TIME);
        // Fast at first, then settling: halfway through the time, 1 - 2^-5 gives about 0.97 of the
        // change. At x = 1 the formula would stop near 0.999, so exactly 1 is used to land on the
        // target.
        const float eased = x >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * x);
        go->GetTransform()->SetLocalScale(glm::vec3(from + (target - from) * eased));
    }
}

void PlayerFormSkin::SizeUp() {
    if (auto* effects = vfx()) effects->ShowExplosion();
    // Two running coroutines would both write the scale each frame and fight over it.
    StopCoroutine(_scaling);
    _scaling = StartCoroutine(ScaleTo(_avatar, SUPER_SIZE));
    if (auto* sound = TARN::Audio::SoundManager::Instance())
        sound->PlayOnce(sound->superSizeInflateClip, 1.0f);
}

void PlayerFormSkin::SizeDown() {
    if (auto* effects = vfx()) effects->ShowExplosion();
    StopCoroutine(_scaling);
    // Returns to a scale of 1, not to the size the avatar had before growing. Unlike growth, this
    // plays no sound here.
    _scaling = StartCoroutine(ScaleTo(_avatar, 1.0f));
}

void PlayerFormSkin::ShowSelectionHighlight(bool selected) {
    if (Engine::GameObject* highlight = _selectionHighlight.Get()) highlight->SetActive(selected);
}

}  // namespace TARN::Visuals
