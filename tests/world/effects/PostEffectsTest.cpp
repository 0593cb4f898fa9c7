// The screen effects headless, with a drawing side that records what they ask of it: the hidden cameras
// they make and how, their textures through resizes and destruction, the passes of each picture, and
// the plain copy when the shader cannot be drawn with.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/render/GaussianBlurFilter.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/Quiet.h"
#include "world/effects/OutlinePostEffect.h"
#include "world/effects/ShadowOnRolePostEffect.h"

namespace {

using Engine::Camera;
using Engine::RenderTexture;
using Engine::Vector4;
using Zeph::OutlinePostEffect;
using Zeph::PostEffectBase;
using Zeph::ShadowOnRolePostEffect;

// Runs the outline and the shadow-on-role effects against a render device that stores each camera
// draw and each blit in place of making pixels. The fixture hands the device to the headless
// platform and names the layers whose bits show up in the expected culling masks. A test then adds
// an effect to an object, steps the engine or calls OnPreRender and OnRenderImage itself, and
// reads the two lists in call order. Both lists grow until they are cleared, so a test that counts
// entries must clear them first or start from an empty one.
class RecordingDevice final : public Engine::RenderDevice {
public:
    struct Drawn {
        const Camera* camera;
        std::string shader;
    };
    // One blit as it stood when it was asked for. The material's values are read out at once,
    // since an effect may set them anew on the same material for its next pass. The texture
    // pointers serve only for comparing identity and must not be followed, because temporary
    // textures may be gone by the time a test looks.
    struct Blitted {
        const RenderTexture* source;
        const RenderTexture* destination;
        bool material;
        int pass;
        Vector4 offsets;
        const RenderTexture* blurTex;
        const RenderTexture* cullTex;
        int width, height;  // of the destination; the steps are gone once the effect is done
    };
    // Keeps the camera's address and the shader name and ignores the last argument. The name is
    // copied into a string, so the record does not depend on how long the caller's text lives.
    void RenderCamera(Camera& camera, std::string_view shader, std::string_view) override {
        drawn.push_back({&camera, std::string(shader)});
    }
    void Blit(const RenderTexture* source, RenderTexture* destination, const Engine::Material* material,
              int pass) override {
        // A plain copy has no material and is stored with zero offsets and null textures. A null
        // destination is stored as 0 by 0.
        blits.push_back({source, destination, material != nullptr, pass,
                         material ? material->GetVector("_offsets") : Vector4::Zero(),
                         material ? material->GetRenderTexture("_BlurTex").get() : nullptr,
                         material ? material->GetRenderTexture("_CullTex").get() : nullptr,
                         destination ? destination->Width() : 0, destination ? destination->Height() : 0});
    }
    // Decides which effects get a material: "Zeph/Outline" passes, while "" and "Other/Unknown"
    // are refused and lead to the plain copy.
    bool ShaderSupported(std::string_view shader) const override { return shader.starts_with("Zeph/"); }

    std::vector<Drawn> drawn;
    std::vector<Blitted> blits;
};

class PostEffectsTest : public ::testing::Test {
protected:
    // The device is in place before a test can make an effect. A layer's number is its bit in a
    // culling mask, so 8, 9 and 10 become 256, 512 and 1024.
    PostEffectsTest() {
        engine.Platform().SetRendering(&device);
        auto& layers = World().GetPhysics().GetLayers();
        layers.SetName(8, "Additional");
        layers.SetName(9, "ShadowOnRole");
        layers.SetName(10, "Role");
    }
    Engine::World& World() { return engine.GetWorld(); }
    // ExpectPlaced compares against the same 50, 0.5 and 40, so the two must be changed together.
    Camera& NewCamera(const std::string& name) {
        auto& camera = World().CreateObject(name).AddComponent<Camera>();
        camera.SetFarClipPlane(50);
        camera.SetNearClipPlane(0.5f);
        camera.SetFieldOfView(40);
        return camera;
    }
    // Placed at its parent's origin and seeing as far and as wide as NewCamera's cameras.
    static void ExpectPlaced(const Camera& camera, const Engine::SceneObject& parent, int32_t mask, float depth) {
        const Engine::Transform& t = camera.GetTransform();
        EXPECT_EQ(t.Parent(), &parent.GetTransform());
        EXPECT_EQ(t.LocalPosition(), Engine::Vector3::Zero());
        EXPECT_EQ(t.LocalScale(), Engine::Vector3::One());
        EXPECT_FLOAT_EQ(camera.FarClipPlane(), 50);
        EXPECT_FLOAT_EQ(camera.NearClipPlane(), 0.5f);
        EXPECT_FLOAT_EQ(camera.FieldOfView(), 40);
        EXPECT_EQ(camera.CullingMask(), mask);
        EXPECT_FLOAT_EQ(camera.Depth(), depth);
    }

