/*
 * Turns JSON object trees into live objects and copies live trees, structure first and fields
 * second. Build checks the whole tree with Validate, creates objects and components through
 * BuildNode under an inactive root, then reads the postponed fields with a TreeContext resolving
 * references. Clone follows the same order: CopyObjects makes the structure and records
 * original-to-copy pairs in a CopyContext, and CopyFields copies the values through it. Either way
 * the root gets its active flag last, and a failure after creation destroys the partial tree and
 * returns null.
 */
#include "engine/scene/Templates.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/AssetManager.h"
#include "engine/json/JsonValue.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/ValueCopy.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

using nlohmann::json;

// A missing key gives the fallback, while a present key of the wrong shape is an error. Validate
// calls this for the error, so BuildNode can take value() of the same keys without a test.
Result<Vector3> ReadVector(const json& node, const char* key, Vector3 fallback) {
    if (!node.contains(key)) return fallback;
    const json& v = node[key];
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        return Error{std::string("\"") + key + "\" must be an array of three numbers"};
    return Vector3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

std::string TooDeep() {
    return "objects nest more than " + std::to_string(Templates::kMaxTreeDepth) + " levels deep";
}

// Where each object of a tree sits ("root.children[2].children[0]"), kept as links to the parent so no
// level carries a copy of its parent's path; the text is made only for an error.
class Places {
public:
    static constexpr size_t kRoot = 0;

    // Returns a position in links_ rather than a pointer, since the vector may move its elements
    // as it grows.
    size_t Child(size_t parent, size_t index) {
        links_.push_back({parent, index});
        return links_.size() - 1;
    }

    // Climbs from the place to the root, collecting indices innermost first, then writes them in
    // reverse. For child 0 of the root's child 2 it collects 0, 2 and gives
    // "root.children[2].children[0]".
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
    // Slot 0 stands for the root itself, so a child's place is at least 1 and the climb in Where
    // ends at kRoot.
    std::vector<Link> links_{{kRoot, 0}};
};

std::string ComponentAt(const Places& places, size_t place, size_t index) {
    return places.Where(place) + ".components[" + std::to_string(index) + "]";
}

// Checks the shape of a tree before anything is built, so a bad tree leaves nothing behind.
Status Validate(const json& node, const ComponentRegistry& registry, Places& places, size_t place,
                int depth) {
    // Tested before descending further, which bounds the recursion. The message says just "root",
    // as the full path of such a node would run through every level.
    if (depth > Templates::kMaxTreeDepth) return Error{"root: " + TooDeep()};
    auto where = [&] { return places.Where(place); };
    if (!node.is_object()) return Error{where() + ": an object tree must be a JSON object"};
    // Takes one of json's is_... tests as a member pointer. An absent key passes, since these keys
    // are optional.
    auto typed = [&](const char* key, bool (json::*is)() const noexcept, const char* what) -> Status {
        if (node.contains(key) && !(node[key].*is)()) return Error{where() + ": \"" + key + "\" must be " + what};
        return Ok();
    };
    // The six checks run while the list is built; the loop then returns the first failure in list
    // order.
    for (auto s : {typed("name", &json::is_string, "text"), typed("tag", &json::is_string, "text"),
                   typed("active", &json::is_boolean, "true or false"), typed("layer", &json::is_number_integer, "a whole number"),
                   typed("components", &json::is_array, "an array"), typed("children", &json::is_array, "an array")})
        if (!s) return s;
    // Compared as 64-bit because BuildNode reads the layer as int: 4294967301 would narrow to 5
    // and seem valid.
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
                // Only the field names are checked here. A value of the wrong type shows up when
                // Build reads it, after the objects exist, and is undone there.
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

// Resolves the reference kinds of component fields.
class TreeContext final : public Json::JsonReadContext {
public:
    TreeContext(Transform& root, AssetManager& assets, const TemplateAsset* holder)
        : root_(root), assets_(assets), holder_(holder) {}

    // Returning Ok without calling Set leaves the field as the component's constructor made it;
    // that happens for a JSON null and for an asset that did not load. An asset of the wrong kind,
    // or a scene reference that finds no target, is an error and ends the build.
    Status ReadReference(const json& node, const TypeDesc& type, void* field, const std::string&) override {
        if (type.Kind() == TypeKind::AssetRef) {
            if (node.is_null()) return Ok();
            if (!node.is_object() || !node.contains("asset") || !node["asset"].is_string())
                return Error{"an asset field takes {\"asset\": path}"};
            const std::string path = node["asset"].get<std::string>();
            auto asset = assets_.Load(path);  // a missing asset is logged there and leaves the field empty
            if (!asset) return Ok();
            if (!static_cast<const AssetRefType&>(type).Set(field, asset))
                return Error{"asset " + path + " is a " + AssetKindName(asset->Kind()) + ", not what the field holds"};
            // Held only when the tree comes from a TemplateAsset passed to Instantiate; raw JSON
            // trees and scene files are built without a holder.
            if (holder_) holder_->Hold(asset);
            return Ok();
        }
        // Kinds other than AssetRef are taken to be scene references, so the context must be asked
        // about reference types only.
        const auto& refType = static_cast<const SceneRefType&>(type);
        if (node.is_null()) return Ok();
        if (!node.is_object() || !node.contains("ref") || !node["ref"].is_string())
            return Error{"a reference field takes {\"ref\": path inside the tree}"};
        const std::string path = node["ref"].get<std::string>();
        Transform* target = path.empty() ? &root_ : root_.Find(path);
        if (!target) return Error{"no object '" + path + "' in the tree"};
        // An object reference takes the target object itself; otherwise FindOn looks for a
        // component of the field's type on it.
        Object* value = type.Kind() == TypeKind::ObjectRef ? static_cast<Object*>(&target->GetSceneObject())
                                                           : refType.FindOn(&target->GetSceneObject());
        if (!value) return Error{"object '" + path + "' has no component of the field's type"};
        return refType.Set(field, value) ? Ok() : Status(Error{"reference of the wrong type"});
    }

private:
    Transform& root_;
    AssetManager& assets_;
    const TemplateAsset* holder_;
};

// A component whose fields wait until the whole tree exists. `values` points into the JSON given
// to Build, which must stay unchanged until the fields are read; place and index serve only to
// name the component in messages.
struct Pending {
    Component* component;
    const ComponentRegistry::Entry* entry;
    const json* values;
    size_t place;
    size_t index;  // among its object's components
};

// Fills an object its caller has already created and named, then creates and fills the children.
// It relies on Validate having accepted the same tree: registry entries are used without a null
// test and value() without an error test. Fields go to `pending`, because a reference may name an
// object further on in the tree.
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
            // The child is created under its parent at once, so paths from the root can be
            // resolved when the fields are read.
            SceneObject& child = world.CreateObject(childNode.value("name", std::string("Object")), &t);
            child.SetActive(childNode.value("active", true));
            BuildNode(world, registry, childNode, child, pending, places, places.Child(place, i));
        }
    }
}

