// ZephHelper's work on the tree of scene objects, and its list and chance helpers.

#include <algorithm>

#include "core/util/ZephHelper.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace Zeph {

namespace {

// Edits the scene tree through transforms: it finds nodes, attaches them, and destroys, hides or
// relayers children, with two random helpers at the end. Search and layer changes recurse through
// all descendants, while the hiding helpers touch direct children only and skip the names matched
// here, exactly and case-sensitively. The destroying loops take the first child until none is
// left, so they depend on each pass removing it from the parent.
bool Ignored(std::span<const std::string> ignoreList, const std::string& name) {
    return std::find(ignoreList.begin(), ignoreList.end(), name) != ignoreList.end();
}

}  // namespace

Engine::Transform* ZephHelper::FindChildNode(const Engine::Transform* goParent, std::string_view childName) {
    if (!goParent) return nullptr;
    if (Engine::Transform* hit = goParent->Find(childName)) return hit;
    for (const Engine::Transform* child : goParent->Children())
        if (Engine::Transform* hit = FindChildNode(child, childName)) return hit;
    return nullptr;
}

void ZephHelper::AddChildNodeToParentNode(Engine::Transform& parents, Engine::Transform& child) {
    // The parent comes first because the three local values below are relative to it.
    child.SetParent(&parents, false);
    child.SetLocalPosition(Engine::Vector3::Zero());
    child.SetLocalEulerAngles(Engine::Vector3::Zero());
    child.SetLocalScale(Engine::Vector3::One());
}

void ZephHelper::DestroyChildrenImmediate(Engine::Transform& t) {
    Engine::World& world = Engine::Runtime::Get().GetWorld();
    while (Engine::Transform* first = t.GetChild(0)) {
        world.DestroyImmediate(first->GetSceneObject());
        // A child that stays belongs to a tree whose teardown is under way (we are inside one of its
        // destroy callbacks): that teardown takes the children, and waiting for them would never end.
        if (t.GetChild(0) == first) return;
    }
}

void ZephHelper::DestroyChildren(Engine::Transform& t) {
    Engine::World& world = Engine::Runtime::Get().GetWorld();
    while (Engine::Transform* first = t.GetChild(0)) {
        // Destroy leaves the object in place until the frame ends, so without this detach
        // GetChild(0) would return the same child forever.
        first->SetParent(nullptr);
        world.Destroy(first->GetSceneObject());
    }
}

void ZephHelper::InactiveChildren(const Engine::Transform* t, std::span<const std::string> ignoreList) {
    if (!t) return;
    // The loop walks its own copy, so a change to t's child list during SetActive does not disturb
    // the iteration.
    const std::vector<Engine::Transform*> children = t->Children();
    for (Engine::Transform* child : children)
        if (!Ignored(ignoreList, child->GetSceneObject().Name())) child->GetSceneObject().SetActive(false);
}

void ZephHelper::HideChildren(const Engine::Transform* t, std::span<const std::string> ignoreList) {
    if (!t) return;
    // The children stay active and their old scale is not kept; whoever shows them again must set
    // it.
    for (Engine::Transform* child : t->Children())
        if (!Ignored(ignoreList, child->GetSceneObject().Name())) child->SetLocalScale(Engine::Vector3::Zero());
}

void ZephHelper::SetChildLayer(Engine::Transform& t, int layer) {
    t.GetSceneObject().SetLayer(layer);
    for (Engine::Transform* child : t.Children()) SetChildLayer(*child, layer);
}

bool ZephHelper::Probability(int32_t percent) {
    // The draw runs from 0 to 99, so 0 percent never succeeds and 100 always does.
    return Engine::Runtime::Get().GetRandom().Range(0, 100) < percent;
}

Engine::Vector3 ZephHelper::GetPosWithOffset(const Engine::Vector3& targetPos, float range) {
    Engine::Random& random = Engine::Runtime::Get().GetRandom();
    const auto offset = [&] {
        const int32_t side = random.Range(-10, 10);
        const auto amount = static_cast<float>(random.Range(10, 15));
        return side > 0 ? amount * range : -amount * range;
    };
    // Separate draws let x and y differ in size and direction: with range 0.5, an amount of 12
    // moves that axis by 6.
    const float x = offset();
    const float y = offset();
    return {targetPos.x + x, targetPos.y + y, targetPos.z};
}

}  // namespace Zeph
