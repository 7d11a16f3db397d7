#pragma once
// Connects the pawn's avatar requests (reaction clips, action motions, the
// head looking at the ball) to the VidAdurAnimator and avatar on the pawn's rig. A pawn without an animator
// plays on without them.
namespace TARN::Player {
struct PlayerFormSeams;
}

namespace TARN::Visuals {

// Fills playClip, actionMotion and avatarLookAt, keeping whatever else is installed.
void InstallPawnAvatarSeams(TARN::Player::PlayerFormSeams& seams);

}  // namespace TARN::Visuals
