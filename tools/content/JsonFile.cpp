/*
 * Reads a file as text and parses it into a JSON document, handing back the error of whichever of
 * the two steps failed.
 */
#include "JsonFile.h"

#include "engine/io/FileSystem.h"
#include "engine/json/JsonDocument.h"

namespace ZephContent {

Engine::Result<nlohmann::json> ReadJsonFile(const std::filesystem::path& file) {
    auto text = Engine::FileSystem::ReadText(file);
    if (!text) return Engine::Error{text.error()};
    return Engine::Json::ParseDocument(*text);
}

}  // namespace ZephContent
