/*
 * Loads the settings and the story slots, holds them in memory and writes them back. Methods that
 * change the settings alter systemSave and call MarkDirty; the system exports write only while
 * saveSystemFlag is set, at once or on a worker thread. Slots take another path: SaveGame copies
 * the running story, WriteSlot waits a moment, and StoreSlot puts the copy into manualSave and
 * writes the whole slots file. Direct writes pass through Export, which first moves an unreadable
 * old file aside. LoadSave has to run first, since the other methods use systemSave and manualSave
 * without a null test.
 */
#include "data/saves/SaveService.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>
#include <vector>

#include "core/loop/Game.h"
#include "core/util/KSUtils.h"
#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/bundles/AssetBundlePathResolver.h"
#include "data/bundles/UpdateSystem.h"
#include "data/tables/ConfigDataManager.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveFiles.h"
#include "data/saves/SettingsRange.h"
#include "data/tables/TableService.h"
#include "diagnostics/LogOutService.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/thread/MainThreadQueue.h"
#include "engine/thread/WorkerPool.h"
#include "engine/time/Time.h"
#include "story/GameFacade.h"
#include "story/maps/Map.h"
#include "story/maps/MapMgr.h"
#include "ui/InputService.h"
#include "ui/UIService.h"

namespace Zeph {

namespace {

constexpr const char* kRedDotRefresh = "CV_REDDOT_REFRESH";
constexpr const char* kMenuRefresh = "CV_MENU_REFRESH";
constexpr const char* kNoteBoy = "REDDOT_NOTE_BOY";
constexpr const char* kNoteGirl = "REDDOT_NOTE_GIRL";

std::string SystemFileName() {
    return SaveFiles::GetSaveFileName(SaveFiles::kSystem);
}

std::string ManualFileName() {
    return SaveFiles::GetSaveFileName(SaveFiles::kManual);
}

const char* Outcome(bool ok) {
    return ok ? "成功" : "失败";
}

// Achievements for whole collections.
constexpr int32_t kAllTopics = 19;
constexpr int32_t kAllPictures = 20;
constexpr int32_t kAllCards = 21;
constexpr int32_t kAllRadioDays = 22;
constexpr int32_t kAllRecords = 23;

// The achievements of single topics.
int32_t AchievementOfTopic(uint32_t topicId) {
    switch (topicId) {
        case 49:
            return 28;
        case 54:
            return 29;
        case 55:
            return 27;
        case 56:
            return 30;
        // Zero stands for no achievement, and AddTopicAcquied grants nothing for it.
        default:
            return 0;
    }
}

constexpr uint32_t kRecordTipText = 9000;
// The title and text of the tip that a story save failed.
constexpr uint32_t kTipTitleText = 8002;
constexpr uint32_t kSaveFailedText = 8110;

// The whole text must be a number: "12" gives 12, while "", "12a" and a value beyond int32_t give
// nothing.
std::optional<int32_t> Number(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The record numbers of codes "character_number" of one character; codes of another shape belong to
// nobody.
void AddRecordNumber(std::set<int32_t>& numbers, std::string_view code, int32_t characterId) {
    // "102_4" belongs to character 102 and adds 4; "102" and "1_2_3" are skipped.
    const size_t separator = code.find('_');
    if (separator == std::string_view::npos || code.find('_', separator + 1) != std::string_view::npos)
        return;
    const auto owner = Number(code.substr(0, separator));
    const auto number = Number(code.substr(separator + 1));
    // An owner that is no number is an empty optional, which equals no characterId, so the
    // comparison covers that case too.
    if (owner == characterId && number) numbers.insert(*number);
}

// A changed lamp shows on the home map by its animation state and on the characters by their lighting.
void SetLamp(SceneProxy& proxy, int32_t value) {
    // An unchanged value returns before the map is touched, so the animation is not started again.
    if (!proxy.saveData || proxy.saveData->lampState == value) return;
    proxy.saveData->lampState = value;
    MapMgr* maps = GameFacade::GetMapMgr();
    // The value is stored by now, so the lamp keeps its new state even with no map loaded.
    if (!maps || !maps->nowMap) return;
    maps->nowMap->PlayAnimation(-1, false);
    maps->UpdateRoleSkin();
}

}  // namespace

void SaveService::OnCreated() {
    SingletonSceneComponent::OnCreated();
    LoadSave();
    // Raised only after LoadSave has returned, so code that tests it finds both saves in place.
    ZephConfig::loadedSave = true;
}

void SaveService::OnApplicationQuit() {
    // A quit inside the moment before a slot is written, or while game time stands still, would lose the
    // slot the settings already count on.
    for (auto& slot : std::exchange(pendingSlots_, {})) StoreSlot(std::move(slot));
    // The exchange has emptied the list, so a WriteSlot that still resumes finds its slot gone and
    // does not write it twice.
    ExportSystemSave(false);
    SingletonSceneComponent::OnApplicationQuit();
}

bool SaveService::IsChinese() {
    const ELanguageName language = Language();
    return language == ELanguageName::简体中文 || language == ELanguageName::繁体中文;
}

bool SaveService::IsBoxLanguage() {
    const ELanguageName language = Language();
    return IsChinese() || language == ELanguageName::日语 || language == ELanguageName::韩语;
}

void SaveService::LoadSave() {
    SaveFiles::RemoveTemporaryFiles();
    // A missing file is normal on a first start and is not noted. One that exists but gave no
    // record is, and Export looks it up before writing over it.
    const auto noteUnreadable = [this](bool read, const std::string& fileName) {
        if (!read && SaveFiles::CheckSaveFileExist(fileName)) unreadableFiles_.insert(fileName);
    };
    systemSave = SaveFiles::ImportSaveData<Zeph::SystemSave>(SystemFileName());
    noteUnreadable(systemSave != nullptr, SystemFileName());
    // A settings file that is there but unreadable stays on disk until the player changes something: the
    // defaults standing in for it are not written on their own account.
    const bool keepUnreadableSettings = unreadableFiles_.contains(SystemFileName());
    if (systemSave) {
        systemSave->AdditionalInfo();
        ClampSettings(*systemSave);
    } else {
        systemSave = std::make_shared<Zeph::SystemSave>();
    }
    VSync();
    Engine::Application& app = Engine::Runtime::Get().GetApplication();
    app.SetTargetFrameRate(kTargetFrameRate);
    Engine::Log::Info("设置帧率：" + std::to_string(app.TargetFrameRate()));
    LocalizationService::Instance().LoadFont();
    // Has to come before SetKeyMapInput, which hands the key maps to InputService.
    if (systemSave->confirmStyle == EConfirmStyle::B确认A取消) {
        systemSave->SetKeyMapHandler(EKeyMapFunction::交互, EKeyMapHandler::B);
        systemSave->SetKeyMapHandler(EKeyMapFunction::加速, EKeyMapHandler::A);
    }
    SetKeyMapInput();

    // Loaded after the settings, because existing slots may switch on OpenUIPlotTree in them.
    manualSave = SaveFiles::ImportSaveData<Zeph::ManualSave>(ManualFileName());
    noteUnreadable(manualSave != nullptr, ManualFileName());
    if (!manualSave) {
        manualSave = std::make_shared<Zeph::ManualSave>();
    } else if (manualSave->HasSave() && !systemSave->OpenUIPlotTree) {
        systemSave->OpenUIPlotTree = true;
        if (!keepUnreadableSettings) MarkDirty();
    }

    const std::string setupPackage =
        ZephConfig::setupConfig ? ZephConfig::setupConfig->packageName : std::string();
    if (systemSave->packageName != setupPackage) {
        AssetBundlePathResolver::ClearCache();
        // The downloaded bundles are gone, so the stored resource version no longer vouches for them and
        // the next check brings them again; and the new name is written, or the next start would empty
        // the cache again under an update finished in this run.
        if (auto dropped = Engine::Runtime::Get().GetPrefs().DeleteKey(UpdateSystem::kResourceVersionKey);
            !dropped)
            Engine::Log::Error(dropped.error());
        if (!keepUnreadableSettings) MarkDirty();
    }
    // Stored only after the comparison above; set any earlier, a changed package would go
    // unnoticed and its old bundles would stay in the cache.
    systemSave->packageName = setupPackage;
    if (ZephConfig::setupConfig) systemSave->gameVersion = ZephConfig::setupConfig->gameVersion;

    Kestrel::Game* game = Kestrel::Game::Get();
    // Null without a running game, which is why SetCount and SaveGame test it before use.
    sceneProxy = game ? game->RetrieveProxyAs<SceneProxy>(SceneProxy::NAME) : nullptr;
}

void SaveService::ExportSystemSave(bool showUI) {
    // Waiting first keeps two writes of the settings file from overlapping. If the background
    // write failed, TakeOutcome has marked the settings dirty again, and the write below makes up
    // for it.
    FinishBackgroundWrite();
    if (!saveSystemFlag) return;
    // Cleared before the write, because TakeOutcome marks the settings dirty again after a failure
    // and a later clear would lose that.
    saveSystemFlag = false;
    systemSave->time = Engine::Time::LocalNow();
    const bool ok = Export(*systemSave, SystemFileName());
    if (ok && showUI) UIService::Instance().OpenUI(UIName::UIAnimationSave);
    TakeOutcome(ok);
}

// Makes the stored form here on the main thread, where systemSave cannot change underneath it, and
// gives the worker only the finished bytes.
void SaveService::ExportSystemSaveInBackground() {
    // A file still to be set aside, or a write still under way, is left to the waiting write.
    if (backgroundWrite_ || unreadableFiles_.contains(SystemFileName())) return ExportSystemSave(false);
    if (!saveSystemFlag) return;
    // A change made while the worker writes sets the flag anew and goes into the next write;
    // clearing it at the end would lose that change.
    saveSystemFlag = false;
    systemSave->time = Engine::Time::LocalNow();
    auto bytes = SaveFiles::StoredForm(*systemSave, SaveFiles::SaveFolder() + SystemFileName());
    if (!bytes) return TakeOutcome(false);
    // Shared by the worker, the posted callback and this object, so the outcome lives as long as
    // one of them needs it. The worker sets ok before it posts, and the main thread reads it only
    // in the callback or after WaitIdle.
    auto write = std::make_shared<BackgroundWrite>();
    backgroundWrite_ = write;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    runtime.GetWorkers().Submit([write, bytes = std::move(*bytes), folder = SaveFiles::SaveFolder(),
                                 &queue = runtime.GetMainQueue()] {
        write->ok = SaveFiles::WriteStoredForm(bytes, SystemFileName(), folder);
        queue.Post([write] {
            // Unless a later write waited for this one and took its outcome already.
            SaveService* service = sInstance.Get();
            // The pointer tells the writes apart: once FinishBackgroundWrite has run, the member
            // is null or belongs to a newer write, and this outcome must not be counted twice.
            if (!service || service->backgroundWrite_ != write) return;
            service->backgroundWrite_.reset();
            service->TakeOutcome(write->ok);
        });
    });
}

void SaveService::FinishBackgroundWrite() {
    if (!backgroundWrite_) return;
    Engine::Runtime::Get().GetWorkers().WaitIdle();
    // The member is emptied before the outcome is taken, so the callback still in the main queue
    // finds no match.
    TakeOutcome(std::exchange(backgroundWrite_, nullptr)->ok);
}

void SaveService::TakeOutcome(bool ok) {
    Engine::Log::Info(std::string("游戏系统存档") + Outcome(ok));
    // The change is written at the next moment instead, at quit at the latest.
    if (!ok) MarkDirty();
}

void SaveService::VSync() {
    Engine::Runtime::Get().GetApplication().SetVSyncCount(systemSave->vSync ? 1 : 0);
    Engine::Log::Info(std::string("垂直同步：") + (systemSave->vSync ? "打开" : "关闭"));
}

void SaveService::SetKeyMapInput() {
    InputService::InitKeyMapInput(systemSave->keyMapHandlerDic, systemSave->keyMapKBDic,
                                  systemSave->keyMapTouchDic);
}

void SaveService::CurrentDay(EDay day) {
    // An unchanged value leaves the settings clean, so no write is made for it.
    if (systemSave->currentDay == day) return;
    systemSave->currentDay = day;
    MarkDirty();
}

void SaveService::NewestDay(int32_t day) {
    // The day only rises: after 7, a call with 5 changes nothing. NewestPlot below also accepts a
    // smaller value.
    if (day <= systemSave->NewestDay) return;
    systemSave->NewestDay = day;
    MarkDirty();
}

void SaveService::NewestPlot(int32_t plot) {
    if (systemSave->NewestPlot == plot) return;
    systemSave->NewestPlot = plot;
    MarkDirty();
}

// What value means depends on the operation: a new count or state, a day to add, or a difference.
// The settings are marked dirty at the end whichever case ran.
void SaveService::SetCount(ECountOperation operation, int32_t value) {
    Zeph::SystemSave& save = *systemSave;
    switch (operation) {
        case ECountOperation::蛋糕:
            save.CakeType(static_cast<ECakeType>(value));
            break;
        case ECountOperation::有香肠:
            save.sausageCount = value;
            break;
        case ECountOperation::台灯:
            // The lamp belongs to the running story and not to the settings, so without a scene
            // proxy there is nothing to change.
            if (sceneProxy) SetLamp(*sceneProxy, value);
            break;
        case ECountOperation::上厕所:
            save.UpdateToiletTime();
            break;
        case ECountOperation::打小混混:
            save.hitRugue = value;
            break;
        case ECountOperation::借钱:
            save.lendMoney = value;
            break;
        case ECountOperation::打电话:
            save.phone = value;
            break;
        case ECountOperation::手帐:
            AddNoteBookDay(static_cast<ENoteBookDay>(value));
            break;
        case ECountOperation::有气球:
            save.balloon = value;
            break;
        case ECountOperation::有生日蛋糕:
            save.birthdayCake = value;
            break;
        case ECountOperation::D11互动猫:
            save.catInteractive = value;
            break;
        case ECountOperation::结局:
            save.outCome = value;
            break;
        case ECountOperation::Teodra好感度:
            // Added, not set: 5 followed by -2 leaves the total 3 higher.
            save.teodraHaoGanDu += value;
            break;
        case ECountOperation::收音机:
            // Checked only when AddRadioDay reports true; with 5 as the limit, the sixth day in
            // the set earns the achievement.
            if (save.AddRadioDay(static_cast<ERadioDay>(value)))
                GrantWhenMoreThan(kAllRadioDays, save.radioSet.Count(), 5);
            break;
        default:
            break;
    }
    MarkDirty();
}

void SaveService::AddNoteBookDay(ENoteBookDay day) {
    if (!systemSave->AddNoteBookDay(day)) return;
    // The first entry also opens the book, so the menu is refreshed only that once.
    if (!systemSave->OpenUIGirlBook) {
        systemSave->OpenUIGirlBook = true;
        Kestrel::Game::Notify(kMenuRefresh);
    }
    MarkDirty();
    Kestrel::Game::Notify(kRedDotRefresh, std::string(kNoteGirl));
}

bool SaveService::GetRedDot(const std::string& key) const {
    const bool* show = systemSave->RedDot.Find(key);
    // A key that was never set counts as no dot.
    return show && *show;
}

void SaveService::SetRedDot(const std::string& key, bool show) {
    systemSave->RedDot[key] = show;
    MarkDirty();
}

void SaveService::ShowRedDotsOfCollection(std::initializer_list<std::string> keys) {
    // The refresh is sent once, after the last key, so its receivers find the whole set in place.
    for (const std::string& key : keys) SetRedDot(key, true);
    Kestrel::Game::Notify(kRedDotRefresh, std::string(kNoteBoy));
}

void SaveService::SaveIllustration(int32_t id) {
    if (!CheckIllustrationValid(id)) return;
    systemSave->OpenUIIllustration = true;
    // A picture already held lights no dot and is not counted again. The limit of 17 is passed
    // with the 18th picture.
    if (!systemSave->IllustrationSet.Add(id)) return;
    MarkDirty();
    ShowRedDotsOfCollection({"tabIllustration"});
    GrantWhenMoreThan(kAllPictures, systemSave->IllustrationSet.Count(), 17);
}

bool SaveService::CheckTopicAcquired(uint32_t topicId) const {
    const auto& topics = systemSave->TopicIdList;
    // Topics the helper names count as acquired although TopicIdList does not hold them, so
    // AcquireSpecialTopic skips them and CheckMaelisTEAllTopic accepts them.
    return ZephHelper::IsDontNeedInBagTopic(topicId) ||
           std::find(topics.begin(), topics.end(), topicId) != topics.end();
}

void SaveService::AddCard(int32_t cardId) {
    systemSave->OpenUICard = true;
    if (!systemSave->cardIdSet.Add(cardId)) return;
    MarkDirty();
    ShowRedDotsOfCollection({"tabCard"});
    GrantWhenMoreThan(kAllCards, systemSave->cardIdSet.Count(), 11);
}

bool SaveService::AddTopicAcquied(const TopicTable& topic) {
    auto& topics = systemSave->TopicIdList;
    if (std::find(topics.begin(), topics.end(), topic.id) != topics.end()) return false;
    topics.push_back(topic.id);
    systemSave->OpenUIRole = true;
    MarkDirty();
    if (const int32_t achievement = AchievementOfTopic(topic.id)) UpdateAchievement(achievement, false);
    // The new topic is already in the list here, so the 58th one passes the limit.
    GrantWhenMoreThan(kAllTopics, topics.size(), 57);
    // The topics of character 6 are shown under the label of 101.
    const uint32_t label = topic.characterId == 6 ? 101 : topic.characterId;
    // Topic 12 of character 6 lights tabRole, topic12 and roleLabel101.
    ShowRedDotsOfCollection(
        {"tabRole", "topic" + std::to_string(topic.id), "roleLabel" + std::to_string(label)});
    return true;
}

void SaveService::AcquireSpecialTopic(uint32_t topicId) {
    if (CheckTopicAcquired(topicId) || systemSave->currentDay == EDay::开场) return;
    // With UIGame open the topic is only announced, not stored here; otherwise it goes straight
    // into the settings. An unknown topic is logged and ends the call before the log entry below.
    if (UIService::Instance().IsOpened(UIName::UIGame)) {
        Kestrel::Game::Notify("CV_TOPIC_ACQUIRE", std::vector<uint32_t>{topicId});
    } else if (const auto topic = TableService::GetTopicTable(topicId)) {
        AddTopicAcquied(*topic);
    } else {
        Engine::Log::Error("SaveService: no topic " + std::to_string(topicId) + " to acquire");
        return;
    }
    LogOutService& log = LogOutService::Instance();
    log.StartRoutine(log.IELog("特殊话题保存：" + std::to_string(topicId), Engine::LogType::Log));
}

bool SaveService::AddRecordAcquied(uint32_t recordId) {
    const auto record = TableService::GetRecordTable(recordId);
    if (!record) {
        Engine::Log::Error("SaveService: no record " + std::to_string(recordId) + " to acquire");
        return false;
    }
    auto& codes = systemSave->RecordCodeDic;
    const std::string& code = record->uniqueCode;
    // One id is held per uniqueCode. The same id again is refused, while another id with that code
    // takes the old one's place, so the count used for the achievement does not grow.
    if (const uint32_t* held = codes.Find(code)) {
        if (*held == recordId) return false;
        codes.Remove(code);
    }
    codes.Add(code, recordId);
    systemSave->OpenUIRole = true;
    MarkDirty();
    GrantWhenMoreThan(kAllRecords, codes.Count(), 31);
    // The records of code 102 are shown under the label of character 1.
    std::string owner = code.substr(0, code.find('_'));
    // Code "102_3" gives owner "102", which becomes "1" and lights roleLabel1.
    if (owner == "102") owner = "1";
    ShowRedDotsOfCollection({"tabRole", "record" + std::to_string(recordId), "roleLabel" + owner});
    Kestrel::Game::Notify("CV_MENU_TIP_SHOW", LocalizationService::GetUIText(kRecordTipText, {}));
    return true;
}

bool SaveService::CheckRecordAcquired(uint32_t recordId) const {
    const auto record = TableService::GetRecordTable(recordId);
    if (!record) return false;
    const uint32_t* held = systemSave->RecordCodeDic.Find(record->uniqueCode);
    // Another record held under the same code does not count, so an id that was replaced is no
    // longer acquired.
    return held && *held == recordId;
}

bool SaveService::CheckAllRoleRecord(int32_t characterId) const {
    std::set<int32_t> all;
    if (const auto* records = Kestrel::ConfigDataManager::GetDataArrByName<RecordTable>())
        for (const auto& record : *records)
            if (record)
                AddRecordNumber(all, static_cast<const RecordTable&>(*record).uniqueCode, characterId);
    std::set<int32_t> held;
    systemSave->RecordCodeDic.ForEach(
        [&](const std::string& code, uint32_t) { AddRecordNumber(held, code, characterId); });
    // Only the numbers of different records are compared. With 1_1, 1_2 and 1_3 in the table and
    // 1_1 and 1_2 held, 3 against 2 gives false for character 1; a character with no records on
    // either side gives true.
    return all.size() == held.size();
}

bool SaveService::CheckMaelisTEAllTopic() const {
    static constexpr uint32_t kTopics[] = {49, 54, 56, 55, 57};
    return std::all_of(std::begin(kTopics), std::end(kTopics),
                       [this](uint32_t t) { return CheckTopicAcquired(t); });
}

void SaveService::UpdateAchievement(int32_t id, bool) {
    // An open achievement returns at once, so callers may ask again. An id the table lacks is
    // logged and not stored, so a later call looks it up anew.
    if (systemSave->CheckAchievementOpen(id)) return;
    const auto achievement =
        Kestrel::ConfigDataManager::GetDataById<AchievementTable>(static_cast<uint32_t>(id));
    if (!achievement) {
        Engine::Log::Error("SaveService: no achievement " + std::to_string(id) + " to grant");
        return;
    }
    systemSave->OpenAchievement(id);
    MarkDirty();
    Engine::Log::Info("获得成就：" + achievement->name);
    if (ZephConfig::EnableTest()) UIService::Instance().ShowFloatText("获得成就：" + achievement->name, 0);
}

void SaveService::GrantWhenMoreThan(int32_t achievement, size_t count, size_t above) {
    // above is the highest count that still earns nothing: 11 cards do not, 12 do.
    if (count > above && !systemSave->CheckAchievementOpen(achievement))
        UpdateAchievement(achievement, false);
}

void SaveService::SaveGame(int32_t plotId, int32_t taskId) {
    // Each early return of this method comes before the routine is started, so the slot already
    // stored for the node stays as it was.
    if (plotId <= 0) return;
    if (!sceneProxy || !sceneProxy->saveData) {
        Engine::Log::Error("SaveService: no game is being played; slot " + std::to_string(plotId) +
                           " stays as it was");
        return;
    }
    auto slot = sceneProxy->CopySave();
    if (!slot) return;
    // A slot without its map could not be restored.
    if (!slot->originMapData) {
        Engine::Log::Error("SaveService: no map is loaded; slot " + std::to_string(plotId) +
                           " stays as it was");
        return;
    }
    slot->lastTaskId = taskId;
    if (!slot->SetFixedId(static_cast<uint32_t>(plotId))) return;
    // Map and weather come from the slot's own snapshot, so the header agrees with the map stored
    // beside it. The id and the day were set by SetFixedId just before.
    slot->saveInfo->UpdateInfo(slot->originMapData->nowMap, slot->originMapData->nowWeather);
    // The routine gets its own reference to the slot, so the header can still be read for the log
    // below.
    StartRoutine(WriteSlot(slot));
    Engine::Log::Info("游戏标记存档-" + NameOf(slot->saveInfo->day) + "/" +
                      std::to_string(slot->saveInfo->id));
    if (!systemSave->OpenUIPlotTree) {
        systemSave->OpenUIPlotTree = true;
        MarkDirty();
        Kestrel::Game::Notify(kMenuRefresh);
    }
}

std::vector<std::shared_ptr<SaveFileInfo>> SaveService::GetSaveDataList(EDay day) const {
    std::vector<std::shared_ptr<SaveFileInfo>> headers;
    manualSave->saveDic.ForEach([&](uint32_t, const std::shared_ptr<SaveData>& slot) {
        if (slot && slot->saveInfo && slot->originMapData && slot->saveInfo->day == day)
            headers.push_back(slot->saveInfo);
    });
    // Newest first; headers with the same time keep the order in which the dictionary gave them.
    std::stable_sort(headers.begin(), headers.end(),
                     [](const auto& a, const auto& b) { return a->time.ticks > b->time.ticks; });
    return headers;
}

std::vector<std::string> SaveService::GetSaveFileList(ESaveDir folder) {
    std::string path;
    if (folder == ESaveDir::RunTime)
        path = SaveFiles::SaveFolder();
    else if (folder == ESaveDir::Develop)
        path = ZephConfig::getLocalDataPath("Develop");
    else
        Engine::Log::Error("SaveService: no folder of save files " +
                           std::to_string(static_cast<int>(folder)));
    // The six characters of ".gsave" are cut off, so "FullManual.gsave" is listed as "FullManual".
    // An unknown folder, a failed listing and an empty folder all give the single entry 无, so the
    // list is never empty.
    std::vector<std::string> names;
    if (!path.empty())
        if (auto files = Engine::FileSystem::List(path, "*.gsave", Engine::FileSystem::EntryKind::Files))
            for (const std::string& file : *files) names.push_back(file.substr(0, file.size() - 6));
    if (names.empty()) names.emplace_back("无");
    return names;
}

// slot is taken by value because the coroutine outlives the caller's reference. It is listed as
// pending before the wait, so a quit in between can still store it.
Engine::Routine SaveService::WriteSlot(std::shared_ptr<SaveData> slot) {
    pendingSlots_.push_back(slot);
    co_await Engine::WaitForSeconds{0.1f};
    // No longer listed means that OnApplicationQuit has taken the slot over, so there is nothing
    // left to write or announce.
    if (!TakePendingSlot(slot)) co_return;
    // The banner says the game was saved, so it waits for the file; a failure must reach the player,
    // who would otherwise count on a save that is not there.
    if (StoreSlot(std::move(slot)))
        UIService::Instance().OpenUI(UIName::UIAnimationSave);
    else
        UIService::Instance().ShowGlobalTip(std::string(LocalizationService::GetUIText(kTipTitleText)),
                                            std::string(LocalizationService::GetUIText(kSaveFailedText)),
                                            nullptr, nullptr, true, "");
}

bool SaveService::TakePendingSlot(const std::shared_ptr<SaveData>& slot) {
    // Finds the very object and not an equal plot id, so two pending slots of one node are taken
    // separately.
    const auto pending = std::find(pendingSlots_.begin(), pendingSlots_.end(), slot);
    if (pending == pendingSlots_.end()) return false;
    pendingSlots_.erase(pending);
    return true;
}

// Writes manualSave as it stands; unlike StoreSlot it puts no slot in, so a failure leaves nothing
// to take back.
bool SaveService::ExportManualSave() {
    manualSave->time = Engine::Time::LocalNow();
    const bool ok = Export(*manualSave, ManualFileName());
    Engine::Log::Info(std::string("游戏剧情存档") + Outcome(ok));
    return ok;
}

bool SaveService::StoreSlot(std::shared_ptr<SaveData> slot) {
    manualSave->SetSave(std::move(slot));
    manualSave->time = Engine::Time::LocalNow();
    const bool ok = Export(*manualSave, ManualFileName());
    // The new slot is already in manualSave when the write fails, so memory would otherwise run
    // ahead of the file.
    if (!ok) manualSave->RecoverSave();
    Engine::Log::Info(std::string("游戏剧情存档") + Outcome(ok));
    return ok;
}

bool SaveService::Export(const Engine::Record& record, const std::string& fileName) {
    if (unreadableFiles_.contains(fileName)) {
        // If the old file cannot be moved, nothing is written and its name stays listed, so the
        // next write tries the move again. After a successful move the name is dropped, and later
        // writes replace the file directly.
        if (!SaveFiles::SetAsideUnreadable(fileName)) return false;
        unreadableFiles_.erase(fileName);
    }
    return SaveFiles::ExportSaveData(record, fileName);
}

}  // namespace Zeph
