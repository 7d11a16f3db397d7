// Which physics callbacks a component type declares, found from its
// overrides, whatever their access.
#include <gtest/gtest.h>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"

using namespace Engine;

namespace {

struct Silent : Component {};
struct PublicEnter : Component {
    void OnTriggerEnter(Collider*) override {}
};
class ProtectedStayAndExit : public Component {
protected:
    void OnCollisionStay(const Collision&) override {}
    void OnCollisionExit(const Collision&) override {}
};
// Inherits the override of its base.
struct Derived : ProtectedStayAndExit {};

TEST(PhysicsCallbacks, FoundFromOverridesOfAnyAccess) {
    EXPECT_EQ(detail::PhysicsCallbacksOf<Silent>(), 0);
    EXPECT_EQ(detail::PhysicsCallbacksOf<Transform>(), 0);
    EXPECT_EQ(detail::PhysicsCallbacksOf<PublicEnter>(), kTriggerEnter);
    EXPECT_EQ(detail::PhysicsCallbacksOf<ProtectedStayAndExit>(), kCollisionStay | kCollisionExit);
    EXPECT_EQ(detail::PhysicsCallbacksOf<Derived>(), kCollisionStay | kCollisionExit);
}

}  // namespace
