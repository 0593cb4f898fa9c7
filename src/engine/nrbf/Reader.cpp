/*
 * Reads a stream of records into a graph of game objects. ReadObject and ReadObjectArray hand
 * StreamReader a root slot, which waits for the root id like any other reference. Class members
 * and array elements are read one per step from an explicit stack of frames, while primitive
 * arrays are read at once, and a slot says where a value goes. References to objects not read yet
 * wait as fix-ups on the id. Dictionaries, hash sets and shared values are finished by steps run
 * after the end record, and a failed read empties its records.
 */
#include "engine/nrbf/Reader.h"

#include <fmt/format.h>

#include <deque>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/Binding.h"
#include "engine/nrbf/ByteReader.h"
#include "engine/nrbf/IdTable.h"
#include "engine/nrbf/RecordTypes.h"
#include "engine/nrbf/Staging.h"
#include "engine/nrbf/TypeNames.h"
#include "engine/reflect/Types.h"

namespace Engine::Nrbf {

namespace {

// What a slot receives besides a plain value: the array behind a list, dictionary or hash set, or one
// dictionary entry.
enum class SlotRole : uint8_t { Value, ListItems, DictPairs, SetElements, KeyValue };

// The place a value goes to and the type expected there. A slot can outlive the call that made it,
// as a fix-up or as the source of a copy, which is why sequences get their final size before slots
// into them are made.
struct Slot {
    void* addr = nullptr;
    const TypeDesc* desc = nullptr;  // null: parse and drop
    SlotRole role = SlotRole::Value;
    // A record slot where anything but a record leaves null (object array roots); on an array slot the
    // same holds for its elements.
    bool lenient = false;
    int32_t size = 0;  // ListItems: the list's count
    bool Drops() const { return desc == nullptr; }
    // True only for a slot that takes a record itself; a lenient array slot answers false and is
    // filled, passing the flag on to its elements.
    bool LenientRecord() const { return lenient && desc && desc->Kind() == TypeKind::Record; }
};

// One slot waiting for an object. Links are positions in fixups_, not pointers, so they hold when
// the vector grows.
struct Fixup {
    Slot slot;
    uint32_t next;  // index + 1 of the previous fix-up of the same id; 0 ends the list
};

struct ArrayHeader {
    int32_t id = 0;
    uint32_t length = 0;
    BinaryType element = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
};

enum class FrameKind : uint8_t { Class, Array };
// Sequence elements are written where they stay; Staged entries are collected first and inserted
// by a step after the stream ends; Drop elements are parsed only.
enum class Target : uint8_t { Drop, Sequence, Staged };

// One object being filled: the members of a class record or the elements of an array.
struct Frame {
    FrameKind kind = FrameKind::Class;
    uint32_t index = 0;
    uint32_t count = 0;
    void* root = nullptr;            // class: the instance; array: the sequence (Sequence target)
    const TypeDesc* desc = nullptr;  // class: the collection of a header; array: the element type
    // Class records.
    const ClassMeta* meta = nullptr;
    const Binding* binding = nullptr;
    // The items reference is only noted here; Complete binds it, as the count may come after it in
    // the record.
    bool hasItems = false;
    int32_t itemsId = 0;
    int32_t size = 0;
    // Arrays.
    Target target = Target::Drop;
    const TypeDesc* container = nullptr;  // Sequence: the sequence; Staged: the dictionary or hash set
    uint32_t staged = 0;
    uint32_t kept = 0;  // elements below this index are stored, the rest dropped
    bool lenient = false;
};

// Work left until the stream has been read: finishing a staging, or copying src to dst, both of
// type desc.
struct Step {
    uint32_t staged = 0;  // index + 1 of a staging to insert; 0 for a copy
    const TypeDesc* desc = nullptr;
    void* dst = nullptr;
    const void* src = nullptr;
};

// Decides whether a null record may stand for the value. Reserve relies on it too: only these
// types may have more elements than the stream has bytes left, as a few bytes of null run can
// cover many of them.
bool Nullable(const TypeDesc& t) {
    switch (t.Kind()) {
        case TypeKind::Record:
        case TypeKind::String:
        case TypeKind::Optional:
        case TypeKind::Array:
        case TypeKind::List:
        case TypeKind::Dictionary:
        case TypeKind::HashSet:
            return true;
        default:
            return false;
    }
}

std::string Describe(const TypeDesc* t) {
    if (!t) return "nothing";
    auto stored = StoredTypeOf(*t);
    return stored ? stored->name : TypeKindName(t->Kind());
}

const TypeDesc& AnyRecord() {
    return TypeOf<std::shared_ptr<Record>>();
}

bool IsClassRecord(uint8_t t) {
    return t >= static_cast<uint8_t>(RecordType::ClassWithId) &&
           t <= static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes);
}
bool IsArrayRecord(uint8_t t) {
    return t == static_cast<uint8_t>(RecordType::BinaryArray) ||
           (t >= static_cast<uint8_t>(RecordType::ArraySinglePrimitive) &&
            t <= static_cast<uint8_t>(RecordType::ArraySingleString));
}

// Reads one stream and is then spent: ids, fix-ups, the cursor and the first error are kept for
// the whole life of the object. Strings, names and libraries are views into the input, and options
// are held by reference, so both must outlive the reader.
class StreamReader {
public:
    StreamReader(std::span<const uint8_t> bytes, const ReadOptions& options)
        : in_(bytes), options_(options), sparseLeft_(options.maxSparseSlots) {}

    // On failure the slots may already hold part of the graph; the records made so far are emptied
    // and the first error is returned.
    Status Read(const Slot& root) {
        if (Run(root)) return Ok();
        BreakCycles();
        return Error{error_};
    }

private:
    // ---- the stream ------------------------------------------------------------------------------

