#pragma once
// Component classes by name, for templates and scene files. Each registered class states its template
// fields once through its ClassInfo (the same declarations data records use).

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Engine {

// What a template's field that the class does not have does: refuses the whole tree, or is logged and
// skipped (widgets, so a template made for another version of the toolkit still builds).
enum class UnknownFields { Refuse, Skip };

class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        const ClassInfo* fields = nullptr;  // null: the class has no template fields
        std::unique_ptr<Component> (*create)() = nullptr;
        uint32_t callbacks = 0;
        std::type_index type = typeid(void);
        UnknownFields unknownFields = UnknownFields::Refuse;
    };

    // Registers T under its ClassInfo's name (T::StaticClass()), or under `name` for a class without fields.
    template <class T>
    void Register(UnknownFields unknownFields = UnknownFields::Refuse) {
        Add(Entry{T::StaticClass().Name(), &T::StaticClass(), &Make<T>, Component::CallbacksOf<T>(), typeid(T), unknownFields});
    }
    template <class T>
    void Register(std::string name) {
        Add(Entry{std::move(name), nullptr, &Make<T>, Component::CallbacksOf<T>(), typeid(T)});
    }

    const Entry* Find(std::string_view name) const;
    const Entry* FindByType(std::type_index type) const;
    // The class whose name after its namespace is `shortName`; null when none or several match.
    const Entry* FindByShortName(std::string_view shortName) const;

private:
    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }
    void Add(Entry entry);

    std::unordered_map<std::string, Entry> entries_;
    // Into entries_, whose entries stay where they are as it grows.
    std::unordered_map<std::type_index, const Entry*> byType_;
};

// Starts the field declaration of a component class; finish with .Build().
template <class T>
ClassBuilder<T, Component> ComponentClass(std::string name) {
    return ClassBuilder<T, Component>(std::move(name), "", ClassKind::Component);
}

}  // namespace Engine
