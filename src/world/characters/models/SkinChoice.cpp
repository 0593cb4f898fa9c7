/*
 * Picks a look number from map, weather, lamp and map motion, without keeping any state. Weather
 * is checked first, then two fixed maps, then the home with its own lamp rules; other maps read a
 * row of four looks. The models use the result as an index into their material lists.
 */
#include "world/characters/models/SkinChoice.h"

#include "core/util/ZephHelper.h"

namespace Zeph {

namespace {

// One row of looks per weather: day, dusk, night, overcast.
using Looks = int32_t[4];

constexpr Looks kBroadcastAndHospital = {0, 1, 3, 9};
constexpr Looks kOtherIndoor = {0, 2, 3, 9};
constexpr Looks kStreet = {0, 1, 3, 8};
constexpr Looks kPark = {0, 1, 5, 8};
constexpr Looks kWalkway = {0, 2, 4, 8};
constexpr Looks kElsewhere = {0, 1, 4, 8};

constexpr int32_t kNight = 2;
constexpr int32_t kOvercast = 3;
constexpr int32_t kLampOn = 1;
constexpr int32_t kLampOff = 0;

int32_t Home(int32_t weather, int32_t lampState, int32_t mapMotion) {
    // Only a lamp state of exactly 1 counts as lit here, while the overcast branch below tests for
    // exactly 0.
    if (weather == kNight) return lampState == kLampOn ? 5 : 3;
    if (weather == kOvercast) {
        if (mapMotion == static_cast<int32_t>(EMapMotion::阴天)) return 9;
        return lampState == kLampOff ? 10 : 9;
    }
    return weather == 0 ? 0 : 2;
}

const Looks& LooksOf(EGameMap map) {
    switch (map) {
        case EGameMap::广播室:
        case EGameMap::医院:
            return kBroadcastAndHospital;
        case EGameMap::主街道:
        case EGameMap::街角:
            return kStreet;
        case EGameMap::公园:
            return kPark;
        case EGameMap::步行街:
        case EGameMap::公园门口:
        case EGameMap::郊外:
            return kWalkway;
        default:
            // Reached only by maps not named above, so those keep their own row whatever IsInDoor
            // says.
            return ZephHelper::IsInDoor(map) ? kOtherIndoor : kElsewhere;
    }
}

}  // namespace

ESkin ChooseSkin(EGameMap map, int32_t weather, int32_t lampState, int32_t mapMotion) {
    // Also guards the array access at the end, as a row has just the indexes 0 to 3.
    if (weather < 0 || weather > kOvercast) return ESkin::白天;
    if (map == EGameMap::纯黑家 || map == EGameMap::碎片梦境) return ESkin::夜晚浅暗;
    if (map == EGameMap::家) return static_cast<ESkin>(Home(weather, lampState, mapMotion));
    // The park at night reads kPark[2], which is 5.
    return static_cast<ESkin>(LooksOf(map)[weather]);
}

}  // namespace Zeph
