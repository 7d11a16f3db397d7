/*
 * Checks how EventManager registers, orders, purges and calls listeners, and how
 * EditorEventManager passes events to its public callback lists. Bus tests typically register
 * lambdas that append a tag to the fixture's heard vector, dispatch from a stack Agent and compare
 * the vector, so one check covers both who was called and in what order. Registrations are made
 * through static calls and outlast the test that made them, so the fixture's TearDown empties both
 * ids used here. Log output is checked by subscribing to the engine log for the length of a scope.
 */
#include "core/events/EventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EditorEventManager.h"
#include "engine/base/Log.h"

using namespace QEL::Core::Events;

namespace {

// An engine object the tests can destroy, as the engine would.
struct Owner : Engine::Object {
    explicit Owner(std::string name) { SetName(std::move(name)); }
    void Destroy() { MarkDestroyed(); }
};

// IEventDispatcher is a second base, so an IEventDispatcher* to an agent need not hold the same
// address as its Agent*. The extra level below Engine::Object lets one object be dispatched under
// two static types.
struct AgentBase : Engine::Object, IEventDispatcher {};
struct Agent : AgentBase {};

// One id without payload and one carrying an int. Being inline statics, they are the same objects
// in the tests and in TearDown, which has to empty both.
struct Ids {
    static inline QEL_EVENT_ID(EpisodeStarted);
    static inline QEL_EVENT_ID(ActionsReceived, int);
};

// Captures log lines of one level while alive.
struct LogCapture {
    explicit LogCapture(Engine::LogType level) {
        // The callback keeps this, so a capture must stay where it was built, and its destructor
        // has to unsubscribe before lines goes away.
        id = Engine::Log::Subscribe([this, level](Engine::LogType t, const std::string& m) {
            if (t == level) lines.push_back(m);
        });
    }
    ~LogCapture() { Engine::Log::Unsubscribe(id); }
    std::vector<std::string> lines;
    Engine::Log::SubscriptionId id;
};

class EventBus : public ::testing::Test {
protected:
    // The listeners capture test locals by reference, and those locals are gone once the test body
    // ends. Removing by id drops them whatever their owner; an id added to Ids needs its own line
    // here. DebugEvents is reset because one test turns it on.
    void TearDown() override {
        EventManager::RemoveAllListeners(Ids::EpisodeStarted);
        EventManager::RemoveAllListeners(Ids::ActionsReceived);
        EventManager::DebugEvents = false;
    }
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(EventBus, IdsTakeTheDeclaringMembersName) {
    // The macro turns the declared member's name into the id's text, so renaming a member also
    // changes the name shown in debug output.
    EXPECT_EQ(Ids::EpisodeStarted.Name, "EpisodeStarted");
    EXPECT_EQ(Ids::ActionsReceived.Name, "ActionsReceived");
    // When a name and a member are both given, the first argument wins.
    EXPECT_EQ(EventID<>("custom", "member").Name, "custom");
}

TEST_F(EventBus, TypedListenersHearTheirDispatcherOnlyAndGlobalOnesHearAllAfterThem) {
    Agent first, second;
    Owner typedOwner("typed"), globalOwner("global");
    // This listener is bound to one dispatcher instance as well as to the Agent type, so a
    // dispatch from second must pass it by.
    EventManager::AddListener<Agent>(&typedOwner, &first, Ids::EpisodeStarted, [&](const Event<Agent>& e) {
        heard.push_back(e.Dispatcher == &first ? "typed:first" : "typed:other");
    });
    EventManager::AddListener(&globalOwner, Ids::EpisodeStarted, [&](const Event<IEventDispatcher>& e) {
        heard.push_back(e.Dispatcher == static_cast<IEventDispatcher*>(&first) ? "global:first" : "global:second");
    });

    EventManager::Dispatch(&first, Ids::EpisodeStarted);
    EventManager::Dispatch(&second, Ids::EpisodeStarted);
    // The dispatch from first gives the typed entry and then the global one; the dispatch from
    // second adds a global entry alone, three in all.
    EXPECT_EQ(heard, (std::vector<std::string>{"typed:first", "global:first", "global:second"}));
}

TEST_F(EventBus, DispatcherTypeIsPartOfTheRegistration) {
    Agent agent;
    Owner owner("owner");
    EventManager::AddListener<Agent>(&owner, &agent, Ids::EpisodeStarted,
                                     [&](const Event<Agent>&) { heard.push_back("typed"); });
    // The same object dispatched through its base type reaches no Agent listener.
    EventManager::Dispatch(static_cast<AgentBase*>(&agent), Ids::EpisodeStarted);
    // The dispatcher type is deduced from the pointer's static type, not from the object's runtime
    // type. An AgentBase* therefore misses a registration made for Agent, even though it points to
    // that very agent.
    EXPECT_TRUE(heard.empty());
    EventManager::Dispatch(&agent, Ids::EpisodeStarted);
    EXPECT_EQ(heard, std::vector<std::string>{"typed"});
}

TEST_F(EventBus, PayloadReachesBothKindsAndPlainListenersAreNotPayloadListeners) {
    Agent agent;
    Owner typedOwner("typed"), globalOwner("global"), plainOwner("plain");
    EventManager::AddListener<Agent, int>(&typedOwner, &agent, Ids::ActionsReceived,
                                          [&](const Event<Agent, int>& e) { heard.push_back("typed " + std::to_string(e.Data)); });
    EventManager::AddListener<int>(&globalOwner, Ids::ActionsReceived, [&](const Event<IEventDispatcher, int>& e) {
        heard.push_back("global " + std::to_string(e.Data));
    });
    // Seen as an EventID<>, the same id selects the payload-free overloads of AddListener and
    // Dispatch, so listeners with and without payload can exist side by side under one name.
    const EventID<>& plainId = Ids::ActionsReceived;
    EventManager::AddListener(&plainOwner, plainId, [&](const Event<IEventDispatcher>&) { heard.push_back("plain"); });

    EventManager::Dispatch(&agent, Ids::ActionsReceived, 7);
    // The int dispatch reaches the typed and the global payload listener with the value 7, and
    // leaves the plain one alone.
    EXPECT_EQ(heard, (std::vector<std::string>{"typed 7", "global 7"}));
    heard.clear();
    EventManager::Dispatch(&agent, plainId);
    EXPECT_EQ(heard, std::vector<std::string>{"plain"});
}

TEST_F(EventBus, AnOwnerKeepsOnlyItsFirstRegistrationPerId) {
    Agent agent;
    Owner owner("owner");
    EventManager::AddListener(&owner, Ids::EpisodeStarted, [&](const Event<IEventDispatcher>&) { heard.push_back("first"); });
    // Refused although the callback differs: the check looks at the owner and the id, not at the
    // function.
    EventManager::AddListener(&owner, Ids::EpisodeStarted, [&](const Event<IEventDispatcher>&) { heard.push_back("second"); });
    // A typed registration is refused as well, because this owner already holds a global one for
    // the same id. One dispatch therefore yields a single "first".
    EventManager::AddListener<Agent>(&owner, &agent, Ids::EpisodeStarted,
                                     [&](const Event<Agent>&) { heard.push_back("typed"); });
    EventManager::Dispatch(&agent, Ids::EpisodeStarted);
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
}

TEST_F(EventBus, DestroyedAndMissingOwnersArePurgedBeforeAnyoneIsCalled) {
    Agent agent;
    Owner doomedOwner("doomed");
    Owner* doomed = &doomedOwner;
    Owner survivor("survivor");
    // Counts are taken relative to this value, so registrations made elsewhere in the process do
    // not upset the test.
    const std::size_t before = EventManager::ListenerCount();
    EventManager::AddListener(doomed, Ids::EpisodeStarted, [&](const Event<IEventDispatcher>&) { heard.push_back("doomed"); });
    // A null owner is accepted here and counted below; it is the next dispatch that drops it.
    EventManager::AddListener(nullptr, Ids::EpisodeStarted, [&](const Event<IEventDispatcher>&) { heard.push_back("ownerless"); });
    // The survivor destroys the doomed owner while the pass runs: it must not be called.
    EventManager::AddListener(&survivor, Ids::EpisodeStarted, [&](const Event<IEventDispatcher>&) { heard.push_back("survivor"); });
    EXPECT_EQ(EventManager::ListenerCount(), before + 3);

    doomed->Destroy();
    EventManager::Dispatch(&agent, Ids::EpisodeStarted);
    EXPECT_EQ(heard, std::vector<std::string>{"survivor"});
    // Three listeners were added and two purged, the destroyed owner's and the ownerless one,
    // which leaves the survivor's.
    EXPECT_EQ(EventManager::ListenerCount(), before + 1);

}

TEST_F(EventBus, ANewOwnerWhereADestroyedOneLivedCanRegister) {
    Agent agent;
    // Raw aligned storage makes both owners live at exactly the same address, which two ordinary
    // objects could not guarantee.
    alignas(Owner) unsigned char storage[sizeof(Owner)];
    auto* first = new (storage) Owner("first");
    EventManager::AddListener(first, Ids::EpisodeStarted, [&](const Event<IEventDispatcher>&) { heard.push_back("first"); });
    // The owner is marked destroyed before its destructor runs, so its registration is stale by
    // the time the address is used again.
    first->Destroy();
    first->~Owner();
    // Same address, no dispatch (and so no purge) in between.
    auto* second = new (storage) Owner("second");
    // A duplicate check on the address alone would take this for a repeated registration and
    // refuse it. The stale entry must neither block the new owner nor be called.
    EventManager::AddListener(second, Ids::EpisodeStarted, [&](const Event<IEventDispatcher>&) { heard.push_back("second"); });
    EventManager::Dispatch(&agent, Ids::EpisodeStarted);
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
    // The registration is removed while the owner is still alive. Objects made with placement new
    // need the explicit destructor call that follows.
    EventManager::RemoveAllListeners(second);
    second->~Owner();
}

TEST_F(EventBus, AnOwnerDestroyedDuringThePassIsSkipped) {
    Agent agent;
    Owner killer("killer"), victim("victim");
    // The killer registers first and so runs first. The victim is still alive when the pass
    // starts, so a purge at the start is not enough: liveness has to be checked again right before
    // each call.
    EventManager::AddListener(&killer, Ids::EpisodeStarted, [&](const Event<IEventDispatcher>&) {
        heard.push_back("killer");
        victim.Destroy();
    });
    EventManager::AddListener(&victim, Ids::EpisodeStarted, [&](const Event<IEventDispatcher>&) { heard.push_back("victim"); });
    EventManager::Dispatch(&agent, Ids::EpisodeStarted);
    EXPECT_EQ(heard, std::vector<std::string>{"killer"});
}

TEST_F(EventBus, ChangesDuringAPassApplyFromTheNextPass) {
    Agent agent;
    Owner a("a"), b("b"), late("late");
    EventManager::AddListener(&a, Ids::EpisodeStarted, [&](const Event<IEventDispatcher>&) {
        heard.push_back("a");
        // The pass under way works on the listeners it started with, so b is still called this
        // time and late is not.
        EventManager::RemoveListener(&b, Ids::EpisodeStarted);
        EventManager::AddListener(&late, Ids::EpisodeStarted, [&](const Event<IEventDispatcher>&) { heard.push_back("late"); });
    });
    EventManager::AddListener(&b, Ids::EpisodeStarted, [&](const Event<IEventDispatcher>&) { heard.push_back("b"); });
    EventManager::Dispatch(&agent, Ids::EpisodeStarted);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    heard.clear();
    EventManager::Dispatch(&agent, Ids::EpisodeStarted);
    // In the second pass a runs again, but removing b changes nothing and adding late is a refused
    // duplicate, so late is heard once.
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "late"}));
}

