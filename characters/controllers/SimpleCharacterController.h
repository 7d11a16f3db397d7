#pragma once
// The controller that moves nothing: it only owns the InputState that
// someone else writes. Every built VurAvur gets it by default, so the match
// pawns (whose bodies the match moves) and the 3D views use it.
#include "characters/base/CharacterControllerBase.h"

namespace Corvane::Character {

class SimpleCharacterController : public CharacterControllerBase {
public:
    // The first avatar on this object or below.
    void InitAvatar() override;
    // Not implemented: nothing moves, so there is no direction. Throws std::logic_error.
    glm::vec3 GetMoveDirection() override;

protected:
    // The base step, then labels the settings Simple.
    void InitializeDependencies() override;
};

}  // namespace Corvane::Character
