#include "JsonFile.h"

#include "engine/io/FileSystem.h"

namespace ZephContent {

Engine::Result<nlohmann::json> ReadJsonFile(const std::filesystem::path& file) {
    auto text = Engine::FileSystem::ReadText(file);
    if (!text) return Engine::Error{text.error()};
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        return Engine::Error{e.what()};
    }
}

}  // namespace ZephContent
