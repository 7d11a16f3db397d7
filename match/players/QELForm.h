#pragma once
// The body of one agent on the field: the capsule that stands for it in the
// physics world and the player it belongs to. The pawn (PlayerForm) builds
// on it through QELPhysicsForm.
//
// At creation the form takes the capsule collider on its object, or adds one
// sized by the object's bounds, and fails (throws from the creation hook)
// when it still has none.
#include <utility>

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/base/Object.h"
#include "engine/kernel/FieldTable.h"

namespace Engine {
class CapsuleCollider;
}
namespace QEL::AI::Player {
class QELPlayer;
}

namespace QEL::AI::Form {

class QELForm : public QEL::Core::CoreBehaviour {
public:
    // Binds the form to its player (the player finds its form when it
    // spawns). A handle rather than a pointer, so this header needs no
    // definition of the player.
    void Init(Engine::Ref<QEL::AI::Player::QELPlayer> player) { Player = std::move(player); }

    Engine::CapsuleCollider* collider() const { return _collider.Get(); }

    Engine::Ref<QEL::AI::Player::QELPlayer> Player;  // null until Init

    static void DescribeFields(auto& t) {
        QEL::Core::CoreBehaviour::DescribeFields(t);
        t.Field("_collider", &QELForm::_collider);
    }

protected:
    // Resolves the collider (see the class comment).
    void InitializeDependencies() override;

    Engine::Ref<Engine::CapsuleCollider> _collider;  // designer reference; resolved at creation
};

}  // namespace QEL::AI::Form