    bool Run(const Slot& root) {
        uint8_t type;
        if (!in_.Read(type)) return Truncated();
        if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            return Fail("the stream does not start with a header record");
        int32_t rootId, headerId, major, minor;
        if (!in_.Read(rootId) || !in_.Read(headerId) || !in_.Read(major) || !in_.Read(minor))
            return Truncated();
        if (major != 1 || minor != 0)
            return Fail(fmt::format("unsupported format version {}.{}", major, minor));
        // The root is registered as an ordinary wait on rootId, so the object is written into the
        // caller's slot when its record arrives. An unmet root then shows up in the pending count
        // below like any other missing object.
        if (!Refer(root, rootId)) return false;
        // Nesting lives in frames_ rather than in recursion, so an end record or a top-level
        // record is looked for only when no object is half read.
        for (;;) {
            if (!frames_.empty()) {
                if (!StepFrame()) return false;
                continue;
            }
            if (!in_.Read(type)) return Truncated();
            if (type == static_cast<uint8_t>(RecordType::MessageEnd)) break;
            if (!TopLevel(type)) return false;
        }
        if (pending_ > 0)
            return Fail(fmt::format("object {} is referenced but never written", ids_.FirstPending()));
        // Steps run from last to first. The staging of a dictionary inside another dictionary's
        // entry is created after the outer one, because its slot lies in the outer staging, so it
        // is finished before the outer entries are inserted.
        for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
            if (!RunStep(*it)) return false;
        return true;
    }

    bool TopLevel(uint8_t type) {
        if (type == static_cast<uint8_t>(RecordType::BinaryLibrary)) return Library();
        if (type == static_cast<uint8_t>(RecordType::BinaryObjectString)) {
            int32_t id;
            std::string_view s;
            if (!in_.Read(id) || !in_.String(s)) return Truncated();
            return StringObject(id, s, nullptr);
        }
        if (IsClassRecord(type)) {
            int32_t id;
            const ClassMeta* meta;
            if (!ClassHeader(type, id, meta)) return false;
            return Object(id, nullptr, [&](const Slot& s) { return BeginClass(id, *meta, s, true); });
        }
        if (IsArrayRecord(type)) {
            ArrayHeader h;
            if (!ReadArrayHeader(type, h)) return false;
            return Object(h.id, nullptr, [&](const Slot& s) { return BeginArray(h, s, true); });
        }
        return Fail(fmt::format("record type {} cannot stand between objects", type));
    }

