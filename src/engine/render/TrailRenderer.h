#pragma once
// A trail left behind a moving object: the places it passed in the last `time` seconds of game time, drawn
// as a strip from the object back, narrowing from startWidth to endWidth and fading from startColor to
// endColor.

#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleFieldCheck.h"
#include "engine/render/ParticleQuad.h"
#include "engine/render/Renderer.h"

namespace Engine {

class TrailRenderer final : public Renderer {
public:
    // Template fields: the renderer's, and time, startWidth, endWidth, startColor, endColor,
    // minVertexDistance, texture.
    static const ClassInfo& StaticClass();

    // A trail starts afresh at each activation, so a pooled effect does not draw a streak from where it was.
    void OnEnabled() override { points_.clear(); }
    // After the frame's moves, so the trail ends where the object is drawn.
    void OnAfterFrame() override;

    // The strip's quads, one per stretch between two kept places, from the object back; none for a trail
    // shorter than two places.
    void AppendQuads(std::vector<ParticleQuad>& out) const;
    // How many places the trail holds.
    size_t PointCount() const { return points_.size(); }

    float time = 5.0f;  // seconds a place stays in the trail
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    float minVertexDistance = 0.1f;  // world units the object moves before a new place is kept
    // Null: the material's "_MainTex", else plain white; stretched along the trail.
    std::shared_ptr<Texture> texture;

private:
    struct Point {
        Vector3 at;
        float age;
    };
    void CheckFields();

    ParticleFieldCheck check_{"TrailRenderer"};
    std::vector<Point> points_;  // oldest first
};

}  // namespace Engine
