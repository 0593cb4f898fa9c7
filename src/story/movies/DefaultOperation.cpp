/*
 * Builds an operation from a plain step's common members, turns an operation into JSON text, and
 * registers the record with its base and its one own field.
 */
#include "story/movies/DefaultOperation.h"

#include <memory>

#include "data/DataEncoding.h"
#include "engine/json/JsonValue.h"
#include "engine/log/Log.h"

namespace Zeph {

DefaultOperation::DefaultOperation(const BaseEvent& other) {
    bools = other.bools;
    type = other.type;
    Delay = other.Delay;
    name = other.name;
    debugMode = other.debugMode;
}

std::string DefaultOperation::SaveString() const {
    // A holder that does not own the operation: the JSON writer reaches records through holders and only
    // reads through this one.
    const std::shared_ptr<Engine::Record> self(std::shared_ptr<Engine::Record>(),
                                               const_cast<DefaultOperation*>(this));
    Engine::Json::JsonWriteContext context;
    auto json =
        Engine::Json::WriteJsonValue(Engine::TypeOf<std::shared_ptr<Engine::Record>>(), &self, context);
    // A failed write is logged and reaches the caller as an empty string, not as an exception.
    if (!json) {
        Engine::Log::Error(GetClassInfo().Name() + " \"" + name + "\" has no JSON form: " + json.error());
        return {};
    }
    // An indent of -1 keeps the JSON on one line. With replace, invalid UTF-8 in a text becomes
    // U+FFFD, where the default handler would throw.
    return json->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const Engine::ClassInfo& DefaultOperation::StaticClass() {
    static const auto info =
        Engine::RecordClass<DefaultOperation>("Zeph.DefaultOperation", std::string(kGameLibrary))
            .Base<BaseEvent>()
            .Field<&DefaultOperation::eDefaultOperation>("eDefaultOperation")
            .Build();
    return *info;
}

}  // namespace Zeph
