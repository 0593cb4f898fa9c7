#pragma once
// Instantiates object trees from templates and scene files, and copies live objects. A tree is built
// inactive, its fields (values, references inside the tree, assets) are set, and only then is it
// activated, so created callbacks see a complete tree.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json/JsonDocument.h"

namespace Engine {

class AssetManager;
class ComponentRegistry;
class Scene;
class SceneObject;
class SceneRegistry;
class TemplateAsset;
class Transform;
class World;

class Templates {
public:
    // Deepest object tree built or copied, counting the root. A stored object takes two levels of its
    // file (the object and its "children" array), so every tree a readable file holds fits.
    static constexpr int kMaxTreeDepth = Json::kMaxDepth / 2;

    Templates(World& world, ComponentRegistry& components, AssetManager& assets)
        : world_(world), components_(components), assets_(assets) {}

    // Null, with a logged error naming the problem, for a malformed tree (one deeper than kMaxTreeDepth
    // included) or an unknown component class.
    // A missing asset leaves its field empty (logged) and does not stop the instantiation.
    SceneObject* Instantiate(const TemplateAsset& asset, Transform* parent = nullptr);
    SceneObject* Instantiate(const nlohmann::json& tree, Transform* parent, std::string_view source);
    // A copy of a live object tree (registered components only, at most kMaxTreeDepth deep) holding the
    // original's assets: under `parent`, else a root of `scene`, else beside the original. Made object by
    // object and field by field: references into the tree point into the copy, others where the
    // original's do.
    SceneObject* Clone(SceneObject& original, Transform* parent = nullptr, Scene* scene = nullptr);

    // Fills `scene` from a scene file's "objects"; false (logged) when a tree is malformed.
    bool BuildScene(const TemplateAsset& sceneFile, Scene& scene);
    // Registers a scene built from the scene file at `assetPath`, read when the scene loads.
    void RegisterSceneFile(SceneRegistry& scenes, std::string name, std::string assetPath);

private:
    // `holder`, when given, keeps the assets the tree refers to (see TemplateAsset::Hold).
    SceneObject* Build(const nlohmann::json& tree, Transform* parent, Scene* scene, std::string_view source,
                       const TemplateAsset* holder = nullptr);

    World& world_;
    ComponentRegistry& components_;
    AssetManager& assets_;
};

}  // namespace Engine
