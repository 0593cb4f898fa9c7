/*
 * Keeps a short history of places an object passed and turns it into a strip of quads. Once a
 * frame the fields are brought into range, the kept places age, expired ones go and the present
 * place may join. AppendQuads only reads that history, adding the object's present place for
 * itself, so the strip reaches the object even between two kept places. Both sides rely on the
 * list running from oldest to newest.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

namespace {

constexpr float kMaxTime = 3600;
constexpr float kMaxWidth = 1000;
constexpr float kMaxVertexDistance = 1e4f;

// Across the trail at a place, in the x-y plane, from the way it runs there.
Vector3 Across(Vector3 along) {
    along.z = 0;
    const float length = along.Magnitude();
    // A way of (3, 4) has length 5 and gives (-0.8, 0.6, 0). With no movement in the plane the
    // answer is straight up, which avoids dividing by zero.
    return length > 0 ? Vector3{-along.y / length, along.x / length, 0} : Vector3{0, 1, 0};
}

}  // namespace

const ClassInfo& TrailRenderer::StaticClass() {
    static const auto info = ComponentClass<TrailRenderer>("TrailRenderer")
                                 .Base<Renderer>()
                                 .Field<&TrailRenderer::time>("time")
                                 .Field<&TrailRenderer::startWidth>("startWidth")
                                 .Field<&TrailRenderer::endWidth>("endWidth")
                                 .Field<&TrailRenderer::startColor>("startColor")
                                 .Field<&TrailRenderer::endColor>("endColor")
                                 .Field<&TrailRenderer::minVertexDistance>("minVertexDistance")
                                 .Field<&TrailRenderer::texture>("texture")
                                 .Build();
    return *info;
}

void TrailRenderer::OnAfterFrame() {
    CheckFields();
    const float dt = Time::DeltaTime();
    for (Point& p : points_) p.age += dt;
    const auto live = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age < time; });
    // Ages fall from front to back, so all expired places lie before the first live one. With
    // `time` at 0 every place goes, and the next step keeps just the present one.
    points_.erase(points_.begin(), live);
    const Vector3 here = GetTransform().Position();
    if (points_.empty() || Vector3::Distance(points_.back().at, here) >= minVertexDistance) points_.push_back({here, 0});
}

void TrailRenderer::CheckFields() {
    ParticleFieldCheck& c = check_;
    time = c.Range(*this, "time", time, 0.0f, kMaxTime);
    startWidth = c.Range(*this, "startWidth", startWidth, 0.0f, kMaxWidth);
    endWidth = c.Range(*this, "endWidth", endWidth, 0.0f, kMaxWidth);
    startColor = c.Channels(*this, "startColor", startColor);
    endColor = c.Channels(*this, "endColor", endColor);
    minVertexDistance = c.Range(*this, "minVertexDistance", minVertexDistance, 0.0f, kMaxVertexDistance);
}

void TrailRenderer::AppendQuads(std::vector<ParticleQuad>& out) const {
    // Newest first, from where the object is now.
    std::vector<Point> strip(points_.rbegin(), points_.rend());
    const Vector3 here = GetTransform().Position();
    // The object may have moved less than minVertexDistance since the last kept place; this extra
    // place of age 0 closes that gap.
    if (strip.empty() || !(strip.front().at == here)) strip.insert(strip.begin(), {here, 0});
    if (strip.size() < 2) return;
    const size_t last = strip.size() - 1;
    const float step = 1.0f / static_cast<float>(last);
    // 0 is fresh and 1 is expired; a `time` of 0 counts as expired instead of dividing by zero.
    auto t = [&](const Point& p) { return time > 0 ? Mathf::Clamp01(p.age / time) : 1.0f; };
    auto edge = [&](size_t i) {
        // The direction runs from the previous place to the next, so a bend is shared evenly; the
        // two ends use themselves for the missing neighbour.
        const Vector3 along = strip[std::min(i + 1, last)].at - strip[i == 0 ? 0 : i - 1].at;
        return Across(along) * (Mathf::Lerp(startWidth, endWidth, t(strip[i])) * 0.5f);
    };
    Vector3 nearEdge = edge(0);
    for (size_t i = 0; i < last; ++i) {
        const Vector3 farEdge = edge(i + 1);
        const Vector3 a = strip[i].at, b = strip[i + 1].at;
        const float mid = (t(strip[i]) + t(strip[i + 1])) * 0.5f;
        // Corners go round the quad, so the edges do not cross. Five places give four quads, each
        // covering 0.25 of the texture's length, however long the stretch is.
        out.push_back({{a - nearEdge, a + nearEdge, b + farEdge, b - farEdge},
                       {static_cast<float>(i) * step, 0, step, 1},
                       Color::Lerp(startColor, endColor, mid)});
        nearEdge = farEdge;
    }
}

}  // namespace Engine
