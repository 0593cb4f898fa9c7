/*
 * Drives components through their lifecycle and owns the scenes that hold their objects. A
 * component goes live when it is enabled and its object is active in the hierarchy; it then waits
 * in start_ until RunFirstFrames calls OnFirstFrame and moves it to the tick lists its callback
 * mask asks for. SetActive, SetEnabled, Attach and Reparent all lead to the same GoLive and GoDead
 * pair. Destruction runs callbacks and expires objects first, while their memory is held until
 * RunEndOfFrame, so pointers held by a walk in progress still point at real objects.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/FrameClock.h"

namespace Engine {

namespace {
// Children as they are now; callbacks may reshape the hierarchy while we walk it. Memory of destroyed
// objects lives until the end of the frame, so the pointers stay valid and are checked for liveness.
std::vector<Transform*> ChildrenOf(const Transform& t) {
    return t.Children();
}

// Parents come before their children, which also sets the order of the destroyed callbacks in
// DestroyObjectNow.
void CollectTree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) CollectTree(child->GetSceneObject(), out);
}
}  // namespace

World::World(FrameClock& clock, RoutineScheduler& routines)
    : clock_(clock),
      routines_(routines),
      physicsWorld_(std::make_unique<Physics>()),
      active_(std::make_unique<Scene>("")) {}

World::~World() {
    // Done here, while every member still exists, because ending components uses the tick lists
    // and the routine scheduler.
    DestroyAll();
}

SceneObject& World::CreateObject(std::string name, Transform* parent, Scene* scene) {
    NoteStructureChange();
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& object = *owned;
    // A child joins its parent's scene, and the scene argument is then ignored.
    Scene& target = parent ? *parent->GetSceneObject().GetScene() : (scene ? *scene : *active_);
    target.Adopt(std::move(owned));
    if (parent) {
        object.transform_.parent_ = parent;
        parent->children_.push_back(&object.transform_);
        // Under an inactive parent the new object starts inactive, so components attached to it
        // get OnCreated only when Activate reaches them.
        object.activeInHierarchy_ = parent->GetSceneObject().activeInHierarchy_;
    } else {
        target.AddRoot(object);
        object.activeInHierarchy_ = true;
    }
    return object;
}

void World::KeepAlive(SceneObject& object) {
    SceneObject& root = object.transform_.Root().GetSceneObject();
    if (root.scene_ == &keepAlive_ || !root.IsAlive()) return;
    MoveToScene(root, keepAlive_);
    keepAlive_.AddRoot(root);
}

// Hands over ownership object by object, since each scene owns its objects singly whatever their
// depth. Parent links and root lists are left to the callers.
void World::MoveToScene(SceneObject& object, Scene& scene) {
    NoteStructureChange();
    std::vector<SceneObject*> tree;
    CollectTree(object, tree);
    for (SceneObject* o : tree) {
        if (o->scene_ == &scene) continue;
        scene.Adopt(o->scene_->Release(*o));
    }
}

Component& World::Attach(SceneObject& object, std::unique_ptr<Component> component, uint32_t callbacks) {
    NoteStructureChange();
    Component& c = *component;
    c.owner_ = &object;
    c.callbacks_ = callbacks;
    object.components_.push_back(std::move(component));
    if (object.activeInHierarchy_ && object.IsAlive()) {
        // Set before the callback, so that an OnCreated which switches its own component off and
        // on again goes through GoLive by way of SetEnabled. The live_ test below then keeps it
        // from going live twice.
        c.created_ = true;
        c.OnCreated();
        if (c.IsAlive() && c.enabled_ && !c.live_ && object.activeInHierarchy_) GoLive(c);
    }
    return c;
}

void World::SetActive(SceneObject& object, bool active) {
    if (object.activeSelf_ == active || !object.IsAlive()) return;
    object.activeSelf_ = active;
    const Transform* parent = object.transform_.parent_;
    // A root counts as having an active parent while it belongs to a scene. Under an inactive
    // parent only activeSelf_ changes, and the object comes on later along with that parent.
    const bool parentActive = parent ? parent->GetSceneObject().activeInHierarchy_ : object.scene_ != nullptr;
    if (active && parentActive && !object.activeInHierarchy_)
        Activate(object);
    else if (!active && object.activeInHierarchy_)
        Deactivate(object);
}

void World::Activate(SceneObject& object) {
    NoteStructureChange();
    object.activeInHierarchy_ = true;
    // Walked by index with the size read each time, because callbacks may add components and make
    // the vector grow. The reference to the component stays good, as the vector holds only
    // pointers.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.IsAlive()) continue;
        if (!c.created_) {
            c.created_ = true;
            c.OnCreated();
        }
        if (!object.activeInHierarchy_) return;  // a callback switched the object off again
        if (c.IsAlive() && c.enabled_ && !c.live_) GoLive(c);
        if (!object.activeInHierarchy_) return;
    }
    for (Transform* child : ChildrenOf(object.transform_)) {
        SceneObject& o = child->GetSceneObject();
        // The snapshot may be out of date by now: an earlier callback can have destroyed this
        // child, moved it elsewhere or already switched it on.
        if (o.IsAlive() && child->parent_ == &object.transform_ && o.activeSelf_ && !o.activeInHierarchy_)
            Activate(o);
        if (!object.activeInHierarchy_) return;
    }
}

void World::Deactivate(SceneObject& object) {
    NoteStructureChange();
    // Cleared before any callback, so disabled callbacks already see the object as inactive. The
    // object's own components go first, then its children.
    object.activeInHierarchy_ = false;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.live_) GoDead(c);
    }
    for (Transform* child : ChildrenOf(object.transform_)) {
        SceneObject& o = child->GetSceneObject();
        if (o.IsAlive() && child->parent_ == &object.transform_ && o.activeInHierarchy_) Deactivate(o);
    }
}

void World::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    NoteStructureChange();
    c.enabled_ = enabled;
    // In these cases only the flag is kept; Activate reads it when the object comes on.
    if (!c.IsAlive() || !c.created_ || !c.owner_->activeInHierarchy_) return;
    if (enabled && !c.live_)
        GoLive(c);
    else if (!enabled && c.live_)
        GoDead(c);
}

void World::GoLive(Component& c) {
    // Set before OnEnabled, so a callback that disables the component again finds it live and
    // GoDead undoes the list entries made here.
    c.live_ = true;
    // OnFirstFrame runs once in a component's life, so one that has had it goes straight back to
    // its tick lists.
    if (c.started_)
        AddTicks(c);
    else
        start_.Add(c);
    c.OnEnabled();
}

void World::GoDead(Component& c) {
    c.live_ = false;
    // The component may be in start_ or in the tick lists, depending on whether it has started.
    // Removing it from a list it is not in does nothing, so no test is needed.
    start_.Remove(c);
    RemoveTicks(c);
    routines_.StopAll(c);
    c.OnDisabled();
}

void World::AddTicks(Component& c) {
    if (c.callbacks_ & kCallbackFrame) frame_.Add(c);
    if (c.callbacks_ & kCallbackAfterFrame) afterFrame_.Add(c);
    if (c.callbacks_ & kCallbackPhysicsStep) physics_.Add(c);
}

void World::RemoveTicks(Component& c) {
    frame_.Remove(c);
    afterFrame_.Remove(c);
    physics_.Remove(c);
}

void World::Detach(SceneObject& object) {
    NoteStructureChange();
    Transform& t = object.transform_;
    if (t.parent_) {
        auto& siblings = t.parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
        t.parent_ = nullptr;
    } else if (object.scene_) {
        object.scene_->RemoveRoot(object);
    }
}

void World::Reparent(SceneObject& object, Transform* parent) {
    Transform& t = object.transform_;
    // Detach reads the old parent or the scene's roots, so it must come before the new parent is
    // set.
    Detach(object);
    t.parent_ = parent;
    if (parent) {
        parent->children_.push_back(&t);
        Scene* scene = parent->GetSceneObject().scene_;
        if (scene && scene != object.scene_) MoveToScene(object, *scene);
    } else if (object.scene_) {
        object.scene_->AddRoot(object);
    }
    // Activity is settled last, so callbacks already see the new parent and scene. Moving an
    // active object under an inactive parent switches its tree off, though its activeSelf_ stays
    // true.
    const bool shouldBeActive =
        object.activeSelf_ && (!parent || parent->GetSceneObject().activeInHierarchy_);
    if (shouldBeActive && !object.activeInHierarchy_)
        Activate(object);
    else if (!shouldBeActive && object.activeInHierarchy_)
        Deactivate(object);
}

void World::Destroy(Object& target, float delay) {
    if (!target.IsAlive()) return;
    // Only a Ref and a due time are kept: at time 10 with a delay of 2 the entry is due at 12, and
    // the first RunEndOfFrame from then on passes it back here without a delay. The target is not
    // marked yet, so an earlier destroy still works.
    if (delay > 0) {
        delayed_.push({clock_.Time() + delay, delayedOrder_++, Ref<Object>(&target)});
        return;
    }
    if (auto* o = dynamic_cast<SceneObject*>(&target)) {
        // Keeps a target from being queued twice in pendingDestroy_.
        if (o->destroying_) return;
        o->destroying_ = true;
    } else if (auto* c = dynamic_cast<Component*>(&target)) {
        if (c->destroying_) return;
        c->destroying_ = true;
    } else {
        Log::Error("Destroy: a transform goes with its scene object; destroy the object instead");
        return;
    }
    pendingDestroy_.emplace_back(&target);
}

void World::DestroyImmediate(Object& target) {
    if (auto* o = dynamic_cast<SceneObject*>(&target))
        DestroyObjectNow(*o);
    else if (auto* c = dynamic_cast<Component*>(&target))
        DestroyComponentNow(*c);
    else
        Log::Error("DestroyImmediate: a transform goes with its scene object; destroy the object instead");
}

void World::EndComponent(Component& c) {
    c.destroying_ = true;
    if (c.live_) GoDead(c);
    // Repeated from GoDead for a component that was not live, which skipped the call above.
    start_.Remove(c);
    routines_.StopAll(c);
    // A component whose object was never active got no OnCreated, and so gets no OnDestroyed
    // either.
    if (c.created_) c.OnDestroyed();
    // After the callbacks, which may look at the world as it was.
    NoteStructureChange();
    c.Expire();
}

void World::DestroyComponentNow(Component& c) {
    if (!c.IsAlive()) return;
    EndComponent(c);
    // The owner keeps the slot until the end of the frame, so walks over its components stay valid.
    sweep_.emplace_back(c.owner_);
}

void World::DestroyObjectNow(SceneObject& object) {
    // Tests destroyUnderWay_ rather than destroying_, because a queued object already carries
    // destroying_ when its turn comes.
    if (!object.IsAlive() || object.destroyUnderWay_) return;
    object.destroying_ = object.destroyUnderWay_ = true;
    // Comes before Detach, so disabled callbacks still find the object in its place. The tree is
    // collected after both and so includes children those callbacks added.
    if (object.activeInHierarchy_) Deactivate(object);
    Detach(object);
    std::vector<SceneObject*> tree;
    CollectTree(object, tree);
    // Marked before any destroyed callback, so a callback destroying its own object, an ancestor or a
    // sibling in this tree neither recurses nor takes that object out of its parent's list one by one.
    for (SceneObject* o : tree) o->destroying_ = o->destroyUnderWay_ = true;
    for (SceneObject* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.IsAlive()) EndComponent(c);
        }
    }
    // Objects expire only after every component in the tree has ended, so a destroyed callback can
    // still reach the other objects of the tree. Ownership then passes to deadObjects_ until the
    // end of the frame.
    for (SceneObject* o : tree) {
        o->transform_.Expire();
        o->Expire();
        if (o->scene_) deadObjects_.push_back(o->scene_->Release(*o));
    }
}

// Stops after eight passes, so callbacks that keep creating objects cannot hold it in an endless
// loop.
void World::DestroySceneObjects(Scene& scene) {
    // Destroy callbacks may create objects in the scene being emptied; those go too.
    for (int pass = 0; pass < 8 && scene.RootCount() > 0; ++pass) {
        auto roots = scene.RootObjects();
        for (SceneObject* r : roots) DestroyObjectNow(*r);
    }
}

Scene& World::ReplaceActiveScene(std::string name) {
    // The old scene is still the active one while its objects go, so objects created by their
    // callbacks land there by default and are caught by the next pass.
    DestroySceneObjects(*active_);
    deadScenes_.push_back(std::move(active_));
    active_ = std::make_unique<Scene>(std::move(name));
    NoteStructureChange();
    return *active_;
}

void World::DestroyAll() {
    DestroySceneObjects(*active_);
    DestroySceneObjects(keepAlive_);
    pendingDestroy_.clear();
    sweep_.clear();
    deadObjects_.clear();
    deadScenes_.clear();
}

SceneObject* World::FindRootObject(std::string_view name) const {
    if (SceneObject* o = active_->FindRoot(name)) return o;
    return keepAlive_.FindRoot(name);
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    // The walk does not stop at a match; the test on found keeps the first one, with the active
    // scene ahead of the keep-alive set.
    ForEachLoaded([&](SceneObject& o) {
        if (!found && o.ActiveInHierarchy() && o.CompareTag(tag)) found = &o;
    });
    return found;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    ForEachLoaded([&](SceneObject& o) {
        if (o.ActiveInHierarchy() && o.CompareTag(tag)) out.push_back(&o);
    });
    return out;
}

void World::RunFirstFrames() {
    // Drain also reaches components that go live during this loop, so they get their first frame
    // in the same call.
    start_.Drain([&](Component& c) {
        start_.Remove(c);
        c.started_ = true;
        c.OnFirstFrame();
        // If OnFirstFrame disabled the component, it joins no list. If it was disabled and enabled
        // again, GoLive has already added the ticks, and TickList::Add ignores the second request.
        if (c.live_ && c.IsAlive()) AddTicks(c);
    });
    start_.Compact();
}

void World::RunFrame() {
    if (Runtime* runtime = Runtime::TryGet()) physicsWorld_->RunPointerEvents(runtime->GetInput());
    frame_.Walk([](Component& c) { c.OnFrame(); });
}

void World::RunAfterFrame() {
    afterFrame_.Walk([](Component& c) { c.OnAfterFrame(); });
}

void World::RunPhysicsStep() {
    physics_.Walk([](Component& c) { c.OnPhysicsStep(); });
    physicsWorld_->Step();
}

void World::RunEndOfFrame() {
    // Due entries join pendingDestroy_ before that list is worked through, so they are destroyed
    // in this same call.
    while (!delayed_.empty() && delayed_.top().due <= clock_.Time()) {
        Ref<Object> target = delayed_.top().target;
        delayed_.pop();
        if (Object* t = target.Get()) Destroy(*t);
    }
    // The size is read on every turn because a destroy callback may queue further targets, which
    // are then handled in this loop too.
    for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
        if (Object* t = pendingDestroy_[i].Get()) DestroyImmediate(*t);
    }
    pendingDestroy_.clear();
    for (auto& owner : sweep_) {
        // An owner that has itself been destroyed needs no sweep; its components go with it.
        if (SceneObject* o = owner.Get()) {
            std::erase_if(o->components_, [](const auto& c) { return !c->IsAlive(); });
        }
    }
    sweep_.clear();
    deadObjects_.clear();
    deadScenes_.clear();
    frame_.Compact();
    afterFrame_.Compact();
    physics_.Compact();
}

void World::BroadcastPause(bool paused) {
    // Goes over the loaded objects rather than the tick lists, so components that asked for no
    // per-frame callback are told as well.
    ForEachLiveComponent([&](Component& c) { c.OnApplicationPause(paused); });
}

void World::BroadcastQuit() {
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

void World::BroadcastDebugGui() {
    ForEachLiveComponent([](Component& c) { c.OnDebugGui(); });
}

}  // namespace Engine
