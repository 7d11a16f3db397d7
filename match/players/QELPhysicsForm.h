#pragma once
// A form moved through a rigid body. The body is the form's own (taken or
// added at creation) and is set up for a pawn that slides on the ground:
// height and tilt frozen, heavy and strongly damped, no gravity, swept
// against tunnelling, at rest.
#include "engine/base/Object.h"
#include "match/players/QELForm.h"

namespace Engine {
class Rigidbody;
}

namespace QEL::AI::Form {

class QELPhysicsForm : public QELForm {
public:
    static constexpr float BODY_MASS = 50.0f;           // kg
    static constexpr float BODY_DRAG = 10.0f;           // 1/s, linear and angular
    static constexpr float BODY_MAX_ANGULAR_VELOCITY = 500.0f;

    Engine::Rigidbody* RigidBody() const { return _rigidBody.Get(); }

    static void DescribeFields(auto& t) {
        QELForm::DescribeFields(t);
        t.Field("_rigidBody", &QELPhysicsForm::_rigidBody);
    }

protected:
    // The collider first, then the rigid body (see the class comment).
    void InitializeDependencies() override;
    // The body settings above; called once the body is resolved.
    virtual void InitPhysics();

    Engine::Ref<Engine::Rigidbody> _rigidBody;  // designer reference; resolved at creation
};

}  // namespace QEL::AI::Form
