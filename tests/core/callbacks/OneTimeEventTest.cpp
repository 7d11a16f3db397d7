/*
 * Checks an event that stores callbacks until it is dispatched and, once fired, runs new ones
 * immediately. A recorder appends a letter per call to one string, so a single comparison shows
 * both which callbacks ran and in what order. Reset returns the event to storing; removing the
 * listeners does not.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/callbacks/OneTimeEvent.h"

using QEL::Core::Callbacks::Action;

namespace {

struct Recorder {
    std::string calls;
    Action Mark(const char* name) {
        // Keyed by recorder and name, so two calls with the same name give equal actions. The
        // tests rely on this for duplicates and for removal by a rebuilt action.
        return Action::Keyed(this, name, [this, name] { calls += name; });
    }
};

TEST(OneTimeEventTest, StoredCallbacksRunOnceAtDispatchAndLateOnesAtOnce) {
    OneTimeEvent e;
    Recorder r;
    e.AddOneTimeCallback(r.Mark("a"));
    e.AddOneTimeCallback(r.Mark("b"));
    e.AddOneTimeCallback(r.Mark("a"));  // equal: stored once
    e.AddOneTimeCallback(Action());     // null: ignored
    EXPECT_EQ(r.calls, "");
    e.Dispatch();
    EXPECT_EQ(r.calls, "ab");
    e.Dispatch();  // nothing left to call
    EXPECT_EQ(r.calls, "ab");
    e.AddOneTimeCallback(r.Mark("c"));  // fired: runs at once, not stored
    EXPECT_EQ(r.calls, "abc");
    EXPECT_EQ(e.ListenerCount(), 0u);
}

TEST(OneTimeEventTest, ResetStoresAgainUntilTheNextDispatch) {
    OneTimeEvent e;
    Recorder r;
    e.Dispatch();
    e.Reset();
    e.AddOneTimeCallback(r.Mark("a"));
    EXPECT_EQ(r.calls, "");
    e.Dispatch();
    EXPECT_EQ(r.calls, "a");
}

TEST(OneTimeEventTest, RemovingListeners) {
    OneTimeEvent e;
    Recorder r;
    e.AddOneTimeCallback(r.Mark("a"));
    e.AddOneTimeCallback(r.Mark("b"));
    e.RemoveListener(r.Mark("a"));
    e.Dispatch();
    EXPECT_EQ(r.calls, "b");

    // RemoveAllListeners keeps the fired state.
    e.RemoveAllListeners();
    EXPECT_TRUE(e.IsTriggered());
    e.AddOneTimeCallback(r.Mark("c"));
    EXPECT_EQ(r.calls, "bc");
}

TEST(OneTimeEventTest, CallbacksChangingTheListDuringDispatch) {
    OneTimeEvent e;
    Recorder r;
    // The first removes the third and adds a new one, which runs at once.
    e.AddOneTimeCallback(Action::Keyed(&r, "first", [&] {
        // The event already counts as fired while its callbacks run, so "n" is called inside this
        // one and lands before "2". The removed "3" is skipped although it was stored when the
        // dispatch began.
        r.calls += "1";
        e.RemoveListener(r.Mark("3"));
        e.AddOneTimeCallback(r.Mark("n"));
    }));
    e.AddOneTimeCallback(r.Mark("2"));
    e.AddOneTimeCallback(r.Mark("3"));
    e.Dispatch();
    EXPECT_EQ(r.calls, "1n2");
}

TEST(OneTimeEventTest, AThrowingCallbackLeavesOnlyTheOnesNotYetRun) {
    OneTimeEvent e;
    Recorder r;
    e.AddOneTimeCallback(r.Mark("a"));
    e.AddOneTimeCallback(Action::Keyed(&r, "bad", [] { throw std::runtime_error("bad"); }));
    e.AddOneTimeCallback(r.Mark("c"));
    EXPECT_THROW(e.Dispatch(), std::runtime_error);
    EXPECT_TRUE(e.IsTriggered());
    EXPECT_EQ(r.calls, "a");
    // The callback that threw is gone along with the one before it, so just "c" is left. The
    // second dispatch runs it even though the event has already fired, and "a" is not repeated.
    EXPECT_EQ(e.ListenerCount(), 1u);
    e.Dispatch();
    EXPECT_EQ(r.calls, "ac");
}

}  // namespace
