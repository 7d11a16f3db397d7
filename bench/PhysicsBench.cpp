// One fixed step of a match-sized physics scene, and the per-step queries
// the match makes on it (ball sensors and bank-pass casts).
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace Engine::Physics;

// Seconds per step, so 50 steps make one second of play.
constexpr float kDt = 0.02f;
// Layer numbers, not masks; a query shifts them into bits. The ball's layer 4 becomes 16, and
// pawns with obstacles become 2 | 128 = 130. The floor, the goal triggers and the dome stay on
// layer 0.
constexpr int kPawnLayer = 1, kBallLayer = 4, kObstacleLayer = 7;

ColliderDesc Solid(ColliderShape shape, int layer = 0, bool trigger = false) {
    ColliderDesc d;
    d.shape = std::move(shape);
    d.layer = layer;
    d.isTrigger = trigger;
    return d;
}

// A half sphere of triangles over the pitch, the arena's force field.
ColliderShape Dome(float radius, int rings, int segments) {
    // One row of vertices more than there are rings: 12 rings of 32 segments give 13 x 32 = 416
    // vertices.
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    for (int r = 0; r <= rings; ++r) {
        // Runs from 0 at the top to a quarter turn at the rim. In row 0 the sine is 0, so all its
        // vertices meet at the height of the radius; the last row lies at height 0.
        const float polar = 0.5f * 3.14159265f * r / rings;
        for (int s = 0; s < segments; ++s) {
            const float azimuth = 2.0f * 3.14159265f * s / segments;
            vertices.emplace_back(radius * std::sin(polar) * std::cos(azimuth), radius * std::cos(polar),
                                  radius * std::sin(polar) * std::sin(azimuth));
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // The modulo joins the last segment to the first without a second set of vertices at
            // the seam. For r = 0, s = 31 of 32 segments: a = 31, b = 0, c = 63, d = 32. Two
            // triangles a cell make 768 for the match's dome.
            const std::uint32_t a = r * segments + s, b = r * segments + (s + 1) % segments;
            const std::uint32_t c = a + segments, d = b + segments;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    }
    return ColliderShape::Mesh(std::move(vertices), std::move(indices));
}

// The world owns the bodies; ball and pawns only point into it, so they are valid as long as the
// scene is.
struct MatchScene {
    PhysicsWorld world;
    Rigidbody* ball = nullptr;
    std::vector<Rigidbody*> pawns;
    int step = 0;

    MatchScene() {
        // Read as full sizes, the boxes fit together: the floor's top is at height 0, and the
        // walls' inner faces stand at x = 20 and z = 14 on either side.
        world.CreateStaticCollider(Solid(ColliderShape::Box({40.0f, 1.0f, 28.0f})), {0.0f, -0.5f, 0.0f});
        for (float side : {-1.0f, 1.0f}) {
            world.CreateStaticCollider(Solid(ColliderShape::Box({1.0f, 3.0f, 28.0f}), kObstacleLayer), {side * 20.5f, 1.5f, 0.0f});
            world.CreateStaticCollider(Solid(ColliderShape::Box({40.0f, 3.0f, 1.0f}), kObstacleLayer), {0.0f, 1.5f, side * 14.5f});
            world.CreateStaticCollider(Solid(ColliderShape::Box({2.0f, 2.0f, 6.0f}), 0, true), {side * 19.0f, 1.0f, 0.0f});
        }
        world.CreateStaticCollider(Solid(Dome(26.0f, 12, 32)));

        ColliderDesc ballDesc = Solid(ColliderShape::Sphere(0.25f), kBallLayer);
        ballDesc.material.bounciness = 0.8f;
        RigidbodyDesc ballBody;
        ballBody.position = {0.0f, 1.0f, 0.0f};
        ballBody.mass = 0.45f;
        // At about 21.5 m/s the ball covers 0.43 m in a step, more than its radius, and a mesh
        // triangle has no thickness. Continuous detection keeps it from passing through between
        // two steps.
        ballBody.continuous = true;
        ball = &world.CreateRigidbody(ballBody, ballDesc);
        ball->SetVelocity({18.0f, 4.0f, 11.0f});

        for (int i = 0; i < 8; ++i) {
            RigidbodyDesc d;
            // The first four start at x = -4, -7, -10 and -13 with z = -6, -2, 2 and 6; the other
            // four mirror them in x.
            d.position = {(i < 4 ? -1.0f : 1.0f) * (4.0f + 3.0f * (i % 4)), 1.0f, -6.0f + 4.0f * (i % 4)};
            d.mass = 50.0f;
            d.drag = 10.0f;
            d.angularDrag = 10.0f;
            d.useGravity = false;
            d.continuous = true;
            d.maxAngularVelocity = 500.0f;
            // Keeps the pawns upright and at their height; they can still slide over the floor and
            // turn about the vertical axis.
            d.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                            RigidbodyConstraints::FreezeRotationZ;
            pawns.push_back(&world.CreateRigidbody(d, Solid(ColliderShape::Capsule(0.85f, 2.0f), kPawnLayer)));
        }
        // Two seconds of play, outside the measured time. They also advance the step counter, so
        // the first kick from Step() comes 50 steps later.
        for (int i = 0; i < 100; ++i) Step();  // past the start-up transients
    }

    // The pawns walk toward the ball the way the match moves them.
    void Step() {
        // Read once, before any pawn moves, so all of them head for the same point.
        const glm::vec3 target = ball->GetPosition();
        for (Rigidbody* pawn : pawns) {
            glm::vec3 to = target - pawn->GetPosition();
            to.y = 0.0f;
            const float length = glm::length(to);
            // Each pawn moves 6 x 0.9 x 0.02 = 0.108 m a step. One already standing at the target
            // is left out, since its direction would be a division by zero.
            if (length > 1e-5f) pawn->MovePosition(pawn->GetPosition() + to / length * (6.0f * 0.9f * kDt));
        }
        // Every three seconds the ball is thrown up again with its x direction reversed, so that
        // it does not come to rest and make the steps cheaper.
        if (++step % 150 == 0) ball->SetVelocity({-ball->GetVelocity().x, 6.0f, ball->GetVelocity().z + 3.0f});
        world.Step(kDt);
    }
};

void BM_PhysicsStep_Match(benchmark::State& state) {
    MatchScene scene;
    for (auto _ : state) scene.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStep_Match);

// Eight ball-sensor capsule overlaps and three bank-pass sphere casts.
void BM_PhysicsQueries_MatchStep(benchmark::State& state) {
    MatchScene scene;
    // One slot is enough, as the ball is the only collider on its layer.
    Collider* sensorHit[1];
    RaycastHit castHits[5];
    const LayerMask ball = 1u << kBallLayer;
    const LayerMask pawnsAndWalls = (1u << kPawnLayer) | (1u << kObstacleLayer);
    int found = 0;
    for (auto _ : state) {
        for (Rigidbody* pawn : scene.pawns) {
            // For a pawn at height 1 the capsule's centre is at 0.2, and with its radius of 0.6 it
            // reaches from -0.7 to 1.1, where a ball near the floor lies.
            const glm::vec3 c = pawn->GetPosition() - glm::vec3(0.0f, 0.8f, 0.0f);
            found += scene.world.CapsuleOverlap(c - glm::vec3(0.0f, 0.3f, 0.0f), c + glm::vec3(0.0f, 0.3f, 0.0f), 0.6f,
                                                sensorHit, ball);
        }
        for (int i = 0; i < 3; ++i) {
            const glm::vec3 from = scene.pawns[i]->GetPosition() + glm::vec3(0.1f);
            found += scene.world.SphereCastAll(from, 0.5f, {0.3f, 0.0f, 1.0f}, INFINITY, castHits, pawnsAndWalls);
        }
    }
    // The sum is used so that the compiler cannot drop the queries. The scene is not stepped in
    // the loop, so each iteration asks the same questions.
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_PhysicsQueries_MatchStep);

}  // namespace

