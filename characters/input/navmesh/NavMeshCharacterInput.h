#pragma once
// The path-following input: a NavMeshAgent plans and moves the character
// (the controller leaves such a character alone) while one navigation
// action picks the destination and writes the turn and forward requests
// that the animator reads.
#include <memory>

#include "characters/input/CharacterInputBase.h"
#include "characters/input/navmesh/NavMeshAction.h"
#include "characters/input/navmesh/NavMeshAgent.h"

namespace Corvane::CharacterInput {

class NavMeshCharacterInput final : public CharacterInputBase {
public:
    bool _targetInterrupted = false;  // not read
    NavMeshActionType _currentActionType = NavMeshActionType::Follow;
    bool runToggled = true;
    NavMeshActionType actionType = NavMeshActionType::Follow;
    std::unique_ptr<NavMeshAction> _action;
    Engine::Ref<NavMeshAgent> Agent;

    void SetActiveAction(NavMeshActionType type);
    void OnActionTypeChanged() { SetActiveAction(actionType); }
    template <typename T>
    T* GetAction() const {
        return dynamic_cast<T*>(_action.get());
    }
    void SetActive(bool value) override;
    void ProcessInputs() override;
    virtual void DrawGizmos();

    static void DescribeFields(auto& t) {
        t.Field("runToggled", &NavMeshCharacterInput::runToggled)
            .Field("actionType", &NavMeshCharacterInput::actionType);
    }

protected:
    void InitializeDependencies() override;
    void OnUpdate() override;

private:
    NavMeshAgent* EnsureAgent();
};

}  // namespace Corvane::CharacterInput

template <>
struct Engine::EnumNames<Corvane::CharacterInput::NavMeshActionType> {
    static const std::vector<std::pair<Corvane::CharacterInput::NavMeshActionType, std::string_view>>& Get() {
        using T = Corvane::CharacterInput::NavMeshActionType;
        static const std::vector<std::pair<T, std::string_view>> names{{T::Follow, "Follow"},
                                                                       {T::WayPoint, "WayPoint"}};
        return names;
    }
};
