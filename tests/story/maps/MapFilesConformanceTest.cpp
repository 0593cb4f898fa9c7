// The map file and the NPC file exchanged with the standard serialiser: we read what it writes, and it
// reads what we write (the peer compares with its own samples and fails on any difference).

#include <gtest/gtest.h>

#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "fixtures/nrbf/DeepEqual.h"
#include "fixtures/nrbf/MapSamples.h"
#include "fixtures/nrbf/MonoPeer.h"

namespace Zeph::Test {
namespace {

template <class T>
Engine::Result<std::shared_ptr<T>> ReadFile(const std::vector<uint8_t>& bytes) {
    Engine::Nrbf::ReadOptions options;
    options.registry = &T::FileClasses();
    return Engine::Nrbf::ReadObjectAs<T>(bytes, options);
}

using MapFilesConformance = MonoPeerTest;

TEST_F(MapFilesConformance, ReadsTheStandardSerialisersMapFile) {
    auto maps = ReadFile<MapData>(Theirs("mapfile"));
    ASSERT_TRUE(maps) << maps.error();
    EXPECT_EQ(Diff(SampleMapData(), *maps), "");
    const auto street = (*maps)->GetMap(EGameMap::主街道);
    ASSERT_EQ(street->objList.size(), 2u);
    EXPECT_EQ(street->objList[1]->cycleSetting, street->cycleSetting) << "shared in the file, shared here";
}

TEST_F(MapFilesConformance, ReadsTheStandardSerialisersNpcFile) {
    auto npcs = ReadFile<NpcData>(Theirs("npcfile"));
    ASSERT_TRUE(npcs) << npcs.error();
    EXPECT_EQ(Diff(SampleNpcData(), *npcs), "");
    const auto away = (*npcs)->GetNpcConfig(1006)->GetById(2);
    ASSERT_TRUE(away);
    EXPECT_EQ(away->idleType, EIdleType::None) << "the file's value, not the class's default";
    EXPECT_EQ(away->sortingLayer, std::nullopt);
}

TEST_F(MapFilesConformance, TheStandardSerialiserReadsOurFiles) {
    auto maps = Engine::Nrbf::WriteObject(*SampleMapData());
    auto npcs = Engine::Nrbf::WriteObject(*SampleNpcData());
    ASSERT_TRUE(maps && npcs);
    EXPECT_EQ(PeerCheck("mapfile", *maps), "");
    EXPECT_EQ(PeerCheck("npcfile", *npcs), "");
}

}  // namespace
}  // namespace Zeph::Test
