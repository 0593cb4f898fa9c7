// The two save files and the developers' stored slots: names, first start, round trips, read-only files,
// unreadable files left as they are, and writes that fail without harming the previous file.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "data/saves/SaveFiles.h"
#include "data/saves/SystemSave.h"
#include "data/tables/ConfigDataManager.h"
#include "data/tables/TableService.h"
#include "engine/io/FileSystem.h"
#include "engine/nrbf/Writer.h"
#include "support/ConsoleCapture.h"

namespace Zeph {
namespace {

namespace fs = Engine::FileSystem;

// Sends saves through SaveFiles to real files in temporary folders and reads them back, comparing
// objects, raw bytes and folder contents. Player files go through ExportSaveData() and
// ImportSaveData() in the save folder; stored slots come from the data folders, by name or through
// a table row; cloud sync moves files between two folders. The errors list, filled by a log
// subscription, is a second result beside the returned one: its count tells a quiet miss from a
// reported failure. Tests that change process-wide settings or tables put them back at their end.
struct SaveFilesTest : ::testing::Test {
    SaveFilesTest() {
        engine->GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) {
            if (e.type == Engine::LogType::Error) errors.push_back(e.text);
        });
    }
    std::string SystemPath() const { return SaveFiles::SaveFolder() + SystemFile(); }
    static std::string SystemFile() { return SaveFiles::GetSaveFileName(SaveFiles::kSystem); }
    // Lists whatever is in the save folder, leftover temporary files included. The folder has to
    // exist, or the iterator throws. The order is unspecified, so the tests compare with a list of
    // one name.
    std::vector<std::string> SaveDirEntries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(SaveFiles::SaveFolder()))
            names.push_back(e.path().filename().string());
        return names;
    }

    std::vector<std::string> errors;  // before the engine, whose shutdown still logs
    // Declared before the engine, whose initializer takes this path. Members are destroyed in
    // reverse order, so the folder also outlives the engine.
    Engine::TempFolder data;
    EngineTest::GameEngine engine{1.0f / 60.0f, data.Path().string()};
};

TEST_F(SaveFilesTest, FirstStartReadsNothingQuietlyAndTheFirstWriteCreatesTheFolder) {
    EXPECT_EQ(SaveFiles::GetSaveFileName("Manual"), "FullManual.gsave");
    EXPECT_EQ(SaveFiles::SaveFolder(), engine.persistent.Path().string() + "/SaveDir/");
    // Having no file yet is a normal state: null comes back without an error, unlike for a file
    // that exists but can't be read.
    EXPECT_EQ(SaveFiles::ImportSaveData<SystemSave>(SystemFile()), nullptr);
    EXPECT_FALSE(SaveFiles::CheckSaveFileExist(SystemFile()));
    EXPECT_TRUE(errors.empty());

    SystemSave save;
    save.NewestDay = 4;
    ASSERT_TRUE(SaveFiles::ExportSaveData(save, SystemFile()));
    // The file is the record's stored form and nothing else.
    EXPECT_EQ(fs::ReadBytes(SystemPath()).value(), Engine::Nrbf::WriteObject(save).value());
    auto read = SaveFiles::ImportSaveData<SystemSave>(SystemFile());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->NewestDay, 4);
    EXPECT_EQ(SaveDirEntries(), std::vector<std::string>{SystemFile()});
}

TEST_F(SaveFilesTest, AReadOnlySaveFileIsOverwritten) {
    SystemSave save;
    ASSERT_TRUE(SaveFiles::ExportSaveData(save, SystemFile()));
    // Replaces the whole mode with owner read, so a plain open for writing would be denied to an
    // ordinary user.
    std::filesystem::permissions(SystemPath(), std::filesystem::perms::owner_read);
    save.NewestDay = 9;
    ASSERT_TRUE(SaveFiles::ExportSaveData(save, SystemFile()));
    EXPECT_EQ(SaveFiles::ImportSaveData<SystemSave>(SystemFile())->NewestDay, 9);
    EXPECT_TRUE(errors.empty());
}

