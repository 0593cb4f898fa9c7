#pragma once
// Enumerations of the characters, cameras and sound that story data stores: camera effects, lighting
// looks, emotes and sound channels.

#include <cstdint>

#include "core/Enums.h"

namespace Zeph {

// The full-screen camera effects; 18 is the rain that map snapshots keep.
enum class ECameraEffect : int32_t {
    Blue_bloom = 0,
    Blood = 1,
    Blood_hit = 2,
    Waterdrop = 3,
    Blurhole = 4,
    Blur_blurry = 5,
    Blur_noise = 6,
    Blur_steam = 7,
    Broken_screen = 8,
    Classic = 9,
    Film_grain = 10,
    Drawing_cellshading = 11,
    FX_spot = 12,
    FX_glitch1 = 13,
    Newglitch3 = 14,
    Glow_glow_color = 15,
    Tv_50s = 16,
    Tv_chromatical = 17,
    Atmosphere_rain = 18,
    Tv_80s = 19,
    Blur_movie = 20,
    Noise_TV = 21,
    EarthQuake = 22,
    EyeEffect = 23,
};
inline const Engine::ClassInfo& ReflectEnum(ECameraEffect) {
    return GameEnumClass<ECameraEffect>("ECameraEffect");
}

// Lighting looks of character models; each name also names its lighting texture.
enum class ESkin : int32_t {
    白天 = 0,
    傍晚亮 = 1,
    傍晚暗 = 2,
    夜晚高亮 = 3,
    夜晚深亮 = 4,
    夜晚浅暗 = 5,
    夜晚深暗 = 6,
    夜晚渐暗 = 7,
    阴天高亮 = 8,
    阴天浅亮 = 9,
    阴天暗 = 10,
    纯黑 = 11,
};
inline const Engine::ClassInfo& ReflectEnum(ESkin) {
    return GameEnumClass<ESkin>("ESkin");
}

// Small emotes over a role's head, 0..21. Only the emotes whose pop-in differs carry a name here; the
// others are played by number like any stored value.
enum class ECharacterExpress : int32_t {
    默认 = 0,
    失落 = 2,
    痛苦 = 8,
    疑惑 = 12,
    惊慌 = 20,
    流汗 = 21,
};
inline const Engine::ClassInfo& ReflectEnum(ECharacterExpress) {
    return GameEnumClass<ECharacterExpress>("ECharacterExpress");
}

// The channel a sound request asks for.
enum class EAudioType : int32_t {
    None = 0,
    背景音 = 1,
    音效 = 2,
    配音 = 3,
    场景音 = 4,
};
inline const Engine::ClassInfo& ReflectEnum(EAudioType) {
    return GameEnumClass<EAudioType>("EAudioType");
}

}  // namespace Zeph
