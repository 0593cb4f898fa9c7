#pragma once
// A view of the world, perspective or orthographic, looking from its object's position along its forward
// axis (+z); the object's scale plays no part. Screen points are pixels from the bottom left of the
// screen, viewport points run from 0 to 1 across the view, and a point's z is its distance in front of
// the camera. The first enabled camera on an object tagged "MainCamera" is the main camera: pointer
// events on colliders go through it.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/physics/Layers.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Engine {

class RenderTexture;

// What a camera drawing onto the screen fills its view with first. There is no sky: a sky camera fills
// with its background colour as a solid-colour one does. Depth and nothing draw over what the cameras
// before it drew.
enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera final : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // Template fields: orthographic, orthographicSize, fieldOfView, nearClipPlane, farClipPlane, depth,
    // cullingMask.
    static const ClassInfo& StaticClass();
    // The main camera of the running world, or null.
    static Camera* Main();

    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the view's height in world units, when orthographic.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // The view's height as an angle in degrees, when perspective.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance) { near_ = distance; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float distance) { far_ = distance; }
    // Cameras draw in ascending depth.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // The layers it draws and picks from.
    int32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(int32_t mask) { cullingMask_ = mask; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    // Sky and solid colour: the view starts as the background colour.
    bool FillsView() const {
        return clearFlags_ == CameraClearFlags::Skybox || clearFlags_ == CameraClearFlags::SolidColor;
    }

    // The target texture's size in pixels (or the screen's), and its width over its height.
    Vector2 PixelSize() const;
    float Aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the point.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    // Draws the camera now, through its image effects, into its target texture (or the screen): for
    // cameras kept disabled and drawn by hand. Headless, nothing is drawn.
    void Render();
    // The same with every renderer drawn with the named shader instead of its material; a tag keeps to
    // the renderers of objects with that tag, none draws them all.
    void RenderWithShader(std::string_view shaderName, std::string_view tag);

    // Drawn into instead of the screen, starting clear each time; null: the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Half the view's width and height at a distance in front of the camera.
    Vector2 HalfView(float distance) const;
    Vector2 ToViewport(Vector2 screen) const;

    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    int32_t cullingMask_ = Layers::kAllLayers;
    CameraClearFlags clearFlags_ = CameraClearFlags::Depth;
    Color background_ = Color::Black();
};

}  // namespace Engine
