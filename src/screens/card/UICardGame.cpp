/*
 * Runs a card duel of timing: a marker sweeps up and down, and the side whose turn it is must slap
 * while it lies on the red zone to take a life from the other. Init checks the opening data and
 * dresses the panel, and Show starts the first turn. A turn goes from ChangeOpponent through a
 * banner to StartTurn, then OnFrame runs it until HandleHit or TimeOut ends it. pauseFlag holds
 * clock and slaps between turns, while startFlag spans the whole duel. CheckResult leads to Won or
 * Lost, and both end in Close.
 */
#include "screens/card/UICardGame.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "core/tasks/TimerService.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/resources/TextureService.h"
#include "data/saves/SaveService.h"
#include "data/tables/TableService.h"
#include "diagnostics/LogOutService.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/events/UIEventTrigger.h"
#include "story/GameFacade.h"
#include "story/maps/Map.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventMgr.h"
#include "story/tasks/TrackMgr.h"
#include "ui/InputService.h"
#include "ui/UIService.h"
#include "ui/widgets/adapters/AdapterTip.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {

constexpr uint32_t kMusic = 15;
constexpr float kMusicFadeIn = 1;
constexpr uint32_t kSlapSound = 140;
constexpr uint32_t kLifeSound = 141;
constexpr uint32_t kCardSound = 142;
constexpr uint32_t kTurnSound = 143;
constexpr uint32_t kWinSound = 144;
constexpr uint32_t kLossSound = 145;
constexpr uint32_t kTimeoutSound = 314;
constexpr uint32_t kLeaveTitle = 8002;
constexpr uint32_t kLeaveText = 8108;
constexpr uint32_t kCardWonText = 36;
constexpr float kBannerTime = 1;
constexpr float kResolveTime = 1;
constexpr float kTurnPause = 0.5f;
constexpr float kLifeScale = 0.8f;
// The red zone's height above the centre is drawn in steps of this size.
constexpr float kRedStep = 20;
// How far one step of the opponent's error moves its aim, in the same units as the marker's
// position.
constexpr float kErrorStep = 10;
// Half of the slap's probe: a short horizontal segment through the marker, in world units.
constexpr float kProbeHalfWidth = 1.0f / 36.0f;
// Lifts the probe slightly above the marker's own position.
constexpr float kProbeRise = 1.0f / 135.0f;
constexpr Engine::Vector3 kOpponentCardAt{170, -220, 0};
constexpr Engine::Vector3 kPlayerCardAt{-170, 240, 0};
constexpr Engine::Vector2 kHandheldReturnAt{-280, 930};
constexpr Engine::Vector2 kReturnAt{-370, 870};

// Null for an index past the end or a value of another type, so Init can tell a missing value from
// a zero or an empty one.
template <class T>
const T* Element(const std::vector<std::any>& data, size_t index) {
    return index < data.size() ? std::any_cast<T>(&data[index]) : nullptr;
}

// A disabled animation starts by being enabled (which restarts it); a running one starts again.
void Play(TextureArrayAnimation* animation) {
    if (!animation) return;
    if (animation->Enabled())
        animation->PlayBack();
    else
        animation->SetEnabled(true);
}

// A missing texture leaves the widget as it is. With nativeSize the widget takes the picture's
// size, otherwise the picture is fitted to the widget's own.
void SetTexture(Engine::UITexture* widget, const std::shared_ptr<Engine::Texture>& texture, bool nativeSize) {
    if (!widget || !texture) return;
    widget->SetTexture(std::shared_ptr<const Engine::Texture>(texture));
    if (nativeSize) widget->SetDimensions(texture->Width(), texture->Height());
}

}  // namespace

