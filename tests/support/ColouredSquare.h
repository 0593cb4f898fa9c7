#pragma once
// A flat square of one colour, drawn by a mesh renderer: the simplest thing for window tests and
// benchmarks to read back.

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace EngineTest {

// `half`: from the centre to the sides, in units.
inline Engine::SceneObject& AddColouredSquare(Engine::World& world, const std::string& name,
                                              Engine::Vector3 at, float half, Engine::Color colour,
                                              int layer = 0) {
    Engine::SceneObject& o = world.CreateObject(name);
    o.SetLayer(layer);
    o.GetTransform().SetLocalPosition(at);
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->vertices = {{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    o.AddComponent<Engine::MeshFilter>().mesh = mesh;
    auto& renderer = o.AddComponent<Engine::MeshRenderer>();
    renderer.material = std::make_shared<Engine::Material>(Engine::Material::kDefaultUIShader);
    renderer.material->color = colour;
    return o;
}

}  // namespace EngineTest
