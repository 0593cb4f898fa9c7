/*
 * Runs a trial as a chain of routines and movie callbacks. Init reads the opening data and starts
 * StartRefining, which brings in picture and chains and then calls HandleStart; a stage goes from
 * there through its start movie to LoadTopic, which fills the screen with words. OnFrame measures
 * the hold on the focused word. Trigger books a pick and, once all of stageTargets_ are in
 * selectedTopicSet, leads through FinishStage and HandleNext to HandleClose, which either loads
 * the next row and returns to HandleStart or ends in IEClose.
 */
#include "screens/refining/UIRefining.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/resources/TextureService.h"
#include "data/saves/SaveService.h"
#include "data/tables/ConfigDataManager.h"
#include "data/tables/TableRecords.h"
#include "data/tables/TableService.h"
#include "diagnostics/LogOutService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UITexture.h"
#include "screens/OpeningData.h"
#include "screens/PanelMovie.h"
#include "screens/refining/ChainMove.h"
#include "screens/refining/RefiningLayout.h"
#include "story/GameFacade.h"
#include "story/maps/Map.h"
#include "story/maps/MapMgr.h"
#include "story/tasks/TrackMgr.h"
#include "ui/HandleInput.h"
#include "ui/UIService.h"
#include "ui/focus/UIInteractiveTopic.h"
#include "ui/widgets/adapters/AdapterTip.h"
#include "ui/widgets/animation/TextureArrayAnimation.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {

constexpr Engine::Color kDecoyColor{1 / 255.0f, 1 / 255.0f, 1 / 255.0f, 1};
constexpr float kPictureScale = 0.75f;
constexpr float kDecoyAlpha = 0.3f;

void LogError(const std::string& text) {
    LogOutService::Instance().LogInfo(text, Engine::LogType::Error);
}

// Null both when the path is missing and when the object there lacks the component, so callers
// test one pointer.
template <class T>
T* Part(const Engine::Transform& word, std::string_view path) {
    Engine::Transform* found = word.Find(path);
    return found ? found->GetSceneObject().GetComponent<T>() : nullptr;
}

TextureArrayAnimation* Progress(const UIInteractiveTopic* cell) {
    return cell ? Part<TextureArrayAnimation>(cell->GetTransform(), "bgPickOn/progress") : nullptr;
}

int32_t RandomInt(int32_t min, int32_t maxInclusive) {
    return Engine::Runtime::Get().GetRandom().Range(min, maxInclusive + 1);
}

// The raw pointers are for use before the caller suspends: StartRefining wraps them in Ref before
// its next wait, and IEClose is done with them before its own.
std::vector<ChainMove*> ShownChains(const Engine::Transform& parent) {
    std::vector<ChainMove*> chains;
    for (ChainMove* chain : parent.GetSceneObject().GetComponentsInChildren<ChainMove>(false))
        chains.push_back(chain);
    return chains;
}

}  // namespace

const Engine::ClassInfo& UIRefining::StaticClass() {
    static const auto info = Engine::ComponentClass<UIRefining>("Zeph.UIRefining")
                                 .Base<UIBase>()
                                 .Field<&UIRefining::topicParent>("topicParent")
                                 .Field<&UIRefining::interferenceParent>("interferenceParent")
                                 .Field<&UIRefining::chainParent>("chainParent")
                                 .Field<&UIRefining::topicTemplate>("topicTemplate")
                                 .Build();
    return *info;
}