const Engine::ClassInfo& UICardGame::StaticClass() {
    static const auto info = Engine::ComponentClass<UICardGame>("Zeph.UICardGame")
                                 .Base<UIBase>()
                                 .Field<&UICardGame::opponentIcon>("opponentIcon")
                                 .Field<&UICardGame::playerIcon>("playerIcon")
                                 .Field<&UICardGame::opponentPortrait>("opponentPortrait")
                                 .Field<&UICardGame::playerPortrait>("playerPortrait")
                                 .Field<&UICardGame::opponentNameLabel>("opponentNameLabel")
                                 .Field<&UICardGame::playerNameLabel>("playerNameLabel")
                                 .Field<&UICardGame::lifeTemplate>("lifeTemplate")
                                 .Field<&UICardGame::lifeGridOpponent>("lifeGridOpponent")
                                 .Field<&UICardGame::lifeGridPlayer>("lifeGridPlayer")
                                 .Field<&UICardGame::redRange>("redRange")
                                 .Field<&UICardGame::indicator>("indicator")
                                 .Field<&UICardGame::cardTemplate>("cardTemplate")
                                 .Field<&UICardGame::tipSuccess>("tipSuccess")
                                 .Field<&UICardGame::tipFailed>("tipFailed")
                                 .Field<&UICardGame::tipPlayer>("tipPlayer")
                                 .Field<&UICardGame::tipOpponent>("tipOpponent")
                                 .Field<&UICardGame::tipUnHit>("tipUnHit")
                                 .Field<&UICardGame::timeLabel>("timeLabel")
                                 .Build();
    return *info;
}

// The level picks the zone's range and height and the marker's speed. Opponent 9 plays at level 2,
// opponent 8 at level 3, and one not listed at level 1.
int32_t UICardGame::LevelOf(int32_t opponentId) {
    switch (opponentId) {
        case 9:
        case 10:
            return 2;
        case 2:
        case 8:
            return 3;
        default:
            return 1;
    }
}

void UICardGame::Init(const std::vector<std::any>& data) {
    hasMask = true;
    const auto* opponent = Element<int32_t>(data, 0);
    const auto* movie = Element<std::string>(data, 1);
    const auto* task = Element<int32_t>(data, 2);
    UIBase::Init(data);
    // All three values must be there with exactly these types. An empty movie name passes, as
    // Reward then plays nothing.
    if (!opponent || !movie || !task) {
        Abort("UICardGame: opened without an opponent id, an end movie and a task id");
        return;
    }
    opponentId = *opponent;
    endMovie = *movie;
    taskId = *task;
    playerId = kPlayerId;
    opponentTable = TableService::GetCharacterTable(static_cast<uint32_t>(opponentId));
    playerTable = TableService::GetCharacterTable(static_cast<uint32_t>(playerId));
    cardId = opponentTable ? opponentTable->cardId : 0;
    level = LevelOf(opponentId);
    maxRedY = MaxRedYOf(level);
    speed = SpeedOf(level);
    // The map of the moment of opening is kept, because Close gives the music back to this one.
    if (MapMgr* maps = GameFacade::GetMapMgr()) map = maps->nowMap;
    // The prize must exist before anything is played for it.
    cardTable = TableService::GetCardTable(cardId);
    if (!cardTable) {
        Abort(fmt::format("UICardGame: the card {} of character {} is not in the card table", cardId,
                          opponentId));
        return;
    }
    // Needs the tables, the level and the speed set above: the zone's height comes from the level,
    // and the opponent's timing divides by the speed.
    InitGame();
    if (AudioSystem::haveInstance()) AudioSystem::Get().UpdateBgm(kMusic, 0, kMusicFadeIn);
    if (Map* current = map.Get()) current->PauseMapEffecf();
}

// Logs the reason and closes the panel, but does not stop the caller, so Init has to return right
// after it.
void UICardGame::Abort(const std::string& why) {
    LogOutService::Instance().LogInfo(why, Engine::LogType::Error);
    Close(nullptr);
}