struct DamagedCase {
    const char* name;
    // A function and not the bytes themselves, so they are built inside the test body, once the
    // fixture's engine is up.
    std::function<std::vector<uint8_t>()> bytes;
};

class DamagedSaveFile : public SaveFilesTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSaveFile, ReadsAsNothingWithAnErrorAndStaysOnDisk) {
    const std::vector<uint8_t> bytes = GetParam().bytes();
    ASSERT_TRUE(fs::CreateFolders(SaveFiles::SaveFolder()));
    ASSERT_TRUE(fs::Write(SystemPath(), bytes));
    EXPECT_EQ(SaveFiles::ImportSaveData<SystemSave>(SystemFile()), nullptr);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(fs::ReadBytes(SystemPath()).value(), bytes);
}

std::vector<uint8_t> StoredSettings() {
    return Engine::Nrbf::WriteObject(SystemSave()).value();
}

// ForeignRoot is a well-formed file with the wrong type inside; Truncated stops halfway through a
// good one. Empty is a file of zero bytes, which has to give an error where an absent file gives
// none.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSaveFile,
    ::testing::Values(DamagedCase{"ForeignRoot",
                                  [] { return Engine::Nrbf::WriteObject(ManualSave()).value(); }},
                      DamagedCase{"Truncated",
                                  [] {
                                      auto b = StoredSettings();
                                      b.resize(b.size() / 2);
                                      return b;
                                  }},
                      DamagedCase{"RandomBytes",
                                  [] {
                                      std::vector<uint8_t> b(4096);
                                      // A fixed start value gives the same noise on every run.
                                      // Each step keeps the top byte of the 32-bit state: the
                                      // first state is 3554416254, which shifted right by 24 gives
                                      // 211.
                                      uint32_t x = 12345;
                                      for (auto& v : b)
                                          v = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 24);
                                      return b;
                                  }},
                      DamagedCase{"Empty", [] { return std::vector<uint8_t>{}; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Files may grow to `bytes` at most while alive: a write beyond fails as on a full disk, once the signal
// the kernel sends with it no longer ends the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        // Lowers the soft limit alone. The hard limit stays as it was, so the destructor can raise
        // the soft one again without privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

// The process keeps its signal dispositions as the engine set them; the write runs in a child, so a limit
// that kills it fails this test alone.
TEST_F(SaveFilesTest, AWriteThatRunsOutOfSpaceKeepsTheOldFileAndLeavesNoTemporaryFile) {
    SystemSave save;
    ASSERT_TRUE(SaveFiles::ExportSaveData(save, SystemFile()));
    const auto old = fs::ReadBytes(SystemPath()).value();
    // Even at one byte each, 2000 ids would overrun the 100 bytes the child is allowed beyond the
    // old size.
    for (uint32_t topic = 0; topic < 2000; ++topic) save.TopicIdList.push_back(topic);
    // The child has its own copy of memory, so its error count reaches the parent as the exit
    // status: 1 is a failed write with one error, 0 a failure that logged nothing, 100 a write
    // that went through.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit(), which runs no destructors; returning from the body instead
    // would tear down the fixture a second time and go on with the other tests.
    if (child == 0) {
        FileSizeLimit full(old.size() + 100);
        const bool written = SaveFiles::ExportSaveData(save, SystemFile());
        ::_exit(written ? 100 : static_cast<int>(errors.size()));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the writer died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1) << "a failed write, with one error logged";
    EXPECT_EQ(fs::ReadBytes(SystemPath()).value(), old);
    EXPECT_EQ(SaveDirEntries(), std::vector<std::string>{SystemFile()});
}

TEST_F(SaveFilesTest, DeveloperEntries) {
    ManualSave develop;
    develop.SetSave(std::make_shared<SaveData>(EDay::第五天));
    ASSERT_TRUE(fs::CreateFolders(data.Path() / "assets/DataAsset/Develop"));
    ASSERT_TRUE(fs::Write(data.Path() / "assets/DataAsset/Develop/d5.gsave",
                          Engine::Nrbf::WriteObject(develop).value()));
    // The import also stores the developer slots as the player's own file, which is read back
    // below.
    auto imported = SaveFiles::ImportTestSave("d5");
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->time.kind, Engine::DateTimeKind::Local);
    auto player = SaveFiles::ImportSaveData<ManualSave>(SaveFiles::GetSaveFileName(SaveFiles::kManual));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->GetNewestSave()->saveInfo->day, EDay::第五天);
    EXPECT_EQ(SaveFiles::ImportTestSave("missing"), nullptr);
    EXPECT_EQ(errors.size(), 1u);

    SaveData slot(EDay::第二天);
    SaveFiles::ExportSaveEntry("d2", slot);
    // An exported entry is a single SaveData in the local data folder, not a ManualSave with
    // slots.
    auto stored =
        SaveFiles::HandleImportSave<SaveData>("file://" + ZephConfig::getLocalDataPath("Save/d2.gsave"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->saveInfo->day, EDay::第二天);
}

TEST_F(SaveFilesTest, AStoredSlotIsFoundThroughTheDataFileTable) {
    auto row = std::make_shared<DataFileTable>();
    row->id = 1;
    // The lookup goes by Save/NAME.gsave, so d3 finds this row, and filePath says where below
    // DataAsset the file really lies. d4 has no row and gives null with one error.
    row->chName = "Save/d3.gsave";
    row->filePath = "Slots/第三天.gsave";
    ASSERT_TRUE(Kestrel::ConfigDataManager::addConfigData(DataFileTable::StaticClass(), {row}));
    ASSERT_TRUE(fs::CreateFolders(data.Path() / "assets/DataAsset/Slots"));
    ASSERT_TRUE(fs::Write(data.Path() / "assets/DataAsset/Slots/第三天.gsave",
                          Engine::Nrbf::WriteObject(SaveData(EDay::第三天)).value()));
    TableService::CreateInstance();
    errors.clear();  // the tables this test has no need of

    auto slot = SaveFiles::ImportSaveEntry("d3");
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->saveInfo->day, EDay::第三天);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(SaveFiles::ImportSaveEntry("d4"), nullptr);
    EXPECT_EQ(errors.size(), 1u);
    // The tables belong to the whole process, so the row would otherwise still be there for later
    // tests.
    Kestrel::ConfigDataManager::ResetForTest();
    TableService::ResetForTest();
}

