#include "engine/scene/Templates.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetManager.h"
#include "engine/json/JsonValue.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

using nlohmann::json;

// Paths of names from a tree's root; "" is the root itself.
std::string PathOf(const Transform& t, const Transform& root) {
    std::string path;
    for (const Transform* at = &t; at && at != &root; at = at->Parent())
        path = path.empty() ? at->GetSceneObject().Name() : at->GetSceneObject().Name() + "/" + path;
    return path;
}

Result<Vector3> ReadVector(const json& node, const char* key, Vector3 fallback) {
    if (!node.contains(key)) return fallback;
    const json& v = node[key];
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        return Error{std::string("\"") + key + "\" must be an array of three numbers"};
    return Vector3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

json WriteVector(const Vector3& v) { return json::array({v.x, v.y, v.z}); }

std::string TooDeep() {
    return "objects nest more than " + std::to_string(Templates::kMaxTreeDepth) + " levels deep";
}

// Where each object of a tree sits ("root.children[2].children[0]"), kept as links to the parent so no
// level carries a copy of its parent's path; the text is made only for an error.
class Places {
public:
    static constexpr size_t kRoot = 0;

    size_t Child(size_t parent, size_t index) {
        links_.push_back({parent, index});
        return links_.size() - 1;
    }

    std::string Where(size_t place) const {
        std::vector<size_t> indices;
        for (; place != kRoot; place = links_[place].parent) indices.push_back(links_[place].index);
        std::string where = "root";
        for (auto i = indices.rbegin(); i != indices.rend(); ++i)
            where += ".children[" + std::to_string(*i) + "]";
        return where;
    }

private:
    struct Link {
        size_t parent;
        size_t index;
    };
    std::vector<Link> links_{{kRoot, 0}};
};

std::string ComponentAt(const Places& places, size_t place, size_t index) {
    return places.Where(place) + ".components[" + std::to_string(index) + "]";
}

// Checks the shape of a tree before anything is built, so a bad tree leaves nothing behind.
Status Validate(const json& node, const ComponentRegistry& registry, Places& places, size_t place,
                int depth) {
    if (depth > Templates::kMaxTreeDepth) return Error{"root: " + TooDeep()};
    auto where = [&] { return places.Where(place); };
    if (!node.is_object()) return Error{where() + ": an object tree must be a JSON object"};
    auto typed = [&](const char* key, bool (json::*is)() const noexcept, const char* what) -> Status {
        if (node.contains(key) && !(node[key].*is)()) return Error{where() + ": \"" + key + "\" must be " + what};
        return Ok();
    };
    for (auto s : {typed("name", &json::is_string, "text"), typed("tag", &json::is_string, "text"),
                   typed("active", &json::is_boolean, "true or false"), typed("layer", &json::is_number_integer, "a whole number"),
                   typed("components", &json::is_array, "an array"), typed("children", &json::is_array, "an array")})
        if (!s) return s;
    if (node.contains("layer") && (node["layer"].get<int64_t>() < 0 || node["layer"].get<int64_t>() > 31))
        return Error{where() + ": \"layer\" must lie in 0..31"};
    for (const char* key : {"position", "rotation", "scale"})
        if (auto v = ReadVector(node, key, {}); !v) return Error{where() + ": " + v.error()};
    if (node.contains("components")) {
        const json& list = node["components"];
        for (size_t i = 0; i < list.size(); ++i) {
            const json& c = list[i];
            auto at = [&] { return ComponentAt(places, place, i); };
            if (!c.is_object() || !c.contains("class") || !c["class"].is_string())
                return Error{at() + ": a component needs a \"class\" name"};
            const auto* entry = registry.Find(c["class"].get<std::string>());
            if (!entry) return Error{at() + ": unknown component class '" + c["class"].get<std::string>() + "'"};
            if (c.contains("enabled") && !c["enabled"].is_boolean()) return Error{at() + ": \"enabled\" must be true or false"};
            if (c.contains("fields")) {
                if (!c["fields"].is_object()) return Error{at() + ": \"fields\" must be an object"};
                for (const auto& [key, value] : c["fields"].items())
                    if ((!entry->fields || !entry->fields->FindMember(key)) && entry->unknownFields == UnknownFields::Refuse)
                        return Error{at() + ": class '" + entry->name + "' has no field '" + key + "'"};
            }
        }
    }
    if (node.contains("children")) {
        const json& list = node["children"];
        for (size_t i = 0; i < list.size(); ++i)
            if (auto s = Validate(list[i], registry, places, places.Child(place, i), depth + 1); !s) return s;
    }
    return Ok();
}

// Resolves and writes the reference kinds of component fields.
class TreeContext final : public Json::JsonReadContext, public Json::JsonWriteContext {
public:
    TreeContext(Transform& root, AssetManager& assets, std::string source, Templates::Externals* externals,
                const TemplateAsset* holder = nullptr)
        : root_(root), assets_(assets), source_(std::move(source)), externals_(externals), holder_(holder) {}

    Status ReadReference(const json& node, const TypeDesc& type, void* field, const std::string&) override {
        if (type.Kind() == TypeKind::AssetRef) {
            if (node.is_null()) return Ok();
            if (node.is_object() && node.contains("externalAsset") && node["externalAsset"].is_number_unsigned() && externals_) {
                const auto index = node["externalAsset"].get<size_t>();
                if (index >= externals_->assets.size()) return Error{"unknown external asset"};
                return static_cast<const AssetRefType&>(type).Set(field, externals_->assets[index])
                           ? Ok()
                           : Status(Error{"asset of the wrong kind"});
            }
            if (!node.is_object() || !node.contains("asset") || !node["asset"].is_string())
                return Error{"an asset field takes {\"asset\": path}"};
            const std::string path = node["asset"].get<std::string>();
            auto asset = assets_.Load(path);  // a missing asset is logged there and leaves the field empty
            if (!asset) return Ok();
            if (!static_cast<const AssetRefType&>(type).Set(field, asset))
                return Error{"asset " + path + " is a " + AssetKindName(asset->Kind()) + ", not what the field holds"};
            if (holder_) holder_->Hold(asset);
            return Ok();
        }
        const auto& refType = static_cast<const SceneRefType&>(type);
        if (node.is_null()) return Ok();
        Transform* target = nullptr;
        if (node.is_object() && node.contains("external") && node["external"].is_number_unsigned() && externals_) {
            const auto index = node["external"].get<size_t>();
            if (index >= externals_->objects.size()) return Error{"unknown external reference"};
            return refType.Set(field, externals_->objects[index]) ? Ok() : Status(Error{"reference of the wrong type"});
        }
        if (!node.is_object() || !node.contains("ref") || !node["ref"].is_string())
            return Error{"a reference field takes {\"ref\": path inside the tree}"};
        const std::string path = node["ref"].get<std::string>();
        target = path.empty() ? &root_ : root_.Find(path);
        if (!target) return Error{"no object '" + path + "' in the tree"};
        Object* value = type.Kind() == TypeKind::ObjectRef ? static_cast<Object*>(&target->GetSceneObject())
                                                           : refType.FindOn(&target->GetSceneObject());
        if (!value) return Error{"object '" + path + "' has no component of the field's type"};
        return refType.Set(field, value) ? Ok() : Status(Error{"reference of the wrong type"});
    }

    Result<json> WriteReference(const TypeDesc& type, const void* field, const std::string&) override {
        if (type.Kind() == TypeKind::AssetRef) {
            auto asset = static_cast<const AssetRefType&>(type).Get(field);
            if (!asset) return json(nullptr);
            if (!externals_) return json{{"asset", asset->Path()}};
            externals_->assets.push_back(std::move(asset));
            return json{{"externalAsset", externals_->assets.size() - 1}};
        }
        Object* target = static_cast<const SceneRefType&>(type).Get(field);
        if (!target) return json(nullptr);
        const Transform* t = nullptr;
        if (auto* o = dynamic_cast<SceneObject*>(target)) t = &o->GetTransform();
        else if (auto* c = dynamic_cast<Component*>(target)) t = &c->GetTransform();
        else t = dynamic_cast<const Transform*>(target);
        if (t && t->IsChildOf(root_)) return json{{"ref", PathOf(*t, root_)}};
        if (!externals_) return Error{"reference to an object outside the tree"};
        externals_->objects.push_back(target);
        return json{{"external", externals_->objects.size() - 1}};
    }

    const std::string& Source() const { return source_; }

private:
    Transform& root_;
    AssetManager& assets_;
    std::string source_;
    Templates::Externals* externals_;
    const TemplateAsset* holder_;
};

struct Pending {
    Component* component;
    const ComponentRegistry::Entry* entry;
    const json* values;
    size_t place;
    size_t index;  // among its object's components
};

void BuildNode(World& world, const ComponentRegistry& registry, const json& node, SceneObject& object,
               std::vector<Pending>& pending, Places& places, size_t place) {
    object.SetTag(node.value("tag", std::string("Untagged")));
    object.SetLayer(node.value("layer", 0));
    Transform& t = object.GetTransform();
    t.SetLocalPosition(ReadVector(node, "position", Vector3::Zero()).value());
    t.SetLocalEulerAngles(ReadVector(node, "rotation", Vector3::Zero()).value());
    t.SetLocalScale(ReadVector(node, "scale", Vector3::One()).value());
    if (node.contains("components")) {
        const json& list = node["components"];
        for (size_t i = 0; i < list.size(); ++i) {
            const json& c = list[i];
            const auto* entry = registry.Find(c["class"].get<std::string>());
            Component& comp = object.Attach(entry->create(), entry->callbacks);
            if (!c.value("enabled", true)) comp.SetEnabled(false);
            if (c.contains("fields")) pending.push_back({&comp, entry, &c["fields"], place, i});
        }
    }
    if (node.contains("children")) {
        const json& list = node["children"];
        for (size_t i = 0; i < list.size(); ++i) {
            const json& childNode = list[i];
            SceneObject& child = world.CreateObject(childNode.value("name", std::string("Object")), &t);
            child.SetActive(childNode.value("active", true));
            BuildNode(world, registry, childNode, child, pending, places, places.Child(place, i));
        }
    }
}

}  // namespace

