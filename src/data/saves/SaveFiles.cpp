#include "data/saves/SaveFiles.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/util/KSUtils.h"
#include "core/startup/ZephConfig.h"
#include "data/tables/TableService.h"
#include "engine/io/FileSystem.h"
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

std::string WithSeparator(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

bool Failed(const std::string& reason) {
    Engine::Log::Error(reason);
    return false;
}

namespace FS = Engine::FileSystem;

constexpr std::string_view kDamaged = ".damaged-";

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Copies sort by their time, then by the number that told apart copies of one second (none for the first).
using CopyOrder = std::pair<std::string, uint32_t>;

// The order of a copy of fileName set aside; nothing for names of any other shape.
std::optional<CopyOrder> OrderOfCopy(std::string_view name, const std::string& fileName) {
    const std::string head = fileName + std::string(kDamaged);
    if (!name.starts_with(head)) return std::nullopt;
    std::string_view rest = name.substr(head.size());
    constexpr size_t kStamp = 15;  // yyyyMMdd-HHmmss
    if (rest.size() < kStamp || !AllDigits(rest.substr(0, 8)) || rest[8] != '-' ||
        !AllDigits(rest.substr(9, 6)))
        return std::nullopt;
    CopyOrder order{std::string(rest.substr(0, kStamp)), 0};
    rest.remove_prefix(kStamp);
    if (rest.empty()) return order;
    if (rest.front() != '-') return std::nullopt;
    const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), order.second);
    if (error != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
    return order;
}

bool Taken(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

std::string FreeCopyName(const std::string& folder, const std::string& fileName, Engine::DateTime localNow) {
    const auto t = localNow.Split();
    const std::string first =
        fileName + std::string(kDamaged) +
        fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
    std::string name = first;
    for (uint32_t n = 2; Taken(folder + name); ++n) name = first + "-" + std::to_string(n);
    return name;
}

// The copy just made stays whatever its name: a clock set back must not make it the first to go.
void KeepNewestCopies(const std::string& folder, const std::string& fileName, const std::string& kept) {
    const auto names = FS::List(folder, "*", FS::EntryKind::Files);
    if (!names) {
        Engine::Log::Warning(names.error());
        return;
    }
    std::vector<std::pair<CopyOrder, std::string>> others;
    for (const std::string& name : *names)
        if (auto order = OrderOfCopy(name, fileName); order && name != kept)
            others.emplace_back(std::move(*order), name);
    std::sort(others.begin(), others.end());
    for (size_t i = 0; i + SaveFiles::kDamagedCopies < others.size() + 1; ++i)
        if (auto deleted = FS::DeleteFile(folder + others[i].second); !deleted)
            Engine::Log::Warning(deleted.error());
}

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
    if (auto made = Engine::FileSystem::CreateFolders(folder); !made) return Failed(made.error());
    const std::string path = folder + fileName;
    if (Engine::FileSystem::FileExists(path))
        if (auto writable = Engine::FileSystem::ClearReadOnly(path); !writable)
            return Failed(writable.error());
    auto bytes = Engine::Nrbf::WriteObject(obj);
    if (!bytes) return Failed(path + ": " + bytes.error());
    // The new content goes to a temporary file that replaces the old one only once it is on disk.
    if (auto replaced = Engine::FileSystem::ReplaceAtomically(path, *bytes); !replaced)
        return Failed(replaced.error());
    return true;
}

bool SaveFiles::CheckSaveFileExist(const std::string& fileName) {
    const std::string folder = SaveFolder();
    return Engine::FileSystem::FolderExists(folder) && Engine::FileSystem::FileExists(folder + fileName);
}

void SaveFiles::RemoveTemporaryFiles() {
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
    const std::string folder = SaveFolder();
    const std::string path = folder + fileName;
    if (!FS::FileExists(path)) return true;
    const std::string copy = FreeCopyName(folder, fileName, Engine::Time::LocalNow());
    if (auto moved = FS::Move(path, folder + copy); !moved) return Failed(moved.error());
    Engine::Log::Warning("SaveFiles: " + fileName + " could not be read and is kept as " + folder + copy);
    KeepNewestCopies(folder, fileName, copy);
    return true;
}

std::shared_ptr<Engine::Record> SaveFiles::ImportSaveData(const std::string& fileName,
                                                          const Engine::ClassInfo& expected,
                                                          const Engine::ClassRegistry& classes) {
    if (!CheckSaveFileExist(fileName)) return nullptr;
    return HandleImportSave(Kestrel::KSUtils::getPersistentPathRead(std::string(kSaveDir) + "/" + fileName),
                            expected, classes);
}

std::shared_ptr<Engine::Record> SaveFiles::HandleImportSave(const std::string& url,
                                                            const Engine::ClassInfo& expected,
                                                            const Engine::ClassRegistry& classes) {
    auto record = ReadSaveFile(url, classes);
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

std::shared_ptr<SaveData> SaveFiles::ImportSaveEntry(const std::string& name) {
    std::string path = "Save/" + name + ".gsave";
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
    save->time = Engine::Time::LocalNow();
    ExportSaveData(*save, GetSaveFileName(kManual));
    return save;
}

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
    if (!cloudHasSystem && system) HandleExportSave(*system, GetSaveFileName(kSystem), cloud);
    if (!cloudHasManual && manual) HandleExportSave(*manual, GetSaveFileName(kManual), cloud);
    Engine::Log::Info("云存档完成同步！");
}

}  // namespace Zeph
