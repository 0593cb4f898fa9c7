/*
 * Sets a sound source's volume each frame from the player's horizontal distance. OnFrame looks the
 * player up through the map manager and passes the x position to UpdateVolume, which turns it into
 * a linear factor and multiplies that by the saved effect volume. Height and depth play no part.
 */
#include "world/AdapterAudioVolume.h"

#include <cmath>
#include <optional>

#include "data/saves/SaveService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

// The world x of the map's player character, while the map has one.
std::optional<float> NowPlayerX() {
    // Either link can be missing. The empty result makes OnFrame skip the update, so the source
    // keeps its last volume.
    const MapMgr* maps = GameFacade::GetMapMgr();
    const RoleCharacter* player = maps ? maps->GetNowPlayer() : nullptr;
    if (!player) return std::nullopt;
    return player->GetTransform().Position().x;
}

}  // namespace

const Engine::ClassInfo& AdapterAudioVolume::StaticClass() {
    static const auto info = Engine::ComponentClass<AdapterAudioVolume>("Zeph.AdapterAudioVolume")
                                 .Field<&AdapterAudioVolume::audioSource>("audioSource")
                                 .Field<&AdapterAudioVolume::volumeDistance>("volumeDistance")
                                 .Build();
    return *info;
}

void AdapterAudioVolume::OnFrame() {
    if (!audioSource) return;
    if (const std::optional<float> playerX = NowPlayerX()) UpdateVolume(*playerX);
}

void AdapterAudioVolume::UpdateVolume(float playerX) {
    // Checked again because UpdateVolume is public and can be called without OnFrame.
    if (!audioSource) return;
    // Adding 10 moves the loudest point to 10 left of the object. With the object at 50 and
    // volumeDistance 20, a player at 40 gives factor 1, at 50 gives 0.5 and at 60 gives 0; further
    // out the factor is negative and is cut to 0 below.
    const float distance = std::fabs(playerX - GetTransform().Position().x + 10);
    const float factor = (volumeDistance - distance) / volumeDistance;
    // Also silent when a volumeDistance of 0 leaves no number.
    audioSource->SetVolume((factor > 0 ? factor : 0) * SaveService::SystemSave().volumeEffect);
}

}  // namespace Zeph
