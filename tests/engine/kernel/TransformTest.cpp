#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "KernelFixture.h"

using namespace Engine;

namespace {

class TransformTest : public KernelTests::KernelTest {};

struct Pose {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
};

// The world matrix as the full products of translate, rotate and scale.
glm::mat4 Reference(const Pose& p) {
    return glm::translate(glm::mat4(1.0f), p.position) * glm::mat4_cast(p.rotation) *
           glm::scale(glm::mat4(1.0f), p.scale);
}

glm::mat4 LocalMatrix(const Transform* t) {
    return Reference({t->GetLocalPosition(), t->GetLocalRotation(), t->GetLocalScale()});
}

bool SameBits(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

Transform* Make(const char* name, Transform* parent, const Pose& p) {
    Transform* t = GameObject::Create(name)->GetTransform();
    if (parent) t->SetParent(parent, false);
    t->SetLocalPosition(p.position);
    t->SetLocalRotation(p.rotation);
    t->SetLocalScale(p.scale);
    return t;
}

// Exact zeros and ones, negative and -0 components, half and quarter turns
// (rotation matrices with exact zeros), a mirror and uneven scales.
const Pose kPoses[] = {
    {{0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}},
    {{-0.0f, 0, -0.0f}, {-1, -0.0f, 0, -0.0f}, {1, 1, 1}},
    {{3.5f, -0.0f, -2.25f}, glm::angleAxis(2.7f, glm::vec3(0, 1, 0)), {1.5f, 1.5f, 1.5f}},
    {{-1, 0, 4}, -glm::angleAxis(0.3f, glm::vec3(0, 1, 0)), {1, 1, 1}},
    {{10, 2, -7}, glm::quat(0, 0, 1, 0), {2, 0.5f, 3}},
    {{0.1f, 0.2f, 0.3f}, glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)), {1, 1, 1}},
    {{-5, 1e-3f, 9}, glm::normalize(glm::quat(0.3f, -0.5f, 0.7f, 0.2f)), {-1, 2, 0.25f}},
    {{1e4f, -3e-4f, 0}, glm::normalize(glm::quat(-0.9f, 0.1f, -0.2f, 0.4f)), {0.01f, 100, 1}},
};

TEST_F(TransformTest, WorldValuesMatchTheFullMatrixProducts) {
    for (const Pose& parentPose : kPoses) {
        for (const Pose& childPose : kPoses) {
            Transform* parent = Make("P", nullptr, parentPose);
            Transform* child = Make("C", parent, childPose);
            // The transform keeps its rotations normalised.
            const glm::mat4 parentWorld =
                Reference({parentPose.position, parent->GetLocalRotation(), parentPose.scale});
            const glm::mat4 world =
                parentWorld * Reference({childPose.position, child->GetLocalRotation(), childPose.scale});
            // Equal values (a zero may differ in sign only).
            EXPECT_EQ(child->GetLocalToWorldMatrix(), world);
            // The position reads the same bits before and after the child's
            // own refresh, and the value the full products give.
            child->SetLocalPosition(childPose.position);
            const glm::vec3 computed =
                glm::vec3(parent->GetLocalToWorldMatrix() * glm::vec4(childPose.position, 1.0f));
            EXPECT_TRUE(SameBits(child->GetPosition(), computed)) << "dirty";
            (void)child->GetRotation();
            EXPECT_TRUE(SameBits(child->GetPosition(), computed)) << "cached";
            EXPECT_EQ(child->GetPosition(), glm::vec3(parentWorld * glm::vec4(childPose.position, 1.0f)));
            const glm::vec3 somewhere(0.5f, -2.0f, 8.0f);
            EXPECT_EQ(child->InverseTransformPoint(somewhere), glm::vec3(glm::inverse(world) * glm::vec4(somewhere, 1)));
            DestroyImmediate(parent->GetGameObject());
        }
    }
}

// Each change of an ancestor must reach the cached world position, rotation
// and inverse of a grandchild.
TEST_F(TransformTest, CachedWorldValuesFollowEveryAncestorChange) {
    Transform* root = Make("R", nullptr, kPoses[2]);
    Transform* mid = Make("M", root, kPoses[4]);
    Transform* leaf = Make("L", mid, kPoses[6]);
    struct Change {
        const char* what;
        void (*apply)(Transform* root, Transform* mid);
    };
    const Change changes[] = {
        {"root moves", [](Transform* r, Transform*) { r->SetLocalPosition({1, 2, 3}); }},
        {"root turns", [](Transform* r, Transform*) { r->SetLocalRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0))); }},
        {"root scales", [](Transform* r, Transform*) { r->SetLocalScale({2, 2, 2}); }},
        {"mid is set in world space", [](Transform*, Transform* m) { m->SetPosition({-4, 0, 6}); }},
        {"mid leaves the root", [](Transform*, Transform* m) { m->SetParent(nullptr, false); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        (void)leaf->GetPosition();
        (void)leaf->GetRotation();
        (void)leaf->GetWorldToLocalMatrix();  // everything cached before the change
        (void)leaf->GetLossyScale();
        change.apply(root, mid);
        // Worked out from the local values alone, past every cache.
        const glm::mat4 expectedMid = mid->GetParent() ? LocalMatrix(root) * LocalMatrix(mid) : LocalMatrix(mid);
        EXPECT_EQ(mid->GetLocalToWorldMatrix(), expectedMid);
        EXPECT_EQ(leaf->GetLocalToWorldMatrix(), expectedMid * LocalMatrix(leaf));
        const glm::mat4 parentWorld = mid->GetLocalToWorldMatrix();
        EXPECT_TRUE(SameBits(leaf->GetPosition(), glm::vec3(parentWorld * glm::vec4(leaf->GetLocalPosition(), 1))));
        EXPECT_EQ(leaf->GetRotation(), mid->GetRotation() * leaf->GetLocalRotation());
        EXPECT_EQ(leaf->GetWorldToLocalMatrix(), glm::inverse(leaf->GetLocalToWorldMatrix()));
        const glm::vec3 midScale = mid->GetParent() ? root->GetLocalScale() * mid->GetLocalScale() : mid->GetLocalScale();
        EXPECT_EQ(leaf->GetLossyScale(), midScale * leaf->GetLocalScale());
        // A world-space placement under the changed parent lands where asked.
        const glm::vec3 target(7, -1, 2);
        leaf->SetPosition(target);
        const glm::vec3 got = glm::vec3(expectedMid * glm::vec4(leaf->GetLocalPosition(), 1.0f));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], target[i], 1e-4f);
    }
}

}  // namespace