// A stored slot's name comes from a table or a folder listing: only a plain file name is read, and a
// refused one reads nothing, not even a file that sits where the name leads.
TEST_F(SaveFilesTest, AStoredSlotNameThatIsNotAPlainFileNameIsRefusedUnread) {
    // Switched off so that names lead to files in the local data folder and not through the table;
    // the old value goes back at the end.
    const bool dataFiles = std::exchange(ZephConfig::useDataFile, false);
    const auto slotAt = [](const std::string& suffix) {
        const std::filesystem::path file = ZephConfig::getLocalDataPath(suffix);
        ASSERT_TRUE(fs::CreateFolders(file.parent_path()));
        ASSERT_TRUE(fs::Write(file, Engine::Nrbf::WriteObject(SaveData(EDay::第五天)).value()));
    };
    struct Case {
        const char* name;
        const char* fileItWouldRead;  // relative to the local data folder; null where none can be placed
        bool read;
    };
    // A name is put into Save/NAME.gsave, so ../x would come out as x.gsave beside the Save
    // folder. A backslash is an ordinary character in a POSIX file name, so those files can be
    // made too, yet the names are refused. A further dot, as in ok.json, is allowed.
    const Case cases[] = {
        {"../x", "x.gsave", false},
        {"/etc/passwd", "Save/etc/passwd.gsave", false},
        {"C:\\x", "Save/C:\\x.gsave", false},
        {"a/b", "Save/a/b.gsave", false},
        {"a\\b", "Save/a\\b.gsave", false},
        {"..", nullptr, false},
        {"", nullptr, false},
        {"ok.json", "Save/ok.json.gsave", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With a valid save waiting at the target, a null result comes from the refusal and not
        // from an absent file.
        if (c.fileItWouldRead) slotAt(c.fileItWouldRead);
        errors.clear();
        const auto slot = SaveFiles::ImportSaveEntry(c.name);
        EXPECT_EQ(slot != nullptr, c.read);
        EXPECT_EQ(SaveFiles::IsPlainFileName(c.name), c.read);
        if (c.read) {
            EXPECT_EQ(slot->saveInfo->day, EDay::第五天);
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("is not a plain file name; nothing read"), std::string::npos)
                << errors[0];
        }
    }
    ZephConfig::useDataFile = dataFiles;
}