// Points references into the original tree at the copy's objects; references out of the tree keep their
// targets, and assets are shared.
// Kept as a sorted list rather than a hash map: filled once, asked often, and a button's tree
// holds a few dozen objects.
class CopyContext final : public ValueCopyContext {
public:
    // Clone asks for two entries per object, itself and its transform, plus one per component.
    void Reserve(size_t n) { copies_.reserve(n); }
    void Add(const Object& original, Object& copy) { copies_.emplace_back(&original, &copy); }
    // Before the first reference is copied.
    void Seal() { std::sort(copies_.begin(), copies_.end()); }

    // Gives the copy's field its target by binary search, so Seal must have run after the last
    // Add. A button's reference to its own label becomes the copied label, while one to an object
    // outside the tree stays as it was.
    void CopyReference(const TypeDesc& type, void* dst, const void* src) override {
        if (type.Kind() == TypeKind::AssetRef) {
            type.Copy(dst, src);
            return;
        }
        const auto& refType = static_cast<const SceneRefType&>(type);
        Object* target = refType.Get(src);
        // Most references of a widget's fields (its anchors) are empty.
        if (!target) {
            refType.Set(dst, nullptr);
            return;
        }
        const auto copy =
            std::lower_bound(copies_.begin(), copies_.end(), target,
                             [](const auto& entry, const Object* o) { return entry.first < o; });
        // lower_bound gives the first entry not below the target, which may be the end or a
        // different object, so equality still has to be tested.
        const bool inside = copy != copies_.end() && copy->first == target;
        refType.Set(dst, inside ? copy->second : target);
    }

private:
    // Original first, copy second. Both are Object pointers, so objects, transforms and components
    // share one list and one search order.
    std::vector<std::pair<const Object*, Object*>> copies_;
};

