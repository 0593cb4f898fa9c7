/*
 * Loads the settings and slots records, applies the settings to the engine and takes in progress
 * through setters that raise saveSystemFlag. ExportSystemSave writes the settings file only while
 * that flag is up, so a change that must survive has to mark it. LoadSave has to run before the
 * rest, because the other methods use systemSave without testing it for null. Progress shown in
 * menus is also announced through Notify, after the record has changed.
 */
#include "data/SaveService.h"

#include <algorithm>

#include "core/Game.h"
#include "core/KSUtils.h"
#include "core/ZephConfig.h"
#include "core/ZephHelper.h"
#include "data/AssetBundlePathResolver.h"
#include "data/SaveFiles.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "ui/UIService.h"

namespace Zeph {

namespace {

constexpr const char* kRedDotRefresh = "CV_REDDOT_REFRESH";
constexpr const char* kMenuRefresh = "CV_MENU_REFRESH";
// Bodies of the red dot notification: the first goes out for pictures and cards, the second for
// journal days.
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

}  // namespace

void SaveService::OnCreated() {
    SingletonSceneComponent::OnCreated();
    LoadSave();
    // Raised only after LoadSave, so whoever sees it finds both records in place.
    ZephConfig::loadedSave = true;
}

void SaveService::OnApplicationQuit() {
    // The last moment to write a pending change, without the save animation.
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
    systemSave = SaveFiles::ImportSaveData<Zeph::SystemSave>(SystemFileName());
    // A settings file that is there but unreadable stays on disk until the player changes something: the
    // defaults standing in for it are not written on their own account.
    const bool keepUnreadableSettings = !systemSave && SaveFiles::CheckSaveFileExist(SystemFileName());
    if (systemSave)
        systemSave->AdditionalInfo();
    else
        systemSave = std::make_shared<Zeph::SystemSave>();
    VSync();
    Engine::Application& app = Engine::Runtime::Get().GetApplication();
    app.SetTargetFrameRate(kTargetFrameRate);
    Engine::Log::Info("设置帧率：" + std::to_string(app.TargetFrameRate()));
    // This style puts 交互 on B and 加速 on A; with another style the key map stays as the record
    // holds it.
    if (systemSave->confirmStyle == EConfirmStyle::B确认A取消) {
        systemSave->SetKeyMapHandler(EKeyMapFunction::交互, EKeyMapHandler::B);
        systemSave->SetKeyMapHandler(EKeyMapFunction::加速, EKeyMapHandler::A);
    }

    manualSave = SaveFiles::ImportSaveData<Zeph::ManualSave>(ManualFileName());
    if (!manualSave) {
        manualSave = std::make_shared<Zeph::ManualSave>();
    } else if (manualSave->HasSave() && !systemSave->OpenUIPlotTree) {
        systemSave->OpenUIPlotTree = true;
        // The plot tree is opened in memory either way; only the write is held back, so an
        // unreadable file is not replaced for this alone.
        if (!keepUnreadableSettings) MarkDirty();
    }

    const std::string setupPackage =
        ZephConfig::setupConfig ? ZephConfig::setupConfig->packageName : std::string();
    // Compared before the next assignment overwrites the stored name. Neither the name nor the
    // version marks the settings changed; they reach the file with the next write.
    if (systemSave->packageName != setupPackage) ClearBundleCacheOfOtherPackage();
    systemSave->packageName = setupPackage;
    if (ZephConfig::setupConfig) systemSave->gameVersion = ZephConfig::setupConfig->gameVersion;

    Kestrel::Game* game = Kestrel::Game::Get();
    // Stays null when no game exists, which is why SetCount tests it before use.
    sceneProxy = game ? game->RetrieveProxyAs<SceneProxy>(SceneProxy::NAME) : nullptr;
}

void SaveService::ClearBundleCacheOfOtherPackage() const {
    namespace fs = Engine::FileSystem;
    const std::string cache =
        Kestrel::KSUtils::getPersistentPathWrite(AssetBundlePathResolver::BundleSaveDirName);
    if (!fs::FolderExists(cache)) return;
    // Moved aside first, so an interrupted delete never leaves a half-emptied cache under the real name.
    const std::string moved = cache + "D";
    // If the move fails, the cache stays as it was and nothing is deleted.
    if (auto status = fs::Move(cache, moved); !status) {
        Engine::Log::Error(status.error());
        return;
    }
    // A failed delete is only logged; the cache folder is still created anew below.
    if (auto status = fs::DeleteFolder(moved); !status) Engine::Log::Error(status.error());
    Engine::Log::Info("删除AB缓存目录：" + cache);
    if (auto status = fs::CreateFolders(cache); !status) Engine::Log::Error(status.error());
}

void SaveService::ExportSystemSave(bool showUI) {
    // With nothing changed there is no write, and no animation either, even if showUI is set.
    if (!saveSystemFlag) return;
    saveSystemFlag = false;
    // Stamped before the export so the file carries the time of its own writing.
    systemSave->time = Engine::Time::LocalNow();
    const bool ok = SaveFiles::ExportSaveData(*systemSave, SystemFileName());
    if (ok && showUI) UIService::Instance().OpenUI(UIName::UIAnimationSave);
    Engine::Log::Info(std::string("游戏系统存档") + Outcome(ok));
    // The change is written at the next moment instead, at quit at the latest.
    if (!ok) MarkDirty();
}

void SaveService::VSync() {
    Engine::Runtime::Get().GetApplication().SetVSyncCount(systemSave->vSync ? 1 : 0);
    Engine::Log::Info(std::string("垂直同步：") + (systemSave->vSync ? "打开" : "关闭"));
}

void SaveService::CurrentDay(EDay day) {
    if (systemSave->currentDay == day) return;
    systemSave->currentDay = day;
    MarkDirty();
}

void SaveService::NewestDay(int32_t day) {
    if (day <= systemSave->NewestDay) return;
    systemSave->NewestDay = day;
    MarkDirty();
}

void SaveService::NewestPlot(int32_t plot) {
    // Unlike the furthest day, a lower plot number is accepted too; only an equal one is skipped,
    // which spares a write.
    if (systemSave->NewestPlot == plot) return;
    systemSave->NewestPlot = plot;
    MarkDirty();
}

// Routes a story value to its field. Most cases overwrite, but Teodra好感度 adds: passing 2 twice
// raises it by 4, while 借钱 would stay at 2. 上厕所 ignores the value, and 手帐 goes through
// AddNoteBookDay for its notifications.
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
            // The lamp belongs to the current progress, not to the settings; without a proxy or
            // its data the value is dropped.
            if (sceneProxy && sceneProxy->saveData) sceneProxy->saveData->lampState = value;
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
            save.teodraHaoGanDu += value;
            break;
        case ECountOperation::收音机:
            save.AddRadioDay(static_cast<ERadioDay>(value));
            break;
        default:
            break;
    }
    // Reached from every case, also the lamp and the default, which leave the settings record
    // alone; the next export then writes the file all the same.
    MarkDirty();
}

