/*
 * Runs the title menu in two stages. Before the saves are loaded, Init just lays out the buttons;
 * the first OnFrame with loaded saves calls InitButton again to wire events and focus, then sets
 * loadedFlag. InitButton also collects the caption transforms that OnLanguageChanged moves, so it
 * has to run first. Later refresh notifications repeat the layout and rebuild the focus grid
 * without wiring events again. Picked buttons go by name through OnTrigger to UIService, while the
 * test lists set the running mode and enter the game scene.
 */
#include "screens/title/UIMain.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "core/scenes/SceneLoader.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "core/tasks/TimerService.h"
#include "data/localisation/LocalizationService.h"
#include "data/resources/FlipService.h"
#include "data/saves/SaveFiles.h"
#include "data/saves/SaveService.h"
#include "data/saves/SceneProxy.h"
#include "data/tables/TableService.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIWidget.h"
#include "story/GameFacade.h"
#include "story/movies/EventMgr.h"
#include "story/scenes/SceneStates.h"
#include "story/tasks/TrackMgr.h"
#include "ui/InputService.h"
#include "ui/UIService.h"
#include "ui/focus/UIInteractive.h"
#include "ui/widgets/popups/UIZephPopup.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {

constexpr uint32_t kExitTitle = 8002;
constexpr uint32_t kExitText = 8102;
constexpr float kHandheldCellHeight = 80;

constexpr Engine::Vector3 kShadowOffset{2, -2, 0};
constexpr Engine::Vector3 kShadowPickOffset{3, -3, 0};

// Caption x of continue, settings and exit, and the list's anchor offset, by language.
struct CaptionLayout {
    float continueX;
    float settingX;
    float exitX;
    Engine::Vector2 anchor;
};

// Both Chinese languages leave the captions at x 0. A language without a case of its own takes the
// default row.
CaptionLayout LayoutFor(ELanguageName language) {
    switch (language) {
        case ELanguageName::简体中文:
        case ELanguageName::繁体中文:
            return {0, 0, 0, {-245, -135}};
        case ELanguageName::日语:
            return {20, -36.5f, -41, {-270, -135}};
        default:
            return {-12, -12, -49, {-245, -135}};
    }
}

ELanguageName SavedLanguage() {
    const SaveService* saves = SaveService::sInstance.Get();
    // The title is laid out before the saves are loaded, so a missing system save is normal here
    // and reads as Simplified Chinese.
    return saves && saves->systemSave ? saves->systemSave->language : ELanguageName::简体中文;
}

bool ContinueAllowed() {
    const SaveService* saves = SaveService::sInstance.Get();
    // False until loading is done, so the first layout hides btnContinue and the one after loading
    // decides again from the save.
    return ZephConfig::loadedSave && saves && saves->systemSave && saves->systemSave->OpenUIPlotTree;
}

void SetX(Engine::Transform* transform, float x) {
    // The caption refs are empty until InitButton has found the words, and stay so for a button
    // without a "word" child; such a caption is passed over. For the others y and z are kept.
    if (!transform) return;
    Engine::Vector3 position = transform->LocalPosition();
    position.x = x;
    transform->SetLocalPosition(position);
}

// The word and its shadow grow a little while the button holds the focus.
void LookPicked(Engine::SceneObject* button, bool picked) {
    if (!button) return;
    Engine::Transform* word = button->GetTransform().Find("word");
    if (!word) return;
    // Both scales are absolute, so repeated calls with the same state do not add up.
    const float scale = picked ? UIMain::kWordPickScale : UIMain::kWordScale;
    word->SetLocalScale({scale, scale, scale});
    if (Engine::Transform* shadow = word->Find("shadow"))
        shadow->SetLocalPosition(picked ? kShadowPickOffset : kShadowOffset);
}

// The anchor holds the grid's sides to their targets; the offset moves every held side.
void SetAnchorOffset(Engine::UIWidget& anchor, Engine::Vector2 offset) {
    // Opposite sides get the same offset, so they move together and the grid is shifted rather
    // than stretched.
    anchor.leftAnchor.absolute = anchor.rightAnchor.absolute = offset.x;
    anchor.bottomAnchor.absolute = anchor.topAnchor.absolute = offset.y;
}

Engine::UIPopupList* PopupOf(Engine::SceneObject* list) {
    return list ? list->GetComponent<Engine::UIPopupList>() : nullptr;
}