SceneObject* Templates::Build(const json& tree, Transform* parent, Scene* scene, std::string_view source,
                              Externals* externals, const TemplateAsset* holder) {
    Places checked;
    if (auto valid = Validate(tree, components_, checked, Places::kRoot, 1); !valid) {
        Log::Error("Template " + std::string(source) + " is malformed: " + valid.error());
        return nullptr;
    }
    // Built switched off, so no callback runs before every field is set.
    SceneObject& root = world_.CreateObject(tree.value("name", std::string("Object")), parent, scene);
    root.SetActive(false);
    std::vector<Pending> pending;
    Places places;
    BuildNode(world_, components_, tree, root, pending, places, Places::kRoot);
    TreeContext context(root.GetTransform(), assets_, std::string(source), externals, holder);
    for (const Pending& p : pending) {
        for (const auto& [key, value] : p.values->items()) {
            const FlatMember* member = p.entry->fields ? p.entry->fields->FindMember(key) : nullptr;
            if (!member) {  // only classes that skip unknown fields get here
                Log::Warning("Template " + std::string(source) + ": " + ComponentAt(places, p.place, p.index) +
                             ": class '" + p.entry->name + "' has no field '" + key + "'; it is skipped");
                continue;
            }
            auto read = Json::ReadJsonValue(value, *member->member->type, member->Address(static_cast<Component*>(p.component)), context);
            if (!read) {
                Log::Error("Template " + std::string(source) + " is malformed: " +
                           ComponentAt(places, p.place, p.index) + ".fields." + key + ": " + read.error());
                world_.DestroyImmediate(root);
                return nullptr;
            }
        }
    }
    root.SetActive(tree.value("active", true));
    return &root;
}

