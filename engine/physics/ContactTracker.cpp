/*
 * Rebuilds the list of touching pairs after a step and turns the change since the step before into
 * events. Collect folds Bullet's manifolds into one pair per key, in key order, and merges that
 * list with the previous one; Dispatch then sends the result to the world's listener. Events find
 * their contact points by index in a shared buffer that the next Collect clears, so Dispatch has
 * to run before it. Forget removes a dying collider from the remembered pairs, which the next
 * Collect would otherwise name in an Exit.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine::Physics {

void ContactTracker::Collect(btCollisionDispatcher& dispatcher) {
    _manifolds.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        Collider* c0 = ColliderOf(m->getBody0());
        Collider* c1 = ColliderOf(m->getBody1());
        if (!c0 || !c1 || c0->_destroyed || c1->_destroyed) continue;
        const bool flipped = c0->_id > c1->_id;
        Collider* a = flipped ? c1 : c0;
        Collider* b = flipped ? c0 : c1;
        // Ids 7 and 3 give a = 3, b = 7 and the key 3 << 32 | 7, whichever of them Bullet holds as
        // body0.
        const std::uint64_t key = (static_cast<std::uint64_t>(a->_id) << 32) | b->_id;
        _manifolds.push_back({key, i, m, a, b, flipped});
    }
    // The touching manifolds mostly stay the same from step to step: a list
    // equal in every field to last step's, in the dispatcher's order, sorts
    // the same way (the points are read from the manifolds afresh below).
    auto sameEntry = [](const Manifold& x, const Manifold& y) {
        return x.manifold == y.manifold && x.key == y.key && x.order == y.order && x.a == y.a && x.b == y.b &&
               x.flipped == y.flipped;
    };
    // The old list may hold pointers to freed colliders. They are compared here, not followed, and
    // the sorted copy is taken only when the fresh list names the same ones.
    if (std::equal(_manifolds.begin(), _manifolds.end(), _lastGathered.begin(), _lastGathered.end(), sameEntry)) {
        _manifolds = _lastSorted;
    } else {
        _lastGathered = _manifolds;
        std::sort(_manifolds.begin(), _manifolds.end(), [](const Manifold& x, const Manifold& y) {
            return x.key != y.key ? x.key < y.key : x.order < y.order;
        });
        _lastSorted = _manifolds;
    }

    _current.clear();
    _points.clear();
    // A pair can have several manifolds. Equal keys are neighbours after the sort, so the inner
    // loop consumes the whole run and advances i for both loops.
    for (size_t i = 0; i < _manifolds.size();) {
        const Manifold& first = _manifolds[i];
        Pair pair;
        pair.key = first.key;
        pair.a = first.a;
        pair.b = first.b;
        pair.trigger = first.a->_isTrigger || first.b->_isTrigger;
        pair.aIsTrigger = first.a->_isTrigger;
        pair.firstPoint = static_cast<std::uint32_t>(_points.size());
        bool touching = false;
        for (; i < _manifolds.size() && _manifolds[i].key == pair.key; ++i) {
            const Manifold& run = _manifolds[i];
            for (int p = 0; p < run.manifold->getNumContacts(); ++p) {
                const btManifoldPoint& point = run.manifold->getContactPoint(p);
                // A gap of 0.005 counts for a solid pair, being under the offset of 0.01, but not
                // for a trigger pair, which needs 0 or less.
                const float distance = point.getDistance();
                // A solid point also counts when the solver pushed on it: on the
                // step of an impact Bullet stops the body at the surface while
                // the point still holds the gap measured before the step.
                const bool touches = pair.trigger ? distance <= 0.0f
                                                  : distance < PhysicsWorld::kContactOffset || point.getAppliedImpulse() > 0.0f;
                if (!touches) continue;
                touching = true;
                // One such point settles a trigger pair, which stores no points. This leaves only
                // the point loop: the run loop must still carry i past the pair's other manifolds.
                if (pair.trigger) break;
                // Bullet's normal points from body1 toward body0.
                ContactPoint cp;
                cp.normal = ToGlm(run.flipped ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
                // Position B lies on body1. In a flipped pair b is body0, so its surface point is
                // position A.
                cp.point = ToGlm(run.flipped ? point.getPositionWorldOnA() : point.getPositionWorldOnB());
                cp.separation = distance;
                cp.impulse = point.getAppliedImpulse();
                _points.push_back(cp);
            }
        }
        if (!touching) continue;
        pair.pointCount = static_cast<std::uint32_t>(_points.size()) - pair.firstPoint;
        _current.push_back(pair);
    }

    _events.clear();
    size_t p = 0, c = 0;
    // Both lists ascend by key, so one pass matches them: previous keys {2, 5} against current {5,
    // 9} give Exit 2, Stay 5, Enter 9.
    while (p < _previous.size() || c < _current.size()) {
        if (c == _current.size() || (p < _previous.size() && _previous[p].key < _current[c].key)) {
            Pair gone = _previous[p++];
            // The old range referred to the points cleared above, so an Exit must carry none.
            gone.pointCount = 0;
            _events.push_back({ContactPhase::Exit, gone});
        } else if (p == _previous.size() || _current[c].key < _previous[p].key) {
            _events.push_back({ContactPhase::Enter, _current[c++]});
        } else {
            if (_previous[p].trigger == _current[c].trigger) {
                _events.push_back({ContactPhase::Stay, _current[c]});
            } else {
                Pair gone = _previous[p];
                gone.pointCount = 0;
                _events.push_back({ContactPhase::Exit, gone});
                _events.push_back({ContactPhase::Enter, _current[c]});
            }
            ++p;
            ++c;
        }
    }
    std::swap(_previous, _current);
}

void ContactTracker::Dispatch(const PhysicsWorld& world) {
    auto velocityBeforeStep = [](const Collider& c) {
        const Rigidbody* body = c.GetAttachedRigidbody();
        return body ? body->_velocityBeforeStep : glm::vec3(0.0f);
    };
    for (const Event& e : _events) {
        ContactListener* listener = world._listener;
        if (!listener) return;
        const Pair& pair = e.pair;
        // An earlier callback may have destroyed this collider. The world frees it only after the
        // dispatch, so the flag can still be read.
        if (pair.a->_destroyed || pair.b->_destroyed) continue;
        if (!pair.a->IsOwnerAlive() || !pair.b->IsOwnerAlive()) continue;
        if (pair.trigger) {
            TriggerEvent event;
            event.phase = e.phase;
            event.trigger = pair.aIsTrigger ? pair.a : pair.b;
            event.other = pair.aIsTrigger ? pair.b : pair.a;
            listener->OnTrigger(event);
        } else {
            CollisionEvent event;
            event.phase = e.phase;
            event.a = pair.a;
            event.b = pair.b;
            event.relativeVelocity = velocityBeforeStep(*pair.a) - velocityBeforeStep(*pair.b);
            event.contacts = std::span<const ContactPoint>(_points.data() + pair.firstPoint, pair.pointCount);
            listener->OnCollision(event);
        }
    }
}

void ContactTracker::Forget(const Collider& collider) {
    // Events already queued are left alone; Dispatch drops them by the _destroyed flag.
    std::erase_if(_previous, [&](const Pair& pair) { return pair.a == &collider || pair.b == &collider; });
}

}  // namespace Engine::Physics
