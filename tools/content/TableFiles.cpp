/*
 * Turns a JSON array of rows into the stored form of one table and stages it for the bundles. The
 * file's stem picks the table class, StoreTable converts the rows, and CompileOne writes the
 * result. A failing table yields one message, and the other tables are still compiled.
 */
#include "TableFiles.h"

#include <memory>

#include "BundleStaging.h"
#include "JsonFile.h"
#include "data/tables/UBinder.h"
#include "engine/io/FileSystem.h"
#include "engine/json/JsonValue.h"
#include "engine/nrbf/Writer.h"
#include "engine/reflect/Types.h"

namespace ZephContent {

namespace {

Engine::Status CompileOne(const Source& source, const std::filesystem::path& package) {
    // "Tables/X.json" is looked up as class "X" and staged as "X.bytes", so renaming a source
    // changes both.
    const std::string name = source.file.stem().string();
    const Engine::ClassInfo* table = Zeph::UBinder::TableClasses().FindByName(name);
    if (!table) return Engine::Error{name + " is not a table"};
    auto rows = ReadJsonFile(source.file);
    if (!rows) return Engine::Error{rows.error()};
    auto bytes = StoreTable(*table, std::move(*rows));
    if (!bytes) return Engine::Error{bytes.error()};
    const std::filesystem::path output = BundleStaging(package) / "Config" / "ConfigData" / (name + ".bytes");
    if (auto made = Engine::FileSystem::CreateFolders(output.parent_path()); !made) return made;
    return Engine::FileSystem::Write(output, *bytes);
}

}  // namespace

// The rows are taken by value because each is given a "$type" before reading; one already in the
// source is overwritten. Rows that are not objects pass through to the reader unchanged.
Engine::Result<std::vector<uint8_t>> StoreTable(const Engine::ClassInfo& table, nlohmann::json rows) {
    if (!rows.is_array()) return Engine::Error{"a table source is an array of rows"};
    // Every row is of the table's class; the reader learns it from "$type".
    for (auto& row : rows)
        if (row.is_object()) row["$type"] = table.Name();
    std::vector<std::shared_ptr<Engine::Record>> records;
    Engine::Json::JsonReadContext context(&Zeph::UBinder::TableClasses());
    if (auto read = Engine::Json::ReadJsonValue(rows, Engine::TypeOf<decltype(records)>(), &records, context);
        !read)
        return Engine::Error{read.error()};
    // A null row can be read as an empty pointer, so it is refused here with its index, counted
    // from 0.
    for (size_t i = 0; i < records.size(); ++i)
        if (!records[i]) return Engine::Error{"[" + std::to_string(i) + "]: a row is an object, not null"};
    return Engine::Nrbf::WriteObjectArray(records);
}

Compiler TableFiles() {
    return [](const std::vector<Source>& sources, const std::filesystem::path& package) {
        std::vector<std::string> problems;
        for (const Source& source : sources)
            if (auto done = CompileOne(source, package); !done)
                problems.push_back(source.file.string() + ": " + done.error());
        return problems;
    };
}

}  // namespace ZephContent