void SaveService::AddNoteBookDay(ENoteBookDay day) {
    // When the record answers false, nothing is marked or announced.
    if (!systemSave->AddNoteBookDay(day)) return;
    // The first accepted day also opens the girl's book, so the menu is refreshed just that once;
    // later days only refresh the red dot.
    if (!systemSave->OpenUIGirlBook) {
        systemSave->OpenUIGirlBook = true;
        Notify(kMenuRefresh);
    }
    MarkDirty();
    Notify(kRedDotRefresh, std::string(kNoteGirl));
}

bool SaveService::GetRedDot(const std::string& key) const {
    // A key without an entry counts as not shown.
    const bool* show = systemSave->RedDot.Find(key);
    return show && *show;
}

void SaveService::SetRedDot(const std::string& key, bool show) {
    // Stores and marks only; a caller that wants the display refreshed has to notify, as
    // ShowRedDotsOfCollection does.
    systemSave->RedDot[key] = show;
    MarkDirty();
}

void SaveService::ShowRedDotsOfCollection(std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) SetRedDot(key, true);
    // Sent once after the loop, so receivers find all the keys already set.
    Notify(kRedDotRefresh, std::string(kNoteBoy));
}

void SaveService::SaveIllustration(int32_t id) {
    // 27 and ids from 35 up are turned away before anything changes.
    if (!CheckIllustrationValid(id)) return;
    systemSave->OpenUIIllustration = true;
    // Only when Add answers true are the settings marked and the tab's red dot lit.
    if (!systemSave->IllustrationSet.Add(id)) return;
    MarkDirty();
    ShowRedDotsOfCollection({"tabIllustration"});
}

bool SaveService::CheckTopicAcquired(uint32_t topicId) const {
    const auto& topics = systemSave->TopicIdList;
    // Topics kept out of the collection are answered first, so the linear search runs only for the
    // others.
    return ZephHelper::IsDontNeedInBagTopic(topicId) ||
           std::find(topics.begin(), topics.end(), topicId) != topics.end();
}

// Same course as SaveIllustration, but with no check on the id.
void SaveService::AddCard(int32_t cardId) {
    systemSave->OpenUICard = true;
    if (!systemSave->cardIdSet.Add(cardId)) return;
    MarkDirty();
    ShowRedDotsOfCollection({"tabCard"});
}

void SaveService::Notify(const std::string& name, std::any body) {
    // Without a game the notification is dropped; the progress is already in the record, so only
    // the refresh is missed.
    if (Kestrel::Game* game = Kestrel::Game::Get()) game->SendNotification(name, std::move(body));
}

}  // namespace Zeph
