/*
 * Turns record graphs into save files and back. A write runs through StoredForm, which makes the
 * bytes, and WriteStoredForm, which puts them on disk; a read runs through ReadSaveFile, and
 * HandleImportSave then checks the class of the root record. Failures are logged where they arise
 * and come back as false or null, so callers need only test the result. SyncCloudSave uses the
 * same two paths to compare the stored times of a local and a cloud folder and copy the newer
 * record across.
 */
#include "data/saves/SaveFiles.h"

#include <utility>

#include "core/startup/ZephConfig.h"
#include "core/util/KSUtils.h"
#include "data/tables/TableService.h"
#include "engine/io/FileSystem.h"
#include "engine/io/SetAside.h"
#include "engine/log/Log.h"
#include "engine/nrbf/Writer.h"
#include "engine/time/Time.h"

namespace Zeph {

namespace {

constexpr std::string_view kSaveDir = "SaveDir";

// The data folder as a URL in both of its forms: the packaged one is one already, the local one is a
// file path.
std::string DataAssetUrl(const std::string& suffix) {
    const std::string path = ZephConfig::getDataAssetPath(suffix);
    return ZephConfig::useDataFile ? path : "file://" + path;
}

// An empty folder stays empty, because a lone "/" would turn it into the root.
std::string WithSeparator(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

// Returns false so that a failing step can log and leave in one statement.
bool Failed(const std::string& reason) {
    Engine::Log::Error(reason);
    return false;
}

namespace FS = Engine::FileSystem;

}  // namespace

std::string SaveFiles::GetSaveFileName(std::string_view kind) {
    return "Full" + std::string(kind) + ".gsave";
}

std::string SaveFiles::SaveFolder() {
    return Kestrel::KSUtils::getPersistentPathWrite(kSaveDir) + "/";
}

bool SaveFiles::ExportSaveData(const Engine::Record& obj, const std::string& fileName) {
    return HandleExportSave(obj, fileName, SaveFolder());
}

bool SaveFiles::HandleExportSave(const Engine::Record& obj, const std::string& fileName,
                                 const std::string& folder) {
    // The bytes are complete before the disk is touched, so a record that cannot be stored leaves
    // folder and file as they were.
    const auto bytes = StoredForm(obj, folder + fileName);
    return bytes && WriteStoredForm(*bytes, fileName, folder);
}

std::optional<std::vector<uint8_t>> SaveFiles::StoredForm(const Engine::Record& obj,
                                                          const std::string& path) {
    auto bytes = Engine::Nrbf::WriteObject(obj);
    if (!bytes) {
        Failed(path + ": " + bytes.error());
        return std::nullopt;
    }
    return std::move(*bytes);
}

bool SaveFiles::WriteStoredForm(std::span<const uint8_t> bytes, const std::string& fileName,
                                const std::string& folder) {
    if (auto made = Engine::FileSystem::CreateFolders(folder); !made) return Failed(made.error());
    // Joined without a separator, so folder has to end in one.
    const std::string path = folder + fileName;
    if (Engine::FileSystem::FileExists(path))
        if (auto writable = Engine::FileSystem::ClearReadOnly(path); !writable)
            return Failed(writable.error());
    // The new content goes to a temporary file that replaces the old one only once it is on disk.
    if (auto replaced = Engine::FileSystem::ReplaceAtomically(path, bytes); !replaced)
        return Failed(replaced.error());
    return true;
}

bool SaveFiles::CheckSaveFileExist(const std::string& fileName) {
    const std::string folder = SaveFolder();
    return Engine::FileSystem::FolderExists(folder) && Engine::FileSystem::FileExists(folder + fileName);
}

void SaveFiles::RemoveTemporaryFiles() {
    // A failure for one file is only a warning, and the other file still gets its turn.
    for (const std::string_view kind : {kSystem, kManual}) {
        const std::string fileName = GetSaveFileName(kind);
        const auto removed = FS::RemoveTemporaryFilesOf(SaveFolder() + fileName);
        if (!removed)
            Engine::Log::Warning(removed.error());
        else if (*removed)
            Engine::Log::Info("SaveFiles: removed " + std::to_string(*removed) + " unfinished writes of " +
                              fileName);
    }
}

bool SaveFiles::SetAsideUnreadable(const std::string& fileName) {
    const auto copy = FS::SetAside(SaveFolder() + fileName, Engine::Time::LocalNow(), kDamagedCopies);
    if (!copy) return Failed(copy.error());
    // An empty path means there was nothing to move, which counts as success without a warning.
    if (!copy->empty())
        Engine::Log::Warning("SaveFiles: " + fileName + " could not be read and is kept as " +
                             copy->string());
    return true;
}

std::shared_ptr<Engine::Record> SaveFiles::ImportSaveData(const std::string& fileName,
                                                          const Engine::ClassInfo& expected,
                                                          const Engine::ClassRegistry& classes) {
    // Keeps a first start quiet: a missing file would otherwise be logged as a read error.
    if (!CheckSaveFileExist(fileName)) return nullptr;
    return HandleImportSave(Kestrel::KSUtils::getPersistentPathRead(std::string(kSaveDir) + "/" + fileName),
                            expected, classes);
}

std::shared_ptr<Engine::Record> SaveFiles::HandleImportSave(const std::string& url,
                                                            const Engine::ClassInfo& expected,
                                                            const Engine::ClassRegistry& classes) {
    auto record = ReadSaveFile(url, classes);
    // The registry lists every class the file may contain, nested ones too, so a readable file can
    // still have the wrong root. A null record was already logged by ReadSaveFile and passes
    // through.
    if (record && !record->GetClassInfo().IsA(expected)) {
        Engine::Log::Error(url + ": the file holds a " + record->GetClassInfo().Name() + ", not a " +
                           expected.Name());
        return nullptr;
    }
    return record;
}

std::shared_ptr<Engine::Record> SaveFiles::ReadSaveFile(const std::string& url,
                                                        const Engine::ClassRegistry& classes) {
    auto record = Kestrel::KSUtils::ReadRecordFile(url, classes);
    if (!record) {
        Engine::Log::Error(record.error());
        return nullptr;
    }
    return std::move(record).value();
}

bool SaveFiles::IsPlainFileName(std::string_view name) {
    // The length 4 is spelled out because the set ends in a NUL, which a length taken from the
    // literal would drop. "slot.v2" passes; "a..b", "C:x" and "a/b" are refused.
    return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
           name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

std::shared_ptr<SaveData> SaveFiles::ImportSaveEntry(const std::string& name) {
    if (!IsPlainFileName(name)) {
        Engine::Log::Error("SaveFiles: the stored slot name '" + name +
                           "' is not a plain file name; nothing read");
        return nullptr;
    }
    std::string path = "Save/" + name + ".gsave";
    // With data files on, the path is only a key: "Save/day1.gsave" is looked up in the table, and
    // the filePath found there is what gets read.
    if (ZephConfig::useDataFile) {
        const auto file = TableService::Instance().GetDataFileTable(path);
        if (!file) {
            Engine::Log::Error("SaveFiles: the data-file table has no " + path);
            return nullptr;
        }
        path = file->filePath;
    }
    return HandleImportSave<SaveData>(DataAssetUrl(path));
}

void SaveFiles::ExportSaveEntry(const std::string& name, const SaveData& save) {
    HandleExportSave(save, name + ".gsave", ZephConfig::getLocalDataPath("Save/"));
}

std::shared_ptr<ManualSave> SaveFiles::ImportTestSave(const std::string& name) {
    auto save = HandleImportSave<ManualSave>(DataAssetUrl("Develop/" + name + ".gsave"));
    if (!save) return nullptr;
    // Stamped before the export, so a later SyncCloudSave compares these slots by the moment of
    // import and not by the time stored in the developers' file.
    save->time = Engine::Time::LocalNow();
    ExportSaveData(*save, GetSaveFileName(kManual));
    return save;
}

// With local at 100 and cloud at 200, local becomes the cloud record and is written locally; the
// times are then equal, so the second test does not write it back. With local at 300 only the
// cloud is written, and equal times write nothing. A null local takes the cloud's record; cloud
// itself must not be null.
template <class T>
void SaveFiles::SyncNewer(std::shared_ptr<T>& local, const std::shared_ptr<T>& cloud,
                          const std::string& fileName, const std::string& cloudFolder,
                          const std::string& localFolder) {
    if (!local || local->time.ticks < cloud->time.ticks) {
        local = cloud;
        HandleExportSave(*local, fileName, localFolder);
    }
    if (local->time.ticks > cloud->time.ticks) HandleExportSave(*local, fileName, cloudFolder);
}

void SaveFiles::SyncCloudSave(std::shared_ptr<SystemSave>& system, std::shared_ptr<ManualSave>& manual,
                              const std::string& cloudFolder, const std::string& localFolder) {
    if (!Engine::FileSystem::FolderExists(cloudFolder)) return;
    const std::string cloud = WithSeparator(cloudFolder);
    const std::string local = WithSeparator(localFolder);
    // Which of the two records a file holds is known only after reading, so the registry covers
    // both; it is built once, on the first call.
    static const Engine::ClassRegistry classes = [] {
        Engine::ClassRegistry both;
        both.Add(SystemSave::FileClasses());
        both.Add(ManualSave::FileClasses());
        return both;
    }();
    bool cloudHasSystem = false;
    bool cloudHasManual = false;
    // A cloud that cannot be searched is left alone: its files may be newer than ours.
    const auto found = Engine::FileSystem::ListFilesBelow(cloud, "Full*.gsave");
    if (!found) {
        Engine::Log::Error(found.error());
        return;
    }
    // With several files of one kind, each is compared with the winner so far, so the newest ends
    // up in system or manual. The record's class decides the kind, not the file name.
    for (const std::string& path : *found) {
        const auto record = ReadSaveFile("file://" + path, classes);
        if (auto settings = std::dynamic_pointer_cast<SystemSave>(record)) {
            cloudHasSystem = true;
            SyncNewer(system, settings, GetSaveFileName(kSystem), cloud, local);
        } else if (auto slots = std::dynamic_pointer_cast<ManualSave>(record)) {
            cloudHasManual = true;
            SyncNewer(manual, slots, GetSaveFileName(kManual), cloud, local);
        }
    }
    // Reached without a cloud record of that kind, so there was no time to compare and the local
    // record is simply copied over, if there is one.
    if (!cloudHasSystem && system) HandleExportSave(*system, GetSaveFileName(kSystem), cloud);
    if (!cloudHasManual && manual) HandleExportSave(*manual, GetSaveFileName(kManual), cloud);
    Engine::Log::Info("云存档完成同步！");
}

}  // namespace Zeph
