// The static message table: remembered events without arguments and with one, a strict listener table
// for two and three, and the texts of its refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/util/MessengerLoop.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"

namespace CoreTest {
namespace {

using Kestrel::Callback;
using Kestrel::MessengerLoop;

// The table is static and shared by the tests, so each one cleans up after itself; a name left
// behind would change what a later add or broadcast of it does.
class MessengerLoopTest : public ::testing::Test {
protected:
    // The table lives for the run; names marked permanent here are never used by another test.
    void TearDown() override { MessengerLoop::Cleanup(); }

    // Returns the text of the ListenerException that an add or a remove throws, or "no failure".
    // Other exceptions pass through and fail the test. Adding a listener without arguments is
    // compiled out, so that combination does nothing and reports "no failure".
    template <class... A>
    static std::string ListenerFailure(const std::string& name, const Callback<A...>& listener, bool adding) {
        try {
            if (adding) {
                if constexpr (sizeof...(A) > 0) MessengerLoop::AddListener(name, listener);
            } else {
                MessengerLoop::RemoveListener(name, listener);
            }
        } catch (const MessengerLoop::ListenerException& e) {
            return e.what();
        }
        return "no failure";
    }
};

TEST_F(MessengerLoopTest, ABroadcastIsRememberedForALaterListenerWithoutArguments) {
    int calls = 0;
    const Callback<> listener = [&] { ++calls; };
    // Nothing was broadcast under this name yet, so the listener is not called, and the broadcast
    // that follows does not reach it either: a listener without arguments hears only the past.
    MessengerLoop::AddListener("Remembered.Late", listener);
    EXPECT_EQ(calls, 0);
    MessengerLoop::Broadcast("Remembered.Late");
    EXPECT_EQ(calls, 0);

    MessengerLoop::AddListener("Remembered.Late", listener);
    EXPECT_EQ(calls, 1);
    // Called at the add, never kept.
    MessengerLoop::Broadcast("Remembered.Late");
    EXPECT_EQ(calls, 1);

    // A one-argument broadcast of a new name records it too.
    MessengerLoop::Broadcast("Remembered.One", 5);
    MessengerLoop::AddListener("Remembered.One", listener);
    EXPECT_EQ(calls, 2);
    // A two-argument broadcast does not.
    MessengerLoop::Broadcast("Remembered.Two", 1, 2);
    MessengerLoop::AddListener("Remembered.Two", listener);
    EXPECT_EQ(calls, 2);
}

// Listeners are called in the order they were added, and only when the argument type matches
// theirs exactly.
TEST_F(MessengerLoopTest, TypedListenersHearBroadcastsOfTheirTypeInOrder) {
    std::vector<std::string> heard;
    const Callback<int> first = [&](int v) { heard.push_back("first " + std::to_string(v)); };
    const Callback<int> second = [&](int v) { heard.push_back("second " + std::to_string(v)); };
    MessengerLoop::AddListener("Typed.One", first);
    MessengerLoop::AddListener("Typed.One", second);
    MessengerLoop::Broadcast("Typed.One", 3);
    // Another argument type is not a failure for one argument; nobody hears it.
    MessengerLoop::Broadcast("Typed.One", std::string("text"));
    EXPECT_EQ(heard, (std::vector<std::string>{"first 3", "second 3"}));

    MessengerLoop::RemoveListener("Typed.One", first);
    MessengerLoop::Broadcast("Typed.One", 4);
    EXPECT_EQ(heard.back(), "second 4");
    // "first 3" and "second 3" from before the removal plus "second 4" make three; a fourth entry
    // would mean the removed listener was still called.
    EXPECT_EQ(heard.size(), 3u);

    const Callback<int, std::string, float> three = [&](int a, std::string b, float c) {
        heard.push_back(std::to_string(a) + b + std::to_string(static_cast<int>(c)));
    };
    MessengerLoop::AddListener("Typed.Three", three);
    // The argument types are deduced from the call, hence the explicit std::string and the float
    // literal. A bare "-" or 2.0 would deduce another signature, which the strict table for three
    // arguments refuses. The parts join to "1", "-" and "2".
    MessengerLoop::Broadcast("Typed.Three", 1, std::string("-"), 2.0f);
    EXPECT_EQ(heard.back(), "1-2");
}

// The same listener may be added twice, and each removal takes out one entry. If the first removal
// took both, the name would already be unknown and the second would throw.
TEST_F(MessengerLoopTest, RemovingTheLastListenerDropsTheName) {
    const Callback<int> listener = [](int) {};
    MessengerLoop::AddListener("Drop.Me", listener);
    MessengerLoop::AddListener("Drop.Me", listener);
    MessengerLoop::RemoveListener("Drop.Me", listener);
    MessengerLoop::RemoveListener("Drop.Me", listener);
    // Gone: a later listener without arguments is not called at once.
    int calls = 0;
    MessengerLoop::AddListener("Drop.Me", Callback<>([&] { ++calls; }));
    EXPECT_EQ(calls, 0);
}

// A listener may remove itself from inside its own call without the running broadcast skipping the
// next one.
TEST_F(MessengerLoopTest, ListenersMayLeaveWhileABroadcastRuns) {
    std::vector<int> heard;
    // Declared before it is assigned because the lambda captures the variable by reference to
    // remove itself. The variable has to outlive the broadcasts.
    Callback<int, int> leaving;
    leaving = [&](int a, int b) {
        heard.push_back(a + b);
        MessengerLoop::RemoveListener("Busy", leaving);
    };
    const Callback<int, int> staying = [&](int a, int b) { heard.push_back(a * b); };
    MessengerLoop::AddListener("Busy", leaving);
    MessengerLoop::AddListener("Busy", staying);
    // The first round gives 2 + 3 = 5 from the leaving listener and 2 * 3 = 6 from the staying
    // one. The second round gives only the 6.
    MessengerLoop::Broadcast("Busy", 2, 3);
    MessengerLoop::Broadcast("Busy", 2, 3);
    EXPECT_EQ(heard, (std::vector<int>{5, 6, 6}));
}

TEST_F(MessengerLoopTest, RefusalsNameTheMessageAndTheTypes) {
    const Callback<int> byInt = [](int) {};
    const Callback<std::string> byText = [](std::string) {};
    MessengerLoop::AddListener("Refused", byInt);
    // Types are printed under the table's own names, not the C++ ones. Only the type of the
    // current listener is pinned; the checks for position 0 stop before the type of the refused
    // one.
    const std::string intType = "Kestrel.Callback<int>";
    const std::string addFailure = ListenerFailure("Refused", byText, true);
    EXPECT_EQ(
        addFailure.find("Attempting to add listener with inconsistent signature for event type Refused. "
                        "Current listeners have type " +
                        intType + " and listener being added has type "),
        0u)
        << addFailure;
    EXPECT_EQ(
        ListenerFailure("Refused", byText, false)
            .find("Attempting to remove listener with inconsistent signature for event type Refused. Current "
                  "listeners have type " +
                  intType + " and listener being removed has type "),
        0u);
    EXPECT_EQ(ListenerFailure("Unknown", byInt, false),
              "Attempting to remove listener for type \"Unknown\" but Messenger doesn't know about this "
              "event type.");
    // A broadcast without listeners leaves the name in the table with a null listener. That is a
    // different state from an unknown name, so removing from it gives a different text, whatever
    // the listener's signature.
    MessengerLoop::Broadcast("Recorded");
    EXPECT_EQ(ListenerFailure("Recorded", byInt, false),
              "Attempting to remove listener with for event type \"Recorded\" but current listener is null.");
    EXPECT_EQ(ListenerFailure("Recorded", Callback<>(), false),
              "Attempting to remove listener with for event type \"Recorded\" but current listener is null.");

    const std::string broadcastFailure =
        "Broadcasting message \"Recorded\" but listeners have a different signature than the broadcaster.";
    // Caught by hand because the text is checked too; ADD_FAILURE covers the case where nothing is
    // thrown. A remembered name has no listener that could match two arguments, so it counts as a
    // mismatch.
    try {
        MessengerLoop::Broadcast("Recorded", 1, 2);
        ADD_FAILURE() << "a known name without listeners refuses two arguments";
    } catch (const MessengerLoop::BroadcastException& e) {
        EXPECT_EQ(e.what(), broadcastFailure);
    }
    MessengerLoop::AddListener("Pair", Callback<int, int>([](int, int) {}));
    // The float is not converted to int: a signature has to match in its types as well as in its
    // count.
    EXPECT_THROW(MessengerLoop::Broadcast("Pair", 1, 2.0f), MessengerLoop::BroadcastException);
    EXPECT_THROW(MessengerLoop::Broadcast("Pair", 1, 2, 3), MessengerLoop::BroadcastException);
    // An unknown name is no mismatch. With two or three arguments the broadcast simply reaches
    // nobody.
    EXPECT_NO_THROW(MessengerLoop::Broadcast("Nobody", 1, 2, 3));
}

TEST_F(MessengerLoopTest, CleanupKeepsPermanentNamesAndThePrintOutListsTheTable) {
    MessengerLoop::MarkAsPermanent("Permanent.Kept");
    MessengerLoop::Broadcast("Permanent.Kept");
    MessengerLoop::Broadcast("Permanent.Dropped");
    MessengerLoop::AddListener("Permanent.Listened", Callback<float>([](float) {}));
    MessengerLoop::Cleanup();
    int calls = 0;
    const Callback<> count = [&] { ++calls; };
    MessengerLoop::AddListener("Permanent.Kept", count);
    MessengerLoop::AddListener("Permanent.Dropped", count);
    // Only the permanent name is still remembered after the cleanup, so its listener is called at
    // the add. The dropped name starts anew and its listener stays silent.
    EXPECT_EQ(calls, 1);

    // The engine is made only now because just the print-out needs a log to write to. Making it
    // does not empty the static table, so the permanent name is still listed below.
    Engine::HeadlessEngine engine(0.1f, EngineTest::Quiet());
    std::vector<std::string> lines;
    engine.GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) { lines.push_back(e.text); });
    // The cleanup above removed this listener, so it is added again to give the print-out a row
    // with a type.
    MessengerLoop::AddListener("Permanent.Listened", Callback<float>([](float) {}));
    MessengerLoop::PrintEventTable();
    // A heading, the two rows looked for below and a closing line make four. Rows are searched
    // for, not indexed, so neither their order nor further rows matter. A name without a listener
    // prints an empty type after its tabs.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "\t\t\t=== MESSENGER PrintEventTable ===");
    EXPECT_EQ(lines.back(), "\n");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "\t\t\tPermanent.Kept\t\t"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "\t\t\tPermanent.Listened\t\tKestrel.Callback<float>"),
              lines.end());
}

}  // namespace
}  // namespace CoreTest
