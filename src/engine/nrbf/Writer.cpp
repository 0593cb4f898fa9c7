/*
 * Turns a graph of reflected records into a byte stream. GraphWriter writes the header and then
 * drains a first-in, first-out queue: records, arrays and collections found in an object are
 * written as references and queued, while strings, structures, enumerations and primitives go in
 * place. Ids are given out on queueing, so a reference can come before its target. Class layouts
 * and library names are written in full once and referred to by id afterwards. The first error
 * message is kept and ends the write.
 */
#include "engine/nrbf/Writer.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/Utf8.h"
#include "engine/nrbf/ByteWriter.h"
#include "engine/nrbf/IdMap.h"
#include "engine/nrbf/RecordTypes.h"
#include "engine/nrbf/TypeNames.h"
#include "engine/reflect/Types.h"

namespace Engine::Nrbf {

namespace {

// How a member or array element is declared in the stream. The type byte decides what else is
// written with it: a primitive code for Primitive and PrimitiveArray, a name for SystemClass, a
// name and a library id for Class, and nothing for the others.
struct MemberType {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    StoredType stored;  // SystemClass and Class
};

// Objects written after the one that first refers to them.
enum class Pending : uint8_t { Record, Object, ListItems, Pairs, Elements, Comparer };

// An object that already has its id but is not yet written. The queue borrows value and desc and
// frees neither. desc is null for records, which know their own class, and for comparers, which
// have no members.
struct Queued {
    Pending what;
    const void* value;
    const TypeDesc* desc;
    int32_t id;
    // Points at a key of comparerIds_. An unordered_map keeps its keys in place when it grows, so
    // the pointer stays good while the queue is drained.
    const std::string* comparer;  // the name kept in the comparer table
};

// The distinct class layouts a stream holds; a dictionary or hash set without entries has one member less.
enum class Layout : uint8_t { Plain, WithoutItems, Entry };

// The standard library has no hash for pairs. Equality still compares both halves, so a collision
// costs time only.
struct LayoutHash {
    size_t operator()(const std::pair<const void*, Layout>& k) const {
        return std::hash<const void*>()(k.first) ^ static_cast<size_t>(k.second);
    }
};

bool IsNullableElement(const TypeDesc& t) {
    return t.Kind() == TypeKind::Record || t.Kind() == TypeKind::Optional;
}

bool IsNull(const TypeDesc& t, const void* v) {
    // Strings and collections held by value are not null even when empty; an empty string is
    // written as a string.
    if (t.Kind() == TypeKind::Record) return static_cast<const Engine::RecordType&>(t).Get(v) == nullptr;
    if (t.Kind() == TypeKind::Optional) return !static_cast<const OptionalType&>(t).HasValue(v);
    return false;
}

// A list built by appending grows its storage like this.
int32_t ListCapacity(size_t size) {
    // Sizes 1 to 4 give 4, 5 gives 8 and 9 gives 16. An empty list gets an array of length 0.
    if (size == 0) return 0;
    size_t c = 4;
    while (c < size) c *= 2;
    return static_cast<int32_t>(c);
}

// State for one stream. Call either Root or RootArray, and only once: both write a header and
// count on the first id being 1.
class GraphWriter {
public:
    explicit GraphWriter(ClassRegistry* met) : met_(met) {}

    Result<std::vector<uint8_t>> Root(const Record& root) {
        Header();
        bool added;
        // Value checks against root_ so that the root is not taken for a record with a single
        // owner. Otherwise a field pointing back at it could queue it again under a new id.
        root_ = &root;
        recordIds_.FindOrAdd(
            &root, [this] { return NewId(); }, added);
        // The id can be the literal 1 because FindOrAdd has just drawn the first id of a fresh
        // counter, the one the header names as root.
        queue_.push_back(Queued{Pending::Record, &root, nullptr, 1, nullptr});
        return Finish();
    }

    Result<std::vector<uint8_t>> RootArray(const std::vector<std::shared_ptr<Record>>& elements) {
        Header();
        // Drawn before anything else, so the array gets id 1, as the header promises.
        const int32_t id = NewId();
        out_.U8(static_cast<uint8_t>(RecordType::ArraySingleObject));
        out_.Put(id);
        out_.Put(static_cast<int32_t>(elements.size()));
        std::vector<const void*> items;
        items.reserve(elements.size());
        // Elements expects the address of each slot, not of the record in it, so the address of
        // the shared_ptr is taken. Null pointers are fine and end up in null runs.
        for (const auto& e : elements) items.push_back(&e);
        if (!Elements(AnyRecord(), items, 0)) return Error{error_};
        return Finish();
    }

private:
    static const TypeDesc& AnyRecord() { return TypeOf<std::shared_ptr<Record>>(); }

