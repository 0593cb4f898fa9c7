// ZephGraphic's flat coloured meshes.

#include <memory>
#include <string>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephGraphic.h"
#include "core/util/ZephHelper.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Zeph {
namespace {

using Engine::Vector3;

}  // namespace

// Looking the name up first lets repeated draws replace the mesh of one object instead of piling
// up new ones. A found object is returned as it is, with its own position, material and sorting
// order.
Engine::SceneObject& ZephGraphic::GetMeshGo(Engine::Transform& parent, std::string_view meshGoName) {
    if (Engine::Transform* found = ZephHelper::FindChildNode(&parent, meshGoName)) return found->GetSceneObject();
    Engine::SceneObject& meshGo =
        parent.GetSceneObject().GetWorld().CreateObject(std::string(meshGoName), &parent);
    // A new object sits at the parent's origin, so the vertices handed to UpdateMesh are relative
    // to the parent.
    meshGo.GetTransform().SetLocalPosition(Vector3::Zero());
    meshGo.AddComponent<Engine::MeshFilter>();
    auto& renderer = meshGo.AddComponent<Engine::MeshRenderer>();
    // Each new object gets a material of its own, because UpdateMesh writes the colour into it; a
    // shared one would recolour other meshes as well.
    renderer.material = std::make_shared<Engine::Material>(Engine::Material::kDefaultUIShader);
    renderer.sortingOrder = ZephConfig::mapSortOrder + 50;
    return meshGo;
}

void ZephGraphic::UpdateMesh(std::vector<Vector3> vertices, Engine::SceneObject& meshGo,
                             const Engine::Color& color) {
    auto mesh = std::make_shared<Engine::Mesh>();
    // Four vertices give the triangles (0, 1, 2) and (0, 2, 3), fewer than three give none. The
    // fan fills the outline properly only if the first vertex can see all the others, as a
    // sector's centre or a rectangle's corner can.
    for (int32_t i = 2; i < static_cast<int32_t>(vertices.size()); ++i)
        mesh->triangles.insert(mesh->triangles.end(), {0, i - 1, i});
    // Moved only after the loop above, which still needs the size.
    mesh->vertices = std::move(vertices);
    // An object found by name may lack the parts a drawn mesh needs; it then shows nothing.
    if (auto* filter = meshGo.GetComponent<Engine::MeshFilter>()) filter->mesh = std::move(mesh);
    auto* renderer = meshGo.GetComponent<Engine::MeshRenderer>();
    if (renderer && renderer->material) renderer->material->color = {color.r, color.g, color.b, 0.4f};
}

// The fan starts at the centre and goes through 101 rim points, 102 vertices for 100 triangles.
// With angle 90 and offset 0 the rim runs from -45 to 45. The angles are taken before the radii
// stretch them: with radiusX 2 and radiusY 1, the rim point for 45 appears at about 26.6 degrees.
Engine::SceneObject& ZephGraphic::DrawMeshSector(Engine::Transform& parent, std::string_view meshGoName,
                                                 const Vector3& center, float radiusX, float radiusY,
                                                 float angle, float offset, const Engine::Color& color) {
    constexpr int kSlices = 100;
    std::vector<Vector3> vertices{center};
    vertices.reserve(kSlices + 2);
    const float first = offset - angle / 2;
    for (int i = 0; i <= kSlices; ++i) {
        const Vector3 rim = Direction(first + static_cast<float>(i) * angle / kSlices);
        vertices.push_back(center + Vector3(rim.x * radiusX, rim.y * radiusY, 0.0f));
    }
    Engine::SceneObject& meshGo = GetMeshGo(parent, meshGoName);
    UpdateMesh(std::move(vertices), meshGo, color);
    return meshGo;
}

// The full turn runs from -180 to 180, so the first and last rim points meet and the fan closes.
Engine::SceneObject& ZephGraphic::DrawMeshOval(Engine::Transform& parent, std::string_view meshGoName,
                                               const Vector3& center, float radiusX, float radiusY,
                                               const Engine::Color& color) {
    return DrawMeshSector(parent, meshGoName, center, radiusX, radiusY, 360.0f, 0.0f, color);
}

// The width here is the whole width, whereas IsRectangleRange takes its width to each side; a mesh
// showing that area needs twice the value.
Engine::SceneObject& ZephGraphic::DrawMeshRectangle(Engine::Transform& parent, std::string_view meshGoName,
                                                    const Vector3& bottomMiddle, float length, float width,
                                                    float offset, const Engine::Color& color) {
    const Vector3 along = Direction(offset) * length;
    const Vector3 half = Direction(offset + 90.0f) * (width / 2);
    Engine::SceneObject& meshGo = GetMeshGo(parent, meshGoName);
    // The corners go round the outline in order, as the fan requires; swapping two would fold the
    // shape. With bottomMiddle at the origin, length 4, width 2 and offset 90 they are (1, 0), (1,
    // 4), (-1, 4) and (-1, 0).
    UpdateMesh(
        {bottomMiddle - half, bottomMiddle - half + along, bottomMiddle + half + along, bottomMiddle + half},
        meshGo, color);
    return meshGo;
}

}  // namespace Zeph
