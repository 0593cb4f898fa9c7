#pragma once
// Draws the skeleton of the SkeletonAnimation on its object (the rig form): each slot's region as a
// quad, in slot order, with its page's material or the override given for it.

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Skeleton;
class SkeletonAnimation;

// One slot's picture in world space.
struct SkeletonQuad {
    std::array<Vector3, 4> corners;  // bottom left, top left, top right, bottom right
    Rect uv;                         // v down from the texture's top
    Color color;
    const Material* material = nullptr;  // the one to draw with (an override when given)
};

// Appends the quads of `skeleton`'s current pose, placed by `toWorld` (the object's transform).
// `overrides` maps a page material to the one drawn instead; may be null.
void AppendSkeletonQuads(const Skeleton& skeleton, const Matrix4x4& toWorld,
                         const std::unordered_map<const Material*, std::shared_ptr<Material>>* overrides,
                         std::vector<SkeletonQuad>& out);

class SkeletonRenderer final : public Renderer {
public:
    // Template fields: the renderer's.
    static const ClassInfo& StaticClass();

    // The quads of the pose of the SkeletonAnimation on this object; none without one that is valid, or
    // when it draws as bone sprites.
    void AppendQuads(std::vector<SkeletonQuad>& out) const;

    std::unordered_map<const Material*, std::shared_ptr<Material>> customMaterialOverride;
};

}  // namespace Engine
