/*
 * Turns the effect number of a camera operation into a filter component on a camera object.
 * AddEffectFilter picks the filter type in a switch and overrides settings for a few effects; the
 * rest keep the defaults of their filter. CoversUI answers separately which effects belong over
 * the UI, and NameOf reads a table. The switch, the list and the table share nothing but the enum,
 * so a new effect has to be entered in each of them by hand.
 */
#include "world/camera/CameraEffectFilters.h"

#include "core/EnumNames.h"
#include "engine/render/BlockGlitchFilter.h"
#include "engine/render/BloodFilter.h"
#include "engine/render/BloodHitFilter.h"
#include "engine/render/BloomFilter.h"
#include "engine/render/BlurHoleFilter.h"
#include "engine/render/BrokenScreenFilter.h"
#include "engine/render/CelShadingFilter.h"
#include "engine/render/ChromaticTvFilter.h"
#include "engine/render/ColorGlowFilter.h"
#include "engine/render/EarthquakeFilter.h"
#include "engine/render/EyeFilter.h"
#include "engine/render/FilmGrainFilter.h"
#include "engine/render/GaussianBlurFilter.h"
#include "engine/render/GlitchFilter.h"
#include "engine/render/LensRainFilter.h"
#include "engine/render/MovieBlurFilter.h"
#include "engine/render/NoiseBlurFilter.h"
#include "engine/render/SpotLightFilter.h"
#include "engine/render/SteamBlurFilter.h"
#include "engine/render/ThermalVisionFilter.h"
#include "engine/render/Tv50sFilter.h"
#include "engine/render/Tv80sFilter.h"
#include "engine/render/TvNoiseFilter.h"
#include "engine/render/WaterdropFilter.h"
#include "story/movies/operations/CameraOperation.h"