std::string ChosenItem(Engine::SceneObject* list) {
    const Engine::UIPopupList* popup = PopupOf(list);
    // A missing popup reads as an empty item, so callers cannot tell it from an empty choice.
    return popup ? popup->Value() : std::string();
}

// The days a test run can start at: the story days and the ending.
std::vector<std::string> TestDays() {
    std::vector<std::string> days;
    for (auto day = static_cast<int32_t>(EDay::第一天); day <= static_cast<int32_t>(EDay::结局); ++day)
        days.push_back(NameOf(static_cast<EDay>(day)));
    return days;
}

std::optional<EDay> TestDayNamed(const std::string& name) {
    // Walks the same range as TestDays, so a listed name leads back to its day. If two days shared
    // a name, the earlier one would be taken.
    for (auto day = static_cast<int32_t>(EDay::第一天); day <= static_cast<int32_t>(EDay::结局); ++day)
        if (NameOf(static_cast<EDay>(day)) == name) return static_cast<EDay>(day);
    return std::nullopt;
}

bool RefusedEntry(const std::string& list, const std::string& item) {
    // True means refused, and the caller must stop. TestMovie joins the item to a folder name, so
    // an item with path parts of its own could lead out of that folder.
    if (SaveFiles::IsPlainFileName(item)) return false;
    Engine::Log::Error("UIMain: the " + list + " item '" + item +
                       "' is not a plain file name; nothing started");
    return true;
}

void StopMusic() {
    if (AudioSystem::haveInstance()) AudioSystem::Get().StopAllBgm();
}

void EnterGameScene() {
    if (SceneLoader::haveInstance()) SceneLoader::Get().ChangeScene(std::make_shared<GameScene>());
}

}  // namespace

const Engine::ClassInfo& UIMain::StaticClass() {
    static const auto info = Engine::ComponentClass<UIMain>("Zeph.UIMain")
                                 .Base<UIBase>()
                                 .Field<&UIMain::btnGrid>("btnGrid")
                                 .Field<&UIMain::btnTestTask>("btnTestTask")
                                 .Field<&UIMain::btnTestMovie>("btnTestMovie")
                                 .Field<&UIMain::btnTestSave>("btnTestSave")
                                 .Build();
    return *info;
}

void UIMain::Init(const std::vector<std::any>&) {
    customFocusScale = 1;
    interactiveSwitchType = EInteractiveSwitchType::宽松;
    if (ZephConfig::EnableTest()) InitTestLists();
    CurMediator = std::make_shared<UIMainMediator>(*this);
    UIBase::Init({});
    // With the saves already loaded nothing is laid out here, because the first OnFrame does it
    // together with the wiring.
    if (!ZephConfig::loadedSave) {
        InitButton(false);
        OnLanguageChanged();
    }
}

void UIMain::OnFrame() {
    // loadedFlag keeps this to one run, so the events are not registered again on each frame. It
    // stands before the pause and mobile checks, so the buttons are wired in those states too.
    if (ZephConfig::loadedSave && !loadedFlag) {
        InitButton(true);
        OnLanguageChanged();
        loadedFlag = true;
    }
    if (TimerService::IsPause || ZephConfig::MobileMode()) return;
    InputKey();
    if (InputService::CheckUIOK())
        if (UIInteractive* cell = NowUIInteractive()) cell->Use();
}

void UIMain::InitTestLists() {
    std::vector<std::string> movies = TableService::GetMovieFileList();
    // This entry names no file. TestMovie knows it by its text and enters the scene without
    // scheduling a movie.
    movies.emplace_back(kOtherMovies);
    const std::pair<Engine::SceneObject*, std::vector<std::string>> lists[] = {
        {btnTestTask.Get(), TestDays()},
        {btnTestMovie.Get(), std::move(movies)},
        {btnTestSave.Get(), TableService::GetSaveEntryList()},
    };
    // Matched to the lists by index: a new list needs its handler at the same position, or a
    // choice would start the wrong kind of test.
    void (UIMain::*const choices[])() = {&UIMain::TestTask, &UIMain::TestMovie, &UIMain::TestSave};
    for (size_t i = 0; i < std::size(lists); ++i) {
        Engine::SceneObject* list = lists[i].first;
        Engine::UIPopupList* popup = PopupOf(list);
        // A list that is unset or has no popup is left as it is, and the others are still filled.
        if (!popup) continue;
        popup->items = lists[i].second;
        if (auto* own = dynamic_cast<UIZephPopup*>(popup)) own->Init(this);
        // Added after the items are filled, so filling the list cannot start a test run. The Ref
        // makes a late change harmless once the title is gone.
        popup->onChange.push_back([self = Engine::Ref<UIMain>(this), choice = choices[i]] {
            if (UIMain* title = self.Get()) (title->*choice)();
        });
        list->SetActive(true);
    }
}

