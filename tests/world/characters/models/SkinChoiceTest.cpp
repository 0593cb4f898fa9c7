// The lighting look of a model by map, weather, the desk lamp and the home map's own state.

#include <gtest/gtest.h>

#include "world/characters/models/SkinChoice.h"

namespace {

using namespace Zeph;

struct SkinCase {
    EGameMap map;
    int32_t weather;
    int32_t lamp;
    int32_t mapMotion;
    int32_t skin;
};

constexpr int32_t kNoState = -1;

TEST(SkinChoiceTest, EachMapWeatherAndLampGivesItsLook) {
    const SkinCase cases[] = {
        // Home: the lamp lights the night, the map's own overcast state wins over the lamp.
        {EGameMap::家, 2, 1, kNoState, 5},
        {EGameMap::家, 2, 0, kNoState, 3},
        {EGameMap::家, 2, 2, kNoState, 3},
        {EGameMap::家, 3, 0, 3, 9},
        {EGameMap::家, 3, 1, 3, 9},
        {EGameMap::家, 3, 0, 2, 10},
        {EGameMap::家, 3, 1, kNoState, 9},
        {EGameMap::家, 0, 1, kNoState, 0},
        {EGameMap::家, 1, 1, kNoState, 2},
        // The dark home and the dream are the same look in any weather.
        {EGameMap::纯黑家, 0, 0, kNoState, 5},
        {EGameMap::纯黑家, 3, 1, kNoState, 5},
        {EGameMap::碎片梦境, 1, 0, kNoState, 5},
        {EGameMap::碎片梦境, 2, 1, kNoState, 5},
        {EGameMap::广播室, 1, 0, kNoState, 1},
        {EGameMap::医院, 2, 0, kNoState, 3},
        {EGameMap::医院, 3, 0, kNoState, 9},
        {EGameMap::书店, 1, 0, kNoState, 2},
        {EGameMap::教室, 3, 0, kNoState, 9},
        {EGameMap::主街道, 2, 0, kNoState, 3},
        {EGameMap::街角, 2, 1, kNoState, 3},
        {EGameMap::主街道, 3, 0, kNoState, 8},
        {EGameMap::公园, 2, 0, kNoState, 5},
        {EGameMap::步行街, 2, 0, kNoState, 4},
        {EGameMap::步行街, 1, 0, kNoState, 2},
        {EGameMap::郊外, 3, 0, kNoState, 8},
        {EGameMap::街道, 1, 0, kNoState, 1},
        {EGameMap::街道循环, 2, 0, kNoState, 4},
        {EGameMap::None, 2, 0, kNoState, 4},
        // A weather outside the four looks is day, even where every weather is dark.
        {EGameMap::纯黑家, 4, 0, kNoState, 0},
        {EGameMap::家, -1, 1, kNoState, 0},
        {EGameMap::主街道, 7, 0, kNoState, 0},
    };
    for (const SkinCase& c : cases)
        EXPECT_EQ(static_cast<int32_t>(ChooseSkin(c.map, c.weather, c.lamp, c.mapMotion)), c.skin)
            << "map " << static_cast<int32_t>(c.map) << " weather " << c.weather << " lamp " << c.lamp
            << " state " << c.mapMotion;
}

}  // namespace