void UICardGame::InitGame() {
    DressCharacter(opponentTable.get(), opponentId, opponentIcon.Get(), opponentPortrait.Get(),
                   opponentNameLabel.Get());
    DressCharacter(playerTable.get(), playerId, playerIcon.Get(), playerPortrait.Get(),
                   playerNameLabel.Get());
    FillLives(lifeGridOpponent.Get(), lifeCountOpponent);
    FillLives(lifeGridPlayer.Get(), lifeCountPlayer);
    // The cards hang beside the grids, not inside them. LoseLife takes a grid's children for lives
    // by index, and a card among them would upset that.
    opponentCardAnimation = PlaceCard(lifeGridOpponent.Get(), kOpponentCardAt);
    playerCardAnimation = PlaceCard(lifeGridPlayer.Get(), kPlayerCardAt);
    if (cardTable) {
        cardName = std::string(LocalizationService::GetCardName(*cardTable));
        cardDescribe = std::string(LocalizationService::GetCardDescribe(*cardTable));
    }
    if (Engine::UITexture* red = redRange.Get()) {
        red->SetHeight(RedHeightOf(level));
        // The zone that counts is the zone that is drawn.
        if (auto* box = red->GetSceneObject().GetComponent<Engine::BoxCollider2D>())
            box->SetSize({static_cast<float>(red->Width()), static_cast<float>(red->Height())});
    }
    ResetProgressPos();
}

// The pictures are found by character id and the name by table row, so without a row the pictures
// can still be set while the name label stays as it was.
void UICardGame::DressCharacter(const CharacterTable* row, int32_t characterId, Engine::UITexture* icon,
                                Engine::UITexture* portrait, Engine::UILabel* name) {
    const std::string character = ZephHelper::GetCharacterName(characterId);
    TextureService& textures = TextureService::Instance();
    if (icon) SetTexture(icon, textures.LoadTextureRelative("Q版头像/" + character + ".png"), true);
    if (portrait)
        SetTexture(portrait,
                   textures.LoadTextureAbsolute("Animation/Role/" + character + "/肖像表情/默认.png"), false);
    if (name && row) name->SetText(ZephHelper::BoldText(LocalizationService::GetCharacterFullName(*row)));
}

// Adds one icon per life, in order, so that child i stands for life i, which LoseLife and
// ResetProgressPos rely on. The grid is laid out once, after the last icon is in.
void UICardGame::FillLives(Engine::UIGrid* grid, int32_t count) {
    Engine::SceneObject* source = lifeTemplate.Get();
    if (!grid || !source) return;
    Engine::Templates& templates = Engine::Runtime::Get().GetTemplates();
    for (int32_t i = 0; i < count; ++i) {
        Engine::SceneObject* life = templates.Clone(*source, &grid->GetTransform());
        if (!life) continue;
        life->SetName(std::to_string(i));
        life->SetActive(true);
        life->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
        life->GetTransform().SetLocalScale({kLifeScale, kLifeScale, kLifeScale});
    }
    grid->Reposition();
}

// Puts a card next to the grid, under the same parent, and returns the animation inside it. Null
// when a piece is missing, which Play accepts, so the duel goes on without the card's motion.
TextureArrayAnimation* UICardGame::PlaceCard(Engine::UIGrid* grid, Engine::Vector3 position) {
    Engine::SceneObject* source = cardTemplate.Get();
    Engine::Transform* parent = grid ? grid->GetTransform().Parent() : nullptr;
    if (!source || !parent) return nullptr;
    Engine::SceneObject* card = Engine::Runtime::Get().GetTemplates().Clone(*source, parent);
    if (!card) return nullptr;
    card->SetActive(true);
    card->GetTransform().SetLocalPosition(position);
    card->GetTransform().SetLocalScale(Engine::Vector3::One());
    return card->GetComponentInChildren<TextureArrayAnimation>(true);
}

