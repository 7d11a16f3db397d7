#pragma once
// The pawn's visible skin: the VurAvur avatar built for it (dressed from its
// record, or in its side's default kit when the record has no look; a plain
// figure in its side's colour when the rig cannot be built), the marker ring
// under it in the side's colour, and the selection highlight.
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Color.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Routine.h"
#include "match/game/TeamID.h"
#include "match/vfx/FormVFX.h"

namespace TARN::Player {
class PlayerForm;
}
namespace TARN::DudAzezi {
class VidAdurAvatar;
}

namespace TARN::Visuals {

class PlayerFormSkin final : public Engine::Behaviour {
public:
    Engine::Color _colorTeamA{0.15f, 0.35f, 1.0f, 1.0f};
    Engine::Color _colorTeamB{1.0f, 0.2f, 0.12f, 1.0f};
    Engine::Ref<Engine::GameObject> _playerMarkerRing;
    Engine::Ref<Engine::GameObject> _selectionHighlight;
    Engine::Ref<Engine::GameObject> _avatar;  // the built avatar or figure
    bool isMock = false;                      // read by the tackle action
    Engine::Ref<TARN::Player::Visuals::FormVFX> _vfx;

    static constexpr float SIZE_CHANGE_TIME = 0.25f;  // s
    static constexpr float SUPER_SIZE = 2.0f;

    void Initialize(QEL::AI::Teams::TeamID teamID, TARN::Player::PlayerForm& form);
    void ShowSelectionHighlight(bool selected);
    // The super size: a burst, and the avatar grows to twice its size (with
    // its sound) or shrinks back, over 0.25 s with an out-exponential ease.
    void SizeUp();
    void SizeDown();
    TARN::Player::Visuals::FormVFX* vfx() const { return _vfx.Get(); }

    const Engine::Color& TeamColor(QEL::AI::Teams::TeamID teamID) const {
        return teamID == QEL::AI::Teams::TeamID::TeamA ? _colorTeamA : _colorTeamB;
    }

private:
    // The side's default kit, for a pawn whose record has no look of its own.
    void DressInKit(TARN::DudAzezi::VidAdurAvatar& avatar, QEL::AI::Teams::TeamID teamID,
                    TARN::Player::PlayerForm& form);
    static Engine::Routine ScaleTo(Engine::Ref<Engine::GameObject> avatar, float target);
    Engine::RoutineHandle _scaling;
};

}  // namespace TARN::Visuals