    RecordingDevice device;  // outlives the engine, whose teardown may still draw
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
};

// No engine step runs here: adding the component sets everything up, and each later reaction is
// checked right after the call that causes it.
TEST_F(PostEffectsTest, TheOutlineCameraIsMadeAfreshFollowsTheEffectAndGoesWithIt) {
    Camera& main = NewCamera("Main");
    // Carries the name the effect gives its own camera object and is in place before the effect is
    // added, so it stands for a child that must be replaced.
    Engine::SceneObject& stale = World().CreateObject("AdditionalCamera", &main.GetTransform());
    auto& outline = main.GetSceneObject().AddComponent<OutlinePostEffect>();

    EXPECT_FALSE(stale.IsAlive()) << "the one left from before is gone at once";
    ASSERT_TRUE(outline.additionalCam);
    Camera& extra = *outline.additionalCam;
    EXPECT_EQ(outline.mainCam.Get(), &main);
    EXPECT_EQ(extra.GetSceneObject().Name(), "AdditionalCamera");
    ExpectPlaced(extra, main.GetSceneObject(), 1 << 8, -999);
    const auto* blur = extra.GetSceneObject().GetComponent<Engine::GaussianBlurFilter>();
    ASSERT_TRUE(blur);
    EXPECT_FLOAT_EQ(blur->size, 1);
    ASSERT_TRUE(outline.renderTexture);
    // Half of the headless screen's 1920 by 1080, as the default downSample is 1: 1920 >> 1 = 960
    // and 1080 >> 1 = 540.
    EXPECT_EQ(outline.renderTexture->Width(), 960);
    EXPECT_EQ(outline.renderTexture->Height(), 540);
    EXPECT_FALSE(outline.renderTexture->DepthBuffer());
    EXPECT_EQ(extra.targetTexture, outline.renderTexture);
    EXPECT_TRUE(extra.Enabled());

    outline.SetEnabled(false);
    EXPECT_FALSE(extra.Enabled());
    // Called by hand, so this tests the method's own check of the camera, not merely that the
    // engine leaves a disabled effect alone.
    outline.OnPreRender();
    EXPECT_TRUE(device.drawn.empty()) << "a disabled extra camera draws nothing";
    outline.SetEnabled(true);
    EXPECT_TRUE(extra.Enabled());

    // downSample is a shift and not a divisor: 1280 >> 2 = 320 and 720 >> 2 = 180, where dividing
    // by 2 would give 640 by 360. OnPreRender has to notice both changes and point the camera at
    // the resized texture before it draws.
    outline.downSample = 2;
    engine.Platform().SetScreenSize({1280, 720});
    outline.OnPreRender();
    EXPECT_EQ(outline.renderTexture->Width(), 320);
    EXPECT_EQ(outline.renderTexture->Height(), 180);
    EXPECT_EQ(extra.targetTexture, outline.renderTexture);
    ASSERT_EQ(device.drawn.size(), 1u);
    EXPECT_EQ(device.drawn[0].camera, &extra);
    EXPECT_EQ(device.drawn[0].shader, outline.outlineShader);

    // Watches the texture without owning it; a shared pointer here would keep it alive and the
    // last check could not pass. The camera's object is likewise held by a Ref, which turns false
    // when its target is destroyed, because the plain reference above may not be used after that.
    std::weak_ptr<RenderTexture> texture = outline.renderTexture;
    const Engine::Ref<Engine::SceneObject> extraObject = &extra.GetSceneObject();
    World().DestroyImmediate(outline);
    EXPECT_FALSE(extraObject);
    EXPECT_TRUE(texture.expired());
}

TEST_F(PostEffectsTest, ACameraObjectWithoutACameraGetsNoOutlineAndShowsThePictureAsItIs) {
    Engine::SceneObject& plain = World().CreateObject("NoCamera");
    auto& outline = plain.AddComponent<OutlinePostEffect>();
    // A shader the device accepts, so the copy below is due to the absent camera and not to a
    // refused shader.
    outline.shader = "Zeph/Outline";
    EXPECT_FALSE(outline.mainCam);
    EXPECT_FALSE(outline.additionalCam);
    EXPECT_EQ(plain.GetTransform().ChildCount(), 0u);
    outline.OnPreRender();
    auto source = RenderTexture::GetTemporary(64, 32);
    outline.OnRenderImage(*source, nullptr);
    ASSERT_EQ(device.blits.size(), 1u);
    EXPECT_EQ(device.blits[0].source, source.get());
    EXPECT_FALSE(device.blits[0].material);
    EXPECT_TRUE(device.drawn.empty());
}

TEST_F(PostEffectsTest, TheOutlineBlursTwicePerRepetitionThenCutsTheBandAndLaysItOver) {
    for (const int iteration : {0, 2}) {
        SCOPED_TRACE(iteration);
        // The device is shared by both rounds, and the indices below count from the first blit of
        // this one.
        device.blits.clear();
        Camera& main = NewCamera("Main");
        auto& outline = main.GetSceneObject().AddComponent<OutlinePostEffect>();
        outline.shader = "Zeph/Outline";
        outline.samplerScale = 1.5f;
        outline.iteration = iteration;
        // The blur steps take the source's size shifted by the default downSample of 1, hence 100
        // by 50 below, and not the size of the silhouette texture.
        auto source = RenderTexture::GetTemporary(200, 100);
        auto destination = RenderTexture::GetTemporary(200, 100);
        outline.OnRenderImage(*source, destination.get());

        const auto& b = device.blits;
        // One blur pair runs even with no repetitions, each repetition adds a pair, and the band
        // and the overlay close the list: 2 + 2 * iteration + 2. That gives 4 blits for 0 and 8
        // for 2.
        ASSERT_EQ(b.size(), static_cast<size_t>(4 + 2 * iteration));
        const RenderTexture* silhouette = outline.renderTexture.get();
        // The two working textures are learnt from the first pair, and the rest of the chain must
        // keep swapping between exactly these two.
        const RenderTexture* a = b[0].destination;
        const RenderTexture* blurred = b[1].destination;
        ASSERT_TRUE(a && blurred);
        EXPECT_EQ(b[0].width, 100);
        EXPECT_EQ(b[0].height, 50);
        const Vector4 vertical{0, 1.5f, 0, 0}, horizontal{1.5f, 0, 0, 0};
        EXPECT_EQ(b[0].source, silhouette);
        // Covers the blur blits and leaves out the last two. Even ones blur vertically into the
        // first texture, odd ones horizontally into the second, so each reads what the one before
        // wrote. Blit 0 reads the silhouette instead, which is checked above.
        for (size_t i = 0; i + 2 < b.size(); ++i) {
            SCOPED_TRACE(i);
            const bool down = i % 2 == 0;
            EXPECT_TRUE(b[i].material);
            EXPECT_EQ(b[i].pass, 0);
            EXPECT_EQ(b[i].offsets, down ? vertical : horizontal);
            if (i > 0) {
                EXPECT_EQ(b[i].source, down ? blurred : a);
            }
            EXPECT_EQ(b[i].destination, down ? a : blurred);
        }
        // The blur has ended in the second texture, so the first is free to be written again. The
        // band is made there from the silhouette and its blurred copy, and the overlay then reads
        // it as its blur texture.
        const auto& band = b[b.size() - 2];
        EXPECT_EQ(band.pass, 1);
        EXPECT_EQ(band.source, silhouette);
        EXPECT_EQ(band.destination, a);
        EXPECT_EQ(band.blurTex, blurred);
        const auto& over = b.back();
        EXPECT_EQ(over.pass, 2);
        EXPECT_EQ(over.source, source.get());
        EXPECT_EQ(over.destination, destination.get());
        EXPECT_EQ(over.blurTex, a);
        World().DestroyImmediate(main.GetSceneObject());
    }
}

TEST_F(PostEffectsTest, WithoutADrawableShaderThereIsNoMaterialAndThePictureIsCopied) {
    struct Case {
        const char* shader;
        bool material;
    };
    const Case cases[] = {{"", false}, {"Other/Unknown", false}, {"Zeph/Outline", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        Camera& main = NewCamera("Main");
        main.GetSceneObject().SetTag(Camera::kMainCameraTag);
        auto& outline = main.GetSceneObject().AddComponent<OutlinePostEffect>();
        auto& shadow = main.GetSceneObject().AddComponent<ShadowOnRolePostEffect>();
        engine.Step();
        // The casts give the braced list a single element type; two different pointer types would
        // not compile.
        for (PostEffectBase* effect : {static_cast<PostEffectBase*>(&outline), static_cast<PostEffectBase*>(&shadow)}) {
            SCOPED_TRACE(effect->EffectName());
            // Set after both effects have been added and stepped, so the material has to be worked
            // out when it is asked for and not once at the start.
            effect->shader = c.shader;
            device.blits.clear();
            auto source = RenderTexture::GetTemporary(64, 32);
            effect->OnRenderImage(*source, nullptr);
            ASSERT_EQ(effect->_Material() != nullptr, c.material);
            if (c.material) {
                EXPECT_EQ(effect->_Material()->Shader(), c.shader);
                EXPECT_EQ(effect->_Material()->renderQueue, 2500);
                EXPECT_EQ(effect->_Material()->hideFlags, 52);
                // The outline makes at least four blits and the shadow two, so more than one tells
                // either full effect from the single copy.
                EXPECT_GT(device.blits.size(), 1u);
            } else {
                ASSERT_EQ(device.blits.size(), 1u);
                EXPECT_EQ(device.blits[0].source, source.get());
                EXPECT_EQ(device.blits[0].destination, nullptr);
                EXPECT_FALSE(device.blits[0].material);
            }
        }
        // Removed before the next case, which tags a new main camera of its own.
        World().DestroyImmediate(main.GetSceneObject());
    }
}

TEST_F(PostEffectsTest, ShiftsAndRepetitionsOutOfRangeAreHeldInRangeWithOneWarningEach) {
    std::vector<std::string> warnings;
    engine.GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) {
        if (e.type == Engine::LogType::Warning) warnings.push_back(e.text);
    });
    Camera& main = NewCamera("Main");
    main.GetSceneObject().SetTag(Camera::kMainCameraTag);
    auto& outline = main.GetSceneObject().AddComponent<OutlinePostEffect>();
    auto& shadow = main.GetSceneObject().AddComponent<ShadowOnRolePostEffect>();
    // The field is a pointer into the live component and is written without a setter, so the value
    // can only be corrected when the effect next runs. The cases show downSample held between 0
    // and 8, with -3 becoming 0 and 40 becoming 8, and iteration held to at most 16.
    struct Case {
        int* field;
        int bad, held;
        const char* warning;
    };
    const Case cases[] = {
        {&outline.downSample, -3, 0, "OutlinePostEffect: downSample -3"},
        {&outline.iteration, 100000, 16, "OutlinePostEffect: iteration 100000"},
        {&shadow.downSample, 40, 8, "ShadowOnRolePostEffect: downSample 40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        *c.field = c.bad;
        // Two steps show that a corrected value brings no second warning. The same bad value is
        // then written again, and it must be corrected again but silently.
        engine.Step(2);
        EXPECT_EQ(*c.field, c.held);
        *c.field = c.bad;
        engine.Step();
        EXPECT_EQ(*c.field, c.held);
        // The list gathers warnings from all the cases, so the count goes by the beginning of the
        // text, which names the effect, the field and the bad value.
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                [&](const std::string& w) { return w.starts_with(c.warning); }),
                  1);
    }
}

