/*
 * Builds a stored movie file from its JSON source in three passes over one JSON tree. The movie's
 * own members are first laid over the defaults of its class, then each entry of "events" is
 * replaced by a completed operation, and finally the whole tree is read into records and written
 * in binary form. The first error ends the movie, and errors in an operation carry its position,
 * such as "events[2]".
 */
#include "MovieFiles.h"

#include <array>
#include <memory>
#include <string>

#include "RecordFiles.h"
#include "engine/json/JsonValue.h"
#include "engine/nrbf/Writer.h"
#include "engine/reflect/Types.h"
#include "story/movies/EventData.h"
#include "story/movies/operations/AudioOperation.h"
#include "story/movies/operations/CameraOperation.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/movies/operations/CountOperation.h"
#include "story/movies/operations/DialogOperation.h"
#include "story/movies/operations/SceneOperation.h"
#include "story/movies/operations/SystemOperation.h"
#include "story/movies/operations/UIOperation.h"

namespace ZephContent {

namespace {

using nlohmann::json;
using Zeph::MyEventType;

// Pairs an operation class with the event type its records carry. The class is held by reference,
// so it must live as long as the table.
struct Family {
    const Engine::ClassInfo& cls;
    MyEventType type;
};

// An operation class without a row here is refused by Operation, so a new class needs its row
// before a movie can use it.
const std::array<Family, 8>& Families() {
    static const std::array<Family, 8> families = {{
        {Zeph::CameraOperation::StaticClass(), MyEventType::相机},
        {Zeph::DialogOperation::StaticClass(), MyEventType::对话},
        {Zeph::CharacterOperation::StaticClass(), MyEventType::角色},
        {Zeph::SceneOperation::StaticClass(), MyEventType::场景},
        {Zeph::AudioOperation::StaticClass(), MyEventType::音频},
        {Zeph::UIOperation::StaticClass(), MyEventType::UI},
        {Zeph::SystemOperation::StaticClass(), MyEventType::系统},
        {Zeph::CountOperation::StaticClass(), MyEventType::计数},
    }};
    return families;
}

// The source's members over those of a record the class's constructor made.
Engine::Result<json> WithDefaults(const json& source, const Engine::ClassInfo& cls) {
    // The defaults come from a real instance written out as JSON, so a change to the class's
    // constructor changes them here too.
    std::shared_ptr<Engine::Record> made = cls.NewRecord();
    Engine::Json::JsonWriteContext context;
    auto merged =
        Engine::Json::WriteJsonValue(Engine::TypeOf<std::shared_ptr<Engine::Record>>(), &made, context);
    if (!merged) return merged;
    // The overlay goes one level deep: an object or array in the source replaces the default one
    // whole, and members left out inside it are not filled in here.
    for (const auto& [key, value] : source.items()) (*merged)[key] = value;
    return merged;
}

Engine::Result<json> Operation(const json& source, const std::string& at) {
    if (!source.is_object()) return Engine::Error{at + ": expected an operation object"};
    const auto named = source.find("$type");
    if (named == source.end() || !named->is_string())
        return Engine::Error{at + ": \"$type\" must name the operation's class"};
    const std::string& name = named->get_ref<const std::string&>();
    const Family* family = nullptr;
    // The name must equal a listed class's name exactly; a class derived from a listed one is not
    // found.
    for (const Family& f : Families())
        if (f.cls.Name() == name) family = &f;
    if (!family) return Engine::Error{at + ": " + name + " is not an operation class"};
    auto operation = WithDefaults(source, family->cls);
    if (!operation) return Engine::Error{at + ": " + operation.error()};
    const auto familyType = static_cast<int32_t>(family->type);
    // The source is asked, not the merged operation, because the merged one may already hold the
    // constructor's "type". A left-out type becomes the family's, a given 0 passes and stays 0,
    // and another integer must equal the family's. A value that is not an integer is left to the
    // reader.
    const auto given = source.find("type");
    if (given == source.end())
        (*operation)["type"] = familyType;
    else if (given->is_number_integer() && *given != 0 && *given != familyType)
        return Engine::Error{at + ".type: " + given->dump() + " is not the family of " + name + " (" +
                             std::to_string(familyType) + ")"};
    return operation;
}

}  // namespace

Engine::Result<std::vector<uint8_t>> StoreMovie(const json& source) {
    if (!source.is_object()) return Engine::Error{"expected the movie object"};
    auto root = WithDefaults(source, Zeph::EventData::StaticClass());
    if (!root) return Engine::Error{root.error()};
    // A reference into the root, so the operations stored below land in the tree that is read
    // afterwards.
    json& events = (*root)["events"];
    if (!events.is_array()) return Engine::Error{"events: expected an array of operations"};
    for (size_t i = 0; i < events.size(); ++i) {
        auto operation = Operation(events[i], "events[" + std::to_string(i) + "]");
        if (!operation) return Engine::Error{operation.error()};
        events[i] = std::move(*operation);
    }
    std::shared_ptr<Zeph::EventData> movie;
    // The context carries the movie's file classes, among which the reader looks up the classes
    // that "$type" names.
    Engine::Json::JsonReadContext context(&Zeph::EventData::FileClasses());
    if (auto read = Engine::Json::ReadJsonValue(*root, Engine::TypeOf<std::shared_ptr<Zeph::EventData>>(),
                                                &movie, context);
        !read)
        return Engine::Error{read.error()};
    return Engine::Nrbf::WriteObject(*movie);
}

Compiler MovieFiles() {
    return EachRecordFile(".gmov", &StoreMovie);
}

}  // namespace ZephContent
