/*
 * Helpers that take the pawn as an argument and keep no state of their own. Two of them consult
 * the hooks in FormAction::seams first: an installed teammate hook replaces the built-in search
 * entirely, while the super power hook only gets to change flags that start out enabled. The
 * others read the engine clock, the pawn's character data or a plain direction.
 */
#include "match/players/formactions/general/ActionSupport.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "match/config/LevelledFloat.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormAction.h"
#include "match/teams/TeamController.h"

namespace TARN::Player::Actions {

std::vector<PlayerForm*> ActionSupport::TeammatesByProximity(const PlayerForm& form) {
    if (FormAction::seams.teammatesByProximity) return FormAction::seams.teammatesByProximity(form);
    std::vector<PlayerForm*> mates;
    const TARN::Teams::TeamController* team = form.team.Get();
    if (!team) return mates;
    for (PlayerForm* other : team->activeDudAzezi)
        if (other && other != &form) mates.push_back(other);
    const glm::vec3 at = form.GetTransform()->GetPosition();
    std::stable_sort(mates.begin(), mates.end(), [&](const PlayerForm* a, const PlayerForm* b) {
        return glm::distance(at, a->GetTransform()->GetPosition()) <
               glm::distance(at, b->GetTransform()->GetPosition());
    });
    return mates;
}

ActionSupport::SuperPowers ActionSupport::EnabledSuperPowers(const PlayerForm& form) {
    // All three flags start true, so without a hook every super power counts as enabled.
    SuperPowers powers;
    if (FormAction::seams.superPowersEnabled)
        FormAction::seams.superPowersEnabled(form, powers.superShot, powers.superColossus,
                                             powers.superTeleport);
    return powers;
}

float ActionSupport::ValueForPawn(const PlayerForm& form, const TARN::Runtime::Misc::LevelledFloat& value) {
    // Missing character data or skills gives 0 rather than an error, so a caller can't tell it
    // from a real value of 0.
    if (!form.vidAdurConfig || !form.vidAdurConfig->skills) return 0.0f;
    return value.GetValueForSkills(*form.vidAdurConfig->skills);
}

float ActionSupport::Now() {
    return static_cast<float>(Engine::Time::time());
}

float ActionSupport::StepLength() {
    return static_cast<float>(Engine::Time::fixedDeltaTime());
}

glm::quat ActionSupport::YawLookRotation(const glm::vec3& direction) {
    // The squared ground length is compared, so a direction shorter than 1e-5 counts as having no
    // ground part.
    if (direction.x * direction.x + direction.z * direction.z < 1e-10f)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // The angle runs from +z toward +x, hence x comes first: (1, 0, 0) gives 90 degrees, which
    // turns +z onto +x.
    return glm::angleAxis(std::atan2(direction.x, direction.z), glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace TARN::Player::Actions