// A component pair whose fields are still to be copied; components without a field description are
// not listed.
struct CopiedComponent {
    const Component* original;
    Component* copy;
    const ClassInfo* fields;
};

// Objects and components of `object`'s subtree, at most kMaxTreeDepth deep: what a copy's lists hold.
void CountTree(const SceneObject& object, int depth, size_t& objects, size_t& components) {
    // CopyObjects refuses the tree at the same depth, so counting deeper would serve nothing.
    if (depth > Templates::kMaxTreeDepth) return;
    ++objects;
    // Counts components that are no longer alive too, though CopyObjects skips them; the totals
    // only size lists, so they may be too high.
    components += object.Components().size();
    for (const Transform* child : object.GetTransform().Children())
        CountTree(child->GetSceneObject(), depth + 1, objects, components);
}

// The objects and components of `original`'s subtree made on `copy`, their fields left for later so
// every reference finds its target. `copyRoot` is passed over: a tree copied under one of its own
// objects must not copy itself.
Status CopyObjects(World& world, const ComponentRegistry& registry, const SceneObject& original,
                   SceneObject& copy, const Transform& copyRoot, CopyContext& context,
                   std::vector<CopiedComponent>& filled, int depth) {
    // The error travels up through the recursion to Clone, which destroys what was made so far.
    if (depth > Templates::kMaxTreeDepth) return Error{TooDeep()};
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    const Transform& from = original.GetTransform();
    Transform& to = copy.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    // Both are recorded because a field may refer to the object or to its transform.
    context.Add(original, copy);
    context.Add(from, to);
    for (const auto& c : original.Components()) {
        if (!c->IsAlive()) continue;
        const Component& component = *c;
        // typeid on a reference to a polymorphic object gives its actual class, so a derived
        // component is looked up as itself and not as Component.
        const auto* entry = registry.FindByType(typeid(component));
        if (!entry)
            return Error{"component " + std::string(typeid(component).name()) + " of '" + original.Name() +
                         "' is not registered"};
        Component& made = copy.Attach(entry->create(), entry->callbacks);
        if (!component.Enabled()) made.SetEnabled(false);
        context.Add(component, made);
        if (entry->fields) filled.push_back({&component, &made, entry->fields});
    }
    for (const Transform* child : from.Children()) {
        // When a menu is cloned under its own panel, the new root is already among the panel's
        // children. Entering it would copy the copy, level after level, until the depth limit
        // failed the clone.
        if (child == &copyRoot) continue;
        const SceneObject& o = child->GetSceneObject();
        SceneObject& made = world.CreateObject(o.Name(), &to);
        made.SetActive(o.ActiveSelf());
        if (auto s = CopyObjects(world, registry, o, made, copyRoot, context, filled, depth + 1); !s)
            return s;
    }
    return Ok();
}

// Must follow a complete CopyObjects run: a target not yet recorded would be taken for one outside
// the tree, and the copy would keep pointing at the original. Errors are prefixed with the class
// name.
Status CopyFields(const std::vector<CopiedComponent>& filled, CopyContext& context) {
    context.Seal();
    for (const CopiedComponent& c : filled)
        if (auto s = CopyMembers(*c.fields, c.copy, c.original, context); !s)
            return Error{c.fields->Name() + "." + s.error()};
    return Ok();
}

}  // namespace

