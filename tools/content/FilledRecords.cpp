/*
 * Completes JSON data with the default values of the classes it describes. Filler walks the JSON
 * and its type description together: Value handles lists and dictionaries and passes records to
 * Record, which lays the source over a newly made instance written as JSON and then sends the
 * members back through Value. Data that does not fit its type passes through unchanged, and the
 * first failure to write defaults ends the walk with the path where it happened.
 */
#include "FilledRecords.h"

#include "engine/json/MemberNames.h"

namespace ZephContent {

namespace {

using nlohmann::json;

// Lives for a single FillDefaults call, so holding the registry by reference is enough.
struct Filler {
    const Engine::ClassRegistry& classes;
    StandIn standIn;

    // The record's members over those of one its class's constructor made, each filled in turn.
    Engine::Result<json> Record(const json& source, const Engine::TypeDesc& type,
                                const std::string& at) const {
        // A null is not an object either, so an explicit null stays null and is not replaced by
        // defaults.
        if (!source.is_object() || source.contains("$ref")) return source;
        const Engine::ClassInfo* cls = type.Class();
        if (const auto named = source.find("$type"); named != source.end()) {
            // Unknown or unfit names are the reader's to report, with its own words.
            if (!named->is_string()) return source;
            cls = classes.FindByName(named->get<std::string>());
        } else if (cls && standIn) {
            cls = standIn(*cls);
        }
        if (!cls) return source;
        std::shared_ptr<Engine::Record> made = cls->NewRecord();
        if (!made) return source;
        Engine::Json::JsonWriteContext context;
        auto merged =
            Engine::Json::WriteJsonValue(Engine::TypeOf<std::shared_ptr<Engine::Record>>(), &made, context);
        if (!merged) return Engine::Error{at + ": " + merged.error()};
        for (const auto& [key, value] : source.items()) {
            // The source may spell a member differently from the writer. Without removing the
            // default under its display name, the merged object could hold the same member twice.
            if (const Engine::FlatMember* m = Engine::Json::FindStoredMember(*cls, key))
                merged->erase(std::string(Engine::Json::DisplayName(m->storedName)));
            (*merged)[key] = value;
        }
        // Runs over the merged members, not just the source's, so records inside default values
        // are filled as well. Only values are replaced here, never keys, which keeps the iteration
        // valid.
        for (auto& [key, value] : merged->items()) {
            const Engine::FlatMember* m = Engine::Json::FindStoredMember(*cls, key);
            // Keys that match no member, such as ones unknown to the class, stay in the result as
            // they are.
            if (!m) continue;
            auto filled = Value(value, *m->member->type, at + "." + key);
            if (!filled) return filled;
            value = std::move(*filled);
        }
        return merged;
    }

    // `at` grows with the depth, as in "root.items[2].value", so that an error can name its place.
    Engine::Result<json> Value(const json& source, const Engine::TypeDesc& type,
                               const std::string& at) const {
        switch (type.Kind()) {
            case Engine::TypeKind::Record:
                return Record(source, type, at);
            case Engine::TypeKind::List: {
                if (!source.is_array()) return source;
                const auto& element = static_cast<const Engine::SequenceType&>(type).Element();
                json out = json::array();
                for (size_t i = 0; i < source.size(); ++i) {
                    auto filled = Value(source[i], element, at + "[" + std::to_string(i) + "]");
                    if (!filled) return filled;
                    out.push_back(std::move(*filled));
                }
                return out;
            }
            case Engine::TypeKind::Dictionary: {
                // Keys that are not strings come as {"key", "value"} entries.
                if (!source.is_array()) return source;
                const auto& value = static_cast<const Engine::DictionaryType&>(type).Value();
                // Works on a copy in which only "value" is replaced; keys and entries of another
                // shape remain as they came.
                json out = source;
                for (size_t i = 0; i < out.size(); ++i) {
                    if (!out[i].is_object() || !out[i].contains("value")) continue;
                    auto filled = Value(out[i]["value"], value, at + "[" + std::to_string(i) + "].value");
                    if (!filled) return filled;
                    out[i]["value"] = std::move(*filled);
                }
                return out;
            }
            default:
                return source;
        }
    }
};

}  // namespace

// Starts at Value and not at Record, so the outermost type may also be a list or a dictionary.
Engine::Result<json> FillDefaults(const json& source, const Engine::TypeDesc& type,
                                  const Engine::ClassRegistry& classes, const std::string& at, StandIn standIn) {
    return Filler{classes, standIn}.Value(source, type, at);
}

}  // namespace ZephContent
