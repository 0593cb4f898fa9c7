/*
 * Brings one template object to life on its first frame: the object id selects a model path, the
 * model is loaded beneath this object, and a collider and a SceneTriggerEvent are attached to it.
 * Without a model, they go on the object itself. objConfig and mapConfig must be filled before
 * that frame, as the path, the trigger and the tip position are all read from them then.
 */
#include "story/maps/MapObjMono.h"

#include <algorithm>
#include <iterator>

#include "core/util/ZephHelper.h"
#include "data/bundles/ResourceMgr.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "story/maps/InteractiveEvent.h"  // SceneTriggerEvent reads its icon inline
#include "story/maps/SceneTriggerEvent.h"

namespace Zeph {

namespace {

// Objects whose model is shared by every map.
bool HasSharedModel(int32_t id) { return (id >= 2101 && id <= 2116) || id == 3000 || id == 3001; }

// Objects whose model belongs to their map.
bool HasMapModel(int32_t id) {
    static constexpr int32_t kSingles[] = {3004, 3005, 3101, 3102, 3104, 3106, 3107, 3301, 3302, 3601, 3602, 3801};
    // Both ends count as inside. Ids between the ranges have no model: 3205, for example, is in
    // neither neighbouring range nor among the singles.
    const auto in = [id](int32_t from, int32_t to) { return id >= from && id <= to; };
    return in(2000, 2004) || in(3201, 3204) || in(3206, 3219) || in(3400, 3405) || in(3851, 3855) ||
           std::find(std::begin(kSingles), std::end(kSingles), id) != std::end(kSingles);
}

// A border is a wide strip the player walks into rather than an object it stands at.
constexpr float kBorderWidening = 3.0f;
const Engine::Vector3 kTriggerSize{1, 1, 0.1f};

}  // namespace

const Engine::ClassInfo& MapObjMono::StaticClass() {
    static const auto info = Engine::ComponentClass<MapObjMono>("Zeph.MapObjMono")
                                 .Field<&MapObjMono::objConfig>("objConfig")
                                 .Field<&MapObjMono::mapConfig>("mapConfig")
                                 .Build();
    return *info;
}

// Id 3000 resolves to the folder shared by all maps, while 2000 gets a subfolder named after the
// map. An id in neither group yields no path.
std::optional<std::string> MapObjMono::ModelPath(EGameMap map, int32_t objectId) {
    const std::string name = NameOf(static_cast<EObjectId>(objectId)) + ".template";
    if (HasSharedModel(objectId)) return "Templates\\MapObject\\" + name;
    if (HasMapModel(objectId)) return "Templates\\MapObject\\" + NameOf(map) + "\\" + name;
    return std::nullopt;
}

void MapObjMono::OnFirstFrame() {
    if (const auto path = ModelPath(mapConfig ? mapConfig->mapId : EGameMap::None, ObjectId()))
        if (Engine::SceneObject* loaded = ResourceMgr::GetSceneObject(*path, &GetTransform())) {
            Engine::Transform& t = loaded->GetTransform();
            // Clears the model's own local placement, so that it stands exactly where this object
            // does.
            t.SetLocalEulerAngles(Engine::Vector3::Zero());
            t.SetLocalScale(Engine::Vector3::One());
            t.SetLocalPosition(Engine::Vector3::Zero());
            model = loaded;
        }
    MakeTrigger(model ? *model : GetSceneObject());
}

void MapObjMono::MakeTrigger(Engine::SceneObject& target) const {
    auto* box = target.GetComponent<Engine::BoxCollider>();
    // An object that is not a trigger also loses a collider its template brought along, so nothing
    // can touch or click it.
    if (!objConfig || !objConfig->isTrigger) {
        if (box) Engine::Runtime::Get().GetWorld().Destroy(*box);
        return;
    }
    // A collider already present keeps its size and settings; only a new one is sized here. A
    // border becomes 1 + 3 = 4 wide, other objects stay 1 wide.
    if (!box) {
        box = &target.AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        Engine::Vector3 size = kTriggerSize;
        if (ZephHelper::IsBorder(ObjectId())) size.x += kBorderWidening;
        box->SetSize(size);
    }
    target.AddComponent<SceneTriggerEvent>().LoadEvent(mapConfig ? mapConfig->mapId : EGameMap::None, ObjectId(),
                                                       objConfig->tipPos);
}

}  // namespace Zeph