// Shared by both Instantiate calls and BuildScene. A malformed shape is refused before anything is
// created; a bad field value is found later and costs the whole new tree. `source` appears only in
// log messages.
SceneObject* Templates::Build(const json& tree, Transform* parent, Scene* scene, std::string_view source,
                              const TemplateAsset* holder) {
    Places checked;
    // Depth starts at 1 because kMaxTreeDepth counts the root.
    if (auto valid = Validate(tree, components_, checked, Places::kRoot, 1); !valid) {
        Log::Error("Template " + std::string(source) + " is malformed: " + valid.error());
        return nullptr;
    }
    // Built switched off, so no callback runs before every field is set.
    SceneObject& root = world_.CreateObject(tree.value("name", std::string("Object")), parent, scene);
    root.SetActive(false);
    std::vector<Pending> pending;
    // A fresh set of places, filled by BuildNode; the positions stored in `pending` belong to this
    // one and not to `checked`.
    Places places;
    BuildNode(world_, components_, tree, root, pending, places, Places::kRoot);
    // Made after BuildNode, so a reference can reach any object of the tree, whether it comes
    // before or after the component that holds it.
    TreeContext context(root.GetTransform(), assets_, holder);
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
                // Destroys the root with everything below it, while it is still inactive, so the
                // caller gets either a complete tree or null.
                world_.DestroyImmediate(root);
                return nullptr;
            }
        }
    }
    // Last step, once the fields are set. A tree stored with "active": false is returned still
    // switched off.
    root.SetActive(tree.value("active", true));
    return &root;
}

SceneObject* Templates::Instantiate(const json& tree, Transform* parent, std::string_view source) {
    return Build(tree, parent, nullptr, source);
}

// Passes the asset as holder too, so what the first copy loaded stays available to later ones.
SceneObject* Templates::Instantiate(const TemplateAsset& asset, Transform* parent) {
    return Build(asset.Root(), parent, nullptr, asset.Path(), &asset);
}

// Expects a file decoded as a scene, since "objects" is read without a test. It stops at the first
// bad tree: Build removes that one, but trees built before it stay in the scene.
bool Templates::BuildScene(const TemplateAsset& sceneFile, Scene& scene) {
    const json& objects = sceneFile.Root()["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
        if (!Build(objects[i], nullptr, &scene, sceneFile.Path() + " objects[" + std::to_string(i) + "]"))
            return false;
    return true;
}

void Templates::RegisterSceneFile(SceneRegistry& scenes, std::string name, std::string assetPath) {
    // The builder keeps `this`, so this Templates must outlive the registration. The path is
    // captured by value and the file is loaded at each run; a missing file, or one of another
    // kind, makes the builder return false.
    scenes.Register(std::move(name), [this, assetPath](Scene& scene) {
        auto file = assets_.Load<TemplateAsset>(assetPath);
        return file && file->Kind() == AssetKind::Scene && BuildScene(*file, scene);
    });
}

SceneObject* Templates::Clone(SceneObject& original, Transform* parent, Scene* scene) {
    // `parent` wins over `scene`. With neither, a copy of an object under a panel goes under that
    // panel, and a copy of a root becomes a root of the same scene.
    Transform* under = parent ? parent : scene ? nullptr : original.GetTransform().Parent();
    Scene* rootOf = under ? nullptr : scene ? scene : original.GetScene();
    // Built switched off, as a template is, so no callback runs before every field is set.
    SceneObject& root = world_.CreateObject(original.Name(), under, rootOf);
    root.SetActive(false);
    size_t objects = 0;
    size_t components = 0;
    // Runs after the new root exists, so a clone placed inside its original is counted as well;
    // that only makes the reserve larger.
    CountTree(original, 1, objects, components);
    CopyContext context;
    // Three objects with four components need 2 * 3 + 4 = 10 entries.
    context.Reserve(2 * objects + components);
    std::vector<CopiedComponent> filled;
    filled.reserve(components);
    Status copied = CopyObjects(world_, components_, original, root, root.GetTransform(), context, filled, 1);
    // Fields are copied only once the structure is complete; either failure ends in the same
    // clean-up below.
    if (copied) copied = CopyFields(filled, context);
    if (!copied) {
        Log::Error("Cannot copy '" + original.Name() + "': " + copied.error());
        world_.DestroyImmediate(root);
        return nullptr;
    }
    // Takes the original's own flag, not its state in the hierarchy: a copy of an object that is
    // off only because of its parent can be active elsewhere.
    root.SetActive(original.ActiveSelf());
    return &root;
}

}  // namespace Engine
