#pragma once
// Owns the settings record and the slots record for the whole run: reads both files when created and
// applies the stored settings, writes the settings file at its moments when something changed, turns the
// live game into a save slot when a story task asks for it, and is the one place where collected progress
// is added (topics, records, pictures, cards, journal and radio days, story counters, red dots,
// achievements). A service created at start-up; main thread.

#include <any>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/util/SingletonSceneComponent.h"
#include "data/localisation/ELanguageName.h"
#include "data/saves/ManualSave.h"
#include "data/saves/SceneProxy.h"
#include "data/saves/SystemSave.h"
#include "data/tables/TableRecords.h"
#include "engine/routine/Routine.h"

namespace Zeph {

// Where stored save files are listed from.
enum class ESaveDir : int32_t { None = 0, Develop = 1, RunTime = 2 };

class SaveService final : public Kestrel::SingletonSceneComponent<SaveService> {
public:
    static constexpr int32_t kTargetFrameRate = 60;

    void OnCreated() override;
    void OnApplicationQuit() override;

    static Zeph::SystemSave& SystemSave() { return *Instance().systemSave; }
    static Zeph::ManualSave& ManualSave() { return *Instance().manualSave; }
    static void ManualSave(std::shared_ptr<Zeph::ManualSave> save) {
        Instance().manualSave = std::move(save);
    }
    // Setting the language does not mark the settings changed.
    static ELanguageName Language() { return SystemSave().language; }
    static void Language(ELanguageName language) { SystemSave().language = language; }
    static bool IsChinese();
    // Languages set in square full-width characters.
    static bool IsBoxLanguage();
    static EConfirmStyle GetConfirmStyle() { return SystemSave().confirmStyle; }

    // Reads both files (defaults for what is missing or unreadable) and applies the settings.
    void LoadSave();
    // Writes the settings file when something changed; a failed write leaves the change pending.
    void ExportSystemSave(bool showUI);
    // The same without the animation, for a frame that must not wait for the disk: the settings' stored
    // form is taken now and the io workers replace the file; the outcome is logged, and a failed write
    // left pending, when the write is done. Every later write of the settings lands after it.
    void ExportSystemSaveInBackground();
    void VSync();
    // Gives the window the settings' mode and size.
    void SetScreen();
    // Hands the settings' three key maps to the input service; after the load and after every rebinding.
    void SetKeyMapInput();

    EDay CurrentDay() const { return systemSave->currentDay; }
    void CurrentDay(EDay day);
    int32_t NewestDay() const { return systemSave->NewestDay; }
    // Only raises the furthest day.
    void NewestDay(int32_t day);
    int32_t NewestPlot() const { return systemSave->NewestPlot; }
    void NewestPlot(int32_t plot);

    // Grants an achievement once; an id without an achievement row is logged and not granted. The second
    // argument has no effect.
    void UpdateAchievement(int32_t id, bool checkActivity);
    void SetCount(ECountOperation operation, int32_t value);
    void AddNoteBookDay(ENoteBookDay day);
    bool GetRedDot(const std::string& key) const;
    void SetRedDot(const std::string& key, bool show);
    void SaveIllustration(int32_t id);
    static bool CheckIllustrationValid(int32_t id) { return id < 35 && id != 27; }
    // Topics above 100 never enter the collection and always count as held.
    bool CheckTopicAcquired(uint32_t topicId) const;
    // False when the topic is held already.
    bool AddTopicAcquied(const TopicTable& topic);
    // A topic earned outside a movie: the in-game panel announces it when open, else it is added here.
    void AcquireSpecialTopic(uint32_t topicId);
    // A character keeps one record per unique code: a new record of a held code replaces the old one.
    // False when the record is held already or has no table row.
    bool AddRecordAcquied(uint32_t recordId);
    bool CheckRecordAcquired(uint32_t recordId) const;
    // Every record of the character is held.
    bool CheckAllRoleRecord(int32_t characterId) const;
    bool CheckMaelisAllLog() const { return CheckAllRoleRecord(2); }
    bool CheckTeodraAllLog() const { return CheckAllRoleRecord(3); }
    bool CheckOneGirlEnding() const { return CheckMaelisAllLog() || CheckTeodraAllLog(); }
    bool CheckMaelisTEAllTopic() const;
    void AddCard(int32_t cardId);
    bool CheckCard(int32_t cardId) const { return systemSave->cardIdSet.Contains(cardId); }

    // Makes the slot of a plot-tree node from the live game and writes the slots file a moment later, at
    // quit at the latest. Without a live save, a loaded map or a plot-tree row the previous slot stays,
    // with the reason logged.
    void SaveGame(int32_t plotId, int32_t taskId);
    // Fades into the game scene on the newest slot; a new game when there is none.
    void LoadNewestSave();
    // Starts a new game scene from the slot, once the screen is covered. A slot whose map snapshot is
    // missing or names no map of the map data plays on the map and time of day its header gives, with
    // its own tasks.
    void StartFromSlot(const std::shared_ptr<SaveData>& slot);
    // Writes a slot made elsewhere as SaveGame writes its own.
    void SaveFixed(std::shared_ptr<SaveData> save) { StartRoutine(WriteSlot(std::move(save))); }
    // Writes the slots file as it stands now (after the saves were cleared); false when it failed.
    bool ExportManualSave();
    // The headers of the day's slots that hold a map snapshot, newest first.
    std::vector<std::shared_ptr<SaveFileInfo>> GetSaveDataList(EDay day) const;
    // The names, without ".gsave", of the save files of a folder; "无" when there are none.
    static std::vector<std::string> GetSaveFileList(ESaveDir folder);

    std::shared_ptr<Zeph::SystemSave> systemSave;
    std::shared_ptr<Zeph::ManualSave> manualSave;
    // The settings changed since the last write.
    bool saveSystemFlag = false;
    std::shared_ptr<SceneProxy> sceneProxy;

private:
    void MarkDirty() { saveSystemFlag = true; }
    // Stores the slot and writes the slots file after 0.1 s of game time, unless quit wrote it first.
    Engine::Routine WriteSlot(std::shared_ptr<SaveData> slot);
    // False when the slot was written already.
    bool TakePendingSlot(const std::shared_ptr<SaveData>& slot);
    // A failed write undoes the slot and keeps the file as it was; false then.
    bool StoreSlot(std::shared_ptr<SaveData> slot);
    // An unreadable file of the save folder is set aside before the first write over it.
    bool Export(const Engine::Record& record, const std::string& fileName);
    struct BackgroundWrite {
        bool ok = false;
    };
    // Waits for the background write of the settings, if one is under way, and takes its outcome.
    void FinishBackgroundWrite();
    void TakeOutcome(bool ok);
    // A collection's achievement, once it holds more than `above` items.
    void GrantWhenMoreThan(int32_t achievement, size_t count, size_t above);
    void ShowRedDotsOfCollection(std::initializer_list<std::string> keys);

    // Slots requested and not yet written, oldest first.
    std::vector<std::shared_ptr<SaveData>> pendingSlots_;
    // The save files that were there at start-up but could not be read, until they are set aside.
    std::set<std::string> unreadableFiles_;
    // The settings write the io workers are doing, until its outcome is taken.
    std::shared_ptr<BackgroundWrite> backgroundWrite_;
};

}  // namespace Zeph