namespace Zeph {

namespace {

// The numbers are literals and don't follow the enum: a member given another value there would be
// logged under the wrong name until this table is changed too.
constexpr Named kEffectNames[] = {
    {0, "Blue_bloom"},    {1, "Blood"},           {2, "Blood_hit"},        {3, "Waterdrop"},
    {4, "Blurhole"},      {5, "Blur_blurry"},     {6, "Blur_noise"},       {7, "Blur_steam"},
    {8, "Broken_screen"}, {9, "Classic"},         {10, "Film_grain"},      {11, "Drawing_cellshading"},
    {12, "FX_spot"},      {13, "FX_glitch1"},     {14, "Newglitch3"},      {15, "Glow_glow_color"},
    {16, "Tv_50s"},       {17, "Tv_chromatical"}, {18, "Atmosphere_rain"}, {19, "Tv_80s"},
    {20, "Blur_movie"},   {21, "Noise_TV"},       {22, "EarthQuake"},      {23, "EyeEffect"},
};

}  // namespace

bool CoversUI(ECameraEffect effect) {
    switch (effect) {
        case ECameraEffect::Blood_hit:
        case ECameraEffect::Tv_50s:
        case ECameraEffect::Tv_80s:
        case ECameraEffect::Noise_TV:
        case ECameraEffect::EarthQuake:
        case ECameraEffect::EyeEffect:
            return true;
        // An effect that isn't listed stays beneath the UI, and so does a number outside the enum.
        // Tv_chromatical is among these, unlike Tv_50s and Tv_80s.
        default:
            return false;
    }
}

// Doesn't look for a filter added earlier, so avoiding a second one for the same effect is up to
// the caller. The result is typed as the component base: code that wants to change a filter's own
// fields later has to cast it back.
Engine::Component* AddEffectFilter(Engine::SceneObject& camera, const CameraOperation& operation) {
    switch (operation.cameraEffect) {
        case ECameraEffect::Blue_bloom: {
            // The reference matters: with a plain auto the settings below would go to a copy
            // instead of the component on the camera. They are written after construction and so
            // replace the filter's own defaults.
            auto& bloom = camera.AddComponent<Engine::BloomFilter>();
            bloom.amount = 1.5f;
            bloom.glow = 0.4f;
            return &bloom;
        }
        case ECameraEffect::Blood:
            return &camera.AddComponent<Engine::BloodFilter>();
        case ECameraEffect::Blood_hit: {
            auto& hit = camera.AddComponent<Engine::BloodHitFilter>();
            // Both fields are written, so the opening state doesn't depend on the filter's
            // defaults.
            hit.leftHit = 0;
            hit.fullHit = 1;
            return &hit;
        }
        case ECameraEffect::Waterdrop:
            return &camera.AddComponent<Engine::WaterdropFilter>();
        case ECameraEffect::Blurhole:
            return &camera.AddComponent<Engine::BlurHoleFilter>();
        case ECameraEffect::Blur_blurry:
            return &camera.AddComponent<Engine::GaussianBlurFilter>();
        case ECameraEffect::Blur_noise:
            return &camera.AddComponent<Engine::NoiseBlurFilter>();
        case ECameraEffect::Blur_steam:
            return &camera.AddComponent<Engine::SteamBlurFilter>();
        case ECameraEffect::Broken_screen:
            return &camera.AddComponent<Engine::BrokenScreenFilter>();
        case ECameraEffect::Classic:
            // Classic is drawn by the thermal vision filter, a pairing the two names don't
            // suggest.
            return &camera.AddComponent<Engine::ThermalVisionFilter>();
        case ECameraEffect::Film_grain:
            return &camera.AddComponent<Engine::FilmGrainFilter>();
        case ECameraEffect::Drawing_cellshading:
            return &camera.AddComponent<Engine::CelShadingFilter>();
        case ECameraEffect::FX_spot:
            return &camera.AddComponent<Engine::SpotLightFilter>();
        case ECameraEffect::FX_glitch1:
            return &camera.AddComponent<Engine::GlitchFilter>();
        case ECameraEffect::Newglitch3:
            // The two glitch effects use different filter types, FX_glitch1 the plain one and this
            // the block one, so changing settings can't turn one into the other.
            return &camera.AddComponent<Engine::BlockGlitchFilter>();
        case ECameraEffect::Glow_glow_color:
            return &camera.AddComponent<Engine::ColorGlowFilter>();
        case ECameraEffect::Tv_50s:
            return &camera.AddComponent<Engine::Tv50sFilter>();
        case ECameraEffect::Tv_80s:
            return &camera.AddComponent<Engine::Tv80sFilter>();
        case ECameraEffect::Noise_TV:
            return &camera.AddComponent<Engine::TvNoiseFilter>();
        case ECameraEffect::Tv_chromatical: {
            auto& tv = camera.AddComponent<Engine::ChromaticTvFilter>();
            tv.intensity = 1;
            tv.speed = 2;
            return &tv;
        }
        case ECameraEffect::Atmosphere_rain: {
            auto& rain = camera.AddComponent<Engine::LensRainFilter>();
            rain.fade = 0.54f;
            // Rain is the one effect that reads more of the operation than its effect number.
            // Intensity and speed are copied once, here, so a later change to the operation
            // doesn't reach the filter; the other five settings are fixed.
            rain.intensity = operation.rainIntensity;
            rain.directionX = 0.095f;
            rain.size = 1.3f;
            rain.speed = operation.rainSpeed;
            rain.distortion = 0.043f;
            rain.stormFlashes = false;
            return &rain;
        }
        case ECameraEffect::Blur_movie: {
            auto& blur = camera.AddComponent<Engine::MovieBlurFilter>();
            blur.factor = 400;
            blur.fast = true;
            return &blur;
        }
        case ECameraEffect::EarthQuake:
            return &camera.AddComponent<Engine::EarthquakeFilter>();
        case ECameraEffect::EyeEffect: {
            auto& eye = camera.AddComponent<Engine::EyeFilter>();
            // The eye starts at size 0 whatever the operation says, so any other size has to be
            // written to the component afterwards.
            eye.size = 0;
            eye.smoothing = 0.03f;
            return &eye;
        }
        default:
            // Nothing has been added to the camera at this point, so the caller has to test for
            // null before it keeps or configures the result.
            return nullptr;
    }
}

std::string NameOf(ECameraEffect effect) {
    return NameIn(effect, kEffectNames);
}

}  // namespace Zeph
