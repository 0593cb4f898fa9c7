/*
 * Lets reflection code read and write reference fields through untyped pointers. The field's C++
 * type selects the descriptor: one for Ref<T> with T derived from Object, one for
 * std::shared_ptr<T> with T derived from Asset. Both check the target's dynamic type in Set, but f
 * itself is cast unchecked, so it must point to a field of exactly the described type.
 */
#pragma once
// Descriptors of the field kinds only components have: references to scene objects and components of
// the same tree, and assets by path. Include where a component class declares its template fields.

#include <memory>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/reflect/Types.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

template <class T>
struct TypeDescFor<Ref<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    class Desc final : public TypedDesc<Ref<T>, SceneRefType> {
    public:
        Desc() : TypedDesc<Ref<T>, SceneRefType>(std::is_same_v<T, SceneObject> ? TypeKind::ObjectRef : TypeKind::ComponentRef) {}
        Object* Get(const void* f) const override { return static_cast<const Ref<T>*>(f)->Get(); }
        // Null clears the field and succeeds; a target of another class returns false and leaves
        // the old value in place.
        bool Set(void* f, Object* target) const override {
            auto& field = *static_cast<Ref<T>*>(f);
            if (!target) {
                field.Reset();
                return true;
            }
            T* typed = dynamic_cast<T*>(target);
            if (!typed) return false;
            field = Ref<T>(typed);
            return true;
        }
        Object* FindOn(Object* sceneObject) const override {
            auto* o = dynamic_cast<SceneObject*>(sceneObject);
            if (!o) return nullptr;
            // T picks one branch at compile time. A Ref to plain Object fits none of the first
            // three, so it finds nothing.
            if constexpr (std::is_same_v<T, SceneObject>) return o;
            else if constexpr (std::is_same_v<T, Transform>) return &o->GetTransform();
            else if constexpr (std::is_base_of_v<Component, T>) return o->GetComponent<T>();
            else return nullptr;
        }
    };
    static const TypeDesc& Get() {
        // One descriptor per T, built on first use and kept at a fixed address, so the returned
        // reference may be held.
        static const Desc desc;
        return desc;
    }
};

template <class T>
struct TypeDescFor<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    class Desc final : public TypedDesc<std::shared_ptr<T>, AssetRefType> {
    public:
        Desc() : TypedDesc<std::shared_ptr<T>, AssetRefType>(TypeKind::AssetRef) {}
        std::shared_ptr<Asset> Get(const void* f) const override { return *static_cast<const std::shared_ptr<T>*>(f); }
        bool Set(void* f, std::shared_ptr<Asset> asset) const override {
            auto& field = *static_cast<std::shared_ptr<T>*>(f);
            if (!asset) {
                field.reset();
                return true;
            }
            // A failed cast returns before the field is touched, so the previous asset stays.
            auto typed = std::dynamic_pointer_cast<T>(std::move(asset));
            if (!typed) return false;
            field = std::move(typed);
            return true;
        }
    };
    static const TypeDesc& Get() {
        static const Desc desc;
        return desc;
    }
};

}  // namespace Engine
