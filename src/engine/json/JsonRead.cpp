/*
 * Fills a reflected value in place from a JSON tree, led by the type description rather than by
 * the JSON. ReadJsonValue starts a JsonReader, whose Read picks a case by type kind and calls
 * itself for elements, members and entries, extending the path for error messages. Records with an
 * "$id" are kept in the context; a "$ref" met before its "$id" waits there until the outermost
 * call has read everything and ResolvePending sets it. The first error ends the read.
 */
#include <limits>
#include <string>

#include "engine/json/JsonDateTime.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/JsonPath.h"
#include "engine/json/JsonValue.h"
#include "engine/json/MemberNames.h"
#include "engine/reflect/TemporaryValue.h"
#include "engine/reflect/Types.h"

namespace Engine::Json {

using nlohmann::json;

// A context that does not override this refuses references. An empty path stands for the outermost
// value, which messages call "value".
Status JsonReadContext::ReadReference(const json&, const TypeDesc& type, void*, const std::string& path) {
    return Error{(path.empty() ? std::string("value") : path) + ": a " + TypeKindName(type.Kind()) +
                 " cannot be read here"};
}

// Serves one ReadJsonValue call. The ids and waiting references live in the context instead,
// because a nested call makes a reader of its own and must share them.
class JsonReader {
public:
    explicit JsonReader(JsonReadContext& c) : c_(c) {}

    // stable: the value stays where it is until the outermost read ends, so a "$ref" to a record that
    // comes later may wait for it there (not so inside dictionaries and hash sets).
    Status Read(const json& j, const TypeDesc& t, void* v, const std::string& path, bool stable, int depth) {
        // Elements, members and entries each add one level, so this bounds the recursion. A failed
        // read can leave the value partly filled, as containers are emptied before their elements
        // are read.
        if (depth > kMaxDepth) return Fail(path, "values nest too deeply");
        const TypeKind kind = t.Kind();
        switch (kind) {
            case TypeKind::Bool:
                if (!j.is_boolean()) return Fail(path, "expected true or false");
                *static_cast<bool*>(v) = j.get<bool>();
                return Ok();
            case TypeKind::Char:
                return Char(j, v, path);
            case TypeKind::SByte:
                return Integer<int8_t>(j, v, path);
            case TypeKind::Byte:
                return Integer<uint8_t>(j, v, path);
            case TypeKind::Int16:
                return Integer<int16_t>(j, v, path);
            case TypeKind::UInt16:
                return Integer<uint16_t>(j, v, path);
            case TypeKind::Int32:
            case TypeKind::Enum:
                return Integer<int32_t>(j, v, path);
            case TypeKind::UInt32:
                return Integer<uint32_t>(j, v, path);
            case TypeKind::Int64:
                return Integer<int64_t>(j, v, path);
            case TypeKind::UInt64:
                return Integer<uint64_t>(j, v, path);
            case TypeKind::Single:
                if (!j.is_number()) return Fail(path, "expected a number");
                *static_cast<float*>(v) = j.get<float>();
                return Ok();
            case TypeKind::Double:
                if (!j.is_number()) return Fail(path, "expected a number");
                *static_cast<double*>(v) = j.get<double>();
                return Ok();
            case TypeKind::DateTime: {
                auto d = j.is_string() ? ParseDateTime(j.get_ref<const std::string&>()) : std::nullopt;
                if (!d) return Fail(path, "expected a date-time \"yyyy-MM-ddTHH:mm:ss.fffffff\" with Z or L");
                *static_cast<DateTime*>(v) = *d;
                return Ok();
            }
            case TypeKind::String:
                if (!j.is_string()) return Fail(path, "expected a string");
                *static_cast<std::string*>(v) = j.get<std::string>();
                return Ok();
            case TypeKind::Optional: {
                const auto& o = static_cast<const OptionalType&>(t);
                // Null means an empty optional, even where the value type could itself be null.
                // Otherwise Emplace comes first, because Read needs an existing value to fill.
                if (j.is_null()) {
                    t.Reset(v);
                    return Ok();
                }
                return Read(j, o.Value(), o.Emplace(v), path, stable, depth + 1);
            }
            case TypeKind::Struct:
                if (!j.is_object()) return Fail(path, "expected an object");
                // Members touches only what the JSON names; without the reset, omitted members
                // would keep their old content.
                t.Class()->ResetMembers(v);
                return Members(j, *t.Class(), v, path, stable, depth);
            case TypeKind::Record:
                return Record(j, t, v, path, stable, depth);
            case TypeKind::Array:
            case TypeKind::List: {
                if (!j.is_array()) return Fail(path, "expected an array");
                const auto& s = static_cast<const SequenceType&>(t);
                s.Clear(v);
                // The full size is set once, before any element is read: pending references keep
                // addresses of fields inside the elements, and a later resize could move them.
                s.Resize(v, j.size());
                for (size_t i = 0; i < j.size(); ++i)
                    if (auto r = Read(j[i], s.Element(), s.At(v, i), Index(path, i), stable, depth + 1); !r)
                        return r;
                return Ok();
            }
            case TypeKind::HashSet: {
                if (!j.is_array()) return Fail(path, "expected an array");
                const auto& s = static_cast<const SequenceType&>(t);
                s.Clear(v);
                for (size_t i = 0; i < j.size(); ++i) {
                    // An element must be complete before it is inserted, so it is read into a
                    // temporary. That ends with the loop pass, hence stable is false.
                    TemporaryValue e(s.Element());
                    if (auto r = Read(j[i], s.Element(), e.get(), Index(path, i), false, depth + 1); !r)
                        return r;
                    if (!s.Insert(v, e.get())) return Fail(Index(path, i), "appears twice in the set");
                }
                return Ok();
            }
            case TypeKind::Dictionary:
                return Dictionary(j, static_cast<const DictionaryType&>(t), v, path, depth);
            default:
                return c_.ReadReference(j, t, v, path);
        }
    }

