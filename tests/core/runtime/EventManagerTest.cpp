/*
 * Checks an event bus that keeps an ordered list of handlers under each name and calls them with
 * the dispatched arguments. Listeners write to the shared `calls` list, so a test compares one
 * sequence of strings to see who ran, in what order and with which values. Several tests change
 * the handlers from inside a running dispatch, because the walk goes by index over the live list
 * and the outcome depends on that. Others cover handler identity, argument types that do not
 * match, exceptions and owners that are destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "core/CoreErrors.h"
#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

using engine::LogType;
using Bus = Fennick::EventManager;

namespace runtime_tests {

// Global so that lambdas without captures and Watcher can write to it too. It outlives a single
// test, so SetUp has to empty it.
std::vector<std::string> calls;

// A listener whose handlers write their name to `calls` and may run a hook.
struct Listener {
    explicit Listener(std::string name) : id(std::move(name)) {}
    std::string id;
    std::function<void()> hook;
    void OnPing() {
        calls.push_back(id);
        // Runs after the name is noted, so a hook that throws or removes its listener still leaves
        // a trace that the handler was called.
        if (hook) hook();
    }
    void OnCount(int n) { calls.push_back(id + ":" + std::to_string(n)); }
    void OnText(const std::string& s) { calls.push_back(id + ":" + s); }
    void OnThree(int a, bool b, std::string c) const {
        calls.push_back(id + ":" + std::to_string(a) + (b ? "T" : "F") + c);
    }
};

// A listener whose lifetime the engine knows, which a plain Listener cannot offer; the test for
// destroyed owners needs that.
class Watcher : public engine::MonoBehaviour {
public:
    void OnPing() { calls.push_back("watcher"); }
};

class EventManager : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        calls.clear();
    }
    Bus& bus() { return *Bus::Instance(); }
    // The method is a template argument and the owner a pointer. Together with the name they
    // identify the handler, so Off must pass the same three to find it.
    void On(Listener& l, const char* name = "ping") { bus().RegisterEvent<&Listener::OnPing>(name, &l); }
    void Off(Listener& l, const char* name = "ping") { bus().RemoveEvent<&Listener::OnPing>(name, &l); }
    // Clears first and returns a copy, so the result holds the calls of this one dispatch and a
    // later one does not alter it.
    std::vector<std::string> Dispatch(const char* name = "ping") {
        calls.clear();
        bus().DispatchEvent(name);
        return calls;
    }
    using Calls = std::vector<std::string>;
};

TEST_F(EventManager, HandlersRunInRegistrationOrderWithTheirArguments) {
    Listener a{"a"}, b{"b"};
    bus().RegisterEvent<&Listener::OnCount>("count", &a);
    bus().RegisterEvent("count", [](int n) { calls.push_back("lambda:" + std::to_string(n)); });
    bus().RegisterEvent<&Listener::OnCount>("count", &b);
    bus().DispatchEvent("count", 7);
    EXPECT_EQ(calls, (Calls{"a:7", "lambda:7", "b:7"}));

    calls.clear();
    bus().RegisterEvent<&Listener::OnText>("text", &a);
    bus().RegisterEvent<&Listener::OnThree>("three", &b);
    // Text is adapted: a literal and a string_view both reach a handler that takes const
    // std::string&. Numbers get no such help, as the mismatch test shows.
    bus().DispatchEvent("text", "literal");
    bus().DispatchEvent("text", std::string_view("view"));
    bus().DispatchEvent("three", 1, true, std::string("x"));
    bus().DispatchEvent("nobody listens", 1);
    EXPECT_EQ(calls, (Calls{"a:literal", "a:view", "b:1Tx"}));
}

TEST_F(EventManager, RemovalDuringDispatchShiftsTheLiveList) {
    Listener a{"a"}, b{"b"}, c{"c"};
    On(a), On(b), On(c);
    // The walk is at index 0 of [a, b, c] when a leaves. The list becomes [b, c], and the next
    // index, 1, is c.
    a.hook = [&] { Off(a); };
    EXPECT_EQ(Dispatch(), (Calls{"a", "c"}));  // b moved into a's place and is skipped
    EXPECT_EQ(Dispatch(), (Calls{"b", "c"}));

    Listener d{"d"}, e{"e"}, f{"f"};
    On(d, "two"), On(e, "two"), On(f, "two");
    d.hook = [&] { Off(d, "two"), Off(e, "two"); };
    EXPECT_EQ(Dispatch("two"), (Calls{"d"}));  // f moved past the walk's next index
    EXPECT_EQ(Dispatch("two"), (Calls{"f"}));
}

TEST_F(EventManager, AHandlerAddedDuringDispatchRunsInTheSameDispatch) {
    Listener a{"a"}, b{"b"}, late{"late"};
    On(a), On(b);
    a.hook = [&] {
        // Appended at index 2 while the walk is at 0. The length is not fixed when the dispatch
        // begins, so the walk still gets there.
        On(late);
        a.hook = nullptr;
    };
    EXPECT_EQ(Dispatch(), (Calls{"a", "b", "late"}));
}

TEST_F(EventManager, RemovingTheNameDuringDispatchLetsItFinishThenStartsFresh) {
    Listener a{"a"}, b{"b"}, c{"c"};
    On(a), On(b);
    // Dropping the whole name differs from removing single handlers: the running dispatch keeps
    // its old list and still calls b, while the next registration begins a new list that holds
    // just c.
    a.hook = [&] { bus().RemoveEvent("ping"); };
    EXPECT_EQ(Dispatch(), (Calls{"a", "b"}));
    EXPECT_EQ(Dispatch(), Calls{});
    On(c);
    EXPECT_EQ(Dispatch(), (Calls{"c"}));
    bus().RemoveEvent("never registered");  // silently nothing
}

TEST_F(EventManager, DuplicateRegistrationAndMissingRemovalAreLoggedAndIgnored) {
    Listener a{"a"};
    auto first = bus().RegisterEvent<&Listener::OnPing>("ping", &a);
    auto second = bus().RegisterEvent<&Listener::OnPing>("ping", &a);
    // A refused duplicate returns the handle of the handler already in the list, so either handle
    // can be used to remove it.
    EXPECT_EQ(first.id, second.id);
    EXPECT_EQ(Logged(" AddDelegate Contains: ,  ping,  handler: ,  OnPing, ", LogType::Error), 1u);
    EXPECT_EQ(Dispatch(), (Calls{"a"}));

    Off(a);
    // The first removal finds its handler and logs nothing; the second Off is the one that is
    // reported.
    EXPECT_EQ(Logged("RemoveDelegate notContains: ", LogType::Error), 0u);
    Off(a);
    EXPECT_EQ(Logged(" RemoveDelegate notContains: ,  ping,  handler: ,  OnPing, ", LogType::Error), 1u);
    EXPECT_EQ(Dispatch(), Calls{});  // the empty list stays and calls nothing

    Listener b{"b"};
    bus().RegisterEvent<&Listener::OnPing>("ping", &a);
    bus().RegisterEvent<&Listener::OnPing>("ping", &b);  // same method, other owner: a new handler
    // Shares a prefix with "ping" but is a separate event. Were it called too, its int handler
    // would not fit the dispatch without arguments.
    bus().RegisterEvent<&Listener::OnCount>("ping1", &a);
    EXPECT_EQ(Dispatch(), (Calls{"a", "b"}));
}

TEST_F(EventManager, CallablesAreNeverEqualAndGoByHandleOrByOwner) {
    auto lambda = [] { calls.push_back("lambda"); };
    auto h1 = bus().RegisterEvent("ping", lambda);
    bus().RegisterEvent("ping", lambda);
    EXPECT_EQ(Dispatch(), (Calls{"lambda", "lambda"}));
    bus().RemoveEvent(h1);
    EXPECT_EQ(Dispatch(), (Calls{"lambda"}));
    // A used handle does not fall through to the other copy of the lambda; it is reported and the
    // list stays as it was.
    bus().RemoveEvent(h1);
    EXPECT_EQ(Logged("RemoveDelegate notContains: ", LogType::Error), 1u);

    Listener a{"a"}, b{"b"};
    On(a), On(b), On(a, "other");
    bus().RegisterEvent<&Listener::OnCount>("count", &a);
    // Works across names: it takes a out of "ping", "other" and "count" in one call. The lambda
    // has no owner and b is another one, so both stay.
    bus().RemoveEventsOf(&a);
    EXPECT_EQ(Dispatch(), (Calls{"lambda", "b"}));
    EXPECT_EQ(Dispatch("other"), Calls{});
}

TEST_F(EventManager, HandlerOfOtherArgumentTypesEndsTheDispatchWithANamedError) {
    Listener a{"a"}, b{"b"};
    bus().RegisterEvent<&Listener::OnPing>("mixed", &a);
    // Registration accepts mixed signatures under one name. The conflict surfaces when the walk
    // reaches this handler, so a has already run and the third handler is not reached.
    bus().RegisterEvent<&Listener::OnCount>("mixed", &b);
    bus().RegisterEvent<&Listener::OnPing>("mixed", &b);
    try {
        bus().DispatchEvent("mixed");
        FAIL() << "no error";
    } catch (const EventHandlerMismatchError& e) {
        std::string what = e.what();
        // The message must carry the event name, the handler's parameter list and the dispatched
        // one, so that the wrong call can be found from the log alone.
        EXPECT_NE(what.find("mixed"), std::string::npos) << what;
        EXPECT_NE(what.find("(int)"), std::string::npos) << what;
        EXPECT_NE(what.find("()"), std::string::npos) << what;
    }
    EXPECT_EQ(calls, (Calls{"a"}));

    bus().RegisterEvent<&Listener::OnCount>("count", &a);
    // Types must match exactly; even conversions that C++ does implicitly, long or bool to int,
    // are refused.
    EXPECT_THROW(bus().DispatchEvent("count", 1L), EventHandlerMismatchError);  // long is not int
    EXPECT_THROW(bus().DispatchEvent("count", true), EventHandlerMismatchError);
    EXPECT_THROW(bus().DispatchEvent("count", std::string("1")), EventHandlerMismatchError);
}

TEST_F(EventManager, AFailingHandlerEndsTheDispatch) {
    Listener a{"a"}, b{"b"};
    On(a), On(b);
    a.hook = [] { throw std::runtime_error("boom"); };
    // The handler's own exception reaches the caller unchanged, and b is not called.
    EXPECT_THROW(bus().DispatchEvent("ping"), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"a"}));
    a.hook = nullptr;
    EXPECT_EQ(Dispatch(), (Calls{"a", "b"}));  // the list is intact
}

TEST_F(EventManager, HandlersOfADestroyedSceneObjectAreSkipped) {
    Watcher* w = engine::GameObject::Create("w")->AddComponent<Watcher>();
    Listener a{"a"};
    bus().RegisterEvent<&Watcher::OnPing>("ping", w);
    On(a);
    EXPECT_EQ(Dispatch(), (Calls{"watcher", "a"}));
    engine::Object::DestroyImmediate(w->gameObject());
    EXPECT_EQ(Dispatch(), (Calls{"a"}));
    Watcher* w2 = engine::GameObject::Create("w2")->AddComponent<Watcher>();
    // Counts as a new handler and not as a duplicate of the destroyed one, and goes to the end of
    // the list, hence "a" before "watcher".
    bus().RegisterEvent<&Watcher::OnPing>("ping", w2);
    EXPECT_EQ(Logged("AddDelegate Contains", LogType::Error), 0u);
    EXPECT_EQ(Dispatch(), (Calls{"a", "watcher"}));
}

}  // namespace runtime_tests
