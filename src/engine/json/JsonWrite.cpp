/*
 * Builds a JSON tree from a reflected value in two passes that share the context. CountUses first
 * walks the records reachable from the value and counts how often each is held; Write then goes
 * through the value by type kind, calling itself for whatever it contains. The counts decide which
 * records get an "$id", and the ids given out so far decide whether a record is written in full or
 * as a "$ref". Errors come back with the path of the value that failed, and the first one ends the
 * writing.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/json/JsonDateTime.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/JsonPath.h"
#include "engine/json/JsonValue.h"
#include "engine/json/MemberNames.h"
#include "engine/reflect/RecordWalk.h"
#include "engine/reflect/Types.h"

namespace Engine::Json {

using nlohmann::json;

Result<json> JsonWriteContext::WriteReference(const TypeDesc& type, const void*, const std::string& path) {
    return Error{(path.empty() ? std::string("value") : path) + ": a " + TypeKindName(type.Kind()) +
                 " cannot be written here"};
}

namespace {

std::string CharText(char16_t c) {
    std::string s;
    AppendUtf8(s, c);
    return s;
}
}  // namespace

class JsonWriter {
public:
    explicit JsonWriter(JsonWriteContext& c) : c_(c) {}

    // Records met twice or more get an "$id"; counted before writing.
    void CountUses(const TypeDesc& t, const void* v) {
        auto count = [this](const std::shared_ptr<Engine::Record>& r) { Count(r); };
        ForEachHeldRecord(t, v, MemberSet::Serialized, count);
        while (!todo_.empty()) {
            const Engine::Record* r = todo_.back();
            todo_.pop_back();
            ForEachHeldRecord(*r, MemberSet::Serialized, count);
        }
    }

    Result<json> Write(const TypeDesc& t, const void* v, const std::string& path, int depth) {
        // Levels are counted as in JsonReader and against the same kMaxDepth, so nesting accepted
        // here is not too deep for the reader.
        if (depth > kMaxDepth) return Fail(path, "values nest too deeply for a source file");
        switch (t.Kind()) {
            case TypeKind::Bool:
                return json(*static_cast<const bool*>(v));
            case TypeKind::Char:
                return json(CharText(*static_cast<const char16_t*>(v)));
            case TypeKind::SByte:
                return json(*static_cast<const int8_t*>(v));
            case TypeKind::Byte:
                return json(*static_cast<const uint8_t*>(v));
            case TypeKind::Int16:
                return json(*static_cast<const int16_t*>(v));
            case TypeKind::UInt16:
                return json(*static_cast<const uint16_t*>(v));
            case TypeKind::Int32:
            case TypeKind::Enum:
                return json(*static_cast<const int32_t*>(v));
            case TypeKind::UInt32:
                return json(*static_cast<const uint32_t*>(v));
            case TypeKind::Int64:
                return json(*static_cast<const int64_t*>(v));
            case TypeKind::UInt64:
                return json(*static_cast<const uint64_t*>(v));
            case TypeKind::Single:
                return json(*static_cast<const float*>(v));
            case TypeKind::Double:
                return json(*static_cast<const double*>(v));
            case TypeKind::DateTime:
                return json(FormatDateTime(*static_cast<const DateTime*>(v)));
            case TypeKind::String:
                return json(*static_cast<const std::string*>(v));
            case TypeKind::Optional: {
                const auto& o = static_cast<const OptionalType&>(t);
                if (!o.HasValue(v)) return json(nullptr);
                return Write(o.Value(), o.Get(v), path, depth + 1);
            }
            case TypeKind::Struct: {
                json out = json::object();
                if (auto s = Members(*t.Class(), v, out, path, depth); !s) return Error{s.error()};
                return out;
            }
            case TypeKind::Record:
                return Record(t, v, path, depth);
            case TypeKind::Array:
            case TypeKind::List:
            case TypeKind::HashSet: {
                const auto& s = static_cast<const SequenceType&>(t);
                json out = json::array();
                Status status = Ok();
                size_t i = 0;
                // The callback cannot stop ForEach, so after a failure the remaining calls return
                // at once and the first error is kept. The index follows the visiting order, which
                // is also the order of the array.
                s.ForEach(v, [&](const void* e) {
                    if (!status) return;
                    auto item = Write(s.Element(), e, Index(path, i++), depth + 1);
                    if (!item)
                        status = Error{item.error()};
                    else
                        out.push_back(std::move(*item));
                });
                if (!status) return Error{status.error()};
                return out;
            }
            case TypeKind::Dictionary:
                return Dictionary(static_cast<const DictionaryType&>(t), v, path, depth);
            default:
                return c_.WriteReference(t, v, path);
        }
    }

private:
    static Error Fail(const std::string& path, const std::string& message) {
        return Error{(path.empty() ? std::string("value") : path) + ": " + message};
    }

    void Count(const std::shared_ptr<Engine::Record>& r) {
        if (++c_.uses_[r.get()] == 1) todo_.push_back(r.get());
    }

    // Members go in the order a JSON object keeps its keys, so that the first occurrence of a shared
    // record, which carries its "$id", is also the first a reader meets.
    Status Members(const ClassInfo& cls, const void* root, json& out, const std::string& path, int depth) {
        // Sorting uses the display names because those become the keys. If members "b" and "a"
        // hold the same record, "a" is written first and carries the "$id", while "b" becomes the
        // "$ref". The names are views into storedName, not copies.
        std::vector<std::pair<std::string_view, const FlatMember*>> members;
        for (const FlatMember* m : cls.Serialized()) members.emplace_back(DisplayName(m->storedName), m);
        std::sort(members.begin(), members.end());
        for (const auto& [name, m] : members) {
            auto value = Write(*m->member->type, m->Address(root), Member(path, name), depth + 1);
            if (!value) return Error{value.error()};
            out[std::string(name)] = std::move(*value);
        }
        return Ok();
    }

    Result<json> Record(const TypeDesc& t, const void* v, const std::string& path, int depth) {
        const Engine::Record* r = static_cast<const RecordType&>(t).Get(v);
        if (!r) return json(nullptr);
        json out = json::object();
        auto used = c_.uses_.find(r);
        // A record held once needs no id and is written plainly.
        if (used != c_.uses_.end() && used->second > 1) {
            // Ids count up from 1 in the order shared records are first met: with two already
            // given, the next is "3". The entry is made before the members are written, so a
            // record that is reached again through its own members ends as a "$ref" instead of
            // recursing without end.
            auto [it, added] = c_.ids_.try_emplace(r, static_cast<int>(c_.ids_.size()) + 1);
            if (!added) return json{{"$ref", std::to_string(it->second)}};
            out["$id"] = std::to_string(it->second);
        }
        const ClassInfo& cls = r->GetClassInfo();
        // With no declared class the pointers differ, so "$type" is written; the reader could not
        // choose a class without it.
        if (&cls != t.Class()) out["$type"] = cls.Name();
        if (auto s = Members(cls, static_cast<const void*>(r), out, path, depth); !s) return Error{s.error()};
        return out;
    }

    // String keys give an object, other keys an array of entries in the order ForEach visits them.
    // The collected entries are pointers into the dictionary, which must not change until they are
    // written.
    Result<json> Dictionary(const DictionaryType& d, const void* v, const std::string& path, int depth) {
        const bool named = d.Key().Kind() == TypeKind::String;
        json out = named ? json::object() : json::array();
        std::vector<std::pair<const void*, const void*>> entries;
        d.ForEach(v, [&](const void* k, const void* value) { entries.emplace_back(k, value); });
        if (named)  // in key order, as the object keeps them (see Members)
            std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
                return *static_cast<const std::string*>(a.first) < *static_cast<const std::string*>(b.first);
            });
        Status status = Ok();
        size_t i = 0;
        for (const auto& [k, value] : entries) {
            if (!status) break;
            const std::string at = named ? Member(path, *static_cast<const std::string*>(k)) : Index(path, i);
            ++i;
            auto written = Write(d.Value(), value, named ? at : at + ".value", depth + 1);
            if (!written) {
                status = Error{written.error()};
                break;
            }
            if (named) {
                out[*static_cast<const std::string*>(k)] = std::move(*written);
                continue;
            }
            auto key = Write(d.Key(), k, at + ".key", depth + 1);
            if (!key) {
                status = Error{key.error()};
                break;
            }
            // The reader accepts an entry only with exactly these two members.
            out.push_back(json{{"key", std::move(*key)}, {"value", std::move(*written)}});
        }
        if (!status) return Error{status.error()};
        return out;
    }

    JsonWriteContext& c_;
    // Records counted once whose own records are still to be counted; empty again when CountUses
    // returns.
    std::vector<const Engine::Record*> todo_;
};

Result<json> WriteJsonValue(const TypeDesc& type, const void* value, JsonWriteContext& context) {
    JsonWriter writer(context);
    // Only the outermost call counts. A nested one, made by a WriteReference override with the
    // same context, would count its records again and give an "$id" to records held once.
    if (context.depth_ == 0) writer.CountUses(type, value);
    ++context.depth_;
    auto out = writer.Write(type, value, "", 0);
    if (--context.depth_ == 0) {
        // Both tables are keyed by raw addresses, which a later record could reuse, so they must
        // not outlive the outermost call. Clearing them also restarts the ids at 1.
        context.uses_.clear();
        context.ids_.clear();
    }
    return out;
}

}  // namespace Engine::Json