// Moves the return hint to its place for the current mode and makes it clickable; the click
// arrives in UIClick, which knows it by name.
void UICardGame::InitTip() {
    UIBase::InitTip();
    AdapterTip* bar = adapterTip.Get();
    Engine::Transform* back = bar ? bar->GetTransform().Find(kReturnHint) : nullptr;
    if (!back) return;
    const Engine::Vector2 at = ZephConfig::HandheldMode() ? kHandheldReturnAt : kReturnAt;
    back->SetLocalPosition({at.x, at.y, 0});
    RegisterClick(back->GetSceneObject(), Engine::UIHandler::UIClick);
}

void UICardGame::UIClick(Engine::SceneObject* obj) {
    if (obj && obj->Name() == kReturnName) {
        // Leaving asks for confirmation first, so this click must not reach the base class.
        HandleClose();
        return;
    }
    UIBase::UIClick(obj);
}

void UICardGame::Show() {
    UIBase::Show();
    if (Engine::SceneObject* shade = mask.Get())
        if (Engine::Transform* tap = ZephHelper::FindChildNode(&shade->GetTransform(), kMaskChild)) {
            Engine::SceneObject& target = tap->GetSceneObject();
            // The tap area needs a collider to receive clicks.
            target.GetOrAddComponent<Engine::UIBoxCollider>();
            // Assigning replaces the handlers already there, so showing the panel again does not
            // make one tap count twice. The Ref turns a tap into nothing once the panel is gone.
            Engine::UIEventTrigger::Get(target).onClick = {Engine::UIEventDelegate::Function(
                [self = Engine::Ref<UICardGame>(this)](Engine::SceneObject&) {
                    if (UICardGame* game = self.Get()) game->ClickHit();
                })};
        }
    startFlag = true;
    ShowTime(singleTimeMax);
    // Flips the side before the first turn, so the duel opens with the side opposite to isPlayer's
    // starting value.
    ChangeOpponent();
}

void UICardGame::OnFrame() {
    if (startFlag && !pauseFlag) {
        const float deltaTime = Engine::Time::DeltaTime();
        // The confirmation stops the marker but not the clock: a player's turn runs out behind it.
        if (!UIService::IsGlobalOpen()) MoveIndicator(deltaTime);
        singleTimeCount += deltaTime;
        ShowTime(singleTimeMax - singleTimeCount);
        // The player's turn ends at the time limit, the opponent's when the clock passes the slap
        // time worked out in ResetProgressPos.
        if (isPlayer) {
            if (singleTimeCount > singleTimeMax) TimeOut();
        } else if (singleTimeCount > autoTime) {
            HandleHit();
        }
    }
    // In mobile mode the slap comes from the tap set up in Show and leaving from the return hint,
    // so keys are not polled.
    if (ZephConfig::MobileMode()) return;
    // A press in the very frame the time ran out does nothing, because TimeOut has already set
    // pauseFlag.
    if (isPlayer && InputService::CheckUIOK()) HandleHit();
    if (InputService::CheckUICancel()) HandleClose();
}

// Moves the marker and turns it round at either end. With a bound of 100, a marker at 98 that
// moves 5 is put at 100 and sent back down. Without the clamp it could still be outside after a
// shorter next frame, and the speed would flip again.
void UICardGame::MoveIndicator(float deltaTime) {
    Engine::Transform* marker = indicator.Get();
    if (!marker) return;
    Engine::Vector3 position = marker->LocalPosition();
    position.y += speed * deltaTime;
    const auto bound = static_cast<float>(maxIndicatorY);
    if (std::abs(position.y) > bound) {
        position.y = std::clamp(position.y, -bound, bound);
        speed = -speed;
    }
    marker->SetLocalPosition(position);
}

void UICardGame::ShowTime(float seconds) {
    if (Engine::UILabel* label = timeLabel.Get())
        label->SetText(ZephHelper::BoldText(fmt::format("{:.1f}", seconds)));
}

