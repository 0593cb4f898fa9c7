// What earlier runs left in the save folder: the temporary files of writes killed midway, cleared at
// start-up, and save files that cannot be read, set aside under a dated name before anything replaces
// them.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/saves/SaveServiceFixture.h"
#include "engine/io/FileSystem.h"
#include "engine/time/Time.h"

namespace Zeph {
namespace {

namespace fs = Engine::FileSystem;

std::vector<std::string> SaveDirEntries() {
    return fs::List(SaveFiles::SaveFolder(), "*", fs::EntryKind::Both).value();
}

TEST_F(SaveServiceTest, StartUpRemovesTheTemporaryFilesOfTheSaveFilesOnly) {
    Store(OneSlot(), ManualFile());
    const std::string folder = SaveFiles::SaveFolder();
    for (const std::string& name : {"." + ManualFile() + ".4242.tmp", "." + SystemFile() + ".7.tmp"})
        ASSERT_TRUE(fs::Write(folder + name, "half a save"));
    const std::vector<std::string> foreign = {"." + ManualFile() + ".notes.tmp", ".FullOther.gsave.7.tmp",
                                              ManualFile() + ".7.tmp", "notes.txt"};
    for (const std::string& name : foreign) ASSERT_TRUE(fs::Write(folder + name, "mine"));

    SaveService& service = Start();
    EXPECT_TRUE(service.manualSave->CheckSave(4));
    std::vector<std::string> expected = foreign;
    expected.push_back(ManualFile());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SaveDirEntries(), expected);
    EXPECT_TRUE(errors.empty());
}

struct UnreadableCase {
    const char* name;
    std::string (*file)();
    // Makes the service write the file.
    std::function<void(SaveService&, EngineTest::GameEngine&)> write;
};

class UnreadableSaveFile : public SaveServiceTest, public ::testing::WithParamInterface<UnreadableCase> {
protected:
    static std::string CopyOf(const std::string& stamp) {
        return SaveFiles::SaveFolder() + GetParam().file() + ".damaged-" + stamp;
    }
    static std::string Now() {
        const auto t = Engine::Time::LocalNow().Split();
        return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", t.year, t.month, t.day, t.hour, t.minute,
                           t.second);
    }
};

// A copy of this very second is there already, and three from a clock that ran ahead: the new copy gets a
// name of its own and stays although it sorts first; the oldest others go, three copies stay.
TEST_P(UnreadableSaveFile, IsSetAsideBeforeTheFirstWriteOverIt) {
    engine->Platform().SetWallClock(
        Engine::DateTime::FromFields({2026, 12, 26, 15, 30, 0, 0}, Engine::DateTimeKind::Utc));
    const std::string path = SaveFiles::SaveFolder() + GetParam().file();
    ASSERT_TRUE(fs::CreateFolders(SaveFiles::SaveFolder()));
    ASSERT_TRUE(fs::Write(path, "not a save"));
    for (const std::string& stamp : {Now(), std::string("20970101-000000"), std::string("20980101-000000"),
                                     std::string("20990101-000000"), std::string("notes")})
        ASSERT_TRUE(fs::Write(CopyOf(stamp), stamp));

    SaveService& service = Start();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(fs::ReadText(path).value(), "not a save");
    GetParam().write(service, engine);

    EXPECT_EQ(fs::ReadText(CopyOf(Now() + "-2")).value(), "not a save");
    EXPECT_EQ(Logged("SaveFiles: " + GetParam().file() + " could not be read and is kept as " +
                     CopyOf(Now() + "-2")),
              1);
    EXPECT_FALSE(fs::FileExists(CopyOf(Now())));
    EXPECT_FALSE(fs::FileExists(CopyOf("20970101-000000")));
    EXPECT_TRUE(fs::FileExists(CopyOf("20980101-000000")));
    EXPECT_TRUE(fs::FileExists(CopyOf("20990101-000000")));
    EXPECT_TRUE(fs::FileExists(CopyOf("notes")));

    // The file reads again, and later writes simply replace it.
    const auto entries = SaveDirEntries();
    GetParam().write(service, engine);
    EXPECT_EQ(SaveDirEntries(), entries);
    EXPECT_NE(fs::ReadText(path).value(), "not a save");
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableSaveFile,
    ::testing::Values(UnreadableCase{"Settings", &SaveServiceTest::SystemFile,
                                     [](SaveService& service, EngineTest::GameEngine&) {
                                         service.SetRedDot("tabCard", true);
                                         service.ExportSystemSave(false);
                                     }},
                      UnreadableCase{"Slots", &SaveServiceTest::ManualFile,
                                     [](SaveService& service, EngineTest::GameEngine& engine) {
                                         auto slot = std::make_shared<SaveData>(EDay::第二天);
                                         slot->saveInfo->id = 4;
                                         service.SaveFixed(slot);
                                         engine->Step(10);
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveServiceTest, AMissingFileIsNotSetAside) {
    SaveService& service = Start();
    service.SetRedDot("tabCard", true);
    service.ExportSystemSave(false);
    service.SaveFixed(OneSlot().GetSave(4));
    engine->Step(10);
    EXPECT_EQ(SaveDirEntries(), (std::vector<std::string>{ManualFile(), SystemFile()}));
}

}  // namespace
}  // namespace Zeph