    // One value record into a slot. Null runs are allowed only where nullRun is given (array elements).
    bool Value(const Slot& slot, uint32_t* nullRun) {
        // For a class or an array of non-primitive elements, true means that a frame was pushed;
        // its contents are read by later steps, so the slot must not be expected to be complete on
        // return.
        uint8_t type;
        if (!NextRecord(type)) return false;
        switch (static_cast<RecordType>(type)) {
            case RecordType::ObjectNull:
                return SetNull(slot);
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (!nullRun) return Fail("a run of nulls outside an array");
                uint32_t n;
                if (type == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)) {
                    uint8_t small;
                    if (!in_.Read(small)) return Truncated();
                    n = small;
                } else {
                    int32_t count;
                    if (!in_.Read(count)) return Truncated();
                    if (count < 0) return Fail("a negative run of nulls");
                    n = static_cast<uint32_t>(count);
                }
                // ArrayElement takes a run of 0 to mean that one ordinary value was read, so an
                // empty run has to be refused here.
                if (n == 0) return Fail("an empty run of nulls");
                *nullRun = n;
                return true;
            }
            case RecordType::MemberReference: {
                int32_t id;
                if (!in_.Read(id)) return Truncated();
                return Refer(slot, id);
            }
            case RecordType::BinaryObjectString: {
                int32_t id;
                std::string_view s;
                if (!in_.Read(id) || !in_.String(s)) return Truncated();
                return StringObject(id, s, &slot);
            }
            case RecordType::MemberPrimitiveTyped: {
                uint8_t p;
                if (!in_.Read(p)) return Truncated();
                if (!IsKnownPrimitive(p) || p == static_cast<uint8_t>(PrimitiveType::Null) ||
                    p == static_cast<uint8_t>(PrimitiveType::String))
                    return Fail(fmt::format("primitive type {} cannot stand alone", p));
                return Primitive(static_cast<PrimitiveType>(p), slot);
            }
            default:
                break;
        }
        if (IsClassRecord(type)) {
            int32_t id;
            const ClassMeta* meta;
            if (!ClassHeader(type, id, meta)) return false;
            return Object(id, &slot, [&](const Slot& s) { return BeginClass(id, *meta, s, false); });
        }
        if (IsArrayRecord(type)) {
            ArrayHeader h;
            if (!ReadArrayHeader(type, h)) return false;
            return Object(h.id, &slot, [&](const Slot& s) { return BeginArray(h, s, false); });
        }
        return Fail(fmt::format("record type {} cannot stand for a value", type));
    }

    // The next record type, after any library records in front of it.
    bool NextRecord(uint8_t& type) {
        for (;;) {
            if (!in_.Read(type)) return Truncated();
            if (type != static_cast<uint8_t>(RecordType::BinaryLibrary)) return true;
            if (!Library()) return false;
        }
    }

    bool Library() {
        int32_t id;
        std::string_view name;
        if (!in_.Read(id) || !in_.String(name)) return Truncated();
        if (!libraries_.emplace(id, name).second) return Fail(fmt::format("library id {} is used twice", id));
        return true;
    }

    // ---- objects and ids -------------------------------------------------------------------------

    // Takes an id for an object that now arrives: it must be new; the fix-ups waiting for it move to
    // waiting_.
    bool Claim(int32_t id) {
        // Id 0 is refused here and in Refer, which leaves FirstPending free to return 0 for none.
        if (id == 0) return Fail("an object with id 0");
        IdEntry& e = ids_.At(id);
        if (e.state != IdState::Unseen && e.state != IdState::Pending)
            return Fail(fmt::format("object id {} is used twice", id));
        waiting_.clear();
        if (e.state == IdState::Pending) {
            for (uint32_t i = e.index; i; i = fixups_[i - 1].next) waiting_.push_back(fixups_[i - 1].slot);
            --pending_;
        }
        // The id counts as unseen again until Register gives it a state, which must happen before
        // a slot is referred to it.
        e = IdEntry{};
        return true;
    }

    void Register(int32_t id, IdState state, size_t index) {
        IdEntry& e = ids_.At(id);
        e.state = state;
        e.index = static_cast<uint32_t>(index);
    }

    // A class or array object: inline into its slot, or at the top level into the slot that waits for it
    // (a value waited for by several slots is copied into the others once the stream is read).
    template <class Begin>
    bool Object(int32_t id, const Slot* inlineSlot, Begin&& begin) {
        // begin must register the id and must not claim another one, because waiting_ is shared
        // and still needed after it returns.
        if (!Claim(id)) return false;
        Slot primary;
        if (inlineSlot) {
            primary = *inlineSlot;
        } else {
            size_t pick = waiting_.size();
            // A strict slot is preferred over a lenient one. Say an array root's element and a
            // structure member wait for the same structure: given to the element it would be
            // dropped and the member would fail, whereas given to the member it is stored and the
            // element simply stays null.
            for (size_t i = 0; i < waiting_.size() && pick == waiting_.size(); ++i)
                if (!waiting_[i].Drops() && !waiting_[i].lenient) pick = i;
            for (size_t i = 0; i < waiting_.size() && pick == waiting_.size(); ++i)
                if (!waiting_[i].Drops()) pick = i;
            if (pick < waiting_.size()) {
                primary = waiting_[pick];
                waiting_.erase(waiting_.begin() + static_cast<ptrdiff_t>(pick));
            } else if (waiting_.empty()) {
                // Not referenced yet: a record is kept for later references, anything else dropped.
                primary = Slot{nullptr, &AnyRecord(), SlotRole::Value, true};
            }
        }
        if (!begin(primary)) return false;
        // The object now has a state, so the other slots are served as if their references came
        // after it. An object written inline fails here when something waits for it, unless it was
        // kept as a record.
        for (const Slot& w : waiting_)
            if (!Refer(w, id)) return false;
        return true;
    }

    // A reference from a slot: resolved now when the object is known, else kept until it arrives.
    bool Refer(const Slot& slot, int32_t id) {
        if (id == 0) return Fail("a reference to object id 0");
        // e points into a table that At may resize, so At must not be called again while e is in
        // use.
        IdEntry& e = ids_.At(id);
        switch (e.state) {
            case IdState::Unseen:
                e.state = IdState::Pending;
                e.index = 0;
                ++pending_;
                [[fallthrough]];
            case IdState::Pending:
                // Example: with no fix-ups yet, slots A and then B refer to the unseen id 7. A is
                // stored at position 0 with next 0 and e.index becomes 1; B is stored at position
                // 1 with next 1 and e.index becomes 2. Claim then follows 2, 1, 0 and finds B and
                // A.
                fixups_.push_back(Fixup{slot, e.index});
                e.index = static_cast<uint32_t>(fixups_.size());
                return true;
            case IdState::Record:
                return AssignRecord(slot, records_[e.index]);
            case IdState::String:
                return AssignString(slot, strings_[e.index]);
            case IdState::Value:
                return ShareValue(slot, values_[e.index], id);
            case IdState::Dropped:
                if (slot.Drops() || slot.LenientRecord()) return true;
                return Fail(fmt::format("object {} cannot be read as a {}", id, Describe(slot.desc)));
            case IdState::Inline:
                return Fail(
                    fmt::format("object {} is written inside another object and cannot be referenced", id));
        }
        return Fail("corrupt id table");
    }

    bool AssignRecord(const Slot& slot, const std::shared_ptr<Record>& record) {
        if (slot.Drops()) return true;
        if (slot.role != SlotRole::Value || slot.desc->Kind() != TypeKind::Record)
            return Fail("a " + record->GetClassInfo().Name() + " where a " + Describe(slot.desc) +
                        " is expected");
        if (!slot.addr) return true;
        if (!static_cast<const Engine::RecordType*>(slot.desc)->Set(slot.addr, record))
            return Fail("a " + record->GetClassInfo().Name() + " where a " + Describe(slot.desc) +
                        " is expected");
        return true;
    }

    bool AssignString(const Slot& slot, std::string_view s) {
        if (slot.Drops() || slot.LenientRecord()) return true;
        const TypeDesc* d = slot.desc;
        void* a = slot.addr;
        // An optional string is given its value first and the text then goes into that; other
        // optionals keep their own descriptor and fail below.
        if (slot.role == SlotRole::Value && d->Kind() == TypeKind::Optional &&
            static_cast<const OptionalType*>(d)->Value().Kind() == TypeKind::String) {
            a = static_cast<const OptionalType*>(d)->Emplace(a);
            d = &static_cast<const OptionalType*>(d)->Value();
        }
        if (slot.role != SlotRole::Value || d->Kind() != TypeKind::String)
            return Fail("a string where a " + Describe(slot.desc) + " is expected");
        static_cast<std::string*>(a)->assign(s);
        return true;
    }

    bool ShareValue(const Slot& slot, const Slot& source, int32_t id) {
        if (slot.Drops() || slot.LenientRecord()) return true;
        // Standard lists that never held an element all share one empty array.
        if (slot.role == SlotRole::ListItems && slot.size == 0) return true;
        // Descriptors are compared by address, so an optional T and a plain T do not match
        // although both hold a T.
        if (slot.role != SlotRole::Value || source.role != SlotRole::Value || slot.desc != source.desc)
            return Fail(fmt::format("object {} is read as two different values", id));
        // The copy is put off because source may only have been started: Object serves the waiting
        // slots before the frame it pushed has read a member.
        steps_.push_back(Step{0, slot.desc, slot.addr, source.addr});
        return true;
    }

    // A string may be referenced from elsewhere even when written inside an object: its text is
    // kept in strings_ for later references and goes at once to the slots that waited.
    bool StringObject(int32_t id, std::string_view s, const Slot* inlineSlot) {
        if (!Claim(id)) return false;
        Register(id, IdState::String, strings_.size());
        strings_.push_back(s);
        if (inlineSlot && !AssignString(*inlineSlot, s)) return false;
        for (const Slot& w : waiting_)
            if (!AssignString(w, s)) return false;
        return true;
    }

    bool SetNull(const Slot& slot) {
        if (slot.Drops() || slot.LenientRecord()) return true;
        // Only whole values may be null: an entry slot has the nullable descriptor of its
        // dictionary, and the role test keeps a null from resetting through it.
        if (slot.role == SlotRole::Value && Nullable(*slot.desc)) {
            slot.desc->Reset(slot.addr);
            return true;
        }
        return Fail("null where a " + Describe(slot.desc) + " is expected");
    }

    // ---- class records ---------------------------------------------------------------------------

    bool ClassHeader(uint8_t type, int32_t& id, const ClassMeta*& meta) {
        // This form has no names or types of its own: metaId is the object id of an earlier class
        // record whose layout it shares.
        if (type == static_cast<uint8_t>(RecordType::ClassWithId)) {
            int32_t metaId;
            if (!in_.Read(id) || !in_.Read(metaId)) return Truncated();
            auto it = metaIds_.find(metaId);
            if (it == metaIds_.end())
                return Fail(fmt::format("object {} reuses an unknown class layout {}", id, metaId));
            meta = it->second;
            return true;
        }
        const auto rt = static_cast<RecordType>(type);
        // metas_ is a deque, so metaIds_ and frames can hold pointers to a layout while more are
        // added.
        ClassMeta& m = metas_.emplace_back();
        m.typed =
            rt == RecordType::SystemClassWithMembersAndTypes || rt == RecordType::ClassWithMembersAndTypes;
        int32_t count;
        if (!in_.Read(id) || !in_.String(m.name) || !in_.Read(count)) return Truncated();
        // Each member needs at least the length byte of its name, so a count above the bytes left
        // cannot be real; the test comes before resize, which would otherwise allocate for it.
        if (count < 0 || static_cast<size_t>(count) > in_.Remaining()) return Truncated();
        m.members.resize(static_cast<size_t>(count));
        for (auto& member : m.members)
            if (!in_.String(member.name)) return Truncated();
        if (m.typed) {
            // The stream stores the type bytes of all members first and then the extra details of
            // those that have some, hence two loops.
            for (auto& member : m.members) {
                uint8_t bt;
                if (!in_.Read(bt)) return Truncated();
                if (bt > static_cast<uint8_t>(BinaryType::PrimitiveArray))
                    return Fail(fmt::format("unknown member type {}", bt));
                member.type = static_cast<BinaryType>(bt);
            }
            for (auto& member : m.members)
                if (!TypeInfo(member.type, member.primitive)) return false;
        }
        const bool system =
            rt == RecordType::SystemClassWithMembers || rt == RecordType::SystemClassWithMembersAndTypes;
        if (!system && !LibraryName(m.library)) return false;
        // Framework classes keep their own libraries (the hash set's), but never come from the registry.
        m.system = system || m.name.starts_with("System.");
        // The layout is filed under the id of the object that brought it, which ClassWithId
        // records name later.
        if (!metaIds_.emplace(id, &m).second) return Fail(fmt::format("object id {} is used twice", id));
        meta = &m;
        return true;
    }

    // Reads what follows a type byte. Class and library names are read and then let go: a member's
    // value brings its own record, and its class is judged against the bound type there.
    bool TypeInfo(BinaryType type, PrimitiveType& primitive) {
        switch (type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                uint8_t p;
                if (!in_.Read(p)) return Truncated();
                if (!IsKnownPrimitive(p) || p == static_cast<uint8_t>(PrimitiveType::Null) ||
                    (type == BinaryType::Primitive && p == static_cast<uint8_t>(PrimitiveType::String)))
                    return Fail(fmt::format("unknown primitive type {}", p));
                primitive = static_cast<PrimitiveType>(p);
                return true;
            }
            case BinaryType::SystemClass: {
                std::string_view name;
                return in_.String(name) || Truncated();
            }
            case BinaryType::Class: {
                std::string_view name, library;
                return (in_.String(name) || Truncated()) && LibraryName(library);
            }
            default:
                return true;
        }
    }

    bool LibraryName(std::string_view& name) {
        int32_t libraryId;
        if (!in_.Read(libraryId)) return Truncated();
        auto it = libraries_.find(libraryId);
        if (it == libraries_.end()) return Fail(fmt::format("unknown library id {}", libraryId));
        name = it->second;
        return true;
    }

    const ClassInfo* ResolveClass(std::string_view name, std::string_view library) const {
        if (!options_.registry) return nullptr;
        if (options_.bindByNameOnly)
            if (const ClassInfo* c = options_.registry->FindByName(name)) return c;
        return options_.registry->Find(library, name);
    }

    // Runs once per layout. A system name that cannot be parsed is no error here: parsedName stays
    // empty and the layout then matches no collection, yet can still be dropped. An unknown game
    // class fails the read, even where the value would be dropped, since BeginClass resolves
    // first.
    bool Resolve(ClassMeta& meta) {
        if (meta.resolved) return true;
        meta.resolved = true;
        if (meta.system) {
            auto parsed = ParseTypeName(meta.name);
            if (parsed) meta.parsedName = std::move(*parsed);
            return true;
        }
        meta.cls = ResolveClass(meta.name, meta.library);
        if (!meta.cls) return Fail(fmt::format("unknown class {} in library {}", meta.name, meta.library));
        return true;
    }

    bool MatchesCollection(const ClassMeta& meta, const TypeDesc& type) {
        auto resolve = [this](std::string_view n, std::string_view l) { return ResolveClass(n, l); };
        return meta.parsedName && Matches(*meta.parsedName, {}, type, resolve);
    }
    bool MatchesEntry(const ClassMeta& meta, const TypeDesc& dictionary) {
        auto resolve = [this](std::string_view n, std::string_view l) { return ResolveClass(n, l); };
        return meta.parsedName && MatchesKeyValuePair(*meta.parsedName, dictionary, resolve);
    }

    template <class Make>
    const Binding* Bind(const ClassMeta& meta, const void* key, Make&& make) {
        // One layout can be bound to several targets, and the key tells them apart: null for
        // dropping, the class for instances, the descriptor for collections and entries.
        for (const Binding* b : meta.bindings)
            if (b->key == key) return b;
        auto made = make();
        if (!made) {
            Fail(made.error());
            return nullptr;
        }
        // A deque keeps the addresses in meta.bindings and in frames valid. The const is cast away
        // from a layout that metas_ owns as a plain object.
        bindings_.push_back(std::move(*made));
        const_cast<ClassMeta&>(meta).bindings.push_back(&bindings_.back());
        return &bindings_.back();
    }

    bool BeginClass(int32_t id, const ClassMeta& constMeta, const Slot& slot, bool top) {
        if (frames_.size() >= options_.maxDepth) return Fail("values nest too deeply");
        auto& meta = const_cast<ClassMeta&>(constMeta);
        if (!Resolve(meta)) return false;
        const bool asRecord = !meta.system && meta.cls->Kind() == ClassKind::Record;
        // A dropped object is still read member by member, because only its layout tells where it
        // ends. Its id becomes Dropped at the top level, where ignoring slots may refer to it, and
        // Inline otherwise, where no slot may.
        if (slot.Drops() || (slot.LenientRecord() && !asRecord)) {
            Register(id, top ? IdState::Dropped : IdState::Inline, 0);
            const Binding* b = Bind(meta, nullptr, [&]() -> Result<Binding> { return BindDrop(meta); });
            return PushClass(meta, b, nullptr, nullptr);
        }
        if (slot.role == SlotRole::KeyValue) {
            if (!meta.system || !MatchesEntry(meta, *slot.desc))
                return Fail(fmt::format("a {} where a dictionary entry is expected", meta.name));
            Register(id, IdState::Inline, 0);
            const Binding* b =
                Bind(meta, slot.desc, [&] { return BindCollection(meta, *slot.desc, BindKind::KeyValue); });
            return b && PushClass(meta, b, slot.addr, slot.desc);
        }
        if (slot.role != SlotRole::Value)
            return Fail(fmt::format("a {} where an array is expected", meta.name));
        const TypeDesc* d = slot.desc;
        void* a = slot.addr;
        // An optional gets its value before the class is matched, and from here on a and d mean
        // that value. slot still means the whole optional, which is what RegisterValue has to
        // record for ShareValue to compare and copy.
        if (d->Kind() == TypeKind::Optional) {
            a = static_cast<const OptionalType*>(d)->Emplace(a);
            d = &static_cast<const OptionalType*>(d)->Value();
        }
        const auto mismatch = [&] {
            return Fail(fmt::format("a {} where a {} is expected", meta.name, Describe(d)));
        };
        switch (d->Kind()) {
            case TypeKind::Record: {
                if (!asRecord) return mismatch();
                const ClassInfo* declared = d->Class();
                // A derived class is accepted where its base is declared; structures and
                // enumerations below need the exact class.
                if (declared && !meta.cls->IsA(*declared)) return mismatch();
                auto record = meta.cls->NewRecord();
                if (!record) return Fail("class " + meta.cls->Name() + " cannot be instantiated");
                const Binding* b = Bind(meta, meta.cls, [&] { return BindInstance(meta, *meta.cls); });
                if (!b) return false;
                // Registered before its members are read, so a member that refers back to the
                // record, directly or through others, gets this same object. records_ also keeps
                // it alive if no slot takes it and lets BreakCycles find it.
                Register(id, IdState::Record, records_.size());
                records_.push_back(record);
                // a is null for a record that nothing refers to yet, as set up in Object.
                if (a && !static_cast<const Engine::RecordType*>(d)->Set(a, record)) return mismatch();
                void* root = static_cast<Record*>(record.get());
                // Members the stream leaves out are cleared, whatever value the new record gave
                // them.
                for (const FlatMember* m : b->resets) m->member->type->Reset(m->Address(root));
                return PushClass(meta, b, root, nullptr);
            }
            case TypeKind::Enum:
            case TypeKind::Struct: {
                if (meta.system || meta.cls != d->Class()) return mismatch();
                const Binding* b = Bind(meta, meta.cls, [&] { return BindInstance(meta, *meta.cls); });
                if (!b) return false;
                RegisterValue(id, top, slot);
                for (const FlatMember* m : b->resets) m->member->type->Reset(m->Address(a));
                return PushClass(meta, b, a, nullptr);
            }
            case TypeKind::List:
            case TypeKind::Dictionary:
            case TypeKind::HashSet: {
                if (!meta.system || !MatchesCollection(meta, *d)) return mismatch();
                const BindKind kind = d->Kind() == TypeKind::List         ? BindKind::List
                                      : d->Kind() == TypeKind::Dictionary ? BindKind::Dictionary
                                                                          : BindKind::HashSet;
                const Binding* b = Bind(meta, d, [&] { return BindCollection(meta, *d, kind); });
                if (!b) return false;
                // The old contents go first: when the items are null nothing else touches the
                // collection, and it must end up empty.
                d->Reset(a);
                RegisterValue(id, top, slot);
                return PushClass(meta, b, a, d);
            }
            default:
                return mismatch();
        }
    }

    // A value at the top level can be referred to again, so its slot is kept as the source for
    // copies; one written inside another object cannot.
    void RegisterValue(int32_t id, bool top, const Slot& slot) {
        if (!top) return Register(id, IdState::Inline, 0);
        Register(id, IdState::Value, values_.size());
        values_.push_back(slot);
    }

    bool PushClass(const ClassMeta& meta, const Binding* binding, void* root, const TypeDesc* desc) {
        if (!binding) return false;
        // A dropping binding has no root and needs no offsets. The others learn them from their
        // first instance; for collection headers and entries, which have no flat members, this
        // only sets the flag.
        if (!binding->offsetsKnown && root) const_cast<Binding*>(binding)->LearnOffsets(root);
        Frame f;
        f.kind = FrameKind::Class;
        f.count = static_cast<uint32_t>(meta.members.size());
        f.meta = &meta;
        f.binding = binding;
        f.root = root;
        f.desc = desc;
        frames_.push_back(f);
        return true;
    }

    // Each call reads one member or element, or closes a frame that has none left, so an object
    // with no members is closed by its first step.
    bool StepFrame() {
        Frame& f = frames_.back();
        if (f.index == f.count) return Complete();
        return f.kind == FrameKind::Class ? ClassMember() : ArrayElement();
    }

    bool ClassMember() {
        const size_t fi = frames_.size() - 1;
        Frame& f = frames_[fi];
        const StreamMember& sm = f.meta->members[f.index];
        const MemberBinding& mb = f.binding->members[f.index];
        const bool typed = f.meta->typed;
        // Moved on before the value is read, because reading may push a frame for a nested object
        // and this frame must resume after it. That push can also move the vector, so f is not
        // used once Member has been called.
        ++f.index;
        switch (mb.role) {
            case MemberRole::Value:
                return Member(sm, typed, Slot{static_cast<std::byte*>(f.root) + mb.offset, mb.type});
            case MemberRole::Count: {
                // Only lists make use of this number; the bucket count of a dictionary or hash set
                // is read and left unused.
                int32_t n = 0;
                if (!Member(sm, typed, Slot{&n, &TypeOf<int32_t>()})) return false;
                frames_[fi].size = n;
                return true;
            }
            case MemberRole::Items:
                return Items(fi, sm, typed);
            default:
                return Member(sm, typed, Slot{});
        }
    }

    bool Member(const StreamMember& sm, bool typed, const Slot& slot) {
        // A typed primitive is stored bare, with no record type in front: an int32 of 5 is the
        // four bytes 05 00 00 00. An untyped layout needs a record for the same value, which Value
        // reads.
        if (typed && sm.type == BinaryType::Primitive) return Primitive(sm.primitive, slot);
        return Value(slot, nullptr);
    }

    // The array behind a collection follows the collection in standard streams; it is bound once the
    // collection's count is known.
    bool Items(size_t fi, const StreamMember& sm, bool typed) {
        if (typed && sm.type == BinaryType::Primitive) return Fail("a collection's items must be an array");
        uint8_t type;
        if (!NextRecord(type)) return false;
        if (type == static_cast<uint8_t>(RecordType::ObjectNull)) {
            frames_[fi].hasItems = false;
            return true;
        }
        if (type != static_cast<uint8_t>(RecordType::MemberReference))
            return Fail("a collection's items must be a reference to an array");
        int32_t id;
        if (!in_.Read(id)) return Truncated();
        frames_[fi].hasItems = true;
        frames_[fi].itemsId = id;
        return true;
    }

    bool Complete() {
        const Frame f = frames_.back();
        frames_.pop_back();
        if (f.kind == FrameKind::Array) return true;
        switch (f.binding->kind) {
            case BindKind::List:
                if (f.size < 0) return Fail("a list with a negative count");
                // Without items a list is valid only when it is empty. Dictionaries and hash sets
                // have no such test, their number being a bucket count.
                if (!f.hasItems) return f.size == 0 || Fail("a list with a count but no items");
                return Refer(Slot{f.root, f.desc, SlotRole::ListItems, false, f.size}, f.itemsId);
            case BindKind::Dictionary:
                return !f.hasItems || Refer(Slot{f.root, f.desc, SlotRole::DictPairs}, f.itemsId);
            case BindKind::HashSet:
                return !f.hasItems || Refer(Slot{f.root, f.desc, SlotRole::SetElements}, f.itemsId);
            default:
                return true;
        }
    }

    // ---- arrays ----------------------------------------------------------------------------------

    bool ReadArrayHeader(uint8_t type, ArrayHeader& h) {
        int32_t length = 0;
        switch (static_cast<RecordType>(type)) {
            case RecordType::ArraySinglePrimitive: {
                uint8_t p;
                if (!in_.Read(h.id) || !in_.Read(length) || !in_.Read(p)) return Truncated();
                if (!IsKnownPrimitive(p) || p == static_cast<uint8_t>(PrimitiveType::Null) ||
                    p == static_cast<uint8_t>(PrimitiveType::String))
                    return Fail(fmt::format("unknown primitive type {}", p));
                h.element = BinaryType::Primitive;
                h.primitive = static_cast<PrimitiveType>(p);
                break;
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                if (!in_.Read(h.id) || !in_.Read(length)) return Truncated();
                h.element = type == static_cast<uint8_t>(RecordType::ArraySingleString) ? BinaryType::String
                                                                                        : BinaryType::Object;
                break;
            default: {
                uint8_t arrayType, bt;
                int32_t rank;
                if (!in_.Read(h.id) || !in_.Read(arrayType) || !in_.Read(rank)) return Truncated();
                if (arrayType > static_cast<uint8_t>(BinaryArrayType::RectangularOffset))
                    return Fail(fmt::format("unknown array type {}", arrayType));
                if (rank != 1) return Fail("arrays of more than one dimension are not supported");
                if (!in_.Read(length)) return Truncated();
                const auto at = static_cast<BinaryArrayType>(arrayType);
                // The offset forms add a lower bound after the length; only 0 is accepted, as
                // elements are stored by position from 0.
                if (at == BinaryArrayType::SingleOffset || at == BinaryArrayType::JaggedOffset ||
                    at == BinaryArrayType::RectangularOffset) {
                    int32_t lower;
                    if (!in_.Read(lower)) return Truncated();
                    if (lower != 0) return Fail("arrays must start at index 0");
                }
                if (!in_.Read(bt)) return Truncated();
                if (bt > static_cast<uint8_t>(BinaryType::PrimitiveArray))
                    return Fail(fmt::format("unknown member type {}", bt));
                h.element = static_cast<BinaryType>(bt);
                if (!TypeInfo(h.element, h.primitive)) return false;
                break;
            }
        }
        if (length < 0) return Fail("an array with a negative length");
        h.length = static_cast<uint32_t>(length);
        if (h.element == BinaryType::Primitive) {
            // Bounds the length by the smallest size of an element before storage is made for it:
            // with 4000 bytes left an int32 array may hold at most 1000 elements. Types without a
            // fixed size count as one byte.
            const size_t least = std::max<size_t>(FixedSize(h.primitive), 1);
            if (h.length > in_.Remaining() / least) return Truncated();
        }
        return true;
    }

    bool BeginArray(const ArrayHeader& h, const Slot& slot, bool top) {
        if (frames_.size() >= options_.maxDepth) return Fail("values nest too deeply");
        Frame f;
        f.kind = FrameKind::Array;
        f.count = h.length;
        const bool drop = slot.Drops() || slot.LenientRecord();
        if (drop) {
            Register(h.id, top ? IdState::Dropped : IdState::Inline, 0);
        } else {
            const TypeDesc* d = slot.desc;
            void* a = slot.addr;
            switch (slot.role) {
                case SlotRole::ListItems: {
                    const auto& list = static_cast<const SequenceType&>(*d);
                    // The cast keeps the value, since Complete has refused negative counts. The
                    // array may well be longer, as lists keep spare room: with a count of 3 and 4
                    // items, the list gets 3 elements and the fourth item is parsed and dropped.
                    if (static_cast<uint32_t>(slot.size) > h.length)
                        return Fail("a list longer than its items");
                    if (!Reserve(static_cast<uint32_t>(slot.size), list.Element())) return false;
                    list.Resize(a, static_cast<size_t>(slot.size));
                    f.target = Target::Sequence;
                    f.container = d;
                    f.root = a;
                    f.desc = &list.Element();
                    f.kept = static_cast<uint32_t>(slot.size);
                    break;
                }
                case SlotRole::DictPairs:
                case SlotRole::SetElements: {
                    const bool set = slot.role == SlotRole::SetElements;
                    const TypeDesc& element = set ? static_cast<const SequenceType&>(*d).Element() : *d;
                    if (h.length > in_.Remaining()) return Truncated();  // entries are never null
                    f.target = Target::Staged;
                    f.container = d;
                    f.desc = set ? &element : d;
                    // Taken before push_back, so it is the index of the new staging, while the
                    // step below, made after it, stores that index plus 1.
                    f.staged = static_cast<uint32_t>(stagings_.size());
                    f.kept = h.length;
                    stagings_.push_back(std::make_unique<Staging>(a, *d, h.length));
                    steps_.push_back(Step{static_cast<uint32_t>(stagings_.size())});
                    break;
                }
                case SlotRole::KeyValue:
                    return Fail("an array where a dictionary entry is expected");
                case SlotRole::Value: {
                    if (d->Kind() == TypeKind::Optional) {
                        a = static_cast<const OptionalType*>(d)->Emplace(a);
                        d = &static_cast<const OptionalType*>(d)->Value();
                    }
                    if (d->Kind() != TypeKind::Array)
                        return Fail("an array where a " + Describe(d) + " is expected");
                    const auto& seq = static_cast<const SequenceType&>(*d);
                    if (!Reserve(h.length, seq.Element())) return false;
                    seq.Resize(a, h.length);
                    // A reference takes five bytes, one for the type and four for the id, so
                    // longer arrays cannot be all references and get no space ahead of need. This
                    // only saves reallocations.
                    if (seq.Element().Kind() == TypeKind::Record && h.length <= in_.Remaining() / 5) {
                        // Each element is most likely a reference to a record that follows.
                        fixups_.reserve(fixups_.size() + h.length);
                        records_.reserve(records_.size() + h.length);
                    }
                    f.target = Target::Sequence;
                    f.container = d;
                    f.root = a;
                    f.desc = &seq.Element();
                    f.kept = h.length;
                    f.lenient = slot.lenient;
                    break;
                }
            }
            RegisterValue(h.id, top, slot);
        }
        // Primitive elements have no record types in front, so they are read in one go and the
        // frame serves only as a description; it is not pushed.
        if (h.element == BinaryType::Primitive) return PrimitiveArray(f, h.primitive);
        frames_.push_back(f);
        return true;
    }

    // Storage for an array's slots: one per remaining byte, plus what null runs may cover.
    bool Reserve(uint32_t length, const TypeDesc& element) {
        // For example, with 400 bytes left an array of 1000 records needs 600 slots that only null
        // runs can cover; they come out of sparseLeft_, a budget for the whole stream. 1000
        // structures would fail at once, having no null form.
        if (length <= in_.Remaining()) return true;
        if (!Nullable(element)) return Truncated();
        const uint64_t extra = length - in_.Remaining();
        if (extra > sparseLeft_) return Fail("arrays hold more empty slots than allowed");
        sparseLeft_ -= extra;
        return true;
    }

    Slot ElementSlot(const Frame& f, uint32_t i) const {
        if (i >= f.kept) return Slot{};
        switch (f.target) {
            case Target::Sequence:
                return Slot{static_cast<const SequenceType*>(f.container)->At(f.root, i), f.desc,
                            SlotRole::Value, f.lenient};
            case Target::Staged: {
                void* entry = stagings_[f.staged]->Entry(i);
                // An entry slot carries the dictionary's descriptor, from which BeginClass matches
                // and binds the pair.
                if (f.container->Kind() == TypeKind::Dictionary)
                    return Slot{entry, f.container, SlotRole::KeyValue};
                return Slot{entry, f.desc};
            }
            default:
                return Slot{};
        }
    }

    bool ArrayElement() {
        const size_t fi = frames_.size() - 1;
        Frame& f = frames_[fi];
        // Advanced before Value for the same reason as in ClassMember; f must not be used after
        // the call.
        const uint32_t i = f.index++;
        const Slot slot = ElementSlot(f, i);
        uint32_t run = 0;
        if (!Value(slot, &run)) return false;
        if (run) {
            Frame& g = frames_[fi];
            // The run starts at element i: with 10 elements and i at 4, a run of 6 ends the array
            // and a run of 7 fails.
            if (run > g.count - i) return Fail("a run of nulls past the end of an array");
            // Kept elements come first, so testing the one at i is enough: if it is dropped, the
            // rest of the run is too.
            if (i < g.kept && !g.lenient && (g.target == Target::Staged || !Nullable(*g.desc)))
                return Fail("null where a " + Describe(g.desc) + " is expected");
            // Slots of a fresh sequence are already null or empty.
            g.index = i + run;
        }
        return true;
    }

    bool PrimitiveArray(const Frame& f, PrimitiveType p) {
        const bool keep = f.target != Target::Drop && f.kept > 0;
        if (keep) {
            auto kind = KindOf(p);
            if (f.target == Target::Staged && f.container->Kind() == TypeKind::Dictionary)
                return Fail("primitives where dictionary entries are expected");
            if (!kind || *kind != f.desc->Kind())
                return Fail(fmt::format("an array of primitive type {} where {} elements are expected",
                                        static_cast<int>(p), Describe(f.desc)));
        }
        const size_t size = FixedSize(p);
        // Plain values have the same bytes in memory as in the stream. A bool is rebuilt from any
        // nonzero byte, and a DateTime has to go through FromBinary, so both are left to the loop.
        const bool plain = size > 0 && p != PrimitiveType::Boolean && p != PrimitiveType::DateTime;
        uint32_t i = 0;
        if (keep && plain && f.target == Target::Sequence) {
            const uint8_t* bytes;
            // At(root, 0) addresses a block of kept elements lying one after another. Example: a
            // list of 3 over an int32 array of 8 copies 12 bytes, and the skip below passes over
            // the other 20.
            if (!in_.Bytes(size_t{f.kept} * size, bytes)) return Truncated();
            std::memcpy(static_cast<const SequenceType*>(f.container)->At(f.root, 0), bytes,
                        size_t{f.kept} * size);
            i = f.kept;
        }
        if (size > 0 && (!keep || i == f.kept)) return in_.Skip(size_t{f.count - i} * size) || Truncated();
        for (; i < f.count; ++i)
            if (!Primitive(p, ElementSlot(f, i))) return false;
        return true;
    }

    // ---- primitives ------------------------------------------------------------------------------

    bool Primitive(PrimitiveType p, const Slot& slot) {
        const TypeDesc* d = slot.desc;
        void* a = slot.addr;
        const bool keep = d && !slot.LenientRecord();
        if (keep) {
            if (slot.role != SlotRole::Value) return Fail("a primitive where an object is expected");
            if (d->Kind() == TypeKind::Optional && IsNullableValue(*d)) {
                a = static_cast<const OptionalType*>(d)->Emplace(a);
                d = &static_cast<const OptionalType*>(d)->Value();
            }
            auto kind = KindOf(p);
            // The kinds must be equal: nothing is widened, so an int32 does not go into an int64
            // slot.
            if (!kind || *kind != d->Kind())
                return Fail(fmt::format("a primitive of type {} where a {} is expected", static_cast<int>(p),
                                        Describe(slot.desc)));
        }
        switch (p) {
            case PrimitiveType::Char:
                return Char(keep ? static_cast<char16_t*>(a) : nullptr);
            case PrimitiveType::Decimal:
            case PrimitiveType::String: {
                std::string_view ignored;
                return in_.String(ignored) || Truncated();
            }
            case PrimitiveType::Null:
                return true;
            default:
                break;
        }
        const size_t size = FixedSize(p);
        const uint8_t* bytes;
        if (!in_.Bytes(size, bytes)) return Truncated();
        if (!keep) return true;
        if (p == PrimitiveType::Boolean) {
            *static_cast<bool*>(a) = bytes[0] != 0;
        } else if (p == PrimitiveType::DateTime) {
            int64_t stored;
            std::memcpy(&stored, bytes, sizeof stored);
            *static_cast<DateTime*>(a) = DateTime::FromBinary(stored);
        } else {
            std::memcpy(a, bytes, size);
        }
        return true;
    }

    // A character is stored as its UTF-8 form.
    bool Char(char16_t* out) {
        // Example: E2 82 AC. The lead byte gives 0x2 and two more bytes to come; they bring c to
        // 0x82 and then to 0x20AC. A four-byte form is refused, because its character would need
        // two UTF-16 units.
        uint8_t lead;
        if (!in_.Read(lead)) return Truncated();
        uint32_t c;
        int extra;
        if (lead < 0x80)
            c = lead, extra = 0;
        else if ((lead & 0xE0) == 0xC0)
            c = lead & 0x1F, extra = 1;
        else if ((lead & 0xF0) == 0xE0)
            c = lead & 0x0F, extra = 2;
        else
            return Fail("a character that is not one UTF-16 unit");
        for (int k = 0; k < extra; ++k) {
            uint8_t b;
            if (!in_.Read(b)) return Truncated();
            if ((b & 0xC0) != 0x80) return Fail("a malformed character");
            c = (c << 6) | (b & 0x3F);
        }
        if (out) *out = static_cast<char16_t>(c);
        return true;
    }

    // ---- the end ---------------------------------------------------------------------------------

    bool RunStep(const Step& step) {
        if (step.staged) {
            auto done = stagings_[step.staged - 1]->Finish();
            return done || Fail(done.error());
        }
        // Through a temporary: the target may lie inside the source.
        const TypeDesc& t = *step.desc;
        void* tmp = ::operator new(t.Size(), std::align_val_t(t.Align()));
        t.Construct(tmp);
        t.Copy(tmp, step.src);
        t.Move(step.dst, tmp);
        t.Destroy(tmp);
        ::operator delete(tmp, std::align_val_t(t.Align()));
        return true;
    }

    // A failed read drops what it built; records that point at each other would otherwise keep each
    // other alive.
    void BreakCycles() {
        for (auto& r : records_) r->GetClassInfo().ResetMembers(static_cast<Record*>(r.get()));
    }

    bool Truncated() { return Fail("the stream ends early or a length runs past its end"); }
    bool Fail(std::string message) {
        // The first message wins, so callers further out may fail again without hiding the cause.
        if (error_.empty()) error_ = fmt::format("byte {}: {}", in_.Offset(), message);
        return false;
    }

    ByteReader in_;
    const ReadOptions& options_;
    uint64_t sparseLeft_;
    std::string error_;

    IdTable ids_;
    std::vector<Fixup> fixups_;
    size_t pending_ = 0;
    std::vector<Slot> waiting_;
    std::vector<std::shared_ptr<Record>> records_;
    std::vector<std::string_view> strings_;
    std::vector<Slot> values_;

    std::unordered_map<int32_t, std::string_view> libraries_;
    std::deque<ClassMeta> metas_;
    std::unordered_map<int32_t, const ClassMeta*> metaIds_;
    std::deque<Binding> bindings_;

    std::vector<Frame> frames_;
    // Held by pointer, so that a staging does not move while more are added and slots point to its
    // entries.
    std::vector<std::unique_ptr<Staging>> stagings_;
    std::vector<Step> steps_;
};

