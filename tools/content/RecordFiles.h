#pragma once
// Sources that are one record each, written as JSON: "DataAsset/x.json" becomes "assets/DataAsset/x" +
// the kind's extension, stored in the binary object-graph format.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SourceKind.h"
#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"
#include "engine/nrbf/Writer.h"
#include "engine/reflect/Types.h"

namespace ZephContent {

using StoreFn = Engine::Result<std::vector<uint8_t>> (*)(const nlohmann::json& source);

// The record of class T that the source describes, in its stored form.
template <class T>
Engine::Result<std::vector<uint8_t>> StoreRecord(const nlohmann::json& source) {
    std::shared_ptr<T> record;
    Engine::Json::JsonReadContext context;
    if (auto read =
            Engine::Json::ReadJsonValue(source, Engine::TypeOf<std::shared_ptr<T>>(), &record, context);
        !read)
        return Engine::Error{read.error()};
    if (!record) return Engine::Error{"the source holds null, not a " + T::StaticClass().Name()};
    return Engine::Nrbf::WriteObject(*record);
}

Compiler EachRecordFile(std::string extension, StoreFn store);

template <class T>
Compiler RecordFiles(std::string extension) {
    return EachRecordFile(std::move(extension), &StoreRecord<T>);
}

}  // namespace ZephContent