TEST_F(PostEffectsTest, ShadowOnRoleDrawsTheShadowAndRoleLayersByHandAndDarkensWhereTheyMeet) {
    Camera& main = NewCamera("Main");
    main.GetSceneObject().SetTag(Camera::kMainCameraTag);
    // The effect need not sit on the main camera; what it sees comes from the main camera all the same.
    Engine::SceneObject& carrier = World().CreateObject("Carrier", &main.GetTransform());
    // Its field of view of 90 differs from the main camera's 40, so settings copied from the wrong
    // camera would fail in ExpectPlaced.
    carrier.AddComponent<Camera>().SetFieldOfView(90);
    World().CreateObject("left over", &carrier.GetTransform());
    auto& effect = carrier.AddComponent<ShadowOnRolePostEffect>();
    effect.shader = "Zeph/ShadowOnRole";
    effect.downSample = 2;
    // The hidden cameras are looked at only after a step, unlike the outline's, which is ready as
    // soon as the component is added.
    engine.Step();

    ASSERT_TRUE(effect.shadowcam && effect.rolecam);
    ASSERT_EQ(carrier.GetTransform().ChildCount(), 2u) << "what was under the effect is gone";
    const struct {
        const Camera* camera;
        int32_t mask;
        const std::shared_ptr<RenderTexture>& target;
    } cameras[] = {{effect.shadowcam.Get(), 1 << 9, effect.renderTexture},
                   {effect.rolecam.Get(), 1 << 10, effect.renderTexture2}};
    for (const auto& c : cameras) {
        EXPECT_EQ(c.camera->GetSceneObject().Name(), "_cam");
        ExpectPlaced(*c.camera, carrier, c.mask, -100);
        EXPECT_FALSE(c.camera->Enabled()) << "drawn by hand";
        ASSERT_TRUE(c.target);
        EXPECT_EQ(c.camera->targetTexture, c.target);
        EXPECT_EQ(c.target->Width(), 480);
        EXPECT_EQ(c.target->Height(), 270);
    }

    effect.OnPreRender();
    // The list was not cleared after the engine step, so a count of two also shows that the step
    // itself drew neither camera. The shadow layer comes first, then the role layer.
    ASSERT_EQ(device.drawn.size(), 2u);
    EXPECT_EQ(device.drawn[0].camera, effect.shadowcam.Get());
    EXPECT_EQ(device.drawn[1].camera, effect.rolecam.Get());

    device.blits.clear();
    auto source = RenderTexture::GetTemporary(400, 200);
    effect.OnRenderImage(*source, nullptr);
    ASSERT_EQ(device.blits.size(), 2u);
    // The role's picture is the source and the shadow's is bound as _CullTex, and their meeting
    // goes into a temporary of 400 >> 2 by 200 >> 2, that is 100 by 50. Pass 2 then lays that mask
    // over the source; pass 1 is not used on this path.
    const auto& mask = device.blits[0];
    EXPECT_EQ(mask.pass, 0);
    EXPECT_EQ(mask.source, effect.renderTexture2.get());
    EXPECT_EQ(mask.cullTex, effect.renderTexture.get());
    ASSERT_TRUE(mask.destination);
    EXPECT_EQ(mask.width, 100);
    EXPECT_EQ(mask.height, 50);
    const auto& over = device.blits[1];
    EXPECT_EQ(over.pass, 2);
    EXPECT_EQ(over.source, source.get());
    EXPECT_EQ(over.destination, nullptr);
    EXPECT_EQ(over.cullTex, mask.destination);
}

}  // namespace