    // Runs after a successful outermost read, when ids_ holds every record with an "$id". Set can
    // check the class only now, as the record was unknown when the "$ref" was met. Each list was
    // created by a push_back, so front() is valid.
    Status ResolvePending() {
        for (auto& [id, waiting] : c_.pending_) {
            auto it = c_.ids_.find(id);
            if (it == c_.ids_.end())
                return Fail(waiting.front().path, "\"$ref\": \"" + id + "\" names no \"$id\"");
            for (const auto& p : waiting)
                if (!static_cast<const RecordType*>(p.type)->Set(p.field, it->second))
                    return Fail(p.path, "\"$ref\": \"" + id + "\" is a " + it->second->GetClassInfo().Name() +
                                            ", not a record of the member's class");
        }
        return Ok();
    }

private:
    static Status Fail(const std::string& path, const std::string& message) {
        return Error{(path.empty() ? std::string("value") : path) + ": " + message};
    }

    // Whole numbers only, so 1.0 is refused. nlohmann::json parses non-negative integers as
    // unsigned and negative ones as signed, and each form has its own range check: for int8_t, 200
    // exceeds 127 and -200 is below -128, so both fail.
    template <class T>
    static Status Integer(const json& j, void* v, const std::string& path) {
        if (!j.is_number_integer()) return Fail(path, "expected an integer");
        bool fits;
        if (j.is_number_unsigned()) {
            fits = j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
        } else {
            const int64_t n = j.get<int64_t>();
            // For unsigned T, n >= 0 must be tested before the cast, which turns -1 into
            // 18446744073709551615, a value that fits uint64_t.
            fits = std::is_signed_v<T> ? n >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                             n <= static_cast<int64_t>(std::numeric_limits<T>::max())
                                       : n >= 0 && static_cast<uint64_t>(n) <= std::numeric_limits<T>::max();
        }
        if (!fits) return Fail(path, "the number does not fit");
        *static_cast<T*>(v) =
            j.is_number_unsigned() ? static_cast<T>(j.get<uint64_t>()) : static_cast<T>(j.get<int64_t>());
        return Ok();
    }

    // Decodes one UTF-8 sequence of one to three bytes; three reach 0xFFFF, the limit of char16_t,
    // so four-byte characters are refused, as is an empty string. Bytes C3 A9 give (0x03 << 6) |
    // 0x29 = 0xE9.
    static Status Char(const json& j, void* v, const std::string& path) {
        const std::string* s = j.is_string() ? &j.get_ref<const std::string&>() : nullptr;
        const auto bytes = s ? reinterpret_cast<const unsigned char*>(s->data()) : nullptr;
        char32_t c = 0;
        if (s && s->size() == 1 && bytes[0] < 0x80)
            c = bytes[0];
        else if (s && s->size() == 2 && (bytes[0] & 0xE0) == 0xC0)
            c = ((bytes[0] & 0x1Fu) << 6) | (bytes[1] & 0x3Fu);
        else if (s && s->size() == 3 && (bytes[0] & 0xF0) == 0xE0)
            c = ((bytes[0] & 0x0Fu) << 12) | ((bytes[1] & 0x3Fu) << 6) | (bytes[2] & 0x3Fu);
        else
            return Fail(path, "expected a one-character string");
        *static_cast<char16_t*>(v) = static_cast<char16_t>(c);
        return Ok();
    }

    // An unknown key is an error, so a misspelt member is not lost silently. root is the struct,
    // or the Engine::Record base of a record.
    Status Members(const json& j, const ClassInfo& cls, void* root, const std::string& path, bool stable,
                   int depth) {
        for (const auto& [key, value] : j.items()) {
            if (key == "$type" || key == "$id") continue;
            const FlatMember* m = FindStoredMember(cls, key);
            if (!m) return Fail(Member(path, key), "is not a member of " + cls.Name());
            if (auto r =
                    Read(value, *m->member->type, m->Address(root), Member(path, key), stable, depth + 1);
                !r)
                return r;
        }
        return Ok();
    }