void UIMain::InitButton(bool registerEvent) {
    Engine::UIGrid* grid = btnGrid.Get();
    if (!grid) return;
    const bool allowContinue = ContinueAllowed();
    std::vector<UIInteractive*> shown;
    // The search has to reach hidden buttons as well, since an earlier call may have hidden
    // btnContinue and this one may show it again.
    for (UIInteractive* cell : grid->GetSceneObject().GetComponentsInChildren<UIInteractive>(true)) {
        Engine::SceneObject& object = cell->GetSceneObject();
        const std::string_view name = object.Name();
        Engine::Transform* word = object.GetTransform().Find("word");
        // Shown unless a rule below says otherwise; a button with a name not listed here is shown
        // too and takes part in the focus order.
        bool active = true;
        if (name == "btnNew") {
            wordNew = word;
        } else if (name == "btnContinue") {
            wordContinue = word;
            active = allowContinue;
        } else if (name == "btnSetting") {
            wordSetting = word;
        } else if (name == "btnExit") {
            wordExit = word;
        }
        object.SetActive(active);
        if (!active) continue;
        if (registerEvent) RegisterAllEvent(*cell);
        shown.push_back(cell);
    }
    // Called once the visibility of all the buttons is settled, so the layout works from the final
    // set.
    grid->Reposition();
    // Rows come from the order of the ids, not from their values: shown ids 1, 3 and 4 become rows
    // 0, 1 and 2, so a hidden button leaves no gap in the focus steps. Equal ids keep the order in
    // which they were found.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const UIInteractive* a, const UIInteractive* b) { return a->id < b->id; });
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->y = static_cast<int32_t>(i);
    // The first wiring builds the grid with its default focus. A refresh after that goes through
    // RebuildFocus, and a layout before loading builds no grid at all.
    if (registerEvent)
        InteractiveUIInit(shown, true);
    else if (loadedFlag)
        RebuildFocus(shown);
}

void UIMain::RebuildFocus(const std::vector<UIInteractive*>& shown) {
    // The old grid still holds a hidden button at its old row, which would stop every step onto it.
    UIInteractive* focused = NowUIInteractive();
    // The focused button was read before the grid is replaced. It is kept only if it is among the
    // shown ones, so the focus cannot stay on a button that has just been hidden.
    const bool keep = focused && std::find(shown.begin(), shown.end(), focused) != shown.end();
    // The default focus is asked for only when the old one is lost; otherwise the next line puts
    // the old one back.
    InteractiveUIInit(shown, !keep);
    if (keep) SetNowUIInteractive(focused, false);
}

void UIMain::InitHandheld() {
    if (!ZephConfig::MobileMode()) return;
    // The cell width is kept; only the row height changes.
    if (Engine::UIGrid* grid = btnGrid.Get()) grid->SetCellSize(grid->CellWidth(), kHandheldCellHeight);
}

void UIMain::OnLanguageChanged() {
    UIBase::OnLanguageChanged();
    // The positions are absolute, so switching languages back and forth leaves no shift behind.
    const CaptionLayout layout = LayoutFor(SavedLanguage());
    SetX(wordContinue.Get(), layout.continueX);
    SetX(wordSetting.Get(), layout.settingX);
    SetX(wordExit.Get(), layout.exitX);
    if (Engine::UIGrid* grid = btnGrid.Get())
        if (auto* anchor = grid->GetSceneObject().GetComponent<Engine::UIWidget>())
            SetAnchorOffset(*anchor, layout.anchor);
}

void UIMain::PickOn(Engine::SceneObject* obj) {
    UIBase::PickOn(obj);
    LookPicked(obj, true);
}

void UIMain::EndPickOn(Engine::SceneObject* obj) {
    UIBase::EndPickOn(obj);
    LookPicked(obj, false);
}

void UIMain::UIHoverOver(Engine::SceneObject* obj) {
    // An object without a UIInteractive is ignored. UIHoverOut is empty, so the pointer leaving a
    // button does not undo what this did.
    if (obj)
        if (auto* cell = obj->GetComponent<UIInteractive>()) HandleUIInteractive(cell);
}