TEST_F(EventBus, ThrowingListenerIsLoggedWithoutPayloadAndPropagatesWithPayload) {
    Agent agent;
    Owner thrower("thrower"), after("after");
    EventManager::AddListener(&thrower, Ids::EpisodeStarted,
                              [&](const Event<IEventDispatcher>&) { throw std::runtime_error("boom"); });
    EventManager::AddListener(&after, Ids::EpisodeStarted, [&](const Event<IEventDispatcher>&) { heard.push_back("after"); });
    EventManager::AddListener<int>(&thrower, Ids::ActionsReceived,
                                   [&](const Event<IEventDispatcher, int>&) { throw std::runtime_error("bang"); });
    EventManager::AddListener<int>(&after, Ids::ActionsReceived,
                                   [&](const Event<IEventDispatcher, int>&) { heard.push_back("after payload"); });
    {
        // Raising the console level hides the expected error from the test output; the subscribed
        // capture still receives it.
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        LogCapture errors(Engine::LogType::Error);
        EventManager::Dispatch(&agent, Ids::EpisodeStarted);
        EXPECT_EQ(errors.lines, std::vector<std::string>{"Error: boom"});
        Engine::Log::SetConsoleLevel(Engine::LogType::Info);
    }
    EXPECT_EQ(heard, std::vector<std::string>{"after"});
    // With a payload the exception reaches the caller and ends the pass, so the listener
    // registered after the thrower does not run and heard stays as it was.
    EXPECT_THROW(EventManager::Dispatch(&agent, Ids::ActionsReceived, 1), std::runtime_error);
    EXPECT_EQ(heard, std::vector<std::string>{"after"});
}