void UIRefining::Init(const std::vector<std::any>& data) {
    useAlpha = false;
    customFocusScale = 1;
    interactiveSwitchType = EInteractiveSwitchType::宽松;
    resetDepth = true;
    hasMask = true;
    refiningId = OpeningValue<uint32_t>(data, 0);
    nextTID = OpeningValue<int32_t>(data, 1);
    forbiddenRestoreBgm = OpeningValue<bool>(data, 2);
    refiningTable = Kestrel::ConfigDataManager::GetDataById<RefiningTable>(refiningId);
    const ELanguageName language = SaveService::Language();
    topicTextureFolder = RefiningLayout::PictureFolder(language);
    CurMediator = std::make_shared<UIRefiningMediator>();
    UIBase::Init(data);
    const bool boxLayout = SaveService::IsChinese() || language == ELanguageName::日语;
    // The places must be ready before InitPos cuts them into cells, and both before the routine
    // starts, as CreateTopicItem and InitTopicEvent read them.
    fixedPosList = boxLayout ? RefiningLayout::BoxPositions() : RefiningLayout::AlphabetPositions(language);
    InitPos();
    // A template with gaps is only logged: later uses test each reference, and without topicParent
    // or topicTemplate a stage gets no targets and is passed over by LoadTopic.
    if (!topicParent || !interferenceParent || !chainParent || !topicTemplate)
        LogError(
            "UIRefining: the template lacks topicParent, interferenceParent, chainParent or topicTemplate");
    StartRoutine(StartRefining());
    if (AudioSystem::haveInstance()) AudioSystem::Get().UpdateBgm(kMusic, 0, 3);
    if (const MapMgr* maps = GameFacade::GetMapMgr()) map = maps->nowMap;
    if (Map* current = map.Get()) current->PauseMapEffecf();
}

void UIRefining::InitPos() {
    fixedPosGridDic = RefiningLayout::BuildGrid(fixedPosList);
}

