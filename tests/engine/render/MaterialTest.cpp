// A material's named parameters: each kind keeps its own values, unset names read as nothing, and a
// null texture still counts as set.

#include <gtest/gtest.h>

#include "engine/render/Material.h"

namespace {

using Engine::Color;
using Engine::Material;
using Engine::Vector4;

TEST(MaterialTest, ParametersKeepTheirValuesByNameAndKind) {
    Material m("Zeph/ImgMultiply");
    auto picture = std::make_shared<Engine::Texture>("light.png", std::vector<uint8_t>{}, 4, 4);
    m.SetFloat("_Sat", 1.1f);
    m.SetColor("_ColorX", Color{0.2f, 0.3f, 0.4f, 0.5f});
    m.SetVector("_Offset", Vector4{1, 2, 3, 4});
    m.SetTexture("_ColorTex", picture);
    m.SetFloat("_Sat", 1.2f);

    EXPECT_FLOAT_EQ(m.GetFloat("_Sat"), 1.2f) << "a second set replaces the first";
    EXPECT_EQ(m.GetColor("_ColorX"), (Color{0.2f, 0.3f, 0.4f, 0.5f}));
    EXPECT_EQ(m.GetVector("_Offset"), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(m.GetTexture("_ColorTex"), picture);
    // The kinds are apart: a float's name has no colour.
    EXPECT_EQ(m.GetColor("_Sat"), (Color{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(m.GetFloat("_ColorX"), 0);
    EXPECT_EQ(m.GetTexture("_Offset"), nullptr);
    for (const char* name : {"_Sat", "_ColorX", "_Offset", "_ColorTex"})
        EXPECT_TRUE(m.HasProperty(name)) << name;
    EXPECT_FALSE(m.HasProperty("_Val"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Val"), 0);
    EXPECT_EQ(m.GetVector("_Val"), Vector4::Zero());
    EXPECT_EQ(m.color, Color::White()) << "the tint is not a named parameter";
}

TEST(MaterialTest, AnEmptyTextureIsStillAProperty) {
    Material m("Rig/Skeleton Color");
    m.SetTexture("_ColorTex", nullptr);
    EXPECT_TRUE(m.HasProperty("_ColorTex"));
    EXPECT_EQ(m.GetTexture("_ColorTex"), nullptr);
}

}  // namespace
