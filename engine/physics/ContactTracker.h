#pragma once
// Turns Bullet's contact manifolds into Enter/Stay/Exit events. After each
// step it gathers the touching pairs from the dispatcher, sorted by the
// colliders' ids, compares them with the previous step's pairs and hands the
// differences to the listener. Internal to PhysicsWorld.
//
// A pair is touching when one of its contact points lies within
// PhysicsWorld::kContactOffset or took an impulse this step (solid pairs), or
// actually penetrates (trigger pairs). A pair that changes between solid and trigger ends as one
// kind and begins as the other.
#include <cstdint>
#include <vector>

#include "engine/physics/ContactEvents.h"

class btCollisionDispatcher;
class btPersistentManifold;

namespace Engine::Physics {

class Collider;
class PhysicsWorld;

class ContactTracker {
public:
    void Collect(btCollisionDispatcher& dispatcher);
    // Delivers the events of the last Collect; skips pairs with a destroyed
    // collider or owner. The listener is read from the world before each
    // event so a callback may replace it.
    void Dispatch(const PhysicsWorld& world);
    // Drops every pair of a collider that is being destroyed, without events.
    void Forget(const Collider& collider);

private:
    struct Pair {
        std::uint64_t key = 0;  // lower id << 32 | higher id
        Collider* a = nullptr;  // lower id
        Collider* b = nullptr;
        bool trigger = false;
        bool aIsTrigger = false;
        std::uint32_t firstPoint = 0;
        std::uint32_t pointCount = 0;
    };
    struct Manifold {
        std::uint64_t key;
        int order;  // the dispatcher's index, to keep equal keys in a stable order
        const btPersistentManifold* manifold;
        Collider* a;
        Collider* b;
        bool flipped;  // Bullet's body0 is b
    };
    struct Event {
        ContactPhase phase;
        Pair pair;
    };

    std::vector<Manifold> _manifolds;
    // Last step's gathered manifolds in the dispatcher's order and sorted.
    std::vector<Manifold> _lastGathered;
    std::vector<Manifold> _lastSorted;
    std::vector<Pair> _current;
    std::vector<Pair> _previous;
    std::vector<ContactPoint> _points;
    std::vector<Event> _events;
};

}  // namespace Engine::Physics
