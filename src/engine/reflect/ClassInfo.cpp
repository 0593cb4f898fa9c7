/*
 * Flattens a class's own and inherited members into one list that name lookup, resets and copies
 * work from. Finish fills it once the declarations are in, along with a name index and a
 * serialized list that point into it, so the flat list must not change afterwards. Whether a
 * structure is plain, and how each member is copied, is worked out on first use under a call_once
 * and then kept.
 */
#include "engine/reflect/ClassInfo.h"

#include <algorithm>
#include <array>

#include "engine/reflect/Containers.h"
#include "engine/reflect/Record.h"

namespace Engine {

// The owner does the upcast: for an inherited member that is the base class, whose subobject the
// accessor expects.
void* FlatMember::Address(void* root) const { return member->address(owner->Upcast(root)); }

ClassInfo::ClassInfo(std::string name, std::string library, ClassKind kind)
    : name_(std::move(name)), library_(std::move(library)), kind_(kind) {}

std::string_view ClassInfo::ShortName() const {
    std::string_view n = name_;
    const auto dot = n.rfind('.');
    return dot == std::string_view::npos ? n : n.substr(dot + 1);
}

bool ClassInfo::IsA(const ClassInfo& other) const {
    // Compares addresses, so a class must have a single ClassInfo.
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c == &other) return true;
    return false;
}

const FlatMember* ClassInfo::FindMember(std::string_view storedName) const {
    auto it = byName_.find(storedName);
    return it == byName_.end() ? nullptr : it->second;
}

void ClassInfo::ResetMembers(void* root) const {
    for (const auto& m : flat_) m.member->type->Reset(m.Address(root));
}

bool ClassInfo::PlainStruct() const {
    // Pairs with the release store below: a thread that sees true also sees the finished
    // plainStruct_.
    if (plainKnown_.load(std::memory_order_acquire)) return plainStruct_;
    std::call_once(plainOnce_, [this] {
        // Nested structures are asked in turn through IsPlainValue, each under its own once flag.
        // A structure without members counts as plain.
        plainStruct_ = kind_ == ClassKind::Struct && std::all_of(flat_.begin(), flat_.end(), [](const FlatMember& m) {
                           return m.member->serialized && IsPlainValue(*m.member->type);
                       });
        plainKnown_.store(true, std::memory_order_release);
    });
    return plainStruct_;
}

const std::vector<MemberCopy>& ClassInfo::CopyPlan(const void* root) const {
    if (planKnown_.load(std::memory_order_acquire)) return copyPlan_;
    std::call_once(planOnce_, [this, root] {
        const auto* base = static_cast<const char*>(root);
        copyPlan_.reserve(flat_.size());
        for (const FlatMember& m : flat_) {
            // The serialized test comes first, so a transient integer is Reset, not Assign.
            const MemberCopy::Way way = !m.member->serialized           ? MemberCopy::Way::Reset
                                        : IsPlainValue(*m.member->type) ? MemberCopy::Way::Assign
                                                                        : MemberCopy::Way::Deep;
            copyPlan_.push_back({&m, static_cast<const char*>(m.Address(root)) - base, way});
        }
        planKnown_.store(true, std::memory_order_release);
    });
    return copyPlan_;
}

bool IsPlainValue(const TypeDesc& type) {
    const TypeKind kind = type.Kind();
    if (IsPrimitive(kind) || kind == TypeKind::String || kind == TypeKind::Enum) return true;
    const ClassInfo* cls = kind == TypeKind::Struct ? type.Class() : nullptr;
    return cls && cls->PlainStruct();
}

void ClassInfo::Finish() {
    for (const auto& m : members_) flat_.push_back(FlatMember{m.name, &m, this});
    if (base_) {
        for (const auto& fm : base_->Members()) {
            FlatMember copy = fm;
            // Uses the declared name, not the inherited stored one, so prefixes don't pile up: a
            // private "id" of Zeph.MapData is "MapData+id" at any depth.
            if (fm.member->privateInBase) copy.storedName = std::string(fm.owner->ShortName()) + "+" + fm.member->name;
            flat_.push_back(std::move(copy));
        }
    }
    // Needs its own pass, because growing flat_ would move the entries and strings that these
    // pointers and view keys refer to. emplace keeps the first entry, so FindMember prefers an own
    // member over a base member with the same stored name.
    for (const auto& fm : flat_) {
        byName_.emplace(fm.storedName, &fm);
        if (fm.member->serialized) serialized_.push_back(&fm);
    }
}

std::unique_ptr<const ClassInfo> EnumClass(std::string name, std::string library) {
    auto info = std::make_unique<ClassInfo>(std::move(name), std::move(library), ClassKind::Enum);
    return info;
}

int32_t HashPrimeAtLeast(int32_t min) {
    static constexpr std::array<int32_t, 72> kPrimes = {
        3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
        131,     163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
        1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
        12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
        108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
        968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
    // A table that doubles its size gets 3 for 0, then 7 for 6, then 17 for 14.
    for (int32_t p : kPrimes)
        if (p >= min) return p;
    // Past the table the standard collections test odd numbers for primality.
    for (int32_t c = min | 1; c < INT32_MAX; c += 2) {
        bool prime = true;
        for (int32_t d = 3; d * d <= c; d += 2)
            if (c % d == 0) {
                prime = false;
                break;
            }
        // A prime that is one above a multiple of 101 is passed over.
        if (prime && (c - 1) % 101 != 0) return c;
    }
    return min;
}

const char* TypeKindName(TypeKind kind) {
    // Indexed by the enum's value, so the names must keep TypeKind's order.
    static constexpr const char* kNames[] = {"Bool",  "Char",  "SByte",     "Byte",       "Int16",
                                             "UInt16", "Int32", "UInt32",   "Int64",      "UInt64",
                                             "Single", "Double", "DateTime", "String",    "Optional",
                                             "Enum",   "Struct", "Record",   "Array",     "List",
                                             "Dictionary", "HashSet", "ObjectRef", "ComponentRef", "AssetRef"};
    return kNames[static_cast<size_t>(kind)];
}

}  // namespace Engine
