/*
 * Turns a stream's class layout into a list that says, member by member, where a value goes.
 * BindInstance matches the layout against a game class, BindCollection against the fixed member
 * names of a collection header or dictionary entry, and BindDrop keeps nothing. The results hold
 * pointers into the class or descriptor, which must outlive them. Member offsets of instances stay
 * unset until LearnOffsets is given a first object.
 */
#include "engine/nrbf/Binding.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "engine/nrbf/Staging.h"
#include "engine/reflect/Types.h"

namespace Engine::Nrbf {

namespace {

Error MemberError(const ClassMeta& meta, std::string_view member, const char* what) {
    return Error{"class " + std::string(meta.name) + ": member " + std::string(member) + " " + what};
}

// Tests only the members before i, so the second of two equal names is the one reported.
bool Duplicate(const ClassMeta& meta, size_t i) {
    for (size_t j = 0; j < i; ++j)
        if (meta.members[j].name == meta.members[i].name) return true;
    return false;
}

}  // namespace

// Example: with root at 0x1000 and a member at 0x1018, offset becomes 24 and is then added to the
// root of later instances. root must be a live object of the bound class; members without a flat
// member keep the offset they were bound with.
void Binding::LearnOffsets(void* root) {
    for (auto& m : members)
        if (m.flat)
            m.offset = static_cast<size_t>(static_cast<std::byte*>(m.flat->Address(root)) -
                                           static_cast<std::byte*>(root));
    offsetsKnown = true;
}

// The key stays null, which is how the reader finds this binding again, and the resized members
// have the default role Drop.
Binding BindDrop(const ClassMeta& meta) {
    Binding b;
    b.kind = BindKind::Drop;
    b.members.resize(meta.members.size());
    return b;
}

Result<Binding> BindInstance(const ClassMeta& meta, const ClassInfo& cls) {
    Binding b;
    b.key = &cls;
    b.kind = BindKind::Instance;
    b.members.reserve(meta.members.size());
    if (cls.Kind() == ClassKind::Enum) {
        if (meta.members.size() != 1 || meta.members[0].name != "value__")
            return Error{"enumeration " + cls.Name() + " must hold exactly the member value__"};
        // An enumeration has no flat member to look up; its value is an int32 at offset 0.
        b.members.push_back({MemberRole::Value, nullptr, &TypeOf<int32_t>(), 0});
        return b;
    }
    std::vector<bool> seen(cls.Members().size(), false);
    for (size_t i = 0; i < meta.members.size(); ++i) {
        const std::string_view name = meta.members[i].name;
        const FlatMember* fm = cls.FindMember(name);
        if (!fm || !fm->member->serialized)
            return MemberError(meta, name, "is not a stored member of the class");
        if (Duplicate(meta, i)) return MemberError(meta, name, "appears twice");
        // FindMember answers with a pointer into Members(), so the difference is the member's
        // index. With members a, b and c and a stream that holds a and c, seen ends as true,
        // false, true and b goes to resets.
        seen[static_cast<size_t>(fm - cls.Members().data())] = true;
        b.members.push_back({MemberRole::Value, fm, fm->member->type, 0});
    }
    for (size_t i = 0; i < seen.size(); ++i)
        if (!seen[i]) b.resets.push_back(&cls.Members()[i]);
    return b;
}

Result<Binding> BindCollection(const ClassMeta& meta, const TypeDesc& collection, BindKind kind) {
    struct Known {
        std::string_view name;
        MemberRole role;
    };
    static const Known kList[] = {
        {"_items", MemberRole::Items}, {"_size", MemberRole::Count}, {"_version", MemberRole::Drop}};
    static const Known kDictionary[] = {{"Version", MemberRole::Drop},
                                        {"Comparer", MemberRole::Comparer},
                                        {"HashSize", MemberRole::Count},
                                        {"KeyValuePairs", MemberRole::Items}};
    static const Known kHashSet[] = {{"Version", MemberRole::Drop},
                                     {"Comparer", MemberRole::Comparer},
                                     {"Capacity", MemberRole::Count},
                                     {"Elements", MemberRole::Items}};
    Binding b;
    b.key = &collection;
    b.kind = kind;
    if (kind == BindKind::KeyValue) {
        const auto& d = static_cast<const DictionaryType&>(collection);
        const EntryLayout layout = EntryLayoutOf(collection);
        for (size_t i = 0; i < meta.members.size(); ++i) {
            const std::string_view name = meta.members[i].name;
            if (Duplicate(meta, i)) return MemberError(meta, name, "appears twice");
            if (name == "key")
                b.members.push_back({MemberRole::Value, nullptr, &d.Key(), 0});
            else if (name == "value")
                b.members.push_back({MemberRole::Value, nullptr, &d.Value(), layout.valueOffset});
            else
                return MemberError(meta, name, "is not part of a dictionary entry");
        }
        // Unknown and repeated names have failed above, so two members can only be the key and the
        // value.
        if (b.members.size() != 2) return Error{"a dictionary entry must hold a key and a value"};
        return b;
    }
    std::span<const Known> known = kind == BindKind::List         ? std::span<const Known>(kList)
                                   : kind == BindKind::Dictionary ? std::span<const Known>(kDictionary)
                                                                  : std::span<const Known>(kHashSet);
    for (size_t i = 0; i < meta.members.size(); ++i) {
        const std::string_view name = meta.members[i].name;
        auto it = std::find_if(known.begin(), known.end(), [&](const Known& k) { return k.name == name; });
        if (it == known.end()) return MemberError(meta, name, "is not part of the collection");
        if (Duplicate(meta, i)) return MemberError(meta, name, "appears twice");
        b.members.push_back(
            {it->role, nullptr, it->role == MemberRole::Count ? &TypeOf<int32_t>() : nullptr, 0});
    }
    return b;
}

}  // namespace Engine::Nrbf
