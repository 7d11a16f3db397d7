// The yardstick of the whole-match benchmark: the least a 180-second match
// can cost in Bullet alone. A ground box and four walls, 8 upright capsules
// driven by velocity along loops of their own, and a 0.25 m ball with continuous
// collision, stepped 9,120 times at 50 Hz (the steps of a match). Nothing of
// the game is linked, so the process measures Bullet and the machine only;
// evaluation_speed.py times it beside tarn in the same run.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kSteps = 9120;
constexpr float kStep = 1.0f / 50.0f;
constexpr int kPawns = 8;
constexpr float kPawnRadius = 0.85f;
constexpr float kPawnHeight = 2.0f;  // tip to tip
constexpr float kPawnSpeed = 6.0f;
constexpr float kBallRadius = 0.25f;

struct Scene {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    btRigidBody* Add(btCollisionShape* shape, float mass, const btVector3& at) {
        shapes.emplace_back(shape);
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setIdentity();
        info.m_startWorldTransform.setOrigin(at);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    }
    ~Scene() {
        for (auto& body : bodies) world.removeRigidBody(body.get());
    }
};

}  // namespace

int main() {
    Scene scene;
    scene.world.setGravity(btVector3(0, -9.81f, 0));
    // The pitch of the arena: 46.8 by 30 m, walls 13 m high.
    scene.Add(new btBoxShape(btVector3(23.4f, 0.5f, 15.0f)), 0.0f, btVector3(0, -0.5f, 0));
    scene.Add(new btBoxShape(btVector3(23.4f, 6.5f, 0.5f)), 0.0f, btVector3(0, 6.5f, -14.5f));
    scene.Add(new btBoxShape(btVector3(23.4f, 6.5f, 0.5f)), 0.0f, btVector3(0, 6.5f, 14.5f));
    scene.Add(new btBoxShape(btVector3(0.5f, 6.5f, 15.0f)), 0.0f, btVector3(-20.5f, 6.5f, 0));
    scene.Add(new btBoxShape(btVector3(0.5f, 6.5f, 15.0f)), 0.0f, btVector3(20.5f, 6.5f, 0));

    std::vector<btRigidBody*> pawns;
    for (int i = 0; i < kPawns; ++i) {
        const float x = (i < 4 ? -1.0f : 1.0f) * (4.0f + 3.0f * (i % 4));
        const float z = -6.0f + 4.0f * (i % 4);
        btRigidBody* pawn = scene.Add(new btCapsuleShape(kPawnRadius, kPawnHeight - 2 * kPawnRadius), 70.0f,
                                      btVector3(x, kPawnHeight / 2, z));
        pawn->setAngularFactor(0.0f);  // upright
        pawn->setActivationState(DISABLE_DEACTIVATION);
        pawns.push_back(pawn);
    }
    btRigidBody* ball = scene.Add(new btSphereShape(kBallRadius), 1.0f, btVector3(0, 1.0f, 0));
    ball->setCcdMotionThreshold(kBallRadius);
    ball->setCcdSweptSphereRadius(kBallRadius * 0.9f);
    ball->setActivationState(DISABLE_DEACTIVATION);

    // The ball starts with a kick; the pawns run loops of their own across the
    // pitch (velocity set every step, as the match's movement does), so they
    // meet the ball, the walls and each other now and then.
    ball->setLinearVelocity(btVector3(7.0f, 0, 3.0f));
    for (int step = 0; step < kSteps; ++step) {
        const float t = step * kStep;
        for (int i = 0; i < kPawns; ++i) {
            const float phase = 0.785f * i;
            const btVector3 aim(16.0f * std::sin(0.21f * t + phase), 0,
                                11.0f * std::sin(0.33f * t + 2.0f * phase));
            btVector3 to = aim - pawns[i]->getCenterOfMassPosition();
            to.setY(0);
            const float distance = to.length();
            btVector3 velocity = distance > 0.1f ? to * (std::min(kPawnSpeed, 2.0f * distance) / distance)
                                                 : btVector3(0, 0, 0);
            velocity.setY(pawns[i]->getLinearVelocity().y());
            pawns[i]->setLinearVelocity(velocity);
        }
        scene.world.stepSimulation(kStep, 0, kStep);
    }
    const btVector3 end = ball->getCenterOfMassPosition();
    std::printf("reference finished: %d steps, ball at %.2f %.2f %.2f\n", kSteps, end.x(), end.y(), end.z());
    return 0;
}
