/*
 * Reports the records that a value or a record's members hold, by recursing on the type descriptor
 * alongside the data. A record ends the descent: it goes to the callback and its own members are
 * left to the caller. Nothing tracks what was already reported, so a record held twice is reported
 * twice.
 */
#include "engine/reflect/RecordWalk.h"

#include "engine/reflect/ClassInfo.h"

namespace Engine {

namespace {
void Walk(const TypeDesc& t, const void* v, MemberSet members, FunctionRef<void(const std::shared_ptr<Record>&)>& fn) {
    switch (t.Kind()) {
        case TypeKind::Record:
            // Null fields are skipped. The pointer passed is a local, so a callback that keeps the
            // record must copy it.
            if (auto r = static_cast<const RecordType&>(t).GetShared(v)) fn(r);
            break;
        case TypeKind::Optional: {
            const auto& o = static_cast<const OptionalType&>(t);
            if (o.HasValue(v)) Walk(o.Value(), o.Get(v), members, fn);
            break;
        }
        case TypeKind::Struct:
            // The same choice is passed down, so transient members of nested structures are also
            // visited only under All.
            if (members == MemberSet::All) {
                for (const FlatMember& m : t.Class()->Members()) Walk(*m.member->type, m.Address(v), members, fn);
            } else {
                for (const FlatMember* m : t.Class()->Serialized()) Walk(*m->member->type, m->Address(v), members, fn);
            }
            break;
        case TypeKind::Array:
        case TypeKind::List:
        case TypeKind::HashSet: {
            const auto& s = static_cast<const SequenceType&>(t);
            s.ForEach(v, [&](const void* e) { Walk(s.Element(), e, members, fn); });
            break;
        }
        case TypeKind::Dictionary: {
            const auto& d = static_cast<const DictionaryType&>(t);
            d.ForEach(v, [&](const void* k, const void* value) {
                // Keys are walked too, since a key's type may itself hold records.
                Walk(d.Key(), k, members, fn);
                Walk(d.Value(), value, members, fn);
            });
            break;
        }
        default:
            break;
    }
}
}  // namespace

void ForEachHeldRecord(const TypeDesc& type, const void* value, MemberSet members,
                       FunctionRef<void(const std::shared_ptr<Record>&)> fn) {
    Walk(type, value, members, fn);
}

void ForEachHeldRecord(const Record& record, MemberSet members, FunctionRef<void(const std::shared_ptr<Record>&)> fn) {
    const ClassInfo& cls = record.GetClassInfo();
    // Member addresses are worked out from a Record pointer, the root type that record classes
    // upcast from.
    const void* root = static_cast<const Record*>(&record);
    if (members == MemberSet::All) {
        for (const FlatMember& m : cls.Members()) Walk(*m.member->type, m.Address(root), members, fn);
    } else {
        for (const FlatMember* m : cls.Serialized()) Walk(*m->member->type, m->Address(root), members, fn);
    }
}

}  // namespace Engine
