/*
 * Sets up one class for four character ids and varies its idle animations. When an animation
 * completes, HandleRigComplete asks NextIdle for the following motion, plays it, and keeps the
 * looping writing sound in step. The sound source is created on first use and from then on paused
 * and resumed.
 */
#include "world/characters/Brannoc.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/UIService.h"
#include "world/AudioSystem.h"
#include "world/characters/IdleVariation.h"

namespace Zeph {

namespace {

constexpr uint32_t kWritingSound = 114;
constexpr std::string_view kAtDesk = "sit_180_idle";
constexpr std::string_view kWriting = "sit_180_write";
constexpr int32_t kDeskMotion = 451;
constexpr int32_t kWritingMotion = 452;

// Pairs a completed animation with the motion that may follow. The desk idle is absent because
// NextIdle decides it by a draw; writing leads back to the desk motion.
constexpr IdleVariant kIdles[] = {
    {"stand_45_idle", 2, true},       {"stand_45_idle_blink", 1, false}, {"stand_45_scratch_head", 1, false},
    {"stand_45_headache", 4, false},  {"stand_45_thinking", 6, false},   {"sit_normal", 302, true},
    {"sit_normal_blink", 301, false}, {"sit_prostrate", 362, true},      {"sit_prostrate_blink", 361, false},
    {kWriting, kDeskMotion, false},
};

bool ReasoningOpen() {
    return UIService::Instance().IsOpened(UIName::UIReasoning);
}

}  // namespace

const Engine::ClassInfo& Brannoc::StaticClass() {
    static const auto info = Engine::ComponentClass<Brannoc>("Zeph.Brannoc").Base<ControllableRole>().Build();
    return *info;
}

void Brannoc::SetParam() {
    ControllableRole::SetParam();
    // Other ids keep what the base class set.
    switch (CharacterId()) {
        case 1:
            defaultSortingLayer = "LeadingRole2";
            headPos = {0, 5.4f, 0};
            break;
        case 15:
            defaultSortingLayer = "LeadingRole1";
            headPos = {0, 5.3f, 0};
            break;
        case 22:
            defaultSortingLayer = "Role2";
            headPos = {0, 3.9f, 0};
            break;
        case 23:
            defaultSortingLayer = "Role2";
            headPos = {0, 5.3f, 0};
            hasShadow = false;
            break;
        default:
            break;
    }
}

void Brannoc::PlayMotion(EMotion motion, float speed) {
    ControllableRole::PlayMotion(motion, speed);
    PauseWriting();
}

void Brannoc::HandleDestroy() {
    ControllableRole::HandleDestroy();
    // The sound plays on a scene object of its own, which would outlast the character if it were
    // not destroyed here.
    if (Engine::AudioSource* writing = audioWritting.Get())
        GetSceneObject().GetWorld().Destroy(writing->GetSceneObject());
}

std::optional<EMotion> Brannoc::NextIdle(std::string_view completed) const {
    if (completed != kAtDesk) return IdleAfter(kIdles, completed);
    // A draw of 0, 1 or 2 starts writing; 3 or more repeats the desk idle. With the panel open no
    // draw is made.
    if (ReasoningOpen() || GameRandom().Range(0, 10) > 2) return static_cast<EMotion>(kDeskMotion);
    return static_cast<EMotion>(kWritingMotion);
}

void Brannoc::HandleRigComplete(Engine::TrackEntry& entry) {
    const std::string& completed = entry.AnimationName();
    const std::optional<EMotion> next = NextIdle(completed);
    PlayIdleAfter(*this, completed, next);
    if (completed == kWriting) PauseWriting();
    // Must come after PlayIdleAfter: PlayMotion pauses the sound, so a call to it in there would
    // silence writing that had just begun. An empty next equals no motion and starts nothing.
    if (next == static_cast<EMotion>(kWritingMotion)) PlayWriting();
}

void Brannoc::PauseWriting() {
    if (Engine::AudioSource* writing = audioWritting.Get()) writing->Pause();
}

void Brannoc::PlayWriting() {
    // Resuming the existing source avoids a second loop over the first. Without an audio system
    // nothing plays, and the next call tries again.
    if (Engine::AudioSource* writing = audioWritting.Get())
        writing->UnPause();
    else if (AudioSystem::haveInstance())
        audioWritting =
            AudioSystem::Get().PlayClipByVolumePercent(kWritingSound, 1, true, EAudioType::音效, -1);
}

}  // namespace Zeph
