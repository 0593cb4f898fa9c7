/*
 * Turns a posed skeleton into world-space quads. AppendQuads finds the SkeletonAnimation on its
 * object and passes its skeleton, the object's transform and the material overrides to
 * AppendSkeletonQuads, which walks the slots in order. Both append to the caller's vector without
 * clearing it.
 */
#include "engine/skeleton/SkeletonRenderer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Engine {

void AppendSkeletonQuads(const Skeleton& skeleton, const Matrix4x4& toWorld,
                         const std::unordered_map<const Material*, std::shared_ptr<Material>>* overrides,
                         std::vector<SkeletonQuad>& out) {
    const auto& materials = skeleton.Data().Materials();
    const auto& bones = skeleton.Bones();
    for (const Slot& slot : skeleton.Slots()) {
        const RegionAttachment* attachment = slot.attachment;
        // A slot showing nothing adds no quad, so quad indices need not match slot indices.
        if (!attachment) continue;
        const Bone& bone = bones[static_cast<size_t>(slot.data->bone)];
        SkeletonQuad& quad = out.emplace_back();
        for (size_t i = 0; i < 4; ++i) {
            // Corners go from bone space to skeleton space, then through toWorld at z 0.
            const Vector2 p = bone.LocalToWorld(attachment->corners[i]);
            quad.corners[i] = toWorld.MultiplyPoint3x4({p.x, p.y, 0});
        }
        quad.uv = attachment->uv;
        quad.color = slot.color;
        quad.material = materials[static_cast<size_t>(attachment->page)].get();
        if (overrides && !overrides->empty())
            if (const auto it = overrides->find(quad.material); it != overrides->end() && it->second)
                quad.material = it->second.get();
    }
}

const ClassInfo& SkeletonRenderer::StaticClass() {
    static const auto info = ComponentClass<SkeletonRenderer>("SkeletonRenderer").Base<Renderer>().Build();
    return *info;
}

void SkeletonRenderer::AppendQuads(std::vector<SkeletonQuad>& out) const {
    const auto* animation = GetSceneObject().GetComponent<SkeletonAnimation>();
    if (!animation || !animation->Valid() || animation->boneSprites) return;
    AppendSkeletonQuads(*animation->GetSkeleton(), GetTransform().LocalToWorldMatrix(), &customMaterialOverride, out);
}

}  // namespace Engine
