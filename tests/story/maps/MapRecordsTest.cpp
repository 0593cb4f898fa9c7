// The map and NPC records: their stored names and defaults, the lookups of both files' roots, the
// authoring aids of the placements and the names of map objects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/util/ZephHelper.h"
#include "engine/json/JsonValue.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "fixtures/RecordLayout.h"
#include "fixtures/nrbf/DeepEqual.h"
#include "fixtures/nrbf/MapSamples.h"

namespace Zeph {
namespace {

using nlohmann::json;

using RecordTest::RecordCase;
using RecordTest::RecordLayoutTest;

// JSON forms of an untouched two-part vector, three-part vector and cycle setting. Several records
// below embed them, and kNoCycle also serves as the whole expected content of CycleSetting.
const json kZero2 = {{"x", 0}, {"y", 0}};
const json kZero3 = {{"x", 0}, {"y", 0}, {"z", 0}};
const json kNoCycle = {{"isCycle", false}, {"cycleNum", 0}, {"offsetX", 0}};

// Each case joins a class with its stored field names and the values it holds by default. Enums
// appear as their numbers. The defaults that are not plain zeros deserve care: mapId, selectedMap
// and templateId start at -1, isTrigger at true, idleType at 26 and sortingLayer at "Role1", while
// title starts as null and not as empty text.
INSTANTIATE_TEST_SUITE_P(
    Maps, RecordLayoutTest,
    ::testing::Values(
        RecordCase{"MapData",
                   MapData::StaticClass(),
                   {"selectedMap", "objSelectedIndex", "dic"},
                   {{"selectedMap", -1}, {"objSelectedIndex", -1}, {"dic", json::array()}}},
        RecordCase{"MapConfig",
                   MapConfig::StaticClass(),
                   {"mapId", "objList", "cycleSetting", "objPaths", "rect", "defaultCameraPos", "mapBgPos",
                    "mapHeight", "mapWidth", "maxX"},
                   {{"mapId", -1},
                    {"objList", json::array()},
                    {"cycleSetting", kNoCycle},
                    {"objPaths", json::array()},
                    {"rect", kZero2},
                    {"defaultCameraPos", kZero3},
                    {"mapBgPos", kZero3},
                    {"mapHeight", 0},
                    {"mapWidth", 0},
                    {"maxX", 0}}},
        RecordCase{"MapObj",
                   MapObj::StaticClass(),
                   {"name", "objectId", "parentd", "pos", "scale", "rotation", "tipPos", "cycleSetting",
                    "templateId", "isTrigger", "tipName", "useMaterial", "onActive", "isNeedEvent"},
                   {{"name", "未命名物体"},
                    {"objectId", 0},
                    {"parentd", 0},
                    {"pos", kZero3},
                    {"scale", kZero3},
                    {"rotation", kZero3},
                    {"tipPos", kZero2},
                    {"cycleSetting", kNoCycle},
                    {"templateId", -1},
                    {"isTrigger", true},
                    {"tipName", ""},
                    {"useMaterial", false},
                    {"onActive", false},
                    {"isNeedEvent", false}}},
        RecordCase{"CycleSetting", CycleSetting::StaticClass(), {"isCycle", "cycleNum", "offsetX"}, kNoCycle},
        RecordCase{"NpcData",
                   NpcData::StaticClass(),
                   {"selectedCharacter", "data"},
                   {{"selectedCharacter", 0}, {"data", json::array()}}},
        RecordCase{"NpcConfig",
                   NpcConfig::StaticClass(),
                   {"selectedIndex", "pos"},
                   {{"selectedIndex", 0}, {"pos", json::array()}}},
        RecordCase{"NpcPosition",
                   NpcPosition::StaticClass(),
                   {"id", "characterId", "mapId", "mapWeather", "day", "position", "direction", "idleType",
                    "sortingLayer", "title", "taskId", "forbiddenCreate"},
                   {{"id", 0},
                    {"characterId", 0},
                    {"mapId", 0},
                    {"mapWeather", 0},
                    {"day", 0},
                    {"position", kZero2},
                    {"direction", 0},
                    {"idleType", 26},
                    {"sortingLayer", "Role1"},
                    {"title", nullptr},
                    {"taskId", 0},
                    {"forbiddenCreate", false}}}),
    [](const auto& info) { return info.param.name; });

TEST(MapRecordTest, MapsAndPlacementsAreStoryRecords) {
    EXPECT_TRUE(MapConfig::StaticClass().IsA(ClonableObject::StaticClass()));
    EXPECT_TRUE(NpcPosition::StaticClass().IsA(ClonableObject::StaticClass()));
    // The constructor takes the character first and the placement id second. Both are integers, so
    // swapped arguments would compile, and the two different numbers here would reveal it.
    const NpcPosition made(1006, 4);
    EXPECT_EQ(made.characterId, 1006);
    EXPECT_EQ(made.id, 4);
    EXPECT_EQ(MapConfig(EGameMap::家).mapId, EGameMap::家);
}

// GetMap both looks up and inserts. A stored map comes back as the very object in the dictionary;
// a missing one is created with its id set, added and returned again on the next call.
TEST(MapDataTest, GivesAMapTheFileLacksOneEmptyConfigurationAndKeepsIt) {
    const auto data = Zeph::Test::SampleMapData();
    const auto stored = data->dic.Find(EGameMap::主街道);
    EXPECT_EQ(data->GetMap(EGameMap::主街道), *stored);
    const auto park = data->GetMap(EGameMap::公园);
    ASSERT_TRUE(park);
    EXPECT_EQ(park->mapId, EGameMap::公园);
    EXPECT_TRUE(park->objList.empty());
    EXPECT_EQ(park->mapWidth, 0);
    EXPECT_EQ(data->GetMap(EGameMap::公园), park);
    // The sample holds two maps, and the park makes three. The second request for the park added
    // nothing.
    EXPECT_EQ(data->dic.Count(), 3u);
}

// A key that exists with a null value counts as missing. The new configuration takes the place of
// the null under the same key, and the dictionary shares the returned object.
TEST(MapDataTest, ReplacesAMapStoredAsNull) {
    MapData data;
    data.dic.Add(EGameMap::书店, nullptr);
    const auto config = data.GetMap(EGameMap::书店);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->mapId, EGameMap::书店);
    EXPECT_EQ(*data.dic.Find(EGameMap::书店), config);
}

struct NewIdCase {
    const char* name;
    std::vector<int32_t> ids;  // in list order
    int32_t expected;
};

// The ids of each case become the placements of one character, in the given order, so the cases
// can vary order, gaps and repeats.
class NpcNewIdTest : public ::testing::TestWithParam<NewIdCase> {};

TEST_P(NpcNewIdTest, IsTheSmallestPositiveIdNoPlacementUses) {
    NpcConfig config;
    for (const int32_t id : GetParam().ids) config.pos.push_back(std::make_shared<NpcPosition>(1006, id));
    // A null placement ends the list in each case, so GetNewId has to skip nulls. The "Empty" case
    // therefore means a list with nothing but a null in it.
    config.pos.push_back(nullptr);
    EXPECT_EQ(config.GetNewId(), GetParam().expected);
}

// The search must not depend on order or on the number of entries. With 1, 1, 3, 2 the ids 1 to 3
// are taken, so the answer is 4, although the repeated 1 could mislead a plain count. With 0, -1,
// 1 the first two do not matter and the answer is 2.
INSTANTIATE_TEST_SUITE_P(Ids, NpcNewIdTest,
                         ::testing::Values(NewIdCase{"Empty", {}, 1}, NewIdCase{"Gap", {1, 2, 4}, 3},
                                           NewIdCase{"NoOne", {2, 3}, 1}, NewIdCase{"OutOfOrder", {2, 1}, 3},
                                           NewIdCase{"Twice", {1, 1, 3, 2}, 4},
                                           NewIdCase{"NotPositive", {0, -1, 1}, 2}),
                         [](const auto& info) { return info.param.name; });

// Id 3 stands at positions 0 and 2, and the earlier one wins. An unused id gives null.
TEST(NpcConfigTest, FindsThePlacementWithTheIdFirstInTheList) {
    NpcConfig config;
    for (const int32_t id : {3, 5, 3}) config.pos.push_back(std::make_shared<NpcPosition>(1006, id));
    EXPECT_EQ(config.GetById(3), config.pos[0]);
    EXPECT_EQ(config.GetById(5), config.pos[1]);
    EXPECT_EQ(config.GetById(4), nullptr);
}

// A placement is gathered only if map, weather and day all match. Each rejected one differs from
// the accepted ones in a single respect: the evening, the second day or the home map.
TEST(NpcDataTest, GathersThePlacementsOfAMapMomentAndDayOverAllCharacters) {
    NpcData data;
    const auto place = [&](int32_t character, int32_t id, EGameMap map, EMapWeather weather, EDay day) {
        auto p = std::make_shared<NpcPosition>(character, id);
        p->mapId = map;
        p->mapWeather = weather;
        p->day = day;
        // The lookup creates an empty entry for a new character, and the reference lets the next
        // line fill that entry in place. The order of the first calls thus fixes the order of the
        // characters in the dictionary.
        std::shared_ptr<NpcConfig>& config = data.data[character];
        if (!config) config = std::make_shared<NpcConfig>();
        config->pos.push_back(p);
        return p;
    };
    const auto a = place(1007, 1, EGameMap::主街道, EMapWeather::白天, EDay::第一天);
    place(1007, 2, EGameMap::主街道, EMapWeather::傍晚, EDay::第一天);
    const auto b = place(1006, 1, EGameMap::主街道, EMapWeather::白天, EDay::第一天);
    place(1006, 2, EGameMap::主街道, EMapWeather::白天, EDay::第二天);
    place(1006, 3, EGameMap::家, EMapWeather::白天, EDay::第一天);
    const auto c = place(1007, 3, EGameMap::主街道, EMapWeather::白天, EDay::第一天);
    // A character stored with a null configuration must be passed over while gathering.
    data.data[1008] = nullptr;

    // The result follows the dictionary and then each character's list. Character 1007 was added
    // first, so its a and c come before b of 1006, although 1006 is the smaller id and b was made
    // before c.
    const std::vector<std::shared_ptr<NpcPosition>> expected = {a, c, b};
    EXPECT_EQ(data.GetAllNpcPos(EGameMap::主街道, EMapWeather::白天, EDay::第一天), expected);
    EXPECT_TRUE(data.GetAllNpcPos(EGameMap::书店, EMapWeather::白天, EDay::第一天).empty());
    EXPECT_TRUE(data.GetAllNpcPos(EGameMap::主街道, EMapWeather::夜晚, EDay::第一天).empty());
    EXPECT_EQ(data.GetNpcConfig(1006), *data.data.Find(1006));
    // Unlike GetMap, this lookup answers null for an unknown character and does not return a fresh
    // record.
    EXPECT_EQ(data.GetNpcConfig(1009), nullptr);
}

// The label joins its five parts with dashes. A missing title leaves its part empty but keeps both
// dashes, hence the double dash in the second label, and a map number without a name, here 40, is
// printed as the number.
TEST(NpcPositionTest, LabelsItselfByDayMapWeatherTitleAndId) {
    NpcPosition p(1006, 5);
    p.day = EDay::第一天;
    p.mapId = EGameMap::主街道;
    p.mapWeather = EMapWeather::白天;
    p.title = "早上遛弯";
    EXPECT_EQ(p.GetLabelName(), "第一天-主街道-白天-早上遛弯-5");
    p.title = std::nullopt;
    p.mapId = static_cast<EGameMap>(40);
    EXPECT_EQ(p.GetLabelName(), "第一天-40-白天--5");
}

// Writes the sample to bytes and reads it back as a new graph. Placement 2 is the critical one:
// its posture None and its null layer both differ from the defaults 26 and "Role1", so a reader
// that took them for unset fields would bring the defaults back.
TEST(NpcPositionTest, KeepsTheFilesPostureAndLayerThroughTheFileEvenWhenZeroAndNull) {
    const auto sample = Zeph::Test::SampleNpcData();
    auto bytes = Engine::Nrbf::WriteObject(*sample);
    ASSERT_TRUE(bytes) << bytes.error();
    Engine::Nrbf::ReadOptions options;
    // The options keep only a pointer to the registry, so it has to outlive the read.
    options.registry = &NpcData::FileClasses();
    auto read = Engine::Nrbf::ReadObjectAs<NpcData>(*bytes, options);
    ASSERT_TRUE(read) << read.error();
    // Diff compares the two graphs by content and describes the first mismatch as text, so an
    // empty result means they are equal.
    EXPECT_EQ(Zeph::Test::Diff(sample, *read), "");
    const auto away = (*read)->GetNpcConfig(1006)->GetById(2);
    EXPECT_EQ(away->idleType, EIdleType::None);
    EXPECT_EQ(away->sortingLayer, std::nullopt);
    EXPECT_EQ((*read)->GetNpcConfig(1006)->GetById(1)->sortingLayer, "Role1");
}

struct NameCase {
    int32_t id;
    const char* name;
};

class MapObjectNameTest : public ::testing::TestWithParam<NameCase> {};

// Map objects and characters share one lookup by id, which is why the character 1001 appears among
// the objects below.
TEST_P(MapObjectNameTest, NamesAMapObjectByItsMember) {
    EXPECT_EQ(ZephHelper::GetCharacterName(GetParam().id), GetParam().name);
}

// Ids without a name fall back to the number as text. 3202 shows this right beside the named 3203,
// so a name must not be assumed for a whole range of ids.
INSTANTIATE_TEST_SUITE_P(Ids, MapObjectNameTest,
                         ::testing::Values(NameCase{2003, "书店"}, NameCase{3000, "传送门左"},
                                           NameCase{3001, "传送门右"}, NameCase{3104, "楼梯"},
                                           NameCase{3214, "家里的门"}, NameCase{3601, "咖啡店里的门"},
                                           NameCase{3111, "小区大门"}, NameCase{3203, "随身听"},
                                           NameCase{3102, "收音机"}, NameCase{3202, "3202"},
                                           NameCase{2000, "2000"}, NameCase{1001, "男学生1"}));

}  // namespace
}  // namespace Zeph
