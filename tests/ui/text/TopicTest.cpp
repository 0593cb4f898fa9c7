// Topic marks in untranslated row texts against the sample topic table.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/loop/Game.h"
#include "engine/notify/Mediator.h"
#include "engine/notify/Notification.h"
#include "ui/text/TextFixture.h"

namespace TextTest {
namespace {

class TopicsHeard : public Engine::Mediator {
public:
    TopicsHeard() : Engine::Mediator("TopicsHeard") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"CV_TOPIC_ACQUIRE"}; }
    void HandleNotification(const Engine::Notification& n) override {
        const auto* ids = n.BodyAs<std::vector<uint32_t>>();
        // A body of another type is kept as an empty list, so the notification still counts and
        // the comparison with the expected ids fails.
        bodies.push_back(ids ? *ids : std::vector<uint32_t>{});
    }
    std::vector<std::vector<uint32_t>> bodies;
};

// The outer list of posted has one entry per notification, and the inner one holds the ids that
// notification carried.
struct TopicCase {
    const char* name;
    const char* content;
    std::vector<std::string> names;  // logged, in order
    std::vector<std::vector<uint32_t>> posted;
};

class CheckTopicTest : public TextFixture, public ::testing::WithParamInterface<TopicCase> {
protected:
    // Members are initialised before the constructor's body runs, so heard already exists here
    // although it is declared below.
    CheckTopicTest() { Kestrel::Game::Get()->RegisterMediator(heard); }
    // Removal goes by name, which must match the one TopicsHeard passes to its base.
    ~CheckTopicTest() override { Kestrel::Game::Get()->RemoveMediator("TopicsHeard"); }
    std::shared_ptr<TopicsHeard> heard = std::make_shared<TopicsHeard>();
};

TEST_P(CheckTopicTest, LogsEveryMarkAndPostsTheTopicsItNames) {
    const TopicCase& c = GetParam();
    WordBase::CheckTopic(c.content);
    Frame();
    std::vector<std::string> names;
    for (const auto& e : log) {
        // The log is shared with the rest of the engine, so only entries with this prefix count,
        // and the prefix is cut off by its UTF-8 byte length.
        if (e.text.starts_with("获得话题："))
            names.push_back(e.text.substr(std::string("获得话题：").size()));
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(heard->bodies, c.posted);
}

// A match runs from an opening brace to the last closing one before any white space, and the
// braces inside it are dropped. So "{雨伞}和{屋外}" is looked up as "雨伞和屋外", which is logged but names
// no topic and posts nothing. With a space between the marks there are two matches and two
// notifications, 3001 and then 3002.
INSTANTIATE_TEST_SUITE_P(
    Rows, CheckTopicTest,
    ::testing::Values(
        TopicCase{"OneTopic", "看那把{雨伞}。", {"雨伞"}, {{3001}}},
        TopicCase{"AdjacentMarksAreOneMatch", "{雨伞}{屋外}", {"雨伞屋外"}, {}},
        TopicCase{"MarksJoinedByACharacterAreOneMatch", "{雨伞}和{屋外}", {"雨伞和屋外"}, {}},
        TopicCase{"WhiteSpaceSeparatesMatches", "{雨伞} {屋外}", {"雨伞", "屋外"}, {{3001}, {3002}}},
        TopicCase{"IdeographicSpaceSeparatesToo", "{雨伞}\u3000{屋外}", {"雨伞", "屋外"}, {{3001}, {3002}}},
        TopicCase{"UnknownNameIsLoggedOnly", "{没有的话题}", {"没有的话题"}, {}},
        TopicCase{"UnclosedMarkIsNoMatch", "{雨伞 屋外}", {}, {}}, TopicCase{"NoMark", "雨伞", {}, {}},
        TopicCase{"Empty", "", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TextTest