    void Header() {
        out_.U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
        out_.Put<int32_t>(1);   // root id
        out_.Put<int32_t>(-1);  // header id
        out_.Put<int32_t>(1);
        out_.Put<int32_t>(0);
    }

    Result<std::vector<uint8_t>> Finish() {
        // Writing an object can append more to the queue, so the loop ends only when nothing new
        // is found. Long chains of records therefore cost queue space rather than call depth.
        while (!queue_.empty()) {
            // Copied, because pop_front destroys the original.
            const Queued q = queue_.front();
            queue_.pop_front();
            if (!queue_.empty()) Prefetch(queue_.front());
            if (!WriteQueued(q)) return Error{error_};
        }
        out_.U8(static_cast<uint8_t>(RecordType::MessageEnd));
        return out_.Take();
    }

    // One counter serves objects, strings, libraries and values written in place, so no number is
    // used twice. Structures, enumerations and dictionary entries use it negated.
    int32_t NewId() { return nextId_++; }

    // The string ids of the next record are looked up while this one is written: in large tables those
    // lookups are what the writer waits for.
    void Prefetch(const Queued& next) const {
        // Only a speed-up: leaving it out changes no byte of the output. Strings inside optionals
        // or structures are not looked up ahead.
        if (next.what != Pending::Record) return;
        const auto* r = static_cast<const Record*>(next.value);
        for (const FlatMember* fm : r->GetClassInfo().Serialized())
            if (fm->member->type->Kind() == TypeKind::String)
                stringIds_.Prefetch(
                    *static_cast<const std::string*>(fm->Address(static_cast<const void*>(r))));
    }

