/*
 * Turns the live particles of the ParticleSystem on the same object into world-space quads, added
 * after whatever the caller's list already holds. One matrix, fetched once per call, takes
 * positions and velocities out of the simulation space; sizes and colours come from the system's
 * curves at each particle's age. The system is looked up anew on every call, so no pointer to it
 * is kept.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/math/Matrix4x4.h"
#include "engine/reflect/Record.h"
#include "engine/reflect/Types.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

constexpr float kMaxLengthScale = 1000;

}  // namespace

const ClassInfo& ReflectEnum(ParticleRenderMode) {
    static const auto info = EnumClass("Engine.ParticleRenderMode", "");
    return *info;
}

const ClassInfo& ParticleSystemRenderer::StaticClass() {
    static const auto info = ComponentClass<ParticleSystemRenderer>("ParticleSystemRenderer")
                                 .Base<Renderer>()
                                 .Field<&ParticleSystemRenderer::texture>("texture")
                                 .Field<&ParticleSystemRenderer::renderMode>("renderMode")
                                 .Field<&ParticleSystemRenderer::lengthScale>("lengthScale")
                                 .Build();
    return *info;
}

void ParticleSystemRenderer::AppendQuads(std::vector<ParticleQuad>& out) const {
    const auto* system = GetSceneObject().GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty()) return;
    const Matrix4x4 toWorld = system->SimulationToWorld();
    const bool stretch = renderMode == ParticleRenderMode::Stretch;
    // Billboards skip the range check, as they never use the length.
    const float length = stretch ? check_.Range(*this, "lengthScale", lengthScale, 0.0f, kMaxLengthScale) : 1;
    out.reserve(out.size() + system->Particles().size());
    for (const Particle& p : system->Particles()) {
        const Vector3 at = toWorld.MultiplyPoint3x4(p.position);
        const float half = system->SizeOf(p) * 0.5f;
        Vector3 up{0, half, 0}, right{half, 0, 0};
        if (stretch) {
            Vector3 flight = toWorld.MultiplyVector(p.velocity);
            // The quads lie in the x-y plane, so motion in depth must not count as speed. A
            // particle flying only along z ends with speed 0, which avoids the division and leaves
            // it an upright square.
            flight.z = 0;
            const float speed = flight.Magnitude();
            if (speed > 0) {
                const Vector3 along = flight / speed;
                // With size 1, length 2 and flight along +x, half is 0.5, up is (1, 0) and right
                // is (0, -0.5): 2 long, 1 wide.
                up = along * (half * length);
                right = Vector3{along.y, -along.x, 0} * half;
            }
        }
        out.push_back({{at - right - up, at - right + up, at + right + up, at + right - up}, {0, 0, 1, 1},
                       system->ColorOf(p)});
    }
}

}  // namespace Engine
