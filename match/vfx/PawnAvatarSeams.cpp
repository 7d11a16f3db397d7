/*
 * Installs the callbacks through which match code reaches a pawn's visuals without knowing their
 * classes. Each callback receives the pawn and looks up its animator, avatar or skin at call time,
 * so it captures nothing and works for pawns created or re-skinned later. When the part it needs
 * is missing, the request is dropped. Some callbacks go into the passed seams, the others into the
 * static seams shared by all form actions.
 */
#include "match/vfx/PawnAvatarSeams.h"

#include <stdexcept>

#include "characters/animator/VidAdurAnimator.h"
#include "characters/look/base/VidAdurAvatar.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/LookupCache.h"
#include "match/ball/Ball.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"
#include "match/players/PlayerFormSeams.h"
#include "match/players/formactions/FormAction.h"
#include "match/vfx/PlayerFormSkin.h"

namespace TARN::Visuals {

namespace {

TARN::DudAzezi::VidAdurAnimator* AnimatorOf(TARN::Player::PlayerForm& form) {
    // The true argument includes inactive children, so a hidden rig is still found.
    return form.GetGameObject()->GetComponentInChildren<TARN::DudAzezi::VidAdurAnimator>(true);
}

PlayerFormSkin* SkinOf(TARN::Player::PlayerForm& form) {
    return form.GetGameObject()->GetComponentInChildren<PlayerFormSkin>(true);
}

// Asked every physics step per pawn; the rig is walked again only when the
// hierarchy has changed.
Corvane::DudAzezi::VidAdurAvatar* AvatarOf(TARN::Player::PlayerForm& form) {
    // One cache serves all pawns, with the pawn passed as the key on each call.
    static Engine::LookupCache<Corvane::DudAzezi::VidAdurAvatar> cache;
    Engine::GameObject& pawn = *form.GetGameObject();
    return cache.Get(pawn, [&] { return pawn.GetComponentInChildren<Corvane::DudAzezi::VidAdurAvatar>(true); });
}

}  // namespace

void InstallPawnAvatarSeams(TARN::Player::PlayerFormSeams& seams) {
    using TARN::Player::PawnClip;
    seams.playClip = [](TARN::Player::PlayerForm& form, PawnClip clip) {
        auto* animator = AnimatorOf(form);
        if (!animator) return;
        switch (clip) {
            case PawnClip::Idle:
                animator->PlayRandomIdleClip();
                break;
            case PawnClip::Celebration:
                animator->PlayRandomCelebration();
                break;
            case PawnClip::Tantrum:
                animator->PlayRandomTantrum();
                break;
        }
    };
    // The head follows the ball itself (the avatar turns it late each frame).
    seams.avatarLookAt = [](TARN::Player::PlayerForm& form, const glm::vec3&) {
        // The position passed in is ignored: the avatar is given the ball's transform, so it can
        // keep following between calls.
        auto* avatar = AvatarOf(form);
        TARN::Game::TARNGame* game = form.game();
        if (avatar && game && game->ball()) avatar->SetHeadLookAt(game->ball()->GetTransform());
    };
    // These are static, so installing again replaces the three callbacks below for every pawn.
    auto& actionSeams = TARN::Player::Actions::FormAction::seams;
    actionSeams.resizeSkin = [](TARN::Player::PlayerForm& form, bool grow) {
        if (PlayerFormSkin* skin = SkinOf(form)) grow ? skin->SizeUp() : skin->SizeDown();
    };
    actionSeams.showTeleport = [](TARN::Player::PlayerForm& form, const glm::vec3& position) {
        if (PlayerFormSkin* skin = SkinOf(form); skin && skin->vfx()) skin->vfx()->ShowTeleport(position);
    };
    actionSeams.resetMockSkinRotation = [](TARN::Player::PlayerForm& form) {
        // glm's quaternion constructor takes w first, so this is the identity rotation. Only a
        // skin flagged as mock is reset; others keep their rotation.
        if (PlayerFormSkin* skin = SkinOf(form); skin && skin->isMock)
            skin->GetTransform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    };
    seams.actionMotion = [](TARN::Player::PlayerForm& form, int id, int mode) {
        if (mode < 0) return;  // a custom motion: the input's actionIndex alone
        auto* animator = AnimatorOf(form);
        if (!animator) return;
        try {
            // An ID without a motion throws here, before anything is assigned, so the request
            // simply has no effect.
            animator->GetActionMotion(id)->mode =
                static_cast<Corvane::Character::DudAzezi::ActionPlayMode>(mode);
        } catch (const std::out_of_range&) {
            // The animator reports an unknown ID once when the index reaches it.
        }
    };
}

}  // namespace TARN::Visuals