void UICardGame::ShowPortraits(bool opponent, bool player) {
    if (Engine::UITexture* portrait = opponentPortrait.Get()) portrait->GetSceneObject().SetActive(opponent);
    if (Engine::UITexture* portrait = playerPortrait.Get()) portrait->GetSceneObject().SetActive(player);
}

// Sets up the field for a turn: places the zone, sends the marker to the bottom and works out when
// the opponent will slap. Called from InitGame for the first look and from StartTurn for each
// turn.
void UICardGame::ResetProgressPos() {
    Engine::Random& random = Engine::Runtime::Get().GetRandom();
    // Rounded up so the top of the range can be reached. With a maxRedY of 150 there are 8 steps,
    // and a draw of 8 would give 160, which the min below holds at 150.
    const auto steps = static_cast<int32_t>(std::ceil(static_cast<float>(maxRedY) / kRedStep));
    const float y =
        std::min(static_cast<float>(maxRedY), kRedStep * static_cast<float>(random.Range(0, steps)));
    if (Engine::UITexture* red = redRange.Get()) red->GetTransform().SetLocalPosition({0, y, 0});
    if (Engine::Transform* marker = indicator.Get())
        marker->SetLocalPosition({0, -static_cast<float>(maxIndicatorY), 0});
    // The speed keeps its sign from the last sweep, so only its size counts here. If it still
    // points down, the first move clamps the marker at the bottom and turns it upward.
    const float pace = std::abs(speed);
    // Time for the marker to climb from the bottom to the zone. With a bound of 200, a zone at 40
    // and a pace of 240 that is 240 / 240, or 1 second.
    hitTime = (y + static_cast<float>(maxIndicatorY)) / pace;
    // The opponent aims at the zone's y, off by whole steps; the bound is a tenth of the zone's height,
    // rounded up (in whole numbers, so 60 gives 6 and not 7).
    const int32_t height = RedHeightOf(level);
    const int32_t bound = (height + 9) / 10;
    const int32_t error = random.Range(-bound, bound);
    // At a pace of 240, an error of 3 steps is 30 units, so the slap comes 0.125 seconds late; a
    // negative error makes it early. For a zone 60 high, 6 steps are 60 units, a full zone height
    // away, so the opponent can miss.
    autoTime = hitTime + static_cast<float>(error) * kErrorStep / pace;
    if (Engine::UIGrid* grid = lifeGridOpponent.Get()) {
        const auto& lives = grid->GetTransform().Children();
        // Only icons of lives still left are switched on. The second bound covers a grid with
        // fewer icons than lives.
        for (int32_t i = 0; i < lifeCountOpponent && i < static_cast<int32_t>(lives.size()); ++i)
            lives[static_cast<size_t>(i)]->GetSceneObject().SetActive(true);
        grid->Reposition();
    }
}

// Hands the turn to the other side. StartTurn runs only when the banner is over, and pauseFlag
// stays as it was until then.
void UICardGame::ChangeOpponent() {
    isPlayer = !isPlayer;
    StartRoutine(Banner(isPlayer ? tipPlayer : tipOpponent, [this] { StartTurn(); }));
}

void UICardGame::StartTurn() {
    singleTimeCount = 0;
    // The label reads 0.0 while pauseFlag holds; the first running frame replaces it with the time
    // left.
    ShowTime(0);
    ResetProgressPos();
    ShowPortraits(!isPlayer, isPlayer);
    AudioSystem::PlayEffect(kTurnSound);
    // The timer service is not tied to this panel, so the callback holds a Ref and does nothing if
    // the panel has gone by then. Clearing pauseFlag is what lets the marker, the clock and slaps
    // go.
    TimerService::Instance().RunDeday(kTurnPause, [self = Engine::Ref<UICardGame>(this)] {
        if (UICardGame* game = self.Get()) game->pauseFlag = false;
    });
}