Engine::Routine UIRefining::StartRefining() {
    if (Engine::Transform* chains = chainParent.Get()) chains->GetSceneObject().SetActive(false);
    Engine::UITexture* picture = nullptr;
    if (Engine::Transform* bg = GetTransform().Find("bg")) {
        // The children of bg are all switched off first, so that just the chosen picture shows.
        // Stage 6 has one of its own and other stages share the second; the choice is made once,
        // by the id the trial opens with.
        for (Engine::Transform* child : bg->Children()) child->GetSceneObject().SetActive(false);
        if (Engine::Transform* shown = bg->Find(refiningId == 6 ? "抱膝" : "Brannoc")) {
            shown->GetSceneObject().SetActive(true);
            picture = shown->GetSceneObject().GetComponent<Engine::UITexture>();
        }
        bg->GetSceneObject().SetActive(true);
    }
    const Engine::Ref<Engine::UITexture> shownPicture(picture);
    // Fades in over about one second of game time: each frame adds its delta, and min stops the
    // sum at 1. The Ref is asked anew each time because the picture may be destroyed during a
    // wait.
    for (float alpha = 0; alpha < 1;) {
        if (Engine::UITexture* p = shownPicture.Get()) p->SetAlpha(alpha);
        co_await Engine::NextFrame{};
        alpha = std::min(1.0f, alpha + Engine::Time::DeltaTime());
    }
    if (Engine::UITexture* p = shownPicture.Get()) p->SetAlpha(1);
    std::vector<Engine::Ref<ChainMove>> chains;
    if (Engine::Transform* parent = chainParent.Get()) {
        parent->GetSceneObject().SetActive(true);
        for (ChainMove* chain : ShownChains(*parent)) chains.emplace_back(chain);
    }
    AudioSystem::PlayEffect(kChainsEnterSound);
    const auto setSpeed = [&chains](float speed) {
        for (const auto& chain : chains)
            if (ChainMove* c = chain.Get()) c->speedUp(speed);
    };
    setSpeed(6);
    co_await Engine::WaitForSeconds{1};
    // The chains jerk back and settle to their normal speed.
    for (float t = 0; t < 1; t += Engine::Time::DeltaTime()) {
        // The speed climbs from -2 through 0, at two thirds of a second, towards 1; at t = 0.5 it
        // is -0.5.
        setSpeed(-2 + 3 * std::clamp(t, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
    }
    setSpeed(1);
    HandleStart();
}

// Entered from StartRefining for the first stage and from HandleClose for later ones. It clears
// what the last stage left, its words included, before the row is checked; new words appear only
// when the start movie has ended.
void UIRefining::HandleStart() {
    LogOutService::Instance().LogInfo("试炼开始-" + std::to_string(refiningId), Engine::LogType::Log);
    selectedTopicSet.Clear();
    for (const Engine::Ref<Engine::Transform>& parent : {topicParent, interferenceParent})
        if (Engine::Transform* p = parent.Get()) ZephHelper::DestroyChildrenImmediate(*p);
    topicInteractiveList.clear();
    stageTargets_.clear();
    if (!refiningTable) {
        // A stage the table lacks is passed over, so the story is not held up by a missing row.
        LogError("UIRefining: RefiningTable has no row " + std::to_string(refiningId) +
                 "; the trial ends here");
        StartRoutine(IEClose());
        return;
    }
    PlayMovie(refiningTable->movieStart, &UIRefining::LoadTopic);
}

std::vector<uint32_t> UIRefining::ParseTopics(const std::string& list) const {
    std::vector<uint32_t> ids;
    // Without a further comma, end is the list's length, and start then passes it and stops the
    // loop. The list 12,,x7,30 gives 12 and 30: the empty piece is skipped silently and x7 is
    // logged. An empty list gives no ids.
    for (size_t start = 0; start <= list.size();) {
        const size_t end = std::min(list.find(',', start), list.size());
        const std::string_view token = std::string_view(list).substr(start, end - start);
        start = end + 1;
        if (token.empty()) continue;
        uint32_t id = 0;
        const auto [rest, error] = std::from_chars(token.data(), token.data() + token.size(), id);
        // from_chars stops at the first character it cannot use, so the end is compared too: 12a
        // parses as 12 but is refused. A leading space, a minus sign and a number too big for 32
        // bits are refused as well.
        if (error != std::errc() || rest != token.data() + token.size()) {
            LogError("UIRefining: stage " + std::to_string(refiningId) + " names the topic \"" +
                     std::string(token) + "\", which is no topic id; it is left out");
            continue;
        }
        ids.push_back(id);
    }
    return ids;
}

void UIRefining::LoadTopic() {
    if (!refiningTable) return;
    // Only a target whose word was really built is booked; otherwise one bad row would leave
    // StageComplete waiting for a pick that cannot be made.
    if (Engine::Transform* parent = topicParent.Get())
        for (uint32_t id : ParseTopics(refiningTable->targetTopic))
            if (CreateTopicItem(id, true, *parent)) stageTargets_.push_back(id);
    if (Engine::Transform* parent = interferenceParent.Get())
        for (uint32_t id : ParseTopics(refiningTable->interferenceTopic)) CreateTopicItem(id, false, *parent);
    std::vector<UIInteractive*> cells;
    for (const auto& cell : topicInteractiveList)
        if (UIInteractiveTopic* c = cell.Get()) cells.push_back(c);
    InteractiveUIInit(cells, true);
    if (stageTargets_.empty()) {
        LogError("UIRefining: stage " + std::to_string(refiningId) +
                 " has no target to pick; it is passed over");
        HandleNext();
    }
}

// Looks up row and place, dresses a clone of the template and starts its tweens, then hands the
// cell to InitTopicEvent. The lookups come before the cloning, so a refused topic leaves no
// half-made word behind. A failed clone also gives null, but without a log entry.
UIInteractiveTopic* UIRefining::CreateTopicItem(uint32_t topicId, bool isTargetTopic,
                                                Engine::Transform& parent) {
    const auto row = TableService::GetTopicTable(topicId);
    if (!row) {
        LogError("UIRefining: stage " + std::to_string(refiningId) + " names topic " +
                 std::to_string(topicId) + ", which the topic table lacks; it is left out");
        return nullptr;
    }
    const std::optional<int> index = RefiningLayout::PositionIndex(row->name);
    if (!index || static_cast<size_t>(*index) >= fixedPosList.size()) {
        LogError("UIRefining: topic " + std::to_string(topicId) + " \"" + row->name +
                 "\" has no place on the trial; it is left out");
        return nullptr;
    }
    Engine::SceneObject* source = topicTemplate.Get();
    Engine::SceneObject* word =
        source ? Engine::Runtime::Get().GetTemplates().Clone(*source, &parent) : nullptr;
    if (!word) return nullptr;
    const Engine::Vector3 position = fixedPosList[static_cast<size_t>(*index)];
    word->SetActive(true);
    // Trigger builds the movie name from this object name, so it must stay the topic's name.
    word->SetName(row->name);
    word->GetTransform().SetLocalScale(Engine::Vector3::One());
    word->GetTransform().SetLocalPosition(position);

    const Engine::Color keyColor = ZephConfig::uiKeyColor;
    auto* sprite = Part<Engine::UITexture>(word->GetTransform(), "sprite");
    Engine::Vector2 size;
    if (sprite) {
        const std::string path = "Localization/Texture/" + topicTextureFolder + "/话题/" + row->name + ".png";
        if (auto texture = TextureService::Instance().LoadTextureAbsolute(path)) {
            sprite->SetTexture(std::shared_ptr<const Engine::Texture>(texture));
            size = {std::floor(kPictureScale * static_cast<float>(texture->Width())),
                    std::floor(kPictureScale * static_cast<float>(texture->Height()))};
            sprite->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
        }
        sprite->SetColor(isTargetTopic ? keyColor : kDecoyColor);
    }
    for (const char* path : {"bgPickOn", "bgPickOn/progress"})
        if (auto* widget = Part<Engine::UIWidget>(word->GetTransform(), path)) widget->SetColor(keyColor);
    if (auto* box = word->GetComponent<Engine::UIBoxCollider>()) {
        box->SetSize(size);
        box->SetCenter({0, -size.y / 2});
    }

    // The word swings 10 units, from 1 to 5 below its place up to 5 to 9 above it. The random
    // start and a duration between 0.8 and 1.99 seconds keep the words from moving in step.
    const float rise = static_cast<float>(RandomInt(-5, -1));
    auto& drift = Engine::TweenPosition::Begin(*word, 0.8f + static_cast<float>(RandomInt(0, 119)) / 100,
                                               {position.x, position.y + rise + 10, 0});
    drift.from = {position.x, position.y + rise, 0};
    drift.SetStyle(Engine::TweenStyle::PingPong);
    drift.SetMethod(Engine::EaseMethod::EaseInOut);
    if (!isTargetTopic && sprite) {
        // Set after SetColor, whose colour carries an alpha of 1. Decoys pulse between 0.3 and 1,
        // taking 0.8 to 1.59 seconds one way; targets get no alpha tween here, so PickOn and
        // EndPickOn look for one first.
        sprite->SetAlpha(kDecoyAlpha);
        auto& pulse = Engine::TweenAlpha::Begin(sprite->GetSceneObject(),
                                                0.8f + static_cast<float>(RandomInt(0, 79)) / 100, 1);
        pulse.from = kDecoyAlpha;
        pulse.SetStyle(Engine::TweenStyle::PingPong);
        pulse.SetMethod(Engine::EaseMethod::EaseInOut);
    }

    auto& cell = word->GetOrAddComponent<UIInteractiveTopic>();
    cell.id = topicId;
    cell.topicTable(row);
    cell.isTargetTopic = isTargetTopic;
    InitTopicEvent(cell, *index);
    return &cell;
}

void UIRefining::InitTopicEvent(UIInteractiveTopic& cell, int fixedPosIndex) {
    // Column goes to x and row to y; an index without a grid cell leaves both as the component had
    // them.
    if (const auto found = fixedPosGridDic.find(fixedPosIndex); found != fixedPosGridDic.end()) {
        cell.x = found->second[0];
        cell.y = found->second[1];
    }
    RegisterHandleEvent(cell);
    Engine::SceneObject& word = cell.GetSceneObject();
    RegisterClick(word, Engine::UIHandler::UIClick);
    RegisterPress(word, Engine::UIHandler::UIPress);
    RegisterRelease(word, Engine::UIHandler::UIReleaseAction);
    topicInteractiveList.emplace_back(&cell);
}

void UIRefining::OnFrame() {
    if (adapterTip) CheckShowTip(!UIService::IsDialogOpen() && ZephConfig::allowShowUITip);
    if (ZephConfig::IsMovieRunning) return;
    auto* focused = dynamic_cast<UIInteractiveTopic*>(NowUIInteractive());
    // A hold is either a press on the word that has the focus or the OK input. Without the first
    // test an empty itemOnPress would equal a missing focus, count as a hold and keep aCount from
    // being reset.
    const bool held = (itemOnPress && itemOnPress.Get() == focused) || HandleInput::GetOk();
    if (held && focused && !focused->used) {
        if (TextureArrayAnimation* progress = Progress(focused)) {
            progress->GetSceneObject().SetActive(true);
            // aCount counts the frames held. The first one starts the ring, later ones wait while
            // it plays, and a frame that finds it stopped uses the word, so the ring's length sets
            // the hold time.
            if (aCount == 0)
                progress->PlayBack();
            else if (!progress->isPlay)
                focused->Use();
        }
        ++aCount;
    } else if (!held && aCount > 0) {
        aCount = 0;
        ResetProgress(focused);
    }
    if (!ZephConfig::MobileMode()) InputKey();
}

void UIRefining::ResetProgress(UIInteractiveTopic* cell) const {
    if (TextureArrayAnimation* progress = Progress(cell)) {
        progress->SetIndex(0);
        progress->GetSceneObject().SetActive(false);
    }
}

void UIRefining::Trigger(Engine::SceneObject* obj) {
    auto* cell = obj ? obj->GetComponent<UIInteractiveTopic>() : nullptr;
    if (!AllowTrigger() || !cell || cell->disable || cell->used) return;
    AudioSystem::PlayEffect(kPickSound);
    // OnFrame and UIPress skip used words and the test above refuses them, so a hold that goes on
    // cannot pick the word twice.
    cell->used = true;
    selectedTopicSet.Add(cell->id);
    std::erase(topicInteractiveList, Engine::Ref<UIInteractiveTopic>(cell));
    // Asked after the id is in the set, as the pick just made may be the last one needed. Later
    // steps use this stored answer.
    const bool complete = StageComplete();
    // For stage 6 and the word 药 this gives rf-6-药.
    const std::string movie = "rf-" + std::to_string(refiningId) + "-" + obj->Name();
    // The word goes before its movie starts: a movie without steps ends, and may end the stage, at once.
    if (cell->isTargetTopic) Broken(complete && refiningTable && refiningTable->nextRefiningId == 0);
    ResetProgress(cell);
    obj->SetActive(false);
    std::vector<UIInteractive*> cells;
    for (const auto& rest : topicInteractiveList)
        if (UIInteractiveTopic* c = rest.Get()) cells.push_back(c);
    InteractiveUIInit(cells, true);
    if (complete)
        StartRoutine(FinishStage(movie));
    else
        PlayPanelMovie(PreparePanelMovie(movie, nullptr));
}

// The name comes by value because Trigger's own string is gone when the routine resumes.
Engine::Routine UIRefining::FinishStage(std::string movie) {
    // The pick that ends the stage is still running in the word's own cell, which the next stage
    // destroys; the stage ends from the next frame.
    co_await Engine::NextFrame{};
    PlayMovie(movie, &UIRefining::HandleNext);
}

// An empty stageTargets_ would count as complete; LoadTopic handles that case without asking.
bool UIRefining::StageComplete() const {
    return std::all_of(stageTargets_.begin(), stageTargets_.end(),
                       [this](uint32_t id) { return selectedTopicSet.Contains(id); });
}

// Normally breaks the strips of just the first group still active, so the groups go in child
// order. With all set, which Trigger does for the last target of the last stage, the leftover
// words are hidden and dropped from the focus, and every active group breaks.
void UIRefining::Broken(bool all) {
    if (all) {
        for (const auto& cell : topicInteractiveList)
            if (UIInteractiveTopic* c = cell.Get()) c->GetSceneObject().SetActive(false);
        SetNowUIInteractive(nullptr, false);
        topicInteractiveList.clear();
        InteractiveUIInit({}, false);
    }
    if (Engine::Transform* chain = GetTransform().Find("chain")) {
        for (Engine::Transform* group : chain->Children()) {
            // Groups hidden by an earlier break are passed over, which moves the next target on to
            // the next group.
            if (!group->GetSceneObject().ActiveSelf()) continue;
            for (ChainMove* strip : ShownChains(*group))
                strip->Broken(group->GetSceneObject(), kChainBreakTime);
            if (!all) break;
        }
    }
    AudioSystem::PlayEffect(kChainsBreakSound);
}

void UIRefining::HandleNext() {
    PlayMovie(refiningTable ? refiningTable->movieEnd : std::string(), &UIRefining::HandleClose);
}

// A nextRefiningId of 0 marks the last stage. If the next id has no row, refiningTable becomes
// null and HandleStart ends the trial.
void UIRefining::HandleClose() {
    if (!refiningTable || refiningTable->nextRefiningId == 0) {
        StartRoutine(IEClose());
        return;
    }
    refiningId = refiningTable->nextRefiningId;
    refiningTable = Kestrel::ConfigDataManager::GetDataById<RefiningTable>(refiningId);
    HandleStart();
}

Engine::Routine UIRefining::IEClose() {
    if (Engine::Transform* parent = chainParent.Get())
        for (ChainMove* chain : ShownChains(*parent)) {
            // A stopped strip no longer rejoins the belt, so the high negative speed carries it
            // off while the routine waits. Broken strips are left to their own fade.
            chain->stop(true);
            if (!chain->broken()) chain->speedUp(-20);
        }
    co_await Engine::WaitForSeconds{1.5f};
    co_await AlphaUI(basePanel(), 1, 0, 1, nullptr);
    // The panel goes with the close; what the story needs of it is kept first.
    const int32_t tid = nextTID;
    Close(nullptr);
    if (TrackMgr* tracker = GameFacade::GetTrackMgr(); tracker && tid > 0) tracker->Accept(tid, true, true);
}

// The callback holds the panel by Ref: if the panel is gone when the movie ends, the next step is
// dropped. Make this the last thing a caller does, since a movie without steps can run the next
// step before this returns.
void UIRefining::PlayMovie(const std::string& name, void (UIRefining::*then)()) {
    PlayPanelMovie(PreparePanelMovie(name, [self = Engine::Ref<UIRefining>(this), then] {
        if (UIRefining* panel = self.Get()) (panel->*then)();
    }));
}

// Does nothing until showFinished is set, so an early call leaves the map's music alone.
void UIRefining::Close(Engine::SceneObject* obj) {
    if (!showFinished) return;
    UIBase::Close(obj);
    if (Map* current = map.Get()) {
        current->UpdateMapBgm(forbiddenRestoreBgm);
        current->PauseMapEffecf();
    }
}

void UIRefining::UIClick(Engine::SceneObject* obj) {
    if (ZephConfig::kbMouseActive && !CheckClickEffective()) return;
    if (auto* cell = obj ? obj->GetComponent<UIInteractiveTopic>() : nullptr) HandleUIInteractive(cell);
}

void UIRefining::UIPress(Engine::SceneObject* obj) {
    UIBase::UIPress(obj);
    auto* cell = obj ? obj->GetComponent<UIInteractiveTopic>() : nullptr;
    if (cell && !cell->disable && !cell->used) itemOnPress = cell;
}

void UIRefining::UIRelease(Engine::SceneObject* obj) {
    UIBase::UIRelease(obj);
    // Cleared whichever object is released, so a press that slid off its word does not stay held.
    itemOnPress = nullptr;
}

void UIRefining::PickOn(Engine::SceneObject* obj) {
    UIBase::PickOn(obj);
    if (!obj) return;
    // The focused word stands still at full alpha. Switching the pulse off would leave the alpha
    // wherever it was, hence the explicit 1 below; EndPickOn switches both tweens on again.
    if (auto* drift = obj->GetComponent<Engine::TweenPosition>()) drift->SetEnabled(false);
    if (auto* sprite = Part<Engine::UITexture>(obj->GetTransform(), "sprite")) {
        if (auto* pulse = sprite->GetSceneObject().GetComponent<Engine::TweenAlpha>()) {
            pulse->SetEnabled(false);
            sprite->SetAlpha(1);
        }
    }
}

void UIRefining::EndPickOn(Engine::SceneObject* obj) {
    UIBase::EndPickOn(obj);
    if (!obj) return;
    if (auto* drift = obj->GetComponent<Engine::TweenPosition>()) drift->SetEnabled(true);
    if (auto* sprite = Part<Engine::UITexture>(obj->GetTransform(), "sprite"))
        if (auto* pulse = sprite->GetSceneObject().GetComponent<Engine::TweenAlpha>())
            pulse->SetEnabled(true);
}

}  // namespace Zeph
