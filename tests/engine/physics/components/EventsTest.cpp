// Trigger and collision callbacks reach the components of both objects, seen
// from each side, and never a destroyed or switched-off one.
#include "SceneFixture.h"

using namespace Engine;
using namespace PhysicsSceneTest;

namespace {

class EventsTest : public SceneTest {
protected:
    // A goal volume 2 x 2 x 2 around (5, 1, 0).
    GameObject* SpawnGoal() {
        return Spawn("Match/Goal",
                     {{"name", "Goal"},
                      {"transform", {{"position", {5, 1, 0}}}},
                      {"components",
                       {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}, {"size", {2, 2, 2}}}}},
                        {{"type", "Probe"}}}}});
    }
};

TEST_F(EventsTest, KinematicBallMovedThroughAGoalEntersAndExitsOnce) {
    GameObject* goal = SpawnGoal();
    Json ball = Ball(1.0f, true);
    ball["components"][0]["fields"]["isKinematic"] = true;
    ball["components"][1]["fields"]["isTrigger"] = true;
    GameObject* go = Spawn("Match/Ball", ball);
    auto* goalProbe = goal->GetComponent<Probe>();
    auto* ballProbe = go->GetComponent<Probe>();

    int enteredAtX = -1;
    for (int x = 0; x <= 10; ++x) {
        go->GetTransform()->SetPosition({static_cast<float>(x), 1.0f, 0.0f});
        app.RunFrames(1);
        if (goalProbe->triggerEnter == 1 && enteredAtX < 0) enteredAtX = x;
    }
    EXPECT_EQ(goalProbe->triggerEnter, 1);
    EXPECT_EQ(goalProbe->triggerExit, 1);
    EXPECT_EQ(goalProbe->collisionEnter, 0);
    EXPECT_EQ(enteredAtX, 4) << "the ball's edge crosses the goal's face at x = 3.5";
    EXPECT_EQ(goalProbe->lastOther.Get(), go->GetComponent<SphereCollider>());
    EXPECT_EQ(ballProbe->triggerEnter, 1) << "the ball hears it too";
    EXPECT_EQ(ballProbe->lastOther.Get(), goal->GetComponent<BoxCollider>());
}

TEST_F(EventsTest, CollisionEnterCarriesTheNormalSeenFromEachSide) {
    GameObject* floor = Spawn("Match/Floor", Floor(true));
    GameObject* ball = Spawn("Match/Ball", Ball(1.0f, true));
    app.RunFrames(50);

    const Probe* ballProbe = ball->GetComponent<Probe>();
    const Probe* floorProbe = floor->GetComponent<Probe>();
    ASSERT_EQ(ballProbe->collisionEnter, 1);
    ASSERT_EQ(floorProbe->collisionEnter, 1);
    EXPECT_GT(ballProbe->collisionStay, 0) << "resting contact";
    EXPECT_EQ(ballProbe->triggerEnter, 0);

    const Collision& seenByBall = ballProbe->lastCollision;
    EXPECT_EQ(seenByBall.collider, floor->GetComponent<BoxCollider>());
    EXPECT_EQ(seenByBall.GetGameObject(), floor);
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    ASSERT_GT(seenByBall.GetContactCount(), 0u);
    EXPECT_NEAR(seenByBall.GetContact(0).normal.y, 1.0f, 1e-3f) << "from the floor toward the ball";
    EXPECT_NEAR(seenByBall.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_LT(seenByBall.relativeVelocity.y, -3.0f) << "the ball was falling onto the floor";

    const Collision& seenByFloor = floorProbe->lastCollision;
    EXPECT_EQ(seenByFloor.collider, ball->GetComponent<SphereCollider>());
    EXPECT_EQ(seenByFloor.rigidbody, ball->GetComponent<Rigidbody>());
    ASSERT_GT(seenByFloor.GetContactCount(), 0u);
    EXPECT_NEAR(seenByFloor.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_GT(seenByFloor.relativeVelocity.y, 3.0f);
}

// Destroys `victim` from inside the first physics callback it sees.
class Destroyer : public Behaviour {
public:
    Ref<GameObject> victim;
    bool immediate = true;
    int calls = 0;
    void Hit() {
        ++calls;
        if (!victim) return;
        if (immediate)
            DestroyImmediate(victim.Get());
        else
            Destroy(victim.Get());
    }
    void OnCollisionEnter(const Collision&) override { Hit(); }
    void OnCollisionStay(const Collision&) override { Hit(); }
};

TEST_F(EventsTest, ObjectDestroyedInsideACallbackGetsNoFurtherCallbacks) {
    // The floor is delivered to first (it was made first); its Destroyer
    // removes the ball before the ball's own components are called, then the
    // other way round.
    struct Case {
        bool destroyBall;  // else the ball destroys the floor
        bool immediate;
    };
    for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "destroyBall " << c.destroyBall << " immediate " << c.immediate);
        GameObject* floor = Spawn("Match/Floor", Floor(true));
        GameObject* ball = Spawn("Match/Ball", Ball(0.6f, true));
        GameObject* killerSide = c.destroyBall ? floor : ball;
        Ref<GameObject> victim = c.destroyBall ? ball : floor;
        auto* destroyer = killerSide->AddComponent<Destroyer>();
        destroyer->victim = victim;
        destroyer->immediate = c.immediate;
        Ref<Probe> victimProbe = victim->GetComponent<Probe>();

        Probe::callsAfterDestroy = 0;
        app.RunFrames(30);
        EXPECT_EQ(Probe::callsAfterDestroy, 0);
        EXPECT_EQ(destroyer->calls, 1) << "the pair ended with the victim, silently";
        EXPECT_FALSE(victim);
        EXPECT_TRUE(victimProbe.IsStale());
        EXPECT_EQ(physics->GetWorld().GetBodyCount(), c.destroyBall ? 0u : 1u);
        DestroyImmediate(killerSide);
        app.RunFrames(1);
    }
}