SceneObject* Templates::Instantiate(const json& tree, Transform* parent, std::string_view source) {
    return Build(tree, parent, nullptr, source, nullptr);
}

SceneObject* Templates::Instantiate(const TemplateAsset& asset, Transform* parent) {
    return Build(asset.Root(), parent, nullptr, asset.Path(), nullptr, &asset);
}

bool Templates::BuildScene(const TemplateAsset& sceneFile, Scene& scene) {
    const json& objects = sceneFile.Root()["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
        if (!Build(objects[i], nullptr, &scene, sceneFile.Path() + " objects[" + std::to_string(i) + "]", nullptr))
            return false;
    return true;
}

void Templates::RegisterSceneFile(SceneRegistry& scenes, std::string name, std::string assetPath) {
    scenes.Register(std::move(name), [this, assetPath](Scene& scene) {
        auto file = assets_.Load<TemplateAsset>(assetPath);
        return file && file->Kind() == AssetKind::Scene && BuildScene(*file, scene);
    });
}

Result<json> Templates::Describe(SceneObject& root) { return Describe(root, nullptr); }

Result<json> Templates::Describe(SceneObject& root, Externals* externals) {
    TreeContext context(root.GetTransform(), assets_, root.Name(), externals);
    return DescribeNode(root, context, 1);
}

Result<json> Templates::DescribeNode(SceneObject& o, Json::JsonWriteContext& context, int depth) {
    if (depth > kMaxTreeDepth) return Error{TooDeep()};
    json node{{"name", o.Name()}, {"active", o.ActiveSelf()}, {"tag", o.Tag()}, {"layer", o.Layer()}};
    const Transform& t = o.GetTransform();
    node["position"] = WriteVector(t.LocalPosition());
    node["rotation"] = WriteVector(t.LocalEulerAngles());
    node["scale"] = WriteVector(t.LocalScale());
    json list = json::array();
    for (const auto& c : o.Components()) {
        if (!c->IsAlive()) continue;
        const auto* entry = components_.FindByType(typeid(*c));
        if (!entry) return Error{"component " + std::string(typeid(*c).name()) + " of '" + o.Name() + "' is not registered"};
        json comp{{"class", entry->name}, {"enabled", c->Enabled()}};
        if (entry->fields) {
            json fields = json::object();
            for (const FlatMember* m : entry->fields->Serialized()) {
                auto value = Json::WriteJsonValue(*m->member->type, m->Address(static_cast<Component*>(c.get())), context);
                if (!value) return Error{entry->name + "." + m->storedName + ": " + value.error()};
                fields[m->storedName] = std::move(value.value());
            }
            comp["fields"] = std::move(fields);
        }
        list.push_back(std::move(comp));
    }
    node["components"] = std::move(list);
    json children = json::array();
    for (Transform* child : t.Children()) {
        auto d = DescribeNode(child->GetSceneObject(), context, depth + 1);
        if (!d) return d;
        children.push_back(std::move(d.value()));
    }
    node["children"] = std::move(children);
    return node;
}

SceneObject* Templates::Clone(SceneObject& original, Transform* parent) {
    // References out of the copied tree keep pointing where the original's do.
    Externals externals;
    auto tree = Describe(original, &externals);
    if (!tree) {
        Log::Error("Cannot copy '" + original.Name() + "': " + tree.error());
        return nullptr;
    }
    Transform* under = parent ? parent : original.GetTransform().Parent();
    return Build(tree.value(), under, under ? nullptr : original.GetScene(), original.Name(), &externals);
}

}  // namespace Engine
