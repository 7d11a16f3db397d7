// A cached component lookup answers what the lookup itself would answer,
// through every change that can alter it, and skips the lookup otherwise.
#include "engine/kernel/LookupCache.h"

#include "KernelFixture.h"

namespace {

using namespace Engine;

class LookupCacheTest : public KernelTests::KernelTest {};

// Empty on purpose: the tests need a component type that can be present or absent.
class Marker : public Behaviour {};

TEST_F(LookupCacheTest, FollowsAttachReparentAndDestroyAndSkipsTheWalkOtherwise) {
    GameObject* pawn = GameObject::Create("Pawn");
    GameObject* rig = GameObject::Create("Rig");
    LookupCache<Marker> cache;
    int walks = 0;
    // Get receives the real lookup as a function and calls it only when it has no answer it can
    // still use, so the counter shows how often the cache fell back on it.
    auto inChildren = [&] {
        return cache.Get(*pawn, [&] {
            ++walks;
            return pawn->GetComponentInChildren<Marker>(true);
        });
    };

    EXPECT_EQ(inChildren(), nullptr);
    EXPECT_EQ(inChildren(), nullptr);
    EXPECT_EQ(walks, 1) << "none is remembered";

    Marker* marker = rig->AddComponent<Marker>();
    EXPECT_EQ(inChildren(), nullptr) << "attached elsewhere: asked again, still none";
    rig->GetTransform()->SetParent(pawn->GetTransform());
    EXPECT_EQ(inChildren(), marker) << "moved under the pawn";
    // Taken here instead of being written as a number, since the test does not fix how many walks
    // the changes above cost.
    const int afterFound = walks;
    EXPECT_EQ(inChildren(), marker);
    EXPECT_EQ(walks, afterFound) << "a live answer is remembered";

    GameObject* child = GameObject::Create("Late", pawn->GetTransform());
    Marker* second = child->AddComponent<Marker>();
    // Rig was put under the pawn before Late, so its marker is still reached first.
    EXPECT_EQ(inChildren(), marker) << "the first found stays first";

    DestroyImmediate(marker);
    EXPECT_EQ(inChildren(), second) << "the one found destroyed";
    // The second marker stays alive here, so a check for a destroyed answer is not enough: moving
    // objects away must also make the cache ask again.
    rig->GetTransform()->SetParent(nullptr);
    child->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(inChildren(), nullptr) << "moved out";
    // The search in children starts with the object itself.
    Marker* own = pawn->AddComponent<Marker>();
    EXPECT_EQ(inChildren(), own) << "attached to the pawn itself";
}

TEST_F(LookupCacheTest, DropsTheEntriesOfDestroyedObjectsAsItGrows) {
    LookupCache<Marker> cache;
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("Short-lived");
        // The object has no marker, yet the empty answer is remembered and takes an entry as well.
        cache.Get(*go, [go] { return go->GetComponent<Marker>(); });
        DestroyImmediate(go);
    }
    // 200 objects came and went. The bound leaves room for dead entries to stay a while but not to
    // pile up.
    EXPECT_LT(cache.GetSize(), 40u);
}

}  // namespace
