// The registry of game data sets and the keyed set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/GameData.h"
#include "core/util/GameDataList.h"
#include "core/util/GameDataManager.h"

namespace CoreTest {
namespace {

using Kestrel::GameDataManager;

// A keyed set that notes its lifecycle calls.
struct Notes : Kestrel::GameDataList {
    // The journal belongs to the test and is only pointed to, so it must outlive each lifecycle
    // call the manager makes on this set.
    explicit Notes(std::vector<std::string>* journal) : journal(journal) {}
    void regEvent() override { journal->push_back("reg"); }
    void removeEvent() override { journal->push_back("remove"); }
    void ResetWhenExitCurScene() override { journal->push_back("exitScene"); }
    void ResetWhenBackToLogin() override { journal->push_back("login"); }
    std::vector<std::string>* journal;
};

// Overrides nothing, so it shows how the base class itself answers.
struct Other : Kestrel::GameData {};

class GameDataManagerTest : public ::testing::Test {
protected:
    // The manager lives for the run; every test leaves it empty.
    void TearDown() override {
        // Removing a Notes set calls its removeEvent, which writes to the journal. That is why the
        // sets leave here, while the fixture's vectors still exist, and not in a later test.
        manager.removeGameDataSet<Notes>();
        manager.removeGameDataSet<Other>();
    }

    GameDataManager& manager = GameDataManager::getInstance();
    // Two journals let the replacement test tell the calls on the old set from those on the new
    // one.
    std::vector<std::string> journal, second;
};

TEST_F(GameDataManagerTest, ASetIsFoundByItsClassOnlyOnceAdded) {
    EXPECT_EQ(manager.findGameDataSet<Notes>(), nullptr);
    // Without a set of the class, add and remove answer false and a lookup gives the default value
    // of the requested type; no set is created on the way.
    EXPECT_FALSE(manager.add<Notes>(1, std::string("one")));
    EXPECT_FALSE(manager.remove<Notes>(1));
    EXPECT_EQ((manager.findGameData<Notes, std::string>(1)), "");

    const auto notes = manager.addGameDataSet(std::make_shared<Notes>(&journal));
    EXPECT_EQ(journal, std::vector<std::string>{"reg"});
    EXPECT_EQ(manager.findGameDataSet<Notes>(), notes);
    // The class is the key: a registered Notes does not answer for Other.
    EXPECT_EQ(manager.findGameDataSet<Other>(), nullptr);
    EXPECT_EQ(&GameDataManager::getInstance(), &manager);

    EXPECT_TRUE(manager.removeGameDataSet<Notes>());
    EXPECT_EQ(journal, (std::vector<std::string>{"reg", "remove"}));
    // Removing an absent set is harmless and reported by false.
    EXPECT_FALSE(manager.removeGameDataSet<Notes>());
    EXPECT_EQ(manager.findGameDataSet<Notes>(), nullptr);
}

TEST_F(GameDataManagerTest, RecordsAreReadAsTheirTypeOrTheDefault) {
    manager.addGameDataSet(std::make_shared<Notes>(&journal));
    EXPECT_TRUE(manager.add<Notes>(7, std::string("seven")));
    EXPECT_TRUE(manager.add<Notes>(8, 8));
    EXPECT_EQ((manager.findGameData<Notes, std::string>(7)), "seven");
    EXPECT_EQ((manager.findGameData<Notes, int>(8)), 8);
    // A record of another type reads like a missing one: index 7 holds a string, so asking for an
    // int gives 0 and no exception.
    EXPECT_EQ((manager.findGameData<Notes, int>(7)), 0);
    EXPECT_EQ((manager.findGameData<Notes, std::string>(9)), "");
    EXPECT_EQ(manager.findGameDataSet<Notes>()->find<std::string>(7), "seven");
    EXPECT_EQ(manager.findGameDataSet<Notes>()->find<std::string>(8), "");

    // A taken index keeps its first record.
    EXPECT_FALSE(manager.findGameDataSet<Notes>()->add(7, std::string("again")));
    EXPECT_EQ((manager.findGameData<Notes, std::string>(7)), "seven");

    std::vector<std::string> seen;
    // iterate hands over the untyped record, so the visitor has to test the type before the cast;
    // a wrong any_cast by value would throw.
    manager.findGameDataSet<Notes>()->iterate([&](const std::any& record) {
        seen.push_back(record.type() == typeid(int) ? std::to_string(std::any_cast<int>(record))
                                                    : std::any_cast<std::string>(record));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"seven", "8"}));

    EXPECT_TRUE(manager.remove<Notes>(7));
    // Removing an index that is already gone still answers true. The false at the start of the
    // previous test came from the missing set, not from a missing record.
    EXPECT_TRUE(manager.remove<Notes>(7));
    EXPECT_EQ((manager.findGameData<Notes, std::string>(7)), "");
    manager.clear<Notes>();
    EXPECT_EQ((manager.findGameData<Notes, int>(8)), 0);
}

TEST_F(GameDataManagerTest, AddingASecondSetOfAClassReplacesTheFirstWithoutShuttingItDown) {
    const auto first = manager.addGameDataSet(std::make_shared<Notes>(&journal));
    manager.add<Notes>(1, 1);
    const auto replacement = manager.addGameDataSet(std::make_shared<Notes>(&second));
    // Lookups now reach the new set, which starts without the old records.
    EXPECT_EQ(manager.findGameDataSet<Notes>(), replacement);
    // No "remove" follows the "reg": the replaced set is dropped without its shutdown call, and
    // its record survives through the pointer held here.
    EXPECT_EQ(journal, std::vector<std::string>{"reg"});
    EXPECT_EQ((manager.findGameData<Notes, int>(1)), 0);
    EXPECT_EQ(first->find<int>(1), 1);
}

TEST_F(GameDataManagerTest, BroadcastsReachEverySetAndTheBaseSetAnswersWithItself) {
    manager.addGameDataSet(std::make_shared<Notes>(&journal));
    const auto other = manager.addGameDataSet(std::make_shared<Other>());
    manager.ResetWhenExitCurScene();
    manager.ResetWhenExitInstance();
    manager.ResetWhenBackToRoleSelect();
    manager.ResetWhenBackToLogin();
    // All four resets are sent, but Notes overrides only two of them; the other two fall to the
    // base class and leave no entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"reg", "exitScene", "login"}));

    // The base stores nothing: add and remove agree, find gives the set itself, the typed find nothing.
    EXPECT_TRUE(manager.add<Other>(3, 3));
    // The type asked for must be the base pointer: the set hands itself out as GameDataBase*, and
    // asking for int gives the default as for any mismatch.
    EXPECT_EQ((manager.findGameData<Other, Kestrel::GameDataBase*>(3)), other.get());
    EXPECT_EQ((manager.findGameData<Other, int>(3)), 0);
    EXPECT_EQ(other->find<int>(3), 0);

    int refreshed = 0;
    // Without a delegate the notification does nothing, so only the second one is counted.
    other->notifyRefresh();
    other->notifyRefreshDelegate = [&] { ++refreshed; };
    other->notifyRefresh();
    EXPECT_EQ(refreshed, 1);
}

}  // namespace
}  // namespace CoreTest