void UICardGame::TimeOut() {
    // Set first, so the next frame does not time the same turn out again.
    pauseFlag = true;
    AudioSystem::PlayEffect(kTimeoutSound);
    ShowPortraits(false, false);
    LoseLife(lifeCountPlayer, lifeGridPlayer.Get());
    CheckResult();
    // Only the player's count fell here, so a loss is the one result to look for.
    if (!failedFlag) ChangeOpponent();
}

// Lowers the count first and then uses it as the index of the icon to animate. With 3 lives the
// count drops to 2 and icon 2, the last one, plays. The count falls even when there is no grid or
// icon to show it.
void UICardGame::LoseLife(int32_t& lives, Engine::UIGrid* grid) {
    --lives;
    if (!grid || lives < 0) return;
    const auto& icons = grid->GetTransform().Children();
    if (lives >= static_cast<int32_t>(icons.size())) return;
    Engine::SceneObject& icon = icons[static_cast<size_t>(lives)]->GetSceneObject();
    Play(icon.GetComponentInChildren<TextureArrayAnimation>(true));
}

// The slap of either side: the player's key or tap, or the opponent's clock.
void UICardGame::HandleHit() {
    if (Decided() || !startFlag || pauseFlag) return;
    // Set before anything else, so one turn takes one slap, however many presses follow.
    pauseFlag = true;
    AudioSystem::PlayEffect(kSlapSound);
    // Judged now and passed on as a value, so the result does not depend on anything that moves
    // while Slap waits.
    const bool hit = MarkerOnRed();
    ShowPortraits(false, false);
    StartRoutine(Slap(hit));
}

// Taps count only in mobile mode and on the player's turn; otherwise OnFrame polls the key.
void UICardGame::ClickHit() {
    if (ZephConfig::MobileMode() && isPlayer) HandleHit();
}

// Casts a short level line at the marker and looks for the zone's collider by name, so other
// colliders on the line do not count. Without a marker the slap is a miss.
bool UICardGame::MarkerOnRed() const {
    const Engine::Transform* marker = indicator.Get();
    if (!marker) return false;
    Engine::Physics& physics = Engine::Runtime::Get().GetWorld().GetPhysics();
    // The marker moved since the last physics step.
    physics.SyncTransforms();
    const Engine::Vector3 at = marker->Position();
    const auto hits = physics.LinecastAll2D({at.x - kProbeHalfWidth, at.y + kProbeRise},
                                            {at.x + kProbeHalfWidth, at.y + kProbeRise});
    return std::any_of(hits.begin(), hits.end(), [](const Engine::RaycastHit2D& hit) {
        return hit.collider && hit.collider->GetSceneObject().Name() == kRedName;
    });
}

// Plays out a slap. A miss costs nobody a life and only passes the turn. On a hit, the slapping
// side's card plays, then the other side loses a life, with a wait after each. isPlayer still
// means the slapping side throughout, since ChangeOpponent comes last.
Engine::Routine UICardGame::Slap(bool hit) {
    if (!hit) {
        co_await Banner(tipUnHit, nullptr);
        ChangeOpponent();
        co_return;
    }
    Play(isPlayer ? playerCardAnimation.Get() : opponentCardAnimation.Get());
    AudioSystem::PlayEffect(kCardSound);
    co_await Engine::WaitForSeconds{kResolveTime};
    if (isPlayer)
        LoseLife(lifeCountOpponent, lifeGridOpponent.Get());
    else
        LoseLife(lifeCountPlayer, lifeGridPlayer.Get());
    AudioSystem::PlayEffect(kLifeSound);
    co_await Engine::WaitForSeconds{kResolveTime};
    // Checked after the wait, so the lost life is seen before a result banner covers the moment.
    CheckResult();
    if (!Decided()) ChangeOpponent();
}

