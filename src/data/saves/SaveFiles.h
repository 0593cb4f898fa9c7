#pragma once
// The two save files in "SaveDir" under the persistent data path, the settings ("FullSystem.gsave") and
// the slots ("FullManual.gsave"), each one whole record graph; and the developers' stored slots under the
// data folder. A write replaces a file only once the new content is safely on disk, so a crash or a full
// disk leaves the previous file as it was. Main thread, but for WriteStoredForm.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/saves/ManualSave.h"
#include "data/saves/SaveData.h"
#include "data/saves/SystemSave.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Record.h"

namespace Zeph {

class SaveFiles {
public:
    SaveFiles() = delete;

    static constexpr std::string_view kSystem = "System";
    static constexpr std::string_view kManual = "Manual";

    // "Full" + kind + ".gsave".
    static std::string GetSaveFileName(std::string_view kind);
    // Persistent data path + "/SaveDir/".
    static std::string SaveFolder();

    // Writes obj into the save folder; false, with the reason logged, when it cannot.
    static bool ExportSaveData(const Engine::Record& obj, const std::string& fileName);
    // Creates the folder, makes an existing file writable and replaces it with obj's stored form.
    static bool HandleExportSave(const Engine::Record& obj, const std::string& fileName,
                                 const std::string& folder);
    // The two halves of that write, so the disk's part can run on another thread: the stored form (none,
    // logged against path, when obj cannot be stored), and the write of it, which any thread may do.
    static std::optional<std::vector<uint8_t>> StoredForm(const Engine::Record& obj, const std::string& path);
    static bool WriteStoredForm(std::span<const uint8_t> bytes, const std::string& fileName,
                                const std::string& folder);

    // Null without a log when the folder or the file is missing; null with the reason logged when the
    // file is unreadable, damaged or holds another record.
    template <class T>
    static std::shared_ptr<T> ImportSaveData(const std::string& fileName) {
        return std::dynamic_pointer_cast<T>(ImportSaveData(fileName, T::StaticClass(), T::FileClasses()));
    }
    // Reads a file URL; null with the reason logged when it cannot.
    template <class T>
    static std::shared_ptr<T> HandleImportSave(const std::string& url) {
        return std::dynamic_pointer_cast<T>(HandleImportSave(url, T::StaticClass(), T::FileClasses()));
    }
    static bool CheckSaveFileExist(const std::string& fileName);

    // Deletes what writes of the two save files killed midway left in the save folder; nothing else in it
    // is touched. Before the files are read at start-up.
    static void RemoveTemporaryFiles();
    // Moves a save file that could not be read out of the way of the write that would replace it, to
    // fileName + ".damaged-" + the local time (yyyyMMdd-HHmmss), keeping the newest kDamagedCopies of
    // each file. True when nothing is left to overwrite (also when the file is gone already).
    static bool SetAsideUnreadable(const std::string& fileName);
    static constexpr size_t kDamagedCopies = 3;

    // The developers' stored slot "Save/" + name + ".gsave" of the data folder, found through the
    // data-file table while data files are on; null, logged, when it cannot be read. A name that is not
    // a plain file name is refused, logged, before anything is read.
    static std::shared_ptr<SaveData> ImportSaveEntry(const std::string& name);
    // A file's own name, right in the folder it is joined to: not empty, not ".", no "..", no separator
    // of either kind, no drive colon, no NUL. The developers' lists name their entries so.
    static bool IsPlainFileName(std::string_view name);
    // Stores a slot as "Save/" + name + ".gsave" in the local data folder, the one writable data folder.
    static void ExportSaveEntry(const std::string& name, const SaveData& save);
    // Makes the developers' slots file "Develop/" + name + ".gsave" the player's slots file and returns it.
    static std::shared_ptr<ManualSave> ImportTestSave(const std::string& name);

    // Brings the settings and the slots of the local folder and of a cloud folder (searched with its
    // sub-folders) to the newer of each side, by their time; a side without a file gets the other's.
    static void SyncCloudSave(std::shared_ptr<SystemSave>& system, std::shared_ptr<ManualSave>& manual,
                              const std::string& cloudFolder, const std::string& localFolder);

private:
    static std::shared_ptr<Engine::Record> ImportSaveData(const std::string& fileName,
                                                          const Engine::ClassInfo& expected,
                                                          const Engine::ClassRegistry& classes);
    static std::shared_ptr<Engine::Record> HandleImportSave(const std::string& url,
                                                            const Engine::ClassInfo& expected,
                                                            const Engine::ClassRegistry& classes);
    // Any record of the classes; null with the reason logged.
    static std::shared_ptr<Engine::Record> ReadSaveFile(const std::string& url,
                                                        const Engine::ClassRegistry& classes);
    // The newer of a local record and one read from the cloud is kept and written to the older side.
    template <class T>
    static void SyncNewer(std::shared_ptr<T>& local, const std::shared_ptr<T>& cloud,
                          const std::string& fileName, const std::string& cloudFolder,
                          const std::string& localFolder);
};

}  // namespace Zeph