    Status Record(const json& j, const TypeDesc& t, void* v, const std::string& path, bool stable,
                  int depth) {
        const auto& rt = static_cast<const RecordType&>(t);
        const ClassInfo* declared = t.Class();
        if (j.is_null()) {
            rt.Set(v, nullptr);
            return Ok();
        }
        if (!j.is_object()) return Fail(path, "expected an object or null");
        if (auto ref = j.find("$ref"); ref != j.end()) {
            if (!ref->is_string() || j.size() != 1)
                return Fail(path, "a \"$ref\" object holds one string only");
            const std::string& id = ref->get_ref<const std::string&>();
            // A record already registered is set at once. Otherwise the field's address is stored,
            // which works only if the field stays in place until ResolvePending.
            if (auto it = c_.ids_.find(id); it != c_.ids_.end()) {
                if (!rt.Set(v, it->second))
                    return Fail(path, "\"$ref\": \"" + id + "\" is a " + it->second->GetClassInfo().Name());
                return Ok();
            }
            if (!stable)
                return Fail(path, "a \"$ref\" inside a dictionary or set must come after its \"$id\"");
            c_.pending_[id].push_back({&t, v, path});
            return Ok();
        }
        // The declared class is used unless "$type" names another, which must be a record class
        // that passes IsA for the declared one.
        const ClassInfo* cls = declared;
        if (auto type = j.find("$type"); type != j.end()) {
            if (!type->is_string()) return Fail(path, "\"$type\" must be a class name");
            const std::string& name = type->get_ref<const std::string&>();
            cls = c_.registry_ ? c_.registry_->FindByName(name) : nullptr;
            if (!cls || cls->Kind() != ClassKind::Record) return Fail(path, "unknown record class " + name);
            if (declared && !cls->IsA(*declared)) return Fail(path, name + " is not a " + declared->Name());
        }
        if (!cls) return Fail(path, "\"$type\" is needed to know the record's class");
        auto record = cls->NewRecord();
        if (!record) return Fail(path, cls->Name() + " cannot be instantiated; name a class with \"$type\"");
        // A void pointer loses its type, so the base chosen here matters: the writer also passes
        // the Engine::Record address. The name is qualified because Record alone is this method.
        void* root = static_cast<Engine::Record*>(record.get());
        cls->ResetMembers(root);  // a read record holds the source's values only
        // Registered before the members are read, so a member that refers back to this record
        // finds it at once.
        if (auto id = j.find("$id"); id != j.end()) {
            if (!id->is_string()) return Fail(path, "\"$id\" must be a string");
            if (!c_.ids_.emplace(id->get<std::string>(), record).second)
                return Fail(path, "\"$id\": \"" + id->get<std::string>() + "\" is used twice");
        }
        rt.Set(v, record);
        // Members are stable even where the field is not, since they lie in the record itself and
        // not in the dictionary or set.
        return Members(j, *cls, root, path, true, depth);
    }

    // String keys come as an object, other keys as an array of entries. Values are read straight
    // into the slot Insert returns, with stable false because later inserts may move it.
    Status Dictionary(const json& j, const DictionaryType& d, void* v, const std::string& path, int depth) {
        d.Clear(v);
        if (d.Key().Kind() == TypeKind::String) {
            if (!j.is_object()) return Fail(path, "expected an object");
            for (const auto& [key, value] : j.items()) {
                std::string k = key;
                void* slot = d.Insert(v, &k);
                if (auto r = Read(value, d.Value(), slot, Member(path, key), false, depth + 1); !r) return r;
            }
            return Ok();
        }
        if (!j.is_array()) return Fail(path, "expected an array of {\"key\", \"value\"} objects");
        for (size_t i = 0; i < j.size(); ++i) {
            const json& e = j[i];
            const std::string at = Index(path, i);
            if (!e.is_object() || e.size() != 2 || !e.contains("key") || !e.contains("value"))
                return Fail(at, "expected an object with a key and a value");
            // The key is read completely before Insert, which needs it to find the entry's place;
            // a null slot then reveals a duplicate before the value is read.
            TemporaryValue key(d.Key());
            if (auto r = Read(e["key"], d.Key(), key.get(), at + ".key", false, depth + 1); !r) return r;
            void* slot = d.Insert(v, key.get());
            if (!slot) return Fail(at, "the key appears twice");
            if (auto r = Read(e["value"], d.Value(), slot, at + ".value", false, depth + 1); !r) return r;
        }
        return Ok();
    }

    JsonReadContext& c_;
};

Status ReadJsonValue(const json& j, const TypeDesc& type, void* value, JsonReadContext& context) {
    JsonReader reader(context);
    // A ReadReference override may call ReadJsonValue again with the same context; the count tells
    // such nested calls from the outermost one.
    ++context.depth_;
    Status s = reader.Read(j, type, value, "", true, 0);
    --context.depth_;
    if (context.depth_ == 0) {
        // A nested call must not resolve, since the "$id" may still follow outside it. Both tables
        // are cleared even after a failure: pending_ holds raw field addresses, and old ids would
        // clash with those of the next value.
        if (s) s = reader.ResolvePending();
        context.ids_.clear();
        context.pending_.clear();
    }
    return s;
}

}  // namespace Engine::Json
