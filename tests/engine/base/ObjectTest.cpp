/*
 * Checks that a Ref reads as null both when its target is only marked destroyed and when the
 * target's memory is gone.
 */
#include "engine/base/Object.h"

#include <gtest/gtest.h>

namespace {
struct Thing : Engine::Object {
    void Kill() { MarkDestroyed(); }
};
}  // namespace

TEST(Ref, ReadsNullOnceTheTargetIsDestroyedOrFreed) {
    auto* thing = new Thing;
    thing->SetName("thing");
    Engine::Ref<Thing> ref(thing);
    EXPECT_EQ(ref.Get(), thing);
    EXPECT_EQ(thing->ToString(), "thing");
    thing->Kill();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref.IsStale());
    EXPECT_EQ(thing->ToString(), "null");
    // Kill only marked the object, so its memory still has to be released here.
    delete thing;

    Engine::Ref<Thing> freed;
    {
        Thing local;
        freed = Engine::Ref<Thing>(&local);
        EXPECT_TRUE(freed);
    }
    EXPECT_FALSE(freed);
    EXPECT_FALSE(Engine::Ref<Thing>());
}