// Takes its arguments by value, because the routine runs on after the caller's have gone. Slap
// awaits it with no follow-up; the others pass the next step as done.
Engine::Routine UICardGame::Banner(Engine::Ref<Engine::SceneObject> tip, std::function<void()> done) {
    if (Engine::SceneObject* shown = tip.Get()) shown->SetActive(true);
    co_await Engine::WaitForSeconds{kBannerTime};
    // Looked up again, as the object may have been destroyed during the wait.
    if (Engine::SceneObject* shown = tip.Get()) shown->SetActive(false);
    if (done) done();
}

// Does nothing while both sides have lives. Called after a life is lost, never after a miss.
void UICardGame::CheckResult() {
    if (lifeCountOpponent <= 0)
        Won();
    else if (lifeCountPlayer <= 0)
        Lost();
}

void UICardGame::Won() {
    // Stops the marker, the clock and further slaps while the banner shows.
    startFlag = false;
    successFlag = true;
    AudioSystem::PlayEffect(kWinSound);
    StartRoutine(Banner(tipSuccess, [this] { Reward(); }));
}

void UICardGame::Lost() {
    startFlag = false;
    // Close reads this flag to hand out the task, so it has to be set before the banner's
    // follow-up closes the panel.
    failedFlag = true;
    AudioSystem::PlayEffect(kLossSound);
    StartRoutine(Banner(tipFailed, [this] { Close(nullptr); }));
}

void UICardGame::Reward() {
    // The card is saved before any message appears, so the prize does not hang on the player
    // confirming the tip.
    SaveService::Instance().AddCard(static_cast<int32_t>(cardId));
    Kestrel::Game::Notify(ZephEventType::CV_MENU_TIP_SHOW,
                          std::string(LocalizationService::GetUIText(kCardWonText)) + ": " + cardName);
    GlobalTipParam param;
    param.title = cardName;
    param.text = cardDescribe;
    param.texturePath = fmt::format("Texture/卡牌/{}.png", cardId);
    // The movie name is copied into the callback, so it can be played even if the panel is already
    // gone. The panel closes first, then the movie starts.
    param.confirm = [self = Engine::Ref<UICardGame>(this), movie = endMovie] {
        if (UICardGame* game = self.Get()) game->Close(nullptr);
        if (movie.empty()) return;
        if (EventMgr* events = GameFacade::GetEventMgr()) events->PlayMovie(movie, false);
    };
    UIService::Instance().ShowGlobalTip(std::move(param));
}

// Asks before leaving. Confirming closes the panel without setting failedFlag, so giving up does
// not bring the task that a loss brings.
void UICardGame::HandleClose() {
    GlobalTipParam param;
    param.title = std::string(LocalizationService::GetUIText(kLeaveTitle));
    param.text = std::string(LocalizationService::GetUIText(kLeaveText));
    param.confirm = [self = Engine::Ref<UICardGame>(this)] {
        if (UICardGame* game = self.Get()) game->Close(nullptr);
    };
    param.cancel = [] {};
    param.center = true;
    UIService::Instance().ShowGlobalTip(std::move(param));
}

void UICardGame::Close(Engine::SceneObject* obj) {
    // Abort, a loss, the reward tip and the leave confirmation can each get here, so only the
    // first call does the work. The flag is set before the base Close, which keeps a nested call
    // out as well.
    if (closed_) return;
    closed_ = true;
    startFlag = false;
    // A duel that cannot be played closes during its own opening.
    showFinished = true;
    UIBase::Close(obj);
    // Only a lost duel with a positive task id gives the player the task.
    if (failedFlag && taskId > 0)
        if (TrackMgr* tracker = GameFacade::GetTrackMgr()) tracker->Accept(taskId, true, true);
    // With the map still there, its own music comes back in place of the duel's; without one, the
    // music is just stopped.
    if (Map* current = map.Get()) {
        current->UpdateMapBgm(false);
        current->PauseMapEffecf();
    } else if (AudioSystem::haveInstance()) {
        AudioSystem::Get().StopAllBgm();
    }
}

}  // namespace Zeph
