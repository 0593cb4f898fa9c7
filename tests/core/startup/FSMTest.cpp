#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/startup/FSM_C.h"

namespace {

using Kestrel::FSM_C;
using Kestrel::FSMEvent_C;
using Log = std::vector<std::string>;

// Records its calls and answers what the test tells it to.
struct Probe : Kestrel::State_C {
    explicit Probe(Log& log) : log(log) {}

    std::string update(float) override {
        log.push_back("update " + name);
        return answer;
    }
    void start() override { log.push_back("start " + name); }
    void over() override { log.push_back("over " + name); }
    std::string postPublicEvent(const FSMEvent_C& evt) override {
        log.push_back("public " + name + " " + evt.msg);
        return publicAnswer;
    }
    std::string postEvent(const FSMEvent_C& evt) override {
        log.push_back("event " + name + " " + evt.msg);
        return eventAnswer;
    }

    Log& log;
    std::string answer, publicAnswer, eventAnswer;
};

// The tree: Game under the root, with the children Init and Load; Init has the child Sub.
struct FSMTest : ::testing::Test {
    FSMTest() {
        for (const auto& [name, father] : std::vector<std::pair<std::string, std::string>>{
                 {"Game", ""}, {"Init", "Game"}, {"Load", "Game"}, {"Sub", "Init"}})
            machine.addState(name, Add(name), father);
    }
    std::shared_ptr<Probe> Add(const std::string& name) {
        return probes[name] = std::make_shared<Probe>(log);
    }
    // The active states' names, root first, as far as the tree's names go.
    std::vector<std::string> Chain() const {
        std::vector<std::string> chain;
        for (const char* name : {"root", "Game", "Init", "Load", "Sub"})
            if (machine.selfGetCurrState(name)) chain.push_back(name);
        return chain;
    }
    // Enters `state_name` and forgets the calls that took.
    void Enter(const std::string& state_name) {
        machine.init(state_name);
        log.clear();
    }