TEST_F(EventBus, PayloadListenersCheckTheirArguments) {
    Agent agent;
    Owner owner("owner");
    EXPECT_THROW(EventManager::AddListener<int>(&owner, Ids::ActionsReceived, nullptr), std::invalid_argument);
    const std::size_t before = EventManager::ListenerCount();
    // The outer parentheses stop the macro from splitting its argument at the comma in the
    // template list. The unchanged count afterwards shows that a null dispatcher is rejected
    // without leaving a registration behind.
    EXPECT_THROW((EventManager::AddListener<Agent, int>(&owner, nullptr, Ids::ActionsReceived,
                                                        [](const Event<Agent, int>&) {})),
                 std::invalid_argument);
    EXPECT_EQ(EventManager::ListenerCount(), before);
}

TEST_F(EventBus, DebugTextsNameIdsOwnersAndCallers) {
    Agent agent;
    agent.SetName("agent");
    Owner typed("typedOwner"), global("globalOwner");
    EventManager::AddListener<Agent, int>(&typed, &agent, Ids::ActionsReceived, [](const Event<Agent, int>&) {});
    EventManager::AddListener<int>(&global, Ids::ActionsReceived, [](const Event<IEventDispatcher, int>&) {});

    LogCapture warnings(Engine::LogType::Warning);
    LogCapture infos(Engine::LogType::Info);
    EventManager::DebugDispatch(&agent, Ids::ActionsReceived, 3);
    const std::string dashes(81, '-');
    EXPECT_EQ(warnings.lines, (std::vector<std::string>{dashes, "Debug Event ActionsReceived dispatched by agent",
                                                        "Strictly Typed: typedOwner - 1",
                                                        "Global (Loosely Typed): globalOwner - 1", dashes}));

    EventManager::DebugEvents = true;
    EventManager::Dispatch(&agent, Ids::EpisodeStarted);  // nobody listens: purge and the line only
    // Both captures were already active during DebugDispatch, so a size of one also shows that it
    // wrote nothing at Info level. ASSERT guards the indexing below.
    ASSERT_EQ(infos.lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Source path and line number vary, so the rest is matched by fragments.
    EXPECT_EQ(infos.lines[0].rfind("EpisodeStarted: dispatched from called from ", 0), 0u);
    EXPECT_NE(infos.lines[0].find("EventManagerTest.cpp: "), std::string::npos);
    EXPECT_NE(infos.lines[0].find(": [line] "), std::string::npos);
}

TEST(EditorEventManager, WarnsWithoutListenersAndForwardsOtherwise) {
    LogCapture warnings(Engine::LogType::Warning);
    EditorEventManager::DispatchDialogEvent("t", "m");
    EditorEventManager::DispatchDelayedCall(1.5, [] {});
    // With both callback lists empty, a dispatch warns and returns without throwing.
    EXPECT_EQ(warnings.lines, (std::vector<std::string>{"DisplayDialog Event has no listener",
                                                        "DelayedCall Event has no listener"}));
    std::string seen;
    EditorEventManager::DisplayDialog.push_back([&](const EditorDialogData& d) { seen = d.title + "/" + d.message; });
    EditorEventManager::DispatchDialogEvent("title", "message");
    // The callback refers to the local seen and the list is static, so it must be emptied before
    // this test returns.
    EditorEventManager::DisplayDialog.clear();
    EXPECT_EQ(seen, "title/message");
}
