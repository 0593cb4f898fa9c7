#pragma once
// What belongs to the player rather than to one save slot: the settings (screen, language, volumes,
// dialogue, confirm style, key maps) and the progress collected over every play-through (achievements,
// red dots, topics, records, pictures, cards, plot-tree nodes, read dialogues, met characters, story
// counters, journal and radio days). The members, in this order, are the settings file's format.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "core/startup/SetupConfig.h"
#include "data/localisation/ELanguageName.h"
#include "data/saves/SystemSaveEnums.h"
#include "engine/core/DateTime.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Types.h"

namespace Zeph {

const Engine::ClassInfo& ReflectEnum(ELanguageName);

class SystemSave : public Engine::RecordOf<SystemSave> {
public:
    template <class Button>
    using KeyMap = Engine::Dictionary<EKeyMapFunction, Button>;

    // The defaults of a new player, key maps included.
    SystemSave();

    // Forced off on every load.
    bool vSync = false;
    // Kept for the file; nothing reads it.
    bool fullScreen = true;
    EWindowMode windowMode = EWindowMode::全屏模式;
    EWindowSize windowSize = EWindowSize::W1600x900;
    ELanguageName language = ELanguageName::简体中文;
    float volumeBgm = 0.5f;
    float volumeDialog = 0.5f;
    float volumeEffect = 0.5f;
    bool autoDialog = false;
    bool skipDialog = false;
    // Local time of the last write.
    Engine::DateTime time;
    // New-item markers by key.
    Engine::Dictionary<std::string, bool> RedDot;
    Engine::HashSet<int32_t> achievement;
    EConfirmStyle confirmStyle = EConfirmStyle::A确认B取消;
    KeyMap<EKeyMapHandler> keyMapHandlerDic;
    KeyMap<EKeyMapKB> keyMapKBDic;
    KeyMap<EKeyMapTouch> keyMapTouchDic;
    // Tutorial pages already shown; never 0.
    Engine::List<int32_t> guideOpenList;
    std::optional<Engine::HashSet<std::string>> ps5ActivityStart;
    std::optional<Engine::HashSet<std::string>> ps5ActivityEnd;
    // The package name of the build that last started.
    std::optional<std::string> packageName;
    EVersion gameVersion{};
    EDay currentDay = EDay::None;
    // Only ever raised.
    int32_t NewestDay = 0;
    int32_t NewestPlot = 0;
    bool OpenUIGirlBook = false;
    bool OpenUIPlotTree = false;
    bool OpenUIRole = false;
    bool OpenUIIllustration = false;
    bool OpenUICard = false;
    // In order of acquisition.
    Engine::List<uint32_t> TopicIdList;
    // A character keeps one record per unique code: code -> record id.
    Engine::Dictionary<std::string, uint32_t> RecordCodeDic;
    Engine::HashSet<int32_t> IllustrationSet;
    Engine::HashSet<int32_t> cardIdSet;
    Engine::HashSet<uint32_t> plotOpenSet;
    Engine::HashSet<uint32_t> dialogReadedSet;
    Engine::HashSet<int32_t> roleOpenSet;
    // Story counters; the typed accessors below read and write them.
    int32_t cakeCount = 0;
    int32_t sausageCount = 0;
    int32_t toiletCount = 0;
    int32_t hitRugue = 0;
    int32_t lendMoney = 0;
    int32_t phone = 0;
    Engine::HashSet<ENoteBookDay> noteBookSet;
    Engine::HashSet<ENoteBookDay> noteBookReaded;
    Engine::HashSet<ERadioDay> radioSet;
    Engine::HashSet<int32_t> npcDialogTaskSet;
    int32_t balloon = 0;
    int32_t birthdayCake = 0;
    int32_t outCome = 0;
    int32_t catInteractive = 0;
    // Teodra's affection, a running sum.
    int32_t teodraHaoGanDu = 0;

    static const KeyMap<EKeyMapHandler>& defaultKeyMapHandlerDic();
    static const KeyMap<EKeyMapKB>& defaultKeyMapKBDic();
    static const KeyMap<EKeyMapTouch>& defaultKeyMapTouchDic();
    // Functions that may share one gamepad button.
    static const std::vector<EKeyMapFunction>& allowSameKeyFunctionList();

    // The three key maps back to the defaults.
    void SetDefaultKeyMap();
    // The repair after a load: vertical sync off and the key maps reset, so rebindings last until the
    // next start (the confirm style is re-applied by the save service).
    void AdditionalInfo();