    Log log;
    std::map<std::string, std::shared_ptr<Probe>> probes;
    FSM_C machine;
};

TEST_F(FSMTest, InitStartsTheWholeBranchTopDown) {
    machine.init("Sub");
    EXPECT_EQ(log, (Log{"start Game", "start Init", "start Sub"}));
    EXPECT_EQ(Chain(), (std::vector<std::string>{"root", "Game", "Init", "Sub"}));
    EXPECT_EQ(probes["Sub"]->father_name, "Init");
    EXPECT_EQ(probes["Game"]->father_name, "root");
}

TEST_F(FSMTest, MovingBetweenSiblingsLeavesTheParentAlone) {
    Enter("Init");
    probes["Init"]->answer = "Load";
    machine.update(0.016f);
    EXPECT_EQ(log, (Log{"update Game", "update Init", "over Init", "start Load"}));
    EXPECT_EQ(Chain(), (std::vector<std::string>{"root", "Game", "Load"}));
}

TEST_F(FSMTest, MovingToACousinEndsTheDeeperBranchLeafFirst) {
    Enter("Sub");
    probes["Sub"]->answer = "Load";
    machine.update(0.016f);
    EXPECT_EQ(log, (Log{"update Game", "update Init", "update Sub", "over Sub", "over Init", "start Load"}));
}

TEST_F(FSMTest, MovingToAnActiveAncestorEndsWhatLiesBelowItWithoutRestartingIt) {
    Enter("Sub");
    probes["Sub"]->answer = "Game";
    machine.update(0.016f);
    EXPECT_EQ(log, (Log{"update Game", "update Init", "update Sub", "over Sub", "over Init"}));
    EXPECT_EQ(Chain(), (std::vector<std::string>{"root", "Game"}));
}

TEST_F(FSMTest, TheLeafNamingItselfRestartsEveryFrame) {
    Enter("Init");
    probes["Init"]->answer = "Init";
    machine.update(0.016f);
    machine.update(0.016f);
    EXPECT_EQ(log, (Log{"update Game", "update Init", "over Init", "start Init", "update Game", "update Init",
                        "over Init", "start Init"}));
    EXPECT_EQ(Chain(), (std::vector<std::string>{"root", "Game", "Init"}));
}

TEST_F(FSMTest, TheAnswerNearestTheRootWinsAndTheStatesBelowAreNotAsked) {
    Enter("Sub");
    probes["Game"]->answer = "Load";
    probes["Init"]->answer = "Sub";
    machine.update(0.016f);
    EXPECT_EQ(log, (Log{"update Game", "over Sub", "over Init", "start Load"}));
}

TEST_F(FSMTest, OneMovePerUpdate) {
    Enter("Init");
    probes["Init"]->answer = "Load";
    probes["Load"]->answer = "Init";
    machine.update(0.016f);
    EXPECT_EQ(Chain(), (std::vector<std::string>{"root", "Game", "Load"}));
    machine.update(0.016f);
    EXPECT_EQ(Chain(), (std::vector<std::string>{"root", "Game", "Init"}));
}

// Each active state, root first, is asked its public answer and then its own; the first answer moves.
TEST_F(FSMTest, EventsAskEachStatePublicThenOwnAnswerRootFirst) {
    Enter("Sub");
    probes["Init"]->eventAnswer = "Load";
    probes["Sub"]->publicAnswer = "Game";
    machine.post("go");
    EXPECT_EQ(log, (Log{"public Game go", "event Game go", "public Init go", "event Init go", "over Sub",
                        "over Init", "start Load"}));
}

TEST_F(FSMTest, UnansweredEventsAndUnknownNamesChangeNothing) {
    Enter("Sub");
    machine.postEvent(FSMEvent_C());
    machine.translation("Nowhere");
    probes["Sub"]->answer = "nowhere";
    machine.update(0.016f);
    EXPECT_EQ(Chain(), (std::vector<std::string>{"root", "Game", "Init", "Sub"}));
    for (const auto& line : log)
        EXPECT_TRUE(line.rfind("start", 0) != 0 && line.rfind("over", 0) != 0) << line;
}

// A state whose fathers never reach an active state (a father that is no state, or fathers in a loop)
// cannot be entered: the move is dropped instead of crashing or hanging.
TEST_F(FSMTest, AMoveIntoABrokenBranchIsDropped) {
    Enter("Init");
    machine.addState("Orphan", Add("Orphan"), "Missing");
    machine.addState("Ping", Add("Ping"), "Pong");
    machine.addState("Pong", Add("Pong"), "Ping");
    machine.translation("Orphan");
    machine.translation("Ping");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Chain(), (std::vector<std::string>{"root", "Game", "Init"}));
}

// A state replaced while it is active stays in the chain, and is ended, as the object it was.
TEST_F(FSMTest, AStateReplacedWhileActiveIsEndedAsItself) {
    Enter("Init");
    Log replacementLog;
    auto replacement = std::make_shared<Probe>(replacementLog);
    machine.addState("Init", replacement, "Game");
    probes["Init"]->answer = "Load";
    machine.update(0.016f);
    EXPECT_EQ(log, (Log{"update Game", "update Init", "over Init", "start Load"}));
    EXPECT_TRUE(replacementLog.empty());

    probes["Load"]->answer = "Init";
    machine.update(0.016f);
    EXPECT_EQ(replacementLog, (Log{"start Init"}));
}

TEST_F(FSMTest, ShutdownEndsTheChainLeafFirstAndStopsTheMachine) {
    Enter("Sub");
    machine.shutdown();
    EXPECT_EQ(log, (Log{"over Sub", "over Init", "over Game"}));
    log.clear();
    machine.update(0.016f);
    machine.translation("Load");
    EXPECT_TRUE(log.empty());
}

}  // namespace
