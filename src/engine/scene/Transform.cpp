/*
 * Stores each pose relative to the parent and works out world values on demand by walking up the
 * parent chain. World setters go the other way: they convert into the parent's space and end in
 * the local setters, which mark the cached local matrix stale. No world value is cached, so moving
 * a parent needs no update of its children. Changes of parent go through World, which also handles
 * scene and activity.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // IsChildOf counts the transform itself, so this also refuses making it its own parent.
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // Read before Reparent, because afterwards these getters would answer through the new parent.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();
    owner_.GetWorld().Reparent(owner_, parent);
    if (!keepWorldPose) return;
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3::One();
    // Under a parent scale of 2, a world scale of 6 becomes a local 3; on an axis where the parent
    // is 0, the world value is kept.
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                   safeDiv(worldScale.z, parentScale.z)});
}

// Each name is matched against direct children only and the first match is taken, without going
// back to try a later sibling of the same name. For "a/b" the loop looks for "a" here, then "b"
// among its children. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : at->children_)
            if (c->owner_.Name() == name) {
                next = c;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

size_t Transform::SiblingCount() const {
    if (parent_) return parent_->children_.size();
    Scene* scene = owner_.GetScene();
    return scene ? scene->RootCount() : 1;
}

int Transform::SiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    Scene* scene = owner_.GetScene();
    return scene ? scene->RootIndex(owner_) : 0;
}

void Transform::SetSiblingIndex(int index) {
    owner_.GetWorld().NoteStructureChange();
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::find(list.begin(), list.end(), this));
        // Clamped after the erase, against the shortened list: with three siblings, index 5
        // becomes 2, the last place.
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, this);
        return;
    }
    if (Scene* scene = owner_.GetScene()) scene->MoveRoot(owner_, index);
}

const Matrix4x4& Transform::LocalMatrix() const {
    if (localMatrixStale_) {
        localMatrix_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        localMatrixStale_ = false;
    }
    return localMatrix_;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    return parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
    // Undoes Rotation(), which puts the parent's rotation on the left.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * world : world);
}

Vector3 Transform::LossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::Scale(parent_->LossyScale(), localScale_);
}

void Transform::Translate(const Vector3& delta, bool inWorldSpace) {
    SetPosition(Position() + (inWorldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool inWorldSpace) {
    const Quaternion r = Quaternion::Euler(eulerDegrees);
    // On the left the turn is about the world axes, on the right about the object's own.
    if (inWorldSpace) SetRotation(r * Rotation());
    else SetLocalRotation(localRotation_ * r);
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 forward = worldTarget - Position();
    // A target within about a millionth of a unit gives no usable direction, so the rotation
    // stays.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

}  // namespace Engine
