#include "TaskFiles.h"

#include <memory>
#include <string>

#include "RecordFiles.h"
#include "engine/json/JsonValue.h"
#include "engine/json/MemberNames.h"
#include "engine/nrbf/Writer.h"
#include "engine/reflect/Types.h"
#include "story/tasks/NormalTask.h"
#include "story/tasks/TaskData.h"

namespace ZephContent {

namespace {

using nlohmann::json;

Engine::Result<json> Filled(const json& source, const Engine::TypeDesc& type, const std::string& at);

// The record's members over those of one its class's constructor made, each filled in turn.
Engine::Result<json> FilledRecord(const json& source, const Engine::TypeDesc& type, const std::string& at) {
    if (!source.is_object() || source.contains("$ref")) return source;
    const Engine::ClassInfo* cls = type.Class();
    if (const auto named = source.find("$type"); named != source.end()) {
        // Unknown or unfit names are the reader's to report, with its own words.
        if (!named->is_string()) return source;
        cls = Zeph::TaskData::FileClasses().FindByName(named->get<std::string>());
        if (!cls) return source;
    } else if (cls == &Zeph::Task::StaticClass()) {
        cls = &Zeph::NormalTask::StaticClass();
    }
    if (!cls) return source;
    std::shared_ptr<Engine::Record> made = cls->NewRecord();
    if (!made) return source;
    Engine::Json::JsonWriteContext context;
    auto merged =
        Engine::Json::WriteJsonValue(Engine::TypeOf<std::shared_ptr<Engine::Record>>(), &made, context);
    if (!merged) return Engine::Error{at + ": " + merged.error()};
    for (const auto& [key, value] : source.items()) {
        if (const Engine::FlatMember* m = Engine::Json::FindStoredMember(*cls, key))
            merged->erase(std::string(Engine::Json::DisplayName(m->storedName)));
        (*merged)[key] = value;
    }
    for (auto& [key, value] : merged->items()) {
        const Engine::FlatMember* m = Engine::Json::FindStoredMember(*cls, key);
        if (!m) continue;
        auto filled = Filled(value, *m->member->type, at + "." + key);
        if (!filled) return filled;
        value = std::move(*filled);
    }
    return merged;
}

Engine::Result<json> Filled(const json& source, const Engine::TypeDesc& type, const std::string& at) {
    switch (type.Kind()) {
        case Engine::TypeKind::Record:
            return FilledRecord(source, type, at);
        case Engine::TypeKind::List: {
            if (!source.is_array()) return source;
            const auto& element = static_cast<const Engine::SequenceType&>(type).Element();
            json out = json::array();
            for (size_t i = 0; i < source.size(); ++i) {
                auto filled = Filled(source[i], element, at + "[" + std::to_string(i) + "]");
                if (!filled) return filled;
                out.push_back(std::move(*filled));
            }
            return out;
        }
        case Engine::TypeKind::Dictionary: {
            // Keys that are not strings come as {"key", "value"} entries.
            if (!source.is_array()) return source;
            const auto& value = static_cast<const Engine::DictionaryType&>(type).Value();
            json out = source;
            for (size_t i = 0; i < out.size(); ++i) {
                if (!out[i].is_object() || !out[i].contains("value")) continue;
                auto filled = Filled(out[i]["value"], value, at + "[" + std::to_string(i) + "].value");
                if (!filled) return filled;
                out[i]["value"] = std::move(*filled);
            }
            return out;
        }
        default:
            return source;
    }
}

}  // namespace

Engine::Result<std::vector<uint8_t>> StoreTasks(const json& source) {
    if (!source.is_object()) return Engine::Error{"expected the task data object"};
    auto root = Filled(source, Engine::TypeOf<std::shared_ptr<Zeph::TaskData>>(), "tasks");
    if (!root) return Engine::Error{root.error()};
    std::shared_ptr<Zeph::TaskData> data;
    Engine::Json::JsonReadContext context(&Zeph::TaskData::FileClasses());
    if (auto read = Engine::Json::ReadJsonValue(*root, Engine::TypeOf<std::shared_ptr<Zeph::TaskData>>(),
                                                &data, context);
        !read)
        return Engine::Error{read.error()};
    return Engine::Nrbf::WriteObject(*data);
}

Compiler TaskFiles() {
    return EachRecordFile(".gtsk", &StoreTasks);
}

}  // namespace ZephContent
