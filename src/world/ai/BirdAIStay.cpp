/*
 * Runs the perched bird. Landing plays one chirp, then about once a second there is a chance to
 * peck, and the current motion is the gate: nothing is counted until it is back to kPerch. Once
 * motionCount passes the manager's limit the bird goes static, the state from which BirdAIPolicy
 * lets it fly again.
 */
#include "world/ai/BirdAIStay.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "ui/UIService.h"
#include "world/AudioSystem.h"
#include "world/characters/Bird.h"

namespace Zeph {

namespace {

constexpr uint32_t kChirp = 116;
constexpr float kHearing = 30;  // the chirp fades out over this many units from the player
constexpr auto kPerch = static_cast<EMotion>(0);
constexpr auto kPeck = static_cast<EMotion>(2);
constexpr auto kPeckOther = static_cast<EMotion>(3);

}  // namespace

BirdAIStay::BirdAIStay(RoleCharacter& role) : AIStay(role), bird(dynamic_cast<Bird*>(&role)) {}

void BirdAIStay::OnStart() {
    AIStay::OnStart();
    motionCount = 0;
    // The first tick already may peck.
    timeCount = timeInterval;
    const BirdManager* manager = bird ? bird->birdManager.Get() : nullptr;
    const MapMgr* maps = GameFacade::GetMapMgr();
    const RoleCharacter* player = maps ? maps->GetNowPlayer() : nullptr;
    float volume = 0;
    if (player && manager) {
        const float apart = std::fabs(player->GetTransform().Position().x - aiRole.GetTransform().Position().x);
        // With volumeRate 1 and the player 15 units away this gives (30 - 15) * 1 / 30 = 0.5. From
        // 30 units on the term is zero or negative, and max holds it at 0.
        volume = std::max(0.0f, (kHearing - apart) * manager->volumeRate / kHearing);
    }
    if (!UIService::Instance().IsOpened(UIName::UIRefining) && AudioSystem::haveInstance())
        AudioSystem::Get().PlayClipByVolumePercent(kChirp, volume, false, EAudioType::音效, 0);
    aiRole.PlayMotion(kPerch, 1);
}

void BirdAIStay::MyUpdate() {
    const BirdManager* manager = bird ? bird->birdManager.Get() : nullptr;
    // A peck plays out before the next chance.
    if (!manager || aiRole.curMotion != kPerch) return;
    AIStay::MyUpdate();
    // With a limit of 3 it takes four pecks: 4 > 3 is seen only after the fourth has played out.
    if (motionCount > manager->aiIdleCountMax) SwitchBehaviour(EAIState::静止);
    if (timeCount > 1) {
        timeCount = 0;
        Engine::Random& random = Engine::Runtime::Get().GetRandom();
        // Draws 71 to 99 peck, 29 in 100; a failed draw still uses up the second.
        if (random.Range(0, 100) >= 71) {
            aiRole.PlayMotion(random.Range(0, 100) <= 50 ? kPeckOther : kPeck, 1);
            ++motionCount;
        }
    }
}

}  // namespace Zeph