    bool Fail(std::string message) {
        // Keeps the first message, which lies closest to the cause. Returning false lets callers
        // fail and report in one statement.
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    // ---- libraries and class layouts ---------------------------------------------------------------

    int32_t LibraryId(const std::string& library) {
        // On first use this writes a library record straight into the output. Callers must
        // therefore ask for the id before they begin a record of their own, or the library record
        // would land in the middle of it.
        auto it = libraryIds_.find(library);
        if (it != libraryIds_.end()) return it->second;
        const int32_t id = NewId();
        libraryIds_.emplace(library, id);
        out_.U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
        out_.Put(id);
        out_.String(library);
        return id;
    }

    bool TypeOfMember(const TypeDesc& t, MemberType& m) {
        const TypeKind kind = t.Kind();
        if (IsPrimitive(kind)) {
            m.type = BinaryType::Primitive;
            m.primitive = PrimitiveOf(kind);
            return true;
        }
        switch (kind) {
            case TypeKind::String:
                m.type = BinaryType::String;
                return true;
            case TypeKind::Optional:
                // An optional string is declared as String, an optional list as the list itself. A
                // nullable number breaks out and is declared under its System.Nullable`1 name.
                if (!IsNullableValue(t)) return TypeOfMember(static_cast<const OptionalType&>(t).Value(), m);
                break;
            case TypeKind::Record:
                if (!t.Class()) {
                    m.type = BinaryType::Object;
                    return true;
                }
                break;
            case TypeKind::Array:
                return ArrayOf(static_cast<const SequenceType&>(t).Element(), m);
            default:
                break;
        }
        return Named(StoredTypeOf(t), m);
    }

    // The member type of an array of the given elements.
    bool ArrayOf(const TypeDesc& e, MemberType& m) {
        const TypeDesc& plain = e.Kind() == TypeKind::Optional && !IsNullableValue(e)
                                    ? static_cast<const OptionalType&>(e).Value()
                                    : e;
        // Tests the element itself, not the unwrapped one: an array of nullable numbers is no
        // primitive array and is declared by name, with "[]" added.
        if (IsPrimitive(e.Kind())) {
            m.type = BinaryType::PrimitiveArray;
            m.primitive = PrimitiveOf(e.Kind());
            return true;
        }
        if (plain.Kind() == TypeKind::String) {
            m.type = BinaryType::StringArray;
            return true;
        }
        if (e.Kind() == TypeKind::Record && !e.Class()) {
            m.type = BinaryType::ObjectArray;
            return true;
        }
        auto stored = StoredTypeOf(e);
        if (stored) stored->name += "[]";
        return Named(std::move(stored), m);
    }

    // Takes the whole Result so that a failed name lookup is reported here rather than at each
    // call. An empty library makes the type a SystemClass.
    bool Named(Result<StoredType> stored, MemberType& m) {
        if (!stored) return Fail(stored.error());
        m.stored = std::move(*stored);
        m.type = m.stored.library.empty() ? BinaryType::SystemClass : BinaryType::Class;
        return true;
    }

    // A member of a class record: its declared type, or for the collections' own members the stored type.
    struct Member {
        std::string_view name;
        // Exactly one of type and fixed is set. fixed points at a MemberType of the caller, which
        // must last until ClassRecord returns.
        const TypeDesc* type = nullptr;
        const MemberType* fixed = nullptr;
    };

    // Writes a class record, or a reference to the layout of an earlier one.
    bool ClassRecord(const void* key, Layout layout, int32_t id, const StoredType& cls,
                     const std::vector<Member>& members) {
        // The key is the address of a ClassInfo, a collection's type description or a comparer
        // name. If the layout is known, the record shrinks to its own id and the id of the first
        // object written with that layout.
        auto it = layouts_.find({key, layout});
        if (it != layouts_.end()) {
            out_.U8(static_cast<uint8_t>(RecordType::ClassWithId));
            out_.Put(id);
            out_.Put(it->second);
            return true;
        }
        std::vector<MemberType> types(members.size());
        for (size_t i = 0; i < members.size(); ++i) {
            if (members[i].fixed)
                types[i] = *members[i].fixed;
            else if (!TypeOfMember(*members[i].type, types[i]))
                return false;
        }
        // Libraries are resolved before the record's first byte, since LibraryId may write a
        // record of its own.
        std::vector<int32_t> libraries(members.size(), 0);
        for (size_t i = 0; i < members.size(); ++i)
            if (types[i].type == BinaryType::Class) libraries[i] = LibraryId(types[i].stored.library);
        const int32_t own = cls.library.empty() ? 0 : LibraryId(cls.library);
        // The id may be negative, when the layout first appeared in a structure, enumeration or
        // dictionary entry; later records refer to it in that form.
        layouts_.emplace(std::make_pair(key, layout), id);
        out_.U8(static_cast<uint8_t>(cls.library.empty() ? RecordType::SystemClassWithMembersAndTypes
                                                         : RecordType::ClassWithMembersAndTypes));
        out_.Put(id);
        out_.String(cls.name);
        out_.Put(static_cast<int32_t>(members.size()));
        // Names come first, then all type bytes, then the details, each in member order. For a
        // list of Int32 the names are _items, _size and _version, the type bytes 7, 0, 0 and the
        // details 8, 8, 8: a primitive array and two primitives, all of code Int32.
        for (const auto& m : members) out_.String(m.name);
        for (const auto& t : types) out_.U8(static_cast<uint8_t>(t.type));
        for (size_t i = 0; i < types.size(); ++i) {
            const MemberType& t = types[i];
            switch (t.type) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray:
                    out_.U8(static_cast<uint8_t>(t.primitive));
                    break;
                case BinaryType::SystemClass:
                    out_.String(t.stored.name);
                    break;
                case BinaryType::Class:
                    out_.String(t.stored.name);
                    out_.Put(libraries[i]);
                    break;
                default:
                    break;
            }
        }
        // The library id closes the record and is there only in ClassWithMembersAndTypes, the kind
        // chosen above for a class with a library.
        if (!cls.library.empty()) out_.Put(own);
        return true;
    }

    // ---- values ----------------------------------------------------------------------------------

    void Raw(TypeKind kind, const void* v) {
        // Writes the bare value without a type tag, so the reader must know the kind from the
        // class layout, the array header or a code written just before.
        switch (kind) {
            case TypeKind::Bool:
                // Writes exactly 0 or 1, whatever byte the bool has in memory.
                out_.U8(*static_cast<const bool*>(v) ? 1 : 0);
                return;
            case TypeKind::Char: {
                std::string text;
                AppendUtf8(text, *static_cast<const char16_t*>(v));
                out_.Raw(text.data(), text.size());
                return;
            }
            case TypeKind::DateTime:
                out_.Put(static_cast<const DateTime*>(v)->ToBinary());
                return;
            default:
                // The remaining kinds have the same size in memory as in the stream and are copied
                // byte for byte.
                out_.Raw(v, FixedSize(PrimitiveOf(kind)));
                return;
        }
    }

    bool MemberValue(const TypeDesc& t, const void* v) {
        // The class layout has already declared the kind of a primitive member, so its value
        // follows untagged. Everything else goes in record form.
        if (IsPrimitive(t.Kind())) {
            Raw(t.Kind(), v);
            return true;
        }
        return Value(t, v);
    }

