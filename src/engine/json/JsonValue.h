#pragma once
// Reflected values as JSON, for content sources and templates. Records are objects keyed by member
// display names; "$type" names the stored class where it differs from the declared one; records met
// more than once carry "$id" where first written and are "$ref" elsewhere. Enumerations are numbers,
// date-times strings "yyyy-MM-ddTHH:mm:ss.fffffff" with "Z" for UTC or "L" for local time, empty
// optionals null, dictionaries with string keys objects and other dictionaries arrays of
// {"key", "value"} objects.

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Result.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/TypeDesc.h"

namespace Engine::Json {

class JsonReadContext;
class JsonWriteContext;

// Reads json into value, whose type is type. A "$ref" may come before its "$id"; both must be in the
// value read by the outermost call.
Status ReadJsonValue(const nlohmann::json& json, const TypeDesc& type, void* value, JsonReadContext& context);
Result<nlohmann::json> WriteJsonValue(const TypeDesc& type, const void* value, JsonWriteContext& context);

class JsonReadContext {
public:
    // registry: the classes "$type" may name.
    explicit JsonReadContext(const ClassRegistry* registry = nullptr) : registry_(registry) {}
    virtual ~JsonReadContext() = default;

    // Object, component and asset references (template fields). None by default.
    virtual Status ReadReference(const nlohmann::json& json, const TypeDesc& type, void* value,
                                 const std::string& path);

private:
    friend class JsonReader;
    friend Status ReadJsonValue(const nlohmann::json&, const TypeDesc&, void*, JsonReadContext&);
    struct Pending {
        const TypeDesc* type;
        void* field;
        std::string path;
    };
    const ClassRegistry* registry_;
    std::unordered_map<std::string, std::shared_ptr<Record>> ids_;
    std::unordered_map<std::string, std::vector<Pending>> pending_;
    int depth_ = 0;
};

class JsonWriteContext {
public:
    virtual ~JsonWriteContext() = default;

    // Object, component and asset references (template fields). None by default.
    virtual Result<nlohmann::json> WriteReference(const TypeDesc& type, const void* value,
                                                  const std::string& path);

private:
    friend class JsonWriter;
    friend Result<nlohmann::json> WriteJsonValue(const TypeDesc&, const void*, JsonWriteContext&);
    std::unordered_map<const Record*, int> uses_;
    std::unordered_map<const Record*, int> ids_;
    int depth_ = 0;
};

}  // namespace Engine::Json