void UIMain::OnTrigger(Engine::SceneObject* obj) {
    // Clicks during a flip are dropped, not kept for later.
    if (FlipService::IsFlipping || !obj) return;
    // The names must match those in the template and in InitButton: a renamed button would still
    // be shown but do nothing here.
    const std::string_view name = obj->Name();
    if (name == "btnNew")
        NewGame();
    else if (name == "btnContinue")
        ContinueGame();
    else if (name == "btnSetting")
        SettingGame();
    else if (name == "btnExit")
        ExitGame();
}

void UIMain::NewGame() {
    UIService::Instance().NewGame();
}

void UIMain::ContinueGame() {
    UIService::Instance().OpenUI(UIName::UIPlotTree);
}

void UIMain::SettingGame() {
    UIService::Instance().OpenUI(UIName::UISystem);
}

void UIMain::ExitGame() {
    // Only the first callback quits; the second is empty and leaves the title as it is.
    UIService::Instance().ShowGlobalTip(
        std::string(LocalizationService::GetUIText(kExitTitle)),
        std::string(LocalizationService::GetUIText(kExitText)), [] { Engine::Runtime::Get().Quit(); }, [] {},
        true, "");
}

void UIMain::TestTask() {
    const std::string item = ChosenItem(btnTestTask.Get());
    const std::optional<EDay> day = TestDayNamed(item);
    // Checked before anything is set, so an unknown day leaves the start day and running mode
    // untouched.
    if (!day) {
        Engine::Log::Error("UIMain: no story day is named '" + item + "'");
        return;
    }
    // Both settings are made before the scene change, so the new scene finds them in place.
    ZephConfig::taskDayStart = *day;
    ZephConfig::runningMode = ERunningMode::测试流程;
    EnterGameScene();
}

void UIMain::TestMovie() {
    const std::string item = ChosenItem(btnTestMovie.Get());
    if (item != kOtherMovies) {
        // Refused before the music, mode or save data change, so the title stays as it was.
        if (RefusedEntry("movie list", item)) return;
        // The full name is copied into the callback, because item is gone when the delay ends.
        // Item "a" becomes "测试/a" and is handed to RunMovie after 1 second, without a reference to
        // this title.
        TimerService::Instance().RunDeday(kTestMovieDelay,
                                          [name = kTestMovieFolder + item] { RunMovie(name); });
    }
    StopMusic();
    ZephConfig::runningMode = ERunningMode::测试演出;
    // Puts blank save data with no day in place, so the test does not run on the data held before.
    if (sceneProxy) sceneProxy->SetSaveData(std::make_shared<SaveData>(EDay::None));
    EnterGameScene();
}

void UIMain::TestSave() {
    const std::string item = ChosenItem(btnTestSave.Get());
    if (item == kNoSave) return;
    // A slot that cannot be read (its name refused, its file missing or damaged) says why in the log;
    // the title stays rather than start a game the developer did not choose.
    const auto save = SaveFiles::ImportSaveEntry(item);
    if (!save) return;
    StopMusic();
    // Set explicitly, because an earlier test run may have left one of the test modes behind.
    ZephConfig::runningMode = ERunningMode::正常运行;
    if (sceneProxy) sceneProxy->SetSaveData(save);
    EnterGameScene();
}

void UIMain::RunMovie(const std::string& movieName) {
    EventMgr* movies = GameFacade::GetEventMgr();
    // This runs from a timer, when the story objects may not exist; the movie is then dropped
    // without another try.
    if (!movies) return;
    // A missing file reads as a movie without steps.
    const auto movie = TrackMgr::ImportEvent(movieName, true);
    if (movie->events.empty()) return;
    auto rn = std::make_shared<RunNeed>();
    // The steps are copied into a list of the run's own, which Play takes over.
    rn->events.assign(movie->events.begin(), movie->events.end());
    rn->movieName = movieName;
    movies->Play(std::move(rn), false);
}

std::vector<std::string> UIMainMediator::ListNotificationInterests() const {
    return {ZephEventType::UI_MAIN_REFRESH};
}

void UIMainMediator::HandleNotification(const Engine::Notification& notification) {
    if (notification.name != ZephEventType::UI_MAIN_REFRESH) return;
    // Passes false because the events are wired in OnFrame; a refresh only updates visibility,
    // order and focus.
    if (UIMain* view = view_.Get()) view->InitButton(false);
}

}  // namespace Zeph
