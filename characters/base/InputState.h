#pragma once
// The per-frame request record of one character. Whoever drives the
// character (an input component, or an owner such as the match pawn) writes
// the request fields; the controller refreshes the derived fields in its
// update, and the animator reads the record in its own. Requests do not
// decay: a driver that stops writing leaves its last request in force.
//
// One record per controller, created with it and never replaced; the
// per-frame refresh allocates nothing.
#include <cstdint>

#include <glm/vec3.hpp>

#include "characters/input/DiscreteMovement.h"
#include "characters/settings/MovementType.h"

namespace Corvane::Character {

class CharacterControllerBase;

class InputState {
public:
    Settings::MovementType _movementType =
        Settings::MovementType::Arcade;  // the controller's, copied by Update
    CharacterInput::DiscreteMovement discreteMovement =
        CharacterInput::DiscreteMovement::Idle;  // read under Arcade
    float rotation = 0.0f;         // turn/sideways request, -1 (left) to 1 (right); read under MoveRotate
    float lateralMovement = 0.0f;  // forward (+) / backward (-) request, -1 to 1; read under MoveRotate
    glm::vec3 move{0.0f};     // world-space request, its length the speed fraction; read under Directional
    glm::vec3 lookPos{0.0f};  // a point ahead along the move origin's forward; not read here
    std::int32_t actionIndex = 0;  // action motion to play: 0 = none
    bool isRunning = false;        // derived: runToggled after each Update
    bool isStrafing = false;       // derived: GetIsStrafing in each Update
    bool jump = false;
    bool crouch = false;
    bool runToggled = false;     // the driver's run flag
    bool strafeToggled = false;  // the driver's strafe flag

    // Refreshes the derived fields from the controller; clears the requests
    // while the controller's input is disabled.
    void Update(const CharacterControllerBase& controller);
    // Clears the requests and the derived flags. The driver's run and
    // strafe flags survive, so running resumes once input is enabled again.
    void Reset();
    // Sideways input counts as strafing only in the Strafe lateral mode, and
    // only while there is no forward part. Throws std::out_of_range for a
    // movement type outside the enumeration in that mode.
    bool GetIsStrafing(const CharacterControllerBase& controller) const;
};

}  // namespace Corvane::Character
