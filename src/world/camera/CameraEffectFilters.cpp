#include "world/camera/CameraEffectFilters.h"

#include "engine/render/BlockGlitchFilter.h"
#include "engine/render/BloomFilter.h"
#include "engine/render/CelShadingFilter.h"
#include "engine/render/ChromaticTvFilter.h"
#include "engine/render/ColorGlowFilter.h"
#include "engine/render/EyeFilter.h"
#include "engine/render/FilmGrainFilter.h"
#include "engine/render/GaussianBlurFilter.h"
#include "engine/render/GlitchFilter.h"
#include "engine/render/LensRainFilter.h"
#include "engine/render/MovieBlurFilter.h"
#include "engine/render/SpotLightFilter.h"
#include "engine/render/Tv50sFilter.h"
#include "engine/render/Tv80sFilter.h"
#include "engine/render/TvNoiseFilter.h"
#include "story/movies/operations/CameraOperation.h"
#include "world/camera/CameraFilter.h"

namespace Zeph {

bool CoversUI(ECameraEffect effect) {
    switch (effect) {
        case ECameraEffect::Blood_hit:
        case ECameraEffect::Tv_50s:
        case ECameraEffect::Tv_80s:
        case ECameraEffect::Noise_TV:
        case ECameraEffect::EarthQuake:
        case ECameraEffect::EyeEffect:
            return true;
        default:
            return false;
    }
}

Engine::Component& AddEffectFilter(Engine::SceneObject& camera, const CameraOperation& operation) {
    switch (operation.cameraEffect) {
        case ECameraEffect::Blue_bloom: {
            auto& bloom = camera.AddComponent<Engine::BloomFilter>();
            bloom.amount = 1.5f;
            bloom.glow = 0.4f;
            return bloom;
        }
        case ECameraEffect::Blur_blurry:
            return camera.AddComponent<Engine::GaussianBlurFilter>();
        case ECameraEffect::Film_grain:
            return camera.AddComponent<Engine::FilmGrainFilter>();
        case ECameraEffect::Drawing_cellshading:
            return camera.AddComponent<Engine::CelShadingFilter>();
        case ECameraEffect::FX_spot:
            return camera.AddComponent<Engine::SpotLightFilter>();
        case ECameraEffect::FX_glitch1:
            return camera.AddComponent<Engine::GlitchFilter>();
        case ECameraEffect::Newglitch3:
            return camera.AddComponent<Engine::BlockGlitchFilter>();
        case ECameraEffect::Glow_glow_color:
            return camera.AddComponent<Engine::ColorGlowFilter>();
        case ECameraEffect::Tv_50s:
            return camera.AddComponent<Engine::Tv50sFilter>();
        case ECameraEffect::Tv_80s:
            return camera.AddComponent<Engine::Tv80sFilter>();
        case ECameraEffect::Noise_TV:
            return camera.AddComponent<Engine::TvNoiseFilter>();
        case ECameraEffect::Tv_chromatical: {
            auto& tv = camera.AddComponent<Engine::ChromaticTvFilter>();
            tv.intensity = 1;
            tv.speed = 2;
            return tv;
        }
        case ECameraEffect::Atmosphere_rain: {
            auto& rain = camera.AddComponent<Engine::LensRainFilter>();
            rain.fade = 0.54f;
            rain.intensity = operation.rainIntensity;
            rain.directionX = 0.095f;
            rain.size = 1.3f;
            rain.speed = operation.rainSpeed;
            rain.distortion = 0.043f;
            rain.stormFlashes = false;
            return rain;
        }
        case ECameraEffect::Blur_movie: {
            auto& blur = camera.AddComponent<Engine::MovieBlurFilter>();
            blur.factor = 400;
            blur.fast = true;
            return blur;
        }
        case ECameraEffect::EyeEffect: {
            auto& eye = camera.AddComponent<Engine::EyeFilter>();
            eye.size = 0;
            eye.smoothing = 0.03f;
            return eye;
        }
        default: {
            auto& filter = camera.AddComponent<CameraFilter>();
            filter.effect = operation.cameraEffect;
            filter.rainIntensity = operation.rainIntensity;
            filter.rainSpeed = operation.rainSpeed;
            filter.fadeType = operation.fadeType;
            filter.fadeLeft = operation.fadeLeft;
            filter.fadeRight = operation.fadeRight;
            return filter;
        }
    }
}

}  // namespace Zeph
