/*
 * Ties each group of idle types to one posture part and makes that part the first time it is asked
 * for. PartOf is the single table behind this: InitModel uses it to find the slot and the
 * template, and CreateModel uses it again to find the node to build under. A filled slot is
 * reused, so the template is not instantiated again while the part lives. Derived models can
 * adjust a new part through InitLayer.
 */
#include "world/characters/models/ModelMutiplePart.h"

#include <string_view>

#include "core/util/ZephHelper.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "world/characters/Character.h"

namespace Zeph {

namespace {

// A character id, not an idle type; idle type 21 in PartOf is a separate number and does have a
// part.
constexpr int32_t kSkinlessRole = 21;

// The posture part of an idle type: its slot, its template and the node it is made under.
struct Part {
    // Pointers to members, so one static table serves every model; they give a real slot only when
    // applied to an object, as InitModel does with this->*.
    Engine::Ref<Engine::Animator> ModelMutiplePart::*animator;
    std::shared_ptr<Engine::TemplateAsset> ModelMutiplePart::*source;
    std::string_view node;
};

// Returns a row of a static table, so the pointer stays valid and must not be freed. Idle types 1
// to 5 share the \"45\" part, and 31 and 32 share the seated one at 45. For example 3 gives
// animator45, template45 and node \"45\", while 6 falls in a gap and gives null.
const Part* PartOf(EIdleType idleType) {
    using M = ModelMutiplePart;
    // The switch below picks rows by index, so a new row belongs at the end; one put in the middle
    // would shift the postures after it.
    static const Part kParts[] = {
        {&M::animator45, &M::template45, "45"},
        {&M::animator90, &M::template90, "90"},
        {&M::animator0, &M::template0, "0"},
        {&M::animator180, &M::template180, "180"},
        {&M::animatorSitting45, &M::templateSitting45, "坐姿45"},
        {&M::animatorSitting90, &M::templateSitting90, "坐姿90"},
        {&M::animatorSitting180, &M::templateSitting180, "坐姿180"},
        {&M::animatorSitting0, &M::templateSitting0, "坐姿0"},
        {&M::animatorSquating45, &M::templateSquating45, "蹲姿45"},
    };
    const auto v = static_cast<int32_t>(idleType);
    if (v >= 1 && v <= 5) return &kParts[0];
    switch (v) {
        case 11: return &kParts[1];
        case 21: return &kParts[2];
        case 26: return &kParts[3];
        case 31:
        case 32: return &kParts[4];
        case 41: return &kParts[5];
        case 51: return &kParts[6];
        case 56: return &kParts[7];
        case 61: return &kParts[8];
        default: return nullptr;
    }
}

}  // namespace

const Engine::ClassInfo& ModelMutiplePart::StaticClass() {
    using M = ModelMutiplePart;
    // Built once, on the first call. Each slot and each template is registered under its member
    // name, so a new posture needs its pair here as well as a row in PartOf.
    static const auto info = Engine::ComponentClass<M>("Zeph.ModelMutiplePart")
                                 .Base<ModelAnimation>()
                                 .Field<&M::animator45>("animator45")
                                 .Field<&M::animator90>("animator90")
                                 .Field<&M::animator180>("animator180")
                                 .Field<&M::animator0>("animator0")
                                 .Field<&M::animatorSitting45>("animatorSitting45")
                                 .Field<&M::animatorSitting90>("animatorSitting90")
                                 .Field<&M::animatorSitting180>("animatorSitting180")
                                 .Field<&M::animatorSitting0>("animatorSitting0")
                                 .Field<&M::animatorSquating45>("animatorSquating45")
                                 .Field<&M::template45>("template45")
                                 .Field<&M::template90>("template90")
                                 .Field<&M::template180>("template180")
                                 .Field<&M::template0>("template0")
                                 .Field<&M::templateSitting45>("templateSitting45")
                                 .Field<&M::templateSitting90>("templateSitting90")
                                 .Field<&M::templateSitting180>("templateSitting180")
                                 .Field<&M::templateSitting0>("templateSitting0")
                                 .Field<&M::templateSquating45>("templateSquating45")
                                 .Build();
    return *info;
}

bool ModelMutiplePart::InitModel(EIdleType idleType) {
    const Part* part = PartOf(idleType);
    if (!part) return false;
    // A reference to the member itself, so the assignment below stores the new part in the model.
    Engine::Ref<Engine::Animator>& slot = this->*part->animator;
    // Creation may fail and leave the slot empty; the return value then reports false, and a later
    // call tries again.
    if (!slot) slot = CreateModel(idleType, this->*part->source);
    return static_cast<bool>(slot);
}

Engine::Animator* ModelMutiplePart::CreateModel(EIdleType idleType,
                                                const std::shared_ptr<Engine::TemplateAsset>& source) {
    // Template and node are both checked before anything is instantiated, so these two failures
    // leave no object behind in the scene.
    if (!source) return nullptr;
    const Part* part = PartOf(idleType);
    const std::string_view nodeName = part ? part->node : std::string_view{};
    Engine::Transform* node = ZephHelper::FindChildNode(&GetTransform(), nodeName);
    if (!node) return nullptr;
    Engine::SceneObject* made = Engine::Runtime::Get().GetTemplates().Instantiate(*source, node);
    if (!made) return nullptr;
    // The part is placed by its posture node alone: whatever offset or scale the template's root
    // carried is reset.
    made->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    made->GetTransform().SetLocalScale(Engine::Vector3::One());
    Engine::Animator* animator = made->GetComponentInChildren<Engine::Animator>(true);
    Log("创建" + std::string(nodeName) + "模型");
    // Runs before the animator is returned, so the slot in InitModel is not yet set while
    // InitLayer works; an override must use its argument.
    if (animator) InitLayer(*animator);
    return animator;
}

void ModelMutiplePart::HideAllModel() {
    for (const auto* slot : {&animator45, &animator90, &animator180, &animator0, &animatorSitting45,
                             &animatorSitting90, &animatorSitting180})
        if (Engine::Animator* a = slot->Get()) a->GetSceneObject().SetActive(false);
}

bool ModelMutiplePart::SkinIgnore() const {
    // Without a character the answer is false, so skins are not ignored.
    const Character* owner = character.Get();
    return owner && owner->CharacterId() == kSkinlessRole;
}

}  // namespace Zeph
