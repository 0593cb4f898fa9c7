#pragma once
// Owns the settings record and the slots record for the whole run: reads both files when created and
// applies the stored settings, writes the settings file at its moments when something changed, turns the
// live game into a save slot when a story task asks for it, and is the one place where collected progress
// is added (topics, records, pictures, cards, journal and radio days, story counters, red dots,
// achievements). A service created at start-up; main thread.

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Enums.h"
#include "core/SingletonSceneComponent.h"
#include "data/ELanguageName.h"
#include "data/ManualSave.h"
#include "data/SceneProxy.h"
#include "data/SystemSave.h"
#include "engine/routine/Routine.h"

namespace Zeph {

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
    void VSync();

    EDay CurrentDay() const { return systemSave->currentDay; }
    void CurrentDay(EDay day);
    int32_t NewestDay() const { return systemSave->NewestDay; }
    // Only raises the furthest day.
    void NewestDay(int32_t day);
    int32_t NewestPlot() const { return systemSave->NewestPlot; }
    void NewestPlot(int32_t plot);

    void SetCount(ECountOperation operation, int32_t value);
    void AddNoteBookDay(ENoteBookDay day);
    bool GetRedDot(const std::string& key) const;
    void SetRedDot(const std::string& key, bool show);
    void SaveIllustration(int32_t id);
    static bool CheckIllustrationValid(int32_t id) { return id < 35 && id != 27; }
    // Topics above 100 never enter the collection and always count as held.
    bool CheckTopicAcquired(uint32_t topicId) const;
    void AddCard(int32_t cardId);
    bool CheckCard(int32_t cardId) const { return systemSave->cardIdSet.Contains(cardId); }

    std::shared_ptr<Zeph::SystemSave> systemSave;
    std::shared_ptr<Zeph::ManualSave> manualSave;
    // The settings changed since the last write.
    bool saveSystemFlag = false;
    std::shared_ptr<SceneProxy> sceneProxy;

private:
    void MarkDirty() { saveSystemFlag = true; }
    // The bundle cache of another build's package is emptied.
    void ClearBundleCacheOfOtherPackage() const;
    static void Notify(const std::string& name, std::any body = {});
    void ShowRedDotsOfCollection(std::initializer_list<std::string> keys);
};

}  // namespace Zeph
