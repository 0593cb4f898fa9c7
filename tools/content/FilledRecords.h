#pragma once
// Sources whose records leave members out: each record, however deep, takes the members its class's
// constructor gives for those it leaves out, as a record made in code would. A record names its class
// by "$type" where it is not the declared one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RecordFiles.h"
#include "SourceKind.h"
#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"
#include "engine/nrbf/Writer.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Types.h"

namespace ZephContent {

// The class a record takes that names none, given the declared one (a file's abstract base may stand
// for its one concrete class); null: the declared class.
using StandIn = const Engine::ClassInfo* (*)(const Engine::ClassInfo& declared);

// The source with every left-out member filled in; "$type" may name the classes of the registry. What
// cannot be filled is left for the reader to report.
Engine::Result<nlohmann::json> FillDefaults(const nlohmann::json& source, const Engine::TypeDesc& type,
                                            const Engine::ClassRegistry& classes, const std::string& at,
                                            StandIn standIn = nullptr);

// The stored file of the root record T (with its FileClasses) that the source describes.
template <class T>
Engine::Result<std::vector<uint8_t>> StoreFilledRecord(const nlohmann::json& source, StandIn standIn = nullptr) {
    const Engine::TypeDesc& type = Engine::TypeOf<std::shared_ptr<T>>();
    if (!source.is_object()) return Engine::Error{"expected the " + T::StaticClass().Name() + " object"};
    auto root = FillDefaults(source, type, T::FileClasses(), "root", standIn);
    if (!root) return Engine::Error{root.error()};
    std::shared_ptr<T> record;
    Engine::Json::JsonReadContext context(&T::FileClasses());
    if (auto read = Engine::Json::ReadJsonValue(*root, type, &record, context); !read)
        return Engine::Error{read.error()};
    return Engine::Nrbf::WriteObject(*record);
}

template <class T>
Compiler FilledRecordFiles(std::string extension) {
    return EachRecordFile(std::move(extension), [](const nlohmann::json& source) { return StoreFilledRecord<T>(source); });
}

}  // namespace ZephContent
