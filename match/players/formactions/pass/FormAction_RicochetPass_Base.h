#pragma once
// Base of the three banked passes: stop, aim at the receiver's mirror image
// behind the nearer long side wall so the ball rebounds to him, kick along
// the ground and recover. The kinds differ in how they pick the receiver.
#include <vector>

#include <glm/vec3.hpp>

#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

class FormAction_RicochetPass_Base : public FormAction_InputControlled {
public:
    float _recoveryTime = 0.5f;  // s, the wait after the kick

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("_recoveryTime", &FormAction_RicochetPass_Base::_recoveryTime);
    }

protected:
    void Begin() override;
    Engine::Routine CustomExecutionRoutine() override;
    // Released also when replaced before the routine's end.
    void OnTerminated() override;

    // The kind's receiver and bank direction. Null when the passer has no
    // teammate; throws when no wall is found. Either way the pass ends
    // without a kick.
    virtual PlayerForm* ChooseTarget(PlayerForm& form, glm::vec3& bankDirection) = 0;

    // The bank direction from the passer to `receiver`.
    static glm::vec3 BankDirection(const PlayerForm& form, const PlayerForm& receiver);
    // The first of `candidates` (in their order) whose bank path is open,
    // with its direction; else a random teammate after `fallbackLine` is
    // logged.
    static PlayerForm* FirstOpenOrRandom(PlayerForm& form, const std::vector<PlayerForm*>& candidates,
                                         const char* fallbackLine, glm::vec3& bankDirection);
};

}  // namespace TARN::Player::Actions