// Local settings newer than the cloud's, cloud slots (in a sub-folder) newer than the local ones, and a
// damaged cloud file that is passed over.
TEST_F(SaveFilesTest, CloudSyncKeepsTheNewerSideOfEachFile) {
    const std::string cloud = (data.Path() / "cloud").string();
    const std::string local = SaveFiles::SaveFolder();
    // Times decide file by file: for the settings 200 here beats 100 in the cloud, for the slots
    // 300 in the cloud beats 100 here. One sync therefore has to carry a file each way.
    auto localSystem = std::make_shared<SystemSave>();
    localSystem->time.ticks = 200;
    localSystem->NewestDay = 4;
    auto localManual = std::make_shared<ManualSave>();
    localManual->time.ticks = 100;
    SystemSave cloudSystem;
    cloudSystem.time.ticks = 100;
    ManualSave cloudManual;
    cloudManual.time.ticks = 300;
    cloudManual.SetSave(std::make_shared<SaveData>(EDay::第六天));
    ASSERT_TRUE(SaveFiles::HandleExportSave(cloudSystem, SystemFile(), cloud + "/"));
    ASSERT_TRUE(SaveFiles::HandleExportSave(cloudManual, "FullManual.gsave", cloud + "/old/"));
    ASSERT_TRUE(fs::Write(cloud + "/FullBroken.gsave", "not a save"));

    // SyncCloudSave() can replace what these point to, so the originals are kept apart: system
    // must still be the same object, while manual becomes the cloud's.
    auto system = localSystem;
    auto manual = localManual;
    SaveFiles::SyncCloudSave(system, manual, cloud, local);

    EXPECT_EQ(system, localSystem);
    const auto inCloud = SaveFiles::HandleImportSave<SystemSave>("file://" + cloud + "/" + SystemFile());
    ASSERT_TRUE(inCloud);
    EXPECT_EQ(inCloud->NewestDay, 4);
    ASSERT_TRUE(manual);
    EXPECT_EQ(manual->time.ticks, 300);
    const auto onDisk = SaveFiles::ImportSaveData<ManualSave>("FullManual.gsave");
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->GetNewestSave()->saveInfo->day, EDay::第六天);
    EXPECT_EQ(errors.size(), 1u) << "the damaged file";
}

TEST_F(SaveFilesTest, CloudSyncFillsAnEmptyCloudAndIgnoresAMissingOne) {
    const std::string cloud = (data.Path() / "cloud").string();
    auto system = std::make_shared<SystemSave>();
    // Stays null, as for a player without slots; no slots file is written for it even once the
    // cloud folder exists.
    std::shared_ptr<ManualSave> manual;
    SaveFiles::SyncCloudSave(system, manual, cloud, SaveFiles::SaveFolder());
    EXPECT_FALSE(fs::FolderExists(cloud));

    ASSERT_TRUE(fs::CreateFolders(cloud));
    SaveFiles::SyncCloudSave(system, manual, cloud, SaveFiles::SaveFolder());
    EXPECT_TRUE(fs::FileExists(cloud + "/" + SystemFile()));
    EXPECT_FALSE(fs::FileExists(cloud + "/FullManual.gsave"));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace Zeph