TEST_F(EventsTest, DisabledComponentHearsNothingButItsSiblingsDo) {
    GameObject* floor = Spawn("Match/Floor", Floor(true));
    GameObject* ball = Spawn("Match/Ball", Ball(1.0f, true));
    auto* muted = ball->AddComponent<Probe>();
    muted->SetEnabled(false);
    app.RunFrames(50);
    EXPECT_EQ(muted->Total(), 0);
    EXPECT_EQ(ball->GetComponent<Probe>()->collisionEnter, 1);
    EXPECT_EQ(floor->GetComponent<Probe>()->collisionEnter, 1);
}

// Objects that nobody listens on are skipped, so a listener that arrives
// later, on either side of a resting contact, must start hearing at once.
TEST_F(EventsTest, ListenerAddedToASilentObjectHearsTheContactGoingOn) {
    GameObject* floor = Spawn("Match/Floor", Floor());
    GameObject* ball = Spawn("Match/Ball", Ball(1.0f));
    app.RunFrames(50);
    auto* ballProbe = ball->AddComponent<Probe>();
    auto* floorProbe = floor->AddComponent<Probe>();
    app.RunFrames(5);
    EXPECT_EQ(ballProbe->collisionStay, 5);
    EXPECT_EQ(floorProbe->collisionStay, 5);
    EXPECT_EQ(ballProbe->collisionEnter, 0) << "the contact began before";
}

// Adds a Probe to `target` from its first resting-contact callback.
class ProbeAdder : public Behaviour {
public:
    Ref<GameObject> target;
    int calls = 0;
    void OnCollisionStay(const Collision&) override {
        if (calls++ == 0) target->AddComponent<Probe>();
    }
};

// Events nobody may take are dropped as the step makes them; a callback can
// still give a later event of the same step a listener, which must hear it.
TEST_F(EventsTest, ListenerAddedByAnEarlierCallbackHearsTheSameStep) {
    Spawn("Match/Floor", Floor());
    Json first = Ball(0.5f), second = Ball(0.5f);
    first["transform"]["position"] = {-3, 0.5, 0};
    second["transform"]["position"] = {3, 0.5, 0};
    GameObject* early = Spawn("Match/Ball", first);  // its pair with the floor comes first
    GameObject* late = Spawn("Match/Ball", second);
    auto* adder = early->AddComponent<ProbeAdder>();
    adder->target = late;
    app.RunFrames(20);
    ASSERT_GT(adder->calls, 0);
    const Probe* probe = late->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->collisionStay, adder->calls) << "from the step it was added in";
}

}  // namespace