    // The name of a function's binding (its icon): touch in mobile mode, else the gamepad's while one is
    // in use, else the keyboard's; "" when the function has no binding there.
    std::string GetKeyMapIconNameOfFunction(EKeyMapFunction function, bool mobileMode,
                                            bool handlerActive) const;
    // The function takes the button; a function that had it gets the function's old one, unless both
    // may share a button. An unbound function changes nothing. The map is replaced by a new one.
    void SetKeyMapHandler(EKeyMapFunction function, EKeyMapHandler button);
    // The same for a key, without sharing.
    void SetKeyMapKB(EKeyMapFunction function, EKeyMapKB key);
    std::vector<EKeyMapFunction> GetKeyMapFunctionListOfHandler(EKeyMapHandler button) const;
    std::vector<EKeyMapFunction> GetKeyMapFuntionListOfKB(EKeyMapKB key) const;

    bool CheckGuideOpened(int32_t guide) const;
    void AddGuideOpened(int32_t guide);
    bool CheckAchievementOpen(int32_t id) const { return achievement.Contains(id); }
    void OpenAchievement(int32_t id) { achievement.Add(id); }
    // Whether the achievement for all others is due: every other row of the achievement table is held
    // and it is not.
    bool OpenAllAchievement() const;
    // "activityStart" and "activityEnd" name the two sets; other keys are ignored.
    void AddPS5Activity(std::string_view key, const std::string& name);

    // Clears the story progress for a fresh start; settings, key maps and the collection stay.
    void Reset();

    bool CheckPlotOpened(uint32_t id) const { return plotOpenSet.Contains(id); }
    // True when the id was new; the same for the other adds below.
    bool AddPlotOpened(uint32_t id) { return plotOpenSet.Add(id); }
    bool CheckRoleOpened(int32_t id) const { return roleOpenSet.Contains(id); }
    void AddRoleOpened(int32_t id) { roleOpenSet.Add(id); }
    bool CheckDialogReaded(uint32_t id) const { return dialogReadedSet.Contains(id); }
    bool AddDialogReaded(uint32_t id) { return dialogReadedSet.Add(id); }
    // A journal page unlocked.
    bool AddNoteBookDay(ENoteBookDay day) { return noteBookSet.Add(day); }
    // A journal page already read.
    bool CheckNoteBookDay(ENoteBookDay day) const { return noteBookReaded.Contains(day); }
    bool AddNoteBookReaded(ENoteBookDay day) { return noteBookReaded.Add(day); }
    bool AddRadioDay(ERadioDay day) { return radioSet.Add(day); }
    bool CheckRadioDay(ERadioDay day) const { return radioSet.Contains(day); }
    bool AddNPCDialogTask(int32_t taskId) { return npcDialogTaskSet.Add(taskId); }

    // The counters as their enumerations. Setters store any value unless noted.
    ECakeType CakeType() const { return static_cast<ECakeType>(cakeCount); }
    // Values outside the enumeration are ignored.
    void CakeType(ECakeType type);
    EBool Sausage() const { return static_cast<EBool>(sausageCount); }
    void Sausage(EBool value) { sausageCount = static_cast<int32_t>(value); }
    // 0 for a count beyond the enumeration.
    EToiletTime ToiletTime() const;
    void UpdateToiletTime() { ++toiletCount; }
    EBool HitRogue() const { return static_cast<EBool>(hitRugue); }
    void HitRogue(EBool value) { hitRugue = static_cast<int32_t>(value); }
    EBool LendMoney() const { return static_cast<EBool>(lendMoney); }
    void LendMoney(EBool value) { lendMoney = static_cast<int32_t>(value); }
    EBool Phone() const { return static_cast<EBool>(phone); }
    void Phone(EBool value) { phone = static_cast<int32_t>(value); }
    EBool Balloon() const { return static_cast<EBool>(balloon); }
    void Balloon(EBool value) { balloon = static_cast<int32_t>(value); }
    EBool BirthdayCake() const { return static_cast<EBool>(birthdayCake); }
    void BirthdayCake(EBool value) { birthdayCake = static_cast<int32_t>(value); }
    EBool CatInteractive() const { return static_cast<EBool>(catInteractive); }
    void CatInteractive(EBool value) { catInteractive = static_cast<int32_t>(value); }
    EOutcome OutCome() const { return static_cast<EOutcome>(outCome); }
    void OutCome(EOutcome value) { outCome = static_cast<int32_t>(value); }

    static const Engine::ClassInfo& StaticClass();
    // Everything a settings file may hold.
    static const Engine::ClassRegistry& FileClasses();
};

}  // namespace Zeph
