#pragma once
// Base of the animators: the component on an avatar (or below it) that
// chooses clips from its controller's InputState each frame and plays the
// action motions it is asked for.
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/base/Object.h"

namespace Corvane::Character::DudAzezi {
class ActionMotionBase;  // one playable action of the motion map
}

namespace Corvane::Character {

class CharacterControllerBase;

class CharacterAnimatorBase : public QEL::Core::CoreBehaviour {
public:
    // The rig's clips, filled by the concrete animator or its template.
    // Clips are engine objects known by name.
    std::vector<Engine::Ref<Engine::Object>> Clips;
    // The controller whose InputState this animator reads.
    Engine::Ref<CharacterControllerBase> Controller;
    // The rig's engine animator component; none until the engine has one.
    Engine::Ref<Engine::Component> Animator;

    // The first clip whose name ends with `name`, or null.
    Engine::Object* GetClip(std::string_view name) const;
    // Degrees between this component's forward axis and a world direction,
    // positive to the right.
    float GetAngleFromForward(const glm::vec3& worldDirection) const;

    virtual bool AnimationGrounded() const { return true; }
    // Where the character stands; the component's world position here.
    virtual glm::vec3 GetPivotPoint() const;
    virtual void PlayAction(std::shared_ptr<DudAzezi::ActionMotionBase> action) = 0;

    static void DescribeFields(auto& t) {
        CoreBehaviour::DescribeFields(t);
        t.Field("Clips", &CharacterAnimatorBase::Clips)
            .Field("Controller", &CharacterAnimatorBase::Controller)
            .Field("Animator", &CharacterAnimatorBase::Animator);
    }

protected:
    // Binds the controller on this object or its nearest ancestor.
    void InitializeDependencies() override;
    // Binds the controller when the avatar was placed under one after creation.
    void OnStart() override;
};

}  // namespace Corvane::Character