    void Reference(int32_t id) {
        out_.U8(static_cast<uint8_t>(RecordType::MemberReference));
        out_.Put(id);
    }

    void Null() { out_.U8(static_cast<uint8_t>(RecordType::ObjectNull)); }

    void String(std::string_view s) {
        bool added;
        const int32_t id = stringIds_.FindOrAdd(
            s, [this] { return NewId(); }, added);
        // The first occurrence carries the text, later equal strings only its id, whichever field
        // they come from.
        if (!added) return Reference(id);
        out_.U8(static_cast<uint8_t>(RecordType::BinaryObjectString));
        out_.Put(id);
        out_.String(s);
    }

    // A value in record form (members that are not primitives, elements of object arrays).
    bool Value(const TypeDesc& t, const void* v) {
        const TypeKind kind = t.Kind();
        if (IsPrimitive(kind)) {  // boxed, inside a nullable
            // An optional Int32 holding 5 gives byte 8 (MemberPrimitiveTyped), byte 8 (Int32) and
            // the four bytes of the value.
            out_.U8(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
            out_.U8(static_cast<uint8_t>(PrimitiveOf(kind)));
            Raw(kind, v);
            return true;
        }
        switch (kind) {
            case TypeKind::String:
                String(*static_cast<const std::string*>(v));
                return true;
            case TypeKind::Optional: {
                const auto& o = static_cast<const OptionalType&>(t);
                if (!o.HasValue(v)) {
                    Null();
                    return true;
                }
                // The wrapper itself leaves nothing in the stream; only the inner value is
                // written, or the null above.
                return Value(o.Value(), o.Get(v));
            }
            case TypeKind::Enum: {
                const ClassInfo& c = *t.Class();
                // An enumeration is stored like a structure with a single Int32 member. The list
                // is the same for all of them, so one static copy serves.
                static const std::vector<Member> kMembers = {{"value__", &TypeOf<int32_t>()}};
                // A negative id marks a value written in place. No reference record names such an
                // id; it only keeps the numbering unique and identifies the layout.
                if (!Note(c) || !ClassRecord(&c, Layout::Plain, -NewId(), {c.Name(), c.Library()}, kMembers))
                    return false;
                Raw(TypeKind::Int32, v);
                return true;
            }
            case TypeKind::Struct:
                // Structures belong to their holder and are written on the spot, recursively,
                // instead of being queued.
                return Instance(*t.Class(), v, -NewId());
            case TypeKind::Record: {
                const auto& rt = static_cast<const Engine::RecordType&>(t);
                const Record* r = rt.Get(v);
                if (!r) {
                    Null();
                    return true;
                }
                // A record this field alone owns cannot be met again: no need to remember its id. Back
                // references own nothing and are counted by no owner, so their targets are always kept.
                bool added = true;
                // A count of 2 is the field's own pointer plus the one GetShared returns. Another
                // owner makes it 3 or more, and the record then goes through recordIds_; without
                // that it would be written once for each field that holds it.
                const bool soleOwner = r != root_ && rt.Owns() && !r->GetClassInfo().BackReferenced() &&
                                       rt.GetShared(v).use_count() == 2;
                const int32_t id = soleOwner ? NewId()
                                             : recordIds_.FindOrAdd(
                                                   r, [this] { return NewId(); }, added);
                // A record met before is already queued or written, so only a reference to it is
                // needed.
                if (added) queue_.push_back(Queued{Pending::Record, r, nullptr, id, nullptr});
                Reference(id);
                return true;
            }
            case TypeKind::Array:
                if (const void* shared = static_cast<const SequenceType&>(t).Shared(v)) {
                    // Written once, as every holder refers to the one array.
                    auto [it, added] = arrayIds_.try_emplace(shared, 0);
                    // The 0 is a placeholder. Enqueue does not touch arrayIds_, so the iterator is
                    // still valid when the real id is stored.
                    if (added) it->second = Enqueue(Pending::Object, v, t);
                    Reference(it->second);
                    return true;
                }
                Reference(Enqueue(Pending::Object, v, t));
                return true;
            case TypeKind::List:
            case TypeKind::Dictionary:
            case TypeKind::HashSet:
                // Collections held by value have no identity to share, so each field gets its own
                // object, even if the contents are equal.
                Reference(Enqueue(Pending::Object, v, t));
                return true;
            default:
                return Fail(std::string("a ") + TypeKindName(kind) +
                            " field cannot be stored in a data file");
        }
    }

    int32_t Enqueue(Pending what, const void* v, const TypeDesc& t) {
        // The id is fixed now so that the caller can write its reference before the object exists
        // in the stream.
        const int32_t id = NewId();
        queue_.push_back(Queued{what, v, &t, id, nullptr});
        return id;
    }

    bool Note(const ClassInfo& c) {
        // Does nothing when the caller passed no registry. The result is constantly true so that
        // the call fits into a condition.
        if (met_) met_->Add(c);
        return true;
    }

    // A collection's stored name and its array's element type name the classes it may hold, even when it
    // holds none of them, and a reader must know them to match the name.
    void NoteTypesIn(const TypeDesc& t) {
        // A dictionary from String to a list of X adds X even if the dictionary is empty. Record
        // slots without a class add nothing.
        if (!met_) return;
        switch (t.Kind()) {
            case TypeKind::Optional:
                return NoteTypesIn(static_cast<const OptionalType&>(t).Value());
            case TypeKind::Enum:
            case TypeKind::Struct:
            case TypeKind::Record:
                if (const ClassInfo* c = t.Class()) met_->Add(*c);
                return;
            case TypeKind::Array:
            case TypeKind::List:
            case TypeKind::HashSet:
                return NoteTypesIn(static_cast<const SequenceType&>(t).Element());
            case TypeKind::Dictionary: {
                const auto& d = static_cast<const DictionaryType&>(t);
                NoteTypesIn(d.Key());
                return NoteTypesIn(d.Value());
            }
            default:
                return;
        }
    }

    // A record, structure or enumeration instance: its class record and members.
    bool Instance(const ClassInfo& c, const void* root, int32_t id) {
        // Rows of a table are all of one class: the last layout is kept at hand.
        if (&c == lastClass_) {
            out_.U8(static_cast<uint8_t>(RecordType::ClassWithId));
            out_.Put(id);
            out_.Put(lastLayout_);
        } else {
            Note(c);
            // The member list is built once per class and kept, since Instance may come back here
            // whenever classes alternate.
            auto it = memberLists_.find(&c);
            if (it == memberLists_.end()) {
                std::vector<Member> members;
                for (const FlatMember* fm : c.Serialized())
                    members.push_back({fm->storedName, fm->member->type});
                it = memberLists_.emplace(&c, std::move(members)).first;
            }
            if (!ClassRecord(&c, Layout::Plain, id, {c.Name(), c.Library()}, it->second)) return false;
            // Set only after ClassRecord has succeeded, when the layout is certain to be in the
            // table, so the lookup below can be dereferenced unchecked.
            lastClass_ = &c;
            lastLayout_ = layouts_.find({&c, Layout::Plain})->second;
        }
        // Values carry no names. They must follow in the order of Serialized(), the same order the
        // member list was built in.
        for (const FlatMember* fm : c.Serialized())
            if (!MemberValue(*fm->member->type, fm->Address(root))) return false;
        return true;
    }

    // ---- objects written after their referrer ---------------------------------------------------------

    bool WriteQueued(const Queued& q) {
        switch (q.what) {
            case Pending::Record: {
                const auto* r = static_cast<const Record*>(q.value);
                return Instance(r->GetClassInfo(), r, q.id);
            }
            case Pending::Object:
                return Object(*q.desc, q.value, q.id);
            case Pending::ListItems: {
                const auto& seq = static_cast<const SequenceType&>(*q.desc);
                // A list of 5 elements gets an array of length 8, with three empty slots at its
                // end; _size tells the reader how many are in use.
                const size_t size = seq.Count(q.value);
                return Array(q.id, seq.Element(), seq, q.value, size,
                             static_cast<size_t>(ListCapacity(size)));
            }
            case Pending::Pairs:
                return Pairs(*q.desc, q.value, q.id);
            case Pending::Elements: {
                const auto& set = static_cast<const SequenceType&>(*q.desc);
                // A hash set is walked with ForEach rather than by index, so the element addresses
                // are collected first. Its array has no padding.
                std::vector<const void*> items;
                items.reserve(set.Count(q.value));
                set.ForEach(q.value, [&](const void* e) { items.push_back(e); });
                return ArrayHeader(q.id, set.Element(), items.size()) && Elements(set.Element(), items, 0);
            }
            case Pending::Comparer:
                // A comparer is an object without members, so its class record is all there is to
                // write.
                return ClassRecord(q.comparer, Layout::Plain, q.id, {*q.comparer, {}}, {});
        }
        return Fail("corrupt write queue");
    }

    bool Object(const TypeDesc& t, const void* v, int32_t id) {
        NoteTypesIn(t);
        switch (t.Kind()) {
            case TypeKind::Array: {
                const auto& seq = static_cast<const SequenceType&>(t);
                const size_t n = seq.Count(v);
                // Count and length are equal, so a plain array gets no padding.
                return Array(id, seq.Element(), seq, v, n, n);
            }
            case TypeKind::List: {
                auto stored = StoredTypeOf(t);
                if (!stored) return Fail(stored.error());
                const auto& seq = static_cast<const SequenceType&>(t);
                MemberType items;
                if (!ArrayOf(seq.Element(), items)) return false;
                // The values below follow this order: the reference to the item array, then the
                // two numbers.
                const std::vector<Member> members = {{"_items", nullptr, &items},
                                                     {"_size", &TypeOf<int32_t>()},
                                                     {"_version", &TypeOf<int32_t>()}};
                if (!ClassRecord(&t, Layout::Plain, id, *stored, members)) return false;
                Reference(Enqueue(Pending::ListItems, v, t));
                const auto size = static_cast<int32_t>(seq.Count(v));
                out_.Put(size);
                // The version repeats the count, as in a list that was built by that many appends.
                out_.Put(size);
                return true;
            }
            case TypeKind::Dictionary: {
                const auto& d = static_cast<const DictionaryType&>(t);
                // HashSize goes in as the bucket count. When it is 0, Hashed leaves out the
                // KeyValuePairs member.
                return Hashed(t, v, id, d.Key(), d.Version(v), d.HashSize(v), Pending::Pairs, "HashSize",
                              "KeyValuePairs");
            }
            case TypeKind::HashSet: {
                const auto& s = static_cast<const SequenceType&>(t);
                return Hashed(t, v, id, s.Element(), s.Version(v), s.Capacity(v), Pending::Elements,
                              "Capacity", "Elements");
            }
            default:
                return Fail("corrupt write queue");
        }
    }

    // Dictionaries and hash sets: version, comparer, bucket count and, once used, the entries.
    bool Hashed(const TypeDesc& t, const void* v, int32_t id, const TypeDesc& key, int32_t version,
                int32_t buckets, Pending entries, std::string_view countName, std::string_view itemsName) {
        auto stored = StoredTypeOf(t);
        auto comparer = ComparerTypeOf(key);
        if (!stored) return Fail(stored.error());
        if (!comparer) return Fail(comparer.error());
        MemberType items;
        if (t.Kind() == TypeKind::HashSet) {
            // A set's array holds the elements themselves and is declared like any other array of
            // them; a dictionary's array holds KeyValuePair`2 structures and is declared by that
            // name with "[]" added.
            if (!ArrayOf(key, items)) return false;
        } else {
            auto entry = KeyValuePairTypeOf(t);
            // A failed lookup is left as it is, and Named turns it into the error.
            if (entry) entry->name += "[]";
            if (!Named(std::move(entry), items)) return false;
        }
        MemberType comparerType;
        comparerType.type = BinaryType::SystemClass;
        comparerType.stored = *comparer;
        std::vector<Member> members = {{"Version", &TypeOf<int32_t>()},
                                       {"Comparer", nullptr, &comparerType},
                                       {countName, &TypeOf<int32_t>()}};
        if (buckets != 0) members.push_back({itemsName, nullptr, &items});
        // The two shapes have separate layouts. With a shared one, a used dictionary could refer
        // to the layout of an empty one, and the reader would expect three members instead of
        // four.
        if (!ClassRecord(&t, buckets != 0 ? Layout::Plain : Layout::WithoutItems, id, *stored, members))
            return false;
        out_.Put(version);
        // Collections whose comparers have the same name share one comparer object, queued when
        // the first of them is written.
        auto [it, added] = comparerIds_.try_emplace(comparer->name, 0);
        if (added) {
            it->second = NewId();
            queue_.push_back(Queued{Pending::Comparer, nullptr, nullptr, it->second, &it->first});
        }
        Reference(it->second);
        // The test is on the bucket count, not on the entries: a collection with buckets but
        // nothing in them still refers to an array, of length 0.
        out_.Put(buckets);
        if (buckets != 0) Reference(Enqueue(entries, v, t));
        return true;
    }

    bool Pairs(const TypeDesc& t, const void* v, int32_t id) {
        const auto& d = static_cast<const DictionaryType&>(t);
        auto entry = KeyValuePairTypeOf(t);
        if (!entry) return Fail(entry.error());
        out_.U8(static_cast<uint8_t>(RecordType::BinaryArray));
        out_.Put(id);
        out_.U8(static_cast<uint8_t>(BinaryArrayType::Single));
        // One dimension, followed by its length.
        out_.Put<int32_t>(1);
        out_.Put(static_cast<int32_t>(d.Count(v)));
        // KeyValuePair`2 belongs to the core library, so the name is enough and no library id
        // follows.
        out_.U8(static_cast<uint8_t>(BinaryType::SystemClass));
        out_.String(entry->name);
        const std::vector<Member> members = {{"key", &d.Key()}, {"value", &d.Value()}};
        bool ok = true;
        // ForEach is given no way to stop early, so after a failure ok makes the remaining calls
        // skip their work. Each pair is a structure in place: class record, key, value. The first
        // pair writes the layout in full, the others refer to it.
        d.ForEach(v, [&](const void* k, const void* value) {
            ok = ok && ClassRecord(&t, Layout::Entry, -NewId(), *entry, members) && MemberValue(d.Key(), k) &&
                 MemberValue(d.Value(), value);
        });
        return ok;
    }

    // An array record of count elements from an indexed sequence, padded with empty slots to length.
    bool Array(int32_t id, const TypeDesc& element, const SequenceType& seq, const void* v, size_t count,
               size_t length) {
        if (IsPrimitive(element.Kind())) {
            const PrimitiveType p = PrimitiveOf(element.Kind());
            out_.U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
            out_.Put(id);
            out_.Put(static_cast<int32_t>(length));
            out_.U8(static_cast<uint8_t>(p));
            const size_t size = FixedSize(p);
            // These values look the same in memory and in the stream, so the block is copied in
            // one go: 100 Int32 values are 400 bytes. Boolean is normalized to 0 or 1, DateTime is
            // converted and Char has no fixed size, so those go one at a time.
            const bool plain = size > 0 && p != PrimitiveType::Boolean && p != PrimitiveType::DateTime;
            // An empty sequence has no element 0 whose address could be taken.
            if (plain && count > 0) {
                out_.Raw(seq.At(v, 0), count * size);
            } else {
                for (size_t i = 0; i < count; ++i) Raw(element.Kind(), seq.At(v, i));
            }
            if (length > count) {
                // One empty value is built and written as often as needed. The header has already
                // announced length elements, so leaving these out would shift whatever follows.
                auto zero = Blank(element);
                for (size_t i = count; i < length; ++i) Raw(element.Kind(), zero.get());
            }
            return true;
        }
        std::vector<const void*> items(count);
        for (size_t i = 0; i < count; ++i) items[i] = seq.At(v, i);
        // ArrayHeader announces the full length, and Elements must supply exactly that many slots:
        // count items and the padding.
        return ArrayHeader(id, element, length) && Elements(element, items, length - count);
    }

    bool ArrayHeader(int32_t id, const TypeDesc& element, size_t length) {
        MemberType m;
        if (IsPrimitive(element.Kind())) {
            // Hash sets of primitives come here; indexed sequences take the fast path in Array.
            out_.U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
            out_.Put(id);
            out_.Put(static_cast<int32_t>(length));
            out_.U8(static_cast<uint8_t>(PrimitiveOf(element.Kind())));
            return true;
        }
        if (!TypeOfMember(element, m)) return false;
        // Arrays of strings and of unspecified objects have short record kinds of their own, which
        // need only id and length.
        if (m.type == BinaryType::String || m.type == BinaryType::Object) {
            out_.U8(static_cast<uint8_t>(m.type == BinaryType::String ? RecordType::ArraySingleString
                                                                      : RecordType::ArraySingleObject));
            out_.Put(id);
            out_.Put(static_cast<int32_t>(length));
            return true;
        }
        // Resolved before the record begins, because a new library is written out at once.
        const int32_t library = m.type == BinaryType::Class ? LibraryId(m.stored.library) : 0;
        // Arrays of primitives, strings or unspecified objects show in the member type. Arrays of
        // named classes come back as SystemClass or Class, so the element's kind is tested as
        // well.
        const bool jagged = m.type == BinaryType::PrimitiveArray || m.type == BinaryType::StringArray ||
                            m.type == BinaryType::ObjectArray || element.Kind() == TypeKind::Array;
        out_.U8(static_cast<uint8_t>(RecordType::BinaryArray));
        out_.Put(id);
        out_.U8(static_cast<uint8_t>(jagged ? BinaryArrayType::Jagged : BinaryArrayType::Single));
        out_.Put<int32_t>(1);
        out_.Put(static_cast<int32_t>(length));
        out_.U8(static_cast<uint8_t>(m.type));
        switch (m.type) {
            case BinaryType::PrimitiveArray:
                out_.U8(static_cast<uint8_t>(m.primitive));
                break;
            case BinaryType::SystemClass:
                out_.String(m.stored.name);
                break;
            case BinaryType::Class:
                out_.String(m.stored.name);
                out_.Put(library);
                break;
            default:
                break;
        }
        return true;
    }

    // Elements in record form, consecutive nulls as runs, then padding empty slots.
    bool Elements(const TypeDesc& element, const std::vector<const void*>& items, size_t padding) {
        if (IsPrimitive(element.Kind())) {
            // Bare values; the array header has already given their primitive code.
            for (const void* e : items) Raw(element.Kind(), e);
            return true;
        }
        // Kinds whose unused slots are written as null. A string or collection in use is not null
        // here, but a slot past the list's count is.
        const bool nullable = IsNullableElement(element) || element.Kind() == TypeKind::String ||
                              element.Kind() == TypeKind::Array || element.Kind() == TypeKind::List ||
                              element.Kind() == TypeKind::Dictionary || element.Kind() == TypeKind::HashSet;
        size_t nulls = 0;
        for (const void* e : items) {
            if (IsNull(element, e)) {
                ++nulls;
                continue;
            }
            // Nulls are only counted until a real element comes. For A, null, null, B this writes
            // A, a run of 2, then B.
            NullRun(nulls);
            nulls = 0;
            if (!Value(element, e)) return false;
        }
        if (nullable) {
            // Nulls at the end and the padding merge into one run: a list of 5 records whose last
            // is null has 3 spare slots and ends with a run of 4.
            NullRun(nulls + padding);
            return true;
        }
        NullRun(nulls);
        // Slots of structures and enumerations past a list's count hold the empty value.
        if (padding > 0) {
            auto blank = Blank(element);
            for (size_t i = 0; i < padding; ++i)
                if (!Value(element, blank.get())) return false;
        }
        return true;
    }

    void NullRun(size_t n) {
        // Callers need not test for an empty run.
        if (n == 0) return;
        if (n == 1) return Null();
        // The short form keeps its count in a single byte, so 255 is its limit. A run of 300 takes
        // the form below with a 32-bit count.
        if (n < 256) {
            out_.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
            out_.U8(static_cast<uint8_t>(n));
            return;
        }
        out_.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
        out_.Put(static_cast<int32_t>(n));
    }

    // Destroys the value and then frees its memory with the alignment Blank allocated it with; the
    // two must agree.
    struct BlankDeleter {
        const TypeDesc* type;
        void operator()(void* p) const {
            type->Destroy(p);
            ::operator delete(p, std::align_val_t(type->Align()));
        }
    };
    // Builds an empty value of a type known only through its description. The deleter keeps a
    // pointer to that description, so it has to outlive the value.
    static std::unique_ptr<void, BlankDeleter> Blank(const TypeDesc& t) {
        void* p = ::operator new(t.Size(), std::align_val_t(t.Align()));
        t.Construct(p);
        return std::unique_ptr<void, BlankDeleter>(p, BlankDeleter{&t});
    }

    // Borrowed and optional; collects the classes the stream names.
    ClassRegistry* met_;
    ByteWriter out_;
    // Empty as long as nothing has failed.
    std::string error_;
    int32_t nextId_ = 1;
    std::deque<Queued> queue_;
    // Records with a single owner are missing here, as they get their id without a lookup.
    IdMap<const Record*> recordIds_;
    IdMap<std::string_view> stringIds_;
    // Keyed by the address of the shared array.
    std::unordered_map<const void*, int32_t> arrayIds_;
    std::unordered_map<std::string, int32_t> libraryIds_;
    // Keyed by the comparer's stored name. Queued entries point at these keys, so nothing may be
    // erased while the queue is in use.
    std::unordered_map<std::string, int32_t> comparerIds_;
    // Maps a layout to the id of the first object written with it.
    std::unordered_map<std::pair<const void*, Layout>, int32_t, LayoutHash> layouts_;
    std::unordered_map<const ClassInfo*, std::vector<Member>> memberLists_;
    const Record* root_ = nullptr;
    const ClassInfo* lastClass_ = nullptr;
    int32_t lastLayout_ = 0;
};

}  // namespace

Result<std::vector<uint8_t>> WriteObject(const Record& root, ClassRegistry* classesMet) {
    // A new writer for each call, so ids, strings and layouts do not carry over from one stream to
    // the next.
    return GraphWriter(classesMet).Root(root);
}

Result<std::vector<uint8_t>> WriteObjectArray(const std::vector<std::shared_ptr<Record>>& elements,
                                              ClassRegistry* classesMet) {
    // An empty vector gives a valid stream with an array of length 0.
    return GraphWriter(classesMet).RootArray(elements);
}

}  // namespace Engine::Nrbf
