/*
 * Gives the log text of a camera effect by looking its number up in a constant table private to
 * this file.
 */
#include "world/camera/CameraFilter.h"

#include "core/EnumNames.h"

namespace Zeph {

namespace {

// Each number is written beside its name, so inserting a member in the middle of the enum means
// renumbering the entries after it.
constexpr Named kEffectNames[] = {
    {0, "Blue_bloom"},    {1, "Blood"},           {2, "Blood_hit"},        {3, "Waterdrop"},
    {4, "Blurhole"},      {5, "Blur_blurry"},     {6, "Blur_noise"},       {7, "Blur_steam"},
    {8, "Broken_screen"}, {9, "Classic"},         {10, "Film_grain"},      {11, "Drawing_cellshading"},
    {12, "FX_spot"},      {13, "FX_glitch1"},     {14, "Newglitch3"},      {15, "Glow_glow_color"},
    {16, "Tv_50s"},       {17, "Tv_chromatical"}, {18, "Atmosphere_rain"}, {19, "Tv_80s"},
    {20, "Blur_movie"},   {21, "Noise_TV"},       {22, "EarthQuake"},      {23, "EyeEffect"},
};

}  // namespace

std::string NameOf(ECameraEffect effect) {
    return NameIn(effect, kEffectNames);
}

}  // namespace Zeph