// What the pawns' perception and move targets ask of a step: each pawn's
// goal-lane cast (a 1.5 m sphere swept 100 m toward the goal it attacks, on
// the pawn layer) and a ray from its position toward the centre against the
// bounds mesh (the dome here).
void BM_PhysicsQueries_PerceptionStep(benchmark::State& state) {
    MatchScene scene;
    RaycastHit laneHits[10];
    RaycastHit bound;
    const LayerMask pawns = 1u << kPawnLayer;
    const LayerMask bounds = 1u << 0;
    int found = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < scene.pawns.size(); ++i) {
            const glm::vec3 at = scene.pawns[i]->GetPosition();
            // The first four pawns started on the negative side and attack the goal at x = 20, the
            // others the one at x = -20.
            const glm::vec3 goal(i < 4 ? 20.0f : -20.0f, 0.0f, 0.0f);
            found += scene.world.SphereCastAll(at + glm::vec3(0.0f, 0.1f, 0.0f), 1.5f, glm::normalize(goal - at), 100.0f,
                                               laneHits, pawns);
            // The ray runs along the negated start point, so it passes through the origin wherever
            // the pawn stands.
            const glm::vec3 outside = at * 3.0f + glm::vec3(0.0f, 2.0f, 0.0f);
            found += scene.world.Raycast(outside, -outside, 50.0f, bound, bounds) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_PhysicsQueries_PerceptionStep);