// A header, one null record and the end: the stored form of "nothing", which a null check on the
// read object stands for. Record values never hold a null outside a member, so this is its only shape.
bool IsNullRootStream(std::span<const uint8_t> bytes) {
    // The type byte is followed by four int32 values, so the low byte of the major version is at
    // 9, that of the minor at 13, and the null and end records at 17 and 18. This form is checked
    // apart because TopLevel refuses a null record.
    return bytes.size() == 19 && bytes[0] == static_cast<uint8_t>(RecordType::SerializedStreamHeader) &&
           bytes[9] == 1 && bytes[13] == 0 && bytes[17] == static_cast<uint8_t>(RecordType::ObjectNull) &&
           bytes[18] == static_cast<uint8_t>(RecordType::MessageEnd);
}

}  // namespace

// With acceptNullRoot a null pointer can be a success, which the caller must tell from an error.
// root is declared before the reader and outlives it, as the reader holds its address.
Result<std::shared_ptr<Record>> ReadObject(std::span<const uint8_t> bytes, const ReadOptions& options) {
    if (options.acceptNullRoot && IsNullRootStream(bytes)) return std::shared_ptr<Record>();
    std::shared_ptr<Record> root;
    StreamReader reader(bytes, options);
    if (auto s = reader.Read(Slot{&root, &AnyRecord()}); !s) return Error{s.error()};
    if (!root && !options.acceptNullRoot) return Error{"the root object is null"};
    return root;
}

Result<std::vector<std::shared_ptr<Record>>> ReadObjectArray(std::span<const uint8_t> bytes,
                                                             const ReadOptions& options) {
    std::vector<std::shared_ptr<Record>> elements;
    StreamReader reader(bytes, options);
    // The root itself must be an array, but its elements are treated leniently: one that is not a
    // record is parsed and leaves a null at its index, so positions match the stored array.
    Slot root{&elements, &TypeOf<std::vector<std::shared_ptr<Record>>>(), SlotRole::Value, true};
    if (auto s = reader.Read(root); !s) return Error{s.error()};
    return elements;
}

}  // namespace Engine::Nrbf
