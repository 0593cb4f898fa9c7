// Reading the map file and the NPC file: a file that is missing, damaged, null or of another class
// reads as one without maps or placements and says why; the files read back as stored, and the sample
// package's files load with every member a source leaves out at the class's default.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "core/startup/ZephConfigFixture.h"
#include "engine/nrbf/Writer.h"
#include "fixtures/nrbf/DeepEqual.h"
#include "fixtures/nrbf/MapSamples.h"
#include "fixtures/nrbf/TaskSamples.h"
#include "story/maps/MapData.h"
#include "story/maps/NpcData.h"
#include "support/ConsoleCapture.h"

namespace Zeph {
namespace {

// Feeds the map file and the NPC file to ZephConfig's importers, first in damaged forms and then
// intact. One table describes the two files, another the ways a file can be bad, and a
// parameterised test runs every pairing: it stores the bytes, reads the file, then looks for the
// reason in the log. The later fixtures compare stored samples with what is read back, load all
// story data twice, and read the sample package. ZephConfig keeps its data in static pointers, so
// the fixtures that fill them also reset them.
std::vector<uint8_t> Stored(const Engine::Record& root) {
    return Engine::Nrbf::WriteObject(root).value();
}

// One of the two files, with what a hostile case needs of it.
struct StoryFile {
    const char* name;
    const char* asset;  // below the package's assets
    // Where the importer reports a bad file: the map file as an error, the NPC file as a plain log
    // line. The test looks at this level only.
    Engine::LogType level;
    // Functions rather than ready bytes, so that the samples are built when a test asks for them
    // and not while the globals of the program are being set up.
    std::function<std::vector<uint8_t>()> sample;
    std::function<std::vector<uint8_t>()> inner;  // a record of the file that is not its root
    const char* innerReason;
    // The count is taken straight from the returned object, so the importer has to hand back an
    // empty one, not null, even for a bad file.
    std::function<size_t()> readCount;  // reads the file: how many maps or characters it has
};

const StoryFile kMapFile{"Map",
                         "DataAsset/Maps/Prd.gmap",
                         Engine::LogType::Error,
                         [] { return Stored(*Zeph::Test::SampleMapData()); },
                         [] { return Stored(MapConfig(EGameMap::家)); },
                         "holds a Zeph.MapConfig, not a Zeph.MapData",
                         [] { return ZephConfig::ImportMap("Prd")->dic.Count(); }};
// Same shape as the map entry, with a single placement record as the wrong root: a class the file
// does know, but not at its top.
const StoryFile kNpcFile{"Npc",
                         "DataAsset/npc.gdata",
                         Engine::LogType::Log,
                         [] { return Stored(*Zeph::Test::SampleNpcData()); },
                         [] { return Stored(NpcConfig()); },
                         "holds a Zeph.NpcConfig, not a Zeph.NpcData",
                         [] { return ZephConfig::ImportNpcData()->data.Count(); }};

struct HostileCase {
    const char* name;
    std::function<std::optional<std::vector<uint8_t>>(const StoryFile&)> bytes;  // nullopt: no file
    std::function<std::string(const StoryFile&)> reason;
};

const HostileCase kHostile[] = {
    {"Missing", [](const StoryFile&) { return std::nullopt; },
     [](const StoryFile&) { return "cannot be read"; }},
    {"Truncated",
     [](const StoryFile& f) {
         auto bytes = f.sample();
         // Half of a valid file: it starts correctly and breaks off in the middle of the records.
         bytes.resize(bytes.size() / 2);
         return bytes;
     },
     [](const StoryFile&) { return ""; }},
    {"RandomBytes",
     [](const StoryFile&) {
         // A fixed seed gives the same 4096 bytes on each run and platform, so a failure can be
         // repeated.
         std::mt19937 random(13);
         std::vector<uint8_t> bytes(4096);
         for (auto& b : bytes) b = static_cast<uint8_t>(random());
         return bytes;
     },
     [](const StoryFile&) { return ""; }},
    {"ClassOutsideTheFile", [](const StoryFile&) { return Stored(*Zeph::Test::SampleTasks()); },
     [](const StoryFile&) { return "unknown class Zeph.TaskData"; }},
    {"AnotherRootClass", [](const StoryFile& f) { return f.inner(); },
     [](const StoryFile& f) { return f.innerReason; }},
    {"NullRoot",
     [](const StoryFile&) {
         // Header (root 1, header -1, version 1.0), a null, the end.
         return std::vector<uint8_t>{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 10, 11};
     },
     [](const StoryFile&) { return "holds null"; }},
};

class StoryFileReadTest : public CoreTest::ConfigTest,
                          public ::testing::WithParamInterface<std::tuple<StoryFile, HostileCase>> {};

TEST_P(StoryFileReadTest, ReadsAsAnEmptyFileAndSaysWhy) {
    const auto& [file, hostile] = GetParam();
    // The Missing case gives no bytes, so nothing is written and the importer meets an absent
    // file.
    if (auto bytes = hostile.bytes(file)) WriteAsset(file.asset, *bytes);
    // This call does the reading, so it has to come before the log is searched.
    EXPECT_EQ(file.readCount(), 0u);
    std::vector<std::string> reasons;
    // The notice that a file is being read is not a reason. It has to be filtered out, or it would
    // count beside the one message expected.
    for (const std::string& line : Lines(file.level))
        if (line.rfind("读取文件流：", 0) != 0) reasons.push_back(line);
    // Exactly one message: a bad file must neither pass silently nor be reported twice. ASSERT
    // also guards the reasons[0] below.
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_NE(reasons[0].find(file.asset), std::string::npos) << reasons[0];
    EXPECT_NE(reasons[0].find(hostile.reason(file)), std::string::npos) << reasons[0];
}

// Two files times six kinds of damage make 12 tests, named by joining both parts, for example
// MapTruncated or NpcNullRoot.
INSTANTIATE_TEST_SUITE_P(Files, StoryFileReadTest,
                         ::testing::Combine(::testing::Values(kMapFile, kNpcFile),
                                            ::testing::ValuesIn(kHostile)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

class StoryFileTest : public CoreTest::ConfigTest {
protected:
    // InitGameData fills all four of these statics; leaving them set would hand this test's data
    // to the next one.
    ~StoryFileTest() override {
        ZephConfig::taskData.reset();
        ZephConfig::mapData.reset();
        ZephConfig::npcData.reset();
        ZephConfig::mapNav.reset();
    }
};

TEST_F(StoryFileTest, ReadsTheFilesAsStored) {
    WriteAsset(kMapFile.asset, kMapFile.sample());
    WriteAsset(kNpcFile.asset, kNpcFile.sample());
    EXPECT_EQ(Zeph::Test::Diff(ZephConfig::ImportMap("Prd"), Zeph::Test::SampleMapData()), "");
    EXPECT_EQ(Zeph::Test::Diff(ZephConfig::ImportNpcData(), Zeph::Test::SampleNpcData()), "");
    EXPECT_TRUE(Lines(Engine::LogType::Error).empty());
}

TEST_F(StoryFileTest, TheStoryDataLoadsAfreshEachTimeAndGoesOnWithoutMapsOrPlacements) {
    // No file has been written yet, so this load finds neither maps nor placements and still has
    // to leave usable, empty objects behind.
    ZephConfig::InitGameData();
    ASSERT_TRUE(ZephConfig::taskData && ZephConfig::mapData && ZephConfig::npcData);
    EXPECT_EQ(ZephConfig::mapData->dic.Count(), 0u);
    EXPECT_EQ(ZephConfig::npcData->data.Count(), 0u);
    EXPECT_TRUE(ZephConfig::mapNav) << "the tables do not depend on the files";
    // Holding the first object keeps it alive, so the second load can't get the same address and
    // the comparison of pointers below is meaningful.
    const auto firstMaps = ZephConfig::mapData;

    WriteAsset(kMapFile.asset, kMapFile.sample());
    WriteAsset(kNpcFile.asset, kNpcFile.sample());
    ZephConfig::InitGameData();
    EXPECT_NE(ZephConfig::mapData, firstMaps);
    EXPECT_EQ(Zeph::Test::Diff(ZephConfig::mapData, Zeph::Test::SampleMapData()), "");
    EXPECT_EQ(Zeph::Test::Diff(ZephConfig::npcData, Zeph::Test::SampleNpcData()), "");
    const auto loads =
        std::count_if(log.begin(), log.end(), [](const auto& e) { return e.text == "加载游戏数据"; });
    // The log is not cleared between the loads, so it holds one line for each of the two calls.
    EXPECT_EQ(loads, 2);
}

class SampleStoryFileTest : public ::testing::Test {
protected:
    ~SampleStoryFileTest() override { ZephConfig::mapNav.reset(); }
    EngineTest::GameEngine engine{1.0f / 60.0f, EngineTest::GameEngine::SamplePackage()};
};

TEST_F(SampleStoryFileTest, TheMainStreetAndHomeLoadFromThePackageWithTheDoorBetweenThem) {
    std::vector<std::string> problems;
    // Subscribed before the imports, so that a warning or error from either of them is caught.
    engine->GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) {
        if (e.type == Engine::LogType::Error || e.type == Engine::LogType::Warning)
            problems.push_back(e.text);
    });
    ZephConfig::mapData = ZephConfig::ImportMap("Prd");
    const auto npcs = ZephConfig::ImportNpcData();
    // The message is only evaluated when the assertion fails, so front() is never called on an
    // empty list.
    ASSERT_TRUE(problems.empty()) << problems.front();

    const auto street = ZephConfig::mapData->GetMap(EGameMap::主街道);
    EXPECT_EQ(street->mapWidth, 24000);
    EXPECT_FLOAT_EQ(street->mapBgPos.z, 44.6f);
    ASSERT_EQ(street->objList.size(), 4u);
    const MapObj& stairs = *street->objList[1];
    EXPECT_EQ(stairs.objectId, EObjectId::楼梯);
    EXPECT_TRUE(stairs.isTrigger) << "left out: the class's default";
    EXPECT_EQ(stairs.templateId, -1) << "left out: the class's default";
    ASSERT_TRUE(stairs.cycleSetting);
    // The default of isTrigger is true, as the stairs show, so a false here must have been read
    // from the file.
    EXPECT_FALSE(ZephConfig::mapData->GetMap(EGameMap::家)->objList[2]->isTrigger);

    // Each end of the door links between the two maps is placed on its map.
    ZephConfig::InitMapConvert();
    for (const Pair door : {Pair{EGameMap::主街道, 3104}, Pair{EGameMap::家, 3214}}) {
        const Pair* to = ZephConfig::mapNav->Find(door);
        ASSERT_TRUE(to);
        // FoundObjPosInMapData answers zero when it finds nothing, so any other value shows that
        // the door is placed on that map.
        EXPECT_NE(ZephConfig::FoundObjPosInMapData(door.mapId, door.characterId), SVector3::zero);
        EXPECT_NE(ZephConfig::FoundObjPosInMapData(to->mapId, to->characterId), SVector3::zero);
    }

    const auto morning = npcs->GetAllNpcPos(EGameMap::主街道, EMapWeather::白天, EDay::第一天);
    ASSERT_EQ(morning.size(), 2u);
    EXPECT_EQ(morning[0]->characterId, 1006);
    EXPECT_EQ(morning[1]->characterId, 1007);
    EXPECT_EQ(morning[0]->idleType, EIdleType::站姿180闲置) << "left out: the class's default";
    EXPECT_EQ(morning[0]->sortingLayer, "Role1") << "left out: the class's default";
    const auto dusk = npcs->GetNpcConfig(1006)->GetById(2);
    ASSERT_TRUE(dusk);
    // Unlike the morning entry, this one stores its own values, and they must win over the
    // defaults 站姿180闲置 and Role1.
    EXPECT_EQ(dusk->idleType, EIdleType::站姿45闲置);
    EXPECT_EQ(dusk->sortingLayer, "Role2");
    // The fixture's destructor drops only mapNav, so the map data set by this test is released
    // here.
    ZephConfig::mapData.reset();
}

}  // namespace
}  // namespace Zeph
