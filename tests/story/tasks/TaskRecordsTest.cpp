// The task records: their stored names and defaults, the key a player event makes, and the lookups of
// the task file's root.

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonValue.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "fixtures/RecordLayout.h"
#include "fixtures/nrbf/DeepEqual.h"
#include "fixtures/nrbf/TaskSamples.h"

namespace Zeph {
namespace {

using nlohmann::json;

using RecordTest::RecordCase;
using RecordTest::RecordLayoutTest;

// Pins how the task records are stored and what their lookups promise. Each layout case lists the
// stored member names of a class and the values of a new record; the two can differ in spelling,
// as the hidden flag is stored as Task+<IsHide>k__BackingField but listed as IsHide among the
// values. The tests after it send a sample through bytes and back, change one member of a player
// event at a time to see whether it belongs to the key, and query the root by day and by task id.
// Some of them alter the sample they were given to set up the case.
INSTANTIATE_TEST_SUITE_P(
    Tasks, RecordLayoutTest,
    ::testing::Values(
        RecordCase{
            "TaskData", TaskData::StaticClass(), {"dic", "nowDay"}, {{"dic", json::array()}, {"nowDay", 1}}},
        RecordCase{"TaskConfig",
                   TaskConfig::StaticClass(),
                   {"selectedIndex", "startIndex", "tasks"},
                   {{"selectedIndex", -1}, {"startIndex", 0}, {"tasks", json::array()}}},
        RecordCase{"NormalTask",
                   NormalTask::StaticClass(),
                   {"tid",
                    "tname",
                    "pre",
                    "conditionList",
                    "evt",
                    "choose",
                    "waittime",
                    "SpeMovs",
                    "playMovieByDay",
                    "RandomMovs",
                    "toMapId",
                    "nextTid",
                    "saveType",
                    "plotId",
                    "countOperation",
                    "achievement",
                    "recordIdList",
                    "next",
                    "givs",
                    "loop",
                    "group",
                    "Task+<IsHide>k__BackingField",
                    "countValue"},
                   {{"tid", 0},
                    {"tname", ""},
                    {"pre", json::array()},
                    {"conditionList", json::array()},
                    {"evt", nullptr},
                    {"choose", nullptr},
                    {"waittime", nullptr},
                    {"SpeMovs", json::array()},
                    {"playMovieByDay", nullptr},
                    {"RandomMovs", json::array()},
                    {"toMapId", -1},
                    {"nextTid", -1},
                    {"saveType", 0},
                    {"plotId", 0},
                    {"countOperation", 0},
                    {"achievement", 0},
                    {"recordIdList", json::array()},
                    {"next", json::array()},
                    {"givs", json::array()},
                    {"loop", false},
                    {"group", 0},
                    {"IsHide", true},
                    {"countValue", 0}}},
        RecordCase{"PreTaskNeed",
                   PreTaskNeed::StaticClass(),
                   {"taskID", "stateNeed"},
                   {{"taskID", -1}, {"stateNeed", false}}},
        RecordCase{
            "TaskCondition",
            TaskCondition::StaticClass(),
            {"eCountOperation", "eCakeType", "eLampState", "eToiletTime", "eNoteBookDay", "eRadioDay",
             "eBool", "eMeet", "eOutCome", "num", "countOperator", "topicId", "recordId", "needAcquired"},
            {{"eCountOperation", 0},
             {"eCakeType", 0},
             {"eLampState", 0},
             {"eToiletTime", 0},
             {"eNoteBookDay", 0},
             {"eRadioDay", 0},
             {"eBool", 0},
             {"eMeet", 0},
             {"eOutCome", 0},
             {"num", 0},
             {"countOperator", 0},
             {"topicId", 0},
             {"recordId", 0},
             {"needAcquired", false}}},
        RecordCase{"PlayerEvent",
                   PlayerEvent::StaticClass(),
                   {"mapId", "characterType", "characterId", "playerEvent", "lifeRange", "iconType",
                    "forceComplate"},
                   {{"mapId", 0},
                    {"characterType", 0},
                    {"characterId", 0},
                    {"playerEvent", 0},
                    {"lifeRange", 0},
                    {"iconType", 0},
                    {"forceComplate", false}}},
        RecordCase{"TopicChoose",
                   TopicChoose::StaticClass(),
                   {"dic", "chooseType", "offsetX", "offsetY", "NextTaskID", "countdownTaskID",
                    "hideIfNotValid", "<task>k__BackingField"},
                   {{"dic", json::array()},
                    {"chooseType", 0},
                    {"offsetX", 0.0},
                    {"offsetY", 0.0},
                    {"NextTaskID", -1},
                    {"countdownTaskID", -1},
                    {"hideIfNotValid", false},
                    {"task", nullptr}}},
        RecordCase{"JustWaitTime",
                   JustWaitTime::StaticClass(),
                   {"delaytime", "waitTimeType"},
                   {{"delaytime", 0.0}, {"waitTimeType", 0}}},
        RecordCase{"SpecMov", SpecMov::StaticClass(), {"movName"}, {{"movName", ""}}},
        RecordCase{"PlayMovieByDay", PlayMovieByDay::StaticClass(), {"eventName"}, {{"eventName", ""}}},
        RecordCase{"RandomMov",
                   RandomMov::StaticClass(),
                   {"movName", "randomWeight"},
                   {{"movName", ""}, {"randomWeight", 1}}}),
    [](const auto& info) { return info.param.name; });

// A file's list of tasks is declared with the base class while its elements are derived ones. The
// base must therefore be found by name among the file's classes, although no record of it can be
// made.
TEST(TaskTest, IsAbstractAndItsDaysListNamesTheBase) {
    EXPECT_FALSE(Task::StaticClass().NewRecord());
    EXPECT_TRUE(NormalTask::StaticClass().IsA(Task::StaticClass()));
    EXPECT_EQ(TaskData::FileClasses().FindByName("Zeph.Task"), &Task::StaticClass());
}

TEST(TaskTest, KeepsItsClassAndHiddenFlagThroughTheFile) {
    const auto sample = Zeph::Test::SampleTasks();
    // The bytes are kept for two uses: the search for stored names and the reading back.
    auto bytes = Engine::Nrbf::WriteObject(*sample);
    ASSERT_TRUE(bytes) << bytes.error();
    // Member names stand as plain text in the binary format, so a text search over the raw bytes
    // finds them.
    const std::string text(bytes->begin(), bytes->end());
    // The flag belongs to the base class, so its stored name carries the prefix Task+; the
    // choice's backing field below belongs to the class itself and has none.
    EXPECT_NE(text.find("Task+<IsHide>k__BackingField"), std::string::npos);
    EXPECT_NE(text.find("<task>k__BackingField"), std::string::npos);
    Engine::Nrbf::ReadOptions options;
    // The reader resolves class names through this list, which the options merely point to.
    options.registry = &TaskData::FileClasses();
    auto read = Engine::Nrbf::ReadObjectAs<TaskData>(*bytes, options);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(Zeph::Test::Diff(sample, *read), "");
    const auto tasks = (*read)->GetTaskData(EDay::第一天)->tasks;
    ASSERT_EQ(tasks.size(), 2u);
    // The list holds pointers to the base, so the cast proves that the derived class came back and
    // not just its members.
    EXPECT_TRUE(std::dynamic_pointer_cast<NormalTask>(tasks[0]));
    // A new record is hidden by default, so this false is the value that shows the flag travelled
    // through the file; the true of the second task could also be the default.
    EXPECT_FALSE(tasks[0]->IsHide());
    EXPECT_TRUE(tasks[1]->IsHide());
}

// One change to one member, and whether the event must still count as the same key. The change is
// a plain function pointer, so the lambdas in the table cannot capture anything.
struct EventCase {
    const char* name;
    void (*change)(PlayerEvent&);
    bool sameKey;
};

class PlayerEventKeyTest : public ::testing::TestWithParam<EventCase> {};

TEST_P(PlayerEventKeyTest, IsTheSameKeyOnlyForTheSameMapEntityAndKind) {
    const PlayerEvent original = *Zeph::Test::SampleFullTask()->evt;
    // Copied by value, so the change leaves the original as it was for the comparison.
    PlayerEvent changed = original;
    GetParam().change(changed);
    EXPECT_EQ(original == changed, GetParam().sameKey);
    // Looks the changed event up in a hashed set as well, since that needs the hash and the
    // equality to agree: a member ignored by one but used by the other would make this count
    // wrong.
    const std::unordered_set<PlayerEvent> keys = {original};
    EXPECT_EQ(keys.count(changed), GetParam().sameKey ? 1u : 0u);
    // Equal keys must have equal hashes. For unequal ones nothing is asserted, because different
    // keys may share a hash.
    if (GetParam().sameKey) {
        EXPECT_EQ(original.GetHashCode(), changed.GetHashCode());
    }
}

// Three members make the key: the map, the entity id and the kind of event. The other four may
// change without making another key, so two events on one entity that differ just in life range or
// icon meet in the same entry of a hashed container.
INSTANTIATE_TEST_SUITE_P(
    Members, PlayerEventKeyTest,
    ::testing::Values(
        EventCase{"Map", [](PlayerEvent& e) { e.mapId = EGameMap::书店; }, false},
        EventCase{"Entity", [](PlayerEvent& e) { e.characterId = 2002; }, false},
        EventCase{"Kind", [](PlayerEvent& e) { e.playerEvent = EPlayerEvent::碰撞开始; }, false},
        EventCase{"EntityKind", [](PlayerEvent& e) { e.characterType = ECharacterType::Npc; }, true},
        EventCase{"LifeRange", [](PlayerEvent& e) { e.lifeRange = EPlayerEvtLifeRange::None; }, true},
        EventCase{"Icon", [](PlayerEvent& e) { e.iconType = EInteractiveIconType::默认图标; }, true},
        EventCase{"ForceComplate", [](PlayerEvent& e) { e.forceComplate = false; }, true}),
    [](const auto& info) { return info.param.name; });

TEST(TaskDataTest, GivesADayWithoutTasksAFreshEmptyConfigurationEachTime) {
    const auto data = Zeph::Test::SampleTasks();
    // The sample has no entry for day two, so this is the made-up configuration and not a stored
    // one.
    const auto first = data->GetTaskData(EDay::第二天);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->startIndex, 0);
    EXPECT_TRUE(first->tasks.empty());
    // Writes to the made-up object. The next calls return another one with startIndex 0 again, so
    // the 5 is lost; a change meant to last has to go into dic.
    first->startIndex = 5;
    // first is still held here, so the new object cannot happen to get the same address.
    EXPECT_NE(data->GetTaskData(EDay::第二天), first);
    EXPECT_EQ(data->GetTaskData(EDay::第二天)->startIndex, 0);
    // Asking for a day must not add it, or a mere lookup would change what is written to a file
    // later.
    EXPECT_FALSE(data->dic.ContainsKey(EDay::第二天));
    // A day with an entry gives its stored configuration, start index included.
    EXPECT_EQ(data->GetTaskData(EDay::第一天)->startIndex, 200001);
}

TEST(TaskDataTest, FindsTheFirstTaskWithTheIdOverTheDaysInStoredOrder) {
    const auto data = Zeph::Test::SampleTasks();
    // Has the id of a task of day one, so the search has two candidates.
    auto twin = std::make_shared<NormalTask>();
    twin->tid = 200001;
    // Find gives a pointer to the stored entry, and the sample must hold this day for it to be
    // followed.
    data->dic.Find(EDay::结局)->get()->tasks.push_back(twin);
    // The null goes in front of day one's tasks, so the search has to step over it and the
    // original moves from index 0 to 1. Both calls must return the same stored configuration, as
    // the position passed to insert belongs to that very list.
    data->GetTaskData(EDay::第一天)->tasks.insert(data->GetTaskData(EDay::第一天)->tasks.begin(), nullptr);
    // The twin in the other day loses, because day one's entry comes first in dic.
    EXPECT_EQ(data->GetTask(200001), data->GetTaskData(EDay::第一天)->tasks[1]);
    EXPECT_EQ(data->GetTask(200002)->tname, "");
    // An id that no day holds gives null, which callers have to expect.
    EXPECT_EQ(data->GetTask(42), nullptr);
}

}  // namespace
}  // namespace Zeph
