#pragma once
// The card-slapping duel against a story character. A marker runs up and down a track with a red zone
// on it; the two sides take turns to slap, the opponent by itself after a delay with a random error, and
// a slap with the marker on the red zone costs the other side a life. Five lives each: the winner takes
// the opponent's card, a loss gives the story task back so that the duel can be tried again.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/TableRecords.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "ui/UIBase.h"
#include "ui/widgets/animation/TextureArrayAnimation.h"

namespace Zeph {

class Map;

class UICardGame final : public UIBase {
public:
    static constexpr int32_t kPlayerId = 1;
    static constexpr int32_t kLives = 5;
    static constexpr const char* kRedName = "red";
    static constexpr const char* kMaskChild = "mask";
    static constexpr const char* kReturnHint = "键鼠/返回";
    static constexpr const char* kReturnName = "返回";

    // Template fields: UIBase's, and opponentIcon, playerIcon, opponentPortrait, playerPortrait,
    // opponentNameLabel, playerNameLabel, lifeTemplate, lifeGridOpponent, lifeGridPlayer, redRange,
    // indicator, cardTemplate, tipSuccess, tipFailed, tipPlayer, tipOpponent, tipUnHit, timeLabel.
    static const Engine::ClassInfo& StaticClass();

    // The level an opponent plays at, and what it gives: the marker's speed, the red zone's height and
    // the highest y the zone may stand at.
    static int32_t LevelOf(int32_t opponentId);
    static float SpeedOf(int32_t level) { return 500.0f + 50.0f * static_cast<float>(level); }
    static int32_t RedHeightOf(int32_t level) { return 84 - 12 * level; }
    static int32_t MaxRedYOf(int32_t level) { return 200 + 6 * level; }

    // data: [opponent character id (int32), end movie name (string), task id (int32)].
    void Init(const std::vector<std::any>& data) override;
    void InitTip() override;
    void UIClick(Engine::SceneObject* obj) override;
    void Show() override;
    // Closes in any state, also before the show has finished.
    void Close(Engine::SceneObject* obj) override;
    void OnFrame() override;

    void InitGame();
    void HandleHit();
    void ClickHit();
    void ChangeOpponent();
    void ResetProgressPos();
    void CheckResult();
    void HandleClose();

    Engine::Ref<Engine::UITexture> opponentIcon;
    Engine::Ref<Engine::UITexture> playerIcon;
    Engine::Ref<Engine::UITexture> opponentPortrait;
    Engine::Ref<Engine::UITexture> playerPortrait;
    Engine::Ref<Engine::UILabel> opponentNameLabel;
    Engine::Ref<Engine::UILabel> playerNameLabel;
    Engine::Ref<Engine::SceneObject> lifeTemplate;
    Engine::Ref<Engine::UIGrid> lifeGridOpponent;
    Engine::Ref<Engine::UIGrid> lifeGridPlayer;
    Engine::Ref<Engine::UITexture> redRange;
    Engine::Ref<Engine::Transform> indicator;
    Engine::Ref<Engine::SceneObject> cardTemplate;
    Engine::Ref<Engine::SceneObject> tipSuccess;
    Engine::Ref<Engine::SceneObject> tipFailed;
    Engine::Ref<Engine::SceneObject> tipPlayer;
    Engine::Ref<Engine::SceneObject> tipOpponent;
    Engine::Ref<Engine::SceneObject> tipUnHit;
    Engine::Ref<Engine::UILabel> timeLabel;

    int32_t level = 1;
    int32_t lifeCountOpponent = kLives;
    int32_t lifeCountPlayer = kLives;
    int32_t opponentId = 0;
    int32_t playerId = kPlayerId;
    int32_t taskId = 0;
    std::string endMovie;
    uint32_t cardId = 0;
    int32_t maxIndicatorY = 240;
    int32_t maxRedY = 0;
    float speed = 0;
    float hitTime = 0;
    bool startFlag = false;
    bool pauseFlag = true;
    bool successFlag = false;
    bool failedFlag = false;
    std::shared_ptr<const CharacterTable> opponentTable;
    std::shared_ptr<const CharacterTable> playerTable;
    std::shared_ptr<const CardTable> cardTable;
    std::string cardName;
    std::string cardDescribe;
    Engine::Ref<TextureArrayAnimation> opponentCardAnimation;
    Engine::Ref<TextureArrayAnimation> playerCardAnimation;
    bool isPlayer = true;
    Engine::Ref<Map> map;
    float singleTimeCount = 0;
    float singleTimeMax = 3;
    float autoTime = 0;

private:
    bool Decided() const { return successFlag || failedFlag; }
    void Abort(const std::string& why);
    void DressCharacter(const CharacterTable* row, int32_t characterId, Engine::UITexture* icon,
                        Engine::UITexture* portrait, Engine::UILabel* name);
    void FillLives(Engine::UIGrid* grid, int32_t count);
    TextureArrayAnimation* PlaceCard(Engine::UIGrid* grid, Engine::Vector3 position);
    void MoveIndicator(float deltaTime);
    bool MarkerOnRed() const;
    void ShowTime(float seconds);
    void ShowPortraits(bool opponent, bool player);
    void StartTurn();
    void TimeOut();
    // The side lost a life: the row's icon at the new count breaks, so the row empties from its end.
    void LoseLife(int32_t& lives, Engine::UIGrid* grid);
    void Won();
    void Lost();
    void Reward();
    Engine::Routine Banner(Engine::Ref<Engine::SceneObject> tip, std::function<void()> done);
    Engine::Routine Slap(bool hit);

    bool closed_ = false;
};

}  // namespace Zeph
