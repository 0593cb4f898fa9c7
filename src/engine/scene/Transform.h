#pragma once
// Position, rotation and scale of a scene object, and the object hierarchy: parent and ordered children.

#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

namespace Engine {

class SceneObject;

class Transform final : public Object {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& GetSceneObject() const { return owner_; }

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    // Keeping the world pose (the default) recomputes the local pose under the new parent.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    const std::vector<Transform*>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    // A descendant by name or by a "a/b/c" path of names; null when absent.
    Transform* Find(std::string_view path) const;
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }

    // Local pose.
    const Vector3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        localMatrixStale_ = true;
    }
    const Quaternion& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& r) {
        localRotation_ = r;
        localMatrixStale_ = true;
    }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        localMatrixStale_ = true;
    }
    // The local pose as one matrix, made again only after the pose changed: the UI's layout asks it of
    // every widget every frame, most of which stay put.
    const Matrix4x4& LocalMatrix() const;

    // World pose.
    Vector3 Position() const;
    void SetPosition(const Vector3& world);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const;
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(const Vector3& local) const { return LocalToWorldMatrix().MultiplyPoint3x4(local); }
    Vector3 InverseTransformPoint(const Vector3& world) const { return WorldToLocalMatrix().MultiplyPoint3x4(world); }
    // Directions ignore scale; vectors do not.
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(Rotation()) * world; }
    Vector3 TransformVector(const Vector3& local) const { return LocalToWorldMatrix().MultiplyVector(local); }

    void Translate(const Vector3& delta, bool inWorldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool inWorldSpace = false);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::Up());

private:
    friend class World;
    size_t SiblingCount() const;
    void Expire() { Object::Expire(); }

    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_ = Vector3::Zero();
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    mutable Matrix4x4 localMatrix_;
    mutable bool localMatrixStale_ = true;
};

}  // namespace Engine
