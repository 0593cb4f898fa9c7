// "Init_Load" over a full-size table set: 30,000 dialogue lines with twelve translation tables of as many
// rows, thirteen normal and thirteen special text tables of 5,000 rows and the other tables of 500 rows.
// The content tool's table code compiles generated sources into a package; the game then boots on it,
// and each iteration's time is the state's own measure of loading every table and creating the table
// service, as its log line gives it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/PackageBuild.h"
#include "content/SourceKinds.h"
#include "core/loop/BootObjects.h"
#include "core/startup/GameLogic.h"
#include "core/startup/ZephConfig.h"
#include "data/tables/ConfigCollect.h"
#include "data/tables/ConfigDataManager.h"
#include "data/tables/TableService.h"
#include "diagnostics/KSConsole.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"
#include "support/ScratchFolder.h"
#include "engine/json/MemberNames.h"

namespace {

namespace fs = std::filesystem;


size_t RowsOf(const std::string& table) {
    if (table == "DialogTable" || table.starts_with("DialogTable_")) return 30'000;
    if (table.ends_with("_Normal") || table.ends_with("_Special")) return 5'000;
    return 500;
}

// Text in the script the table's language is written in.
class Writer {
public:
    std::string Text(const std::string& table, int minChars, int maxChars) {
        const int n = std::uniform_int_distribution<int>(minChars, maxChars)(rng_);
        std::string s;
        for (int i = 0; i < n; ++i) Append(s, Letter(table));
        return s;
    }

private:
    uint32_t Letter(const std::string& table) {
        auto in = [&](uint32_t from, uint32_t to) {
            return std::uniform_int_distribution<uint32_t>(from, to)(rng_);
        };
        if (table == "DialogTable" || table.find("ZhCH") != std::string::npos ||
            table.find("JaJP") != std::string::npos)
            return in(0x4E00, 0x9FA5);
        if (table.find("LoKR") != std::string::npos) return in(0xAC00, 0xD7A3);
        if (table.find("RuRU") != std::string::npos) return in(0x430, 0x44F);
        const uint32_t c = in(0, 26);
        return c == 26 ? ' ' : 'a' + c;
    }
    static void Append(std::string& s, uint32_t c) {
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | c >> 6);
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xE0 | c >> 12);
            s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    std::mt19937 rng_{11};
};

// Every member gets a value of its kind; dialogue lines share their ids with their translations.
nlohmann::json Rows(const Engine::ClassInfo& table, Writer& writer) {
    const std::string& name = table.Name();
    const bool dialogue = name.starts_with("DialogTable");
    nlohmann::json rows = nlohmann::json::array();
    for (size_t i = 0; i < RowsOf(name); ++i) {
        nlohmann::json row;
        for (const Engine::FlatMember* member : table.Serialized()) {
            const std::string field(Engine::Json::DisplayName(member->storedName));
            switch (member->member->type->Kind()) {
                case Engine::TypeKind::UInt32:
                    row[field] = field == "id"      ? (dialogue ? 100'000 + i : i + 1)
                                 : field == "index" ? i
                                                    : i % 50;
                    break;
                case Engine::TypeKind::Int32:
                    row[field] = i % 17 == 0 ? -1 : 0;
                    break;
                case Engine::TypeKind::Single:
                    row[field] = 0.75;
                    break;
                default: {
                    const bool long_ = field == "text" || field == "Content" || field == "describe";
                    row[field] = writer.Text(name, long_ ? 10 : 2, long_ ? 50 : 12);
                }
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

struct FullSizePackage {
    FullSizePackage() {
        if (scratch.Path().empty()) {
            problems.push_back("no temporary folder from " + scratch.Pattern());
            return;
        }
        root = scratch.Path();
        const fs::path content = root / "content";
        fs::create_directories(content / "Tables");
        fs::create_directories(content / "DataAsset");
        std::ofstream(content / "DataAsset" / "config.json")
            << R"({"testEnable": true, "versionId": "bench"})";
        Writer writer;
        for (const Engine::ClassInfo* table : Zeph::ConfigCollect::CONFIG_ARRAY) {
            const nlohmann::json rows = Rows(*table, writer);
            rowCount += rows.size();
            std::ofstream(content / "Tables" / (table->Name() + ".json")) << rows.dump();
        }
        problems = ZephContent::BuildPackage(content, root / "package", ZephContent::SourceKinds());
        for (const auto& entry : fs::recursive_directory_iterator(root / "package"))
            if (entry.is_regular_file()) packageBytes += entry.file_size();
    }
    Engine::ScratchFolder scratch;
    fs::path root;
    std::vector<std::string> problems;
    size_t rowCount = 0;
    uintmax_t packageBytes = 0;
};

// Boots the game on the package up to "Login"; answers the seconds of the frame that ran "Init_Load",
// or -1 when the tables did not all load.
double BootToLogin(const FullSizePackage& package) {
    Kestrel::KSConsole::ResetForTest();
    Engine::RuntimeOptions options = EngineTest::Quiet();
    options.paths.applicationData = (package.root / "package").string();
    options.paths.persistentData = (package.root / "persistent").string();
    double cost = -1;
    {
        Engine::HeadlessEngine engine(1.0f / 60.0f, options);
        Zeph::CreateBootObjects(engine.GetWorld());
        // Headless, the game measures its own work on the stepped clock (as 0), so the frame that runs
        // "Init_Load" is timed here on the machine's clock.
        for (int frame = 0; frame < 30 && !Zeph::ZephConfig::loadedTable; ++frame) {
            const auto begin = std::chrono::steady_clock::now();
            engine.Step();
            if (Zeph::ZephConfig::loadedTable)
                cost = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        }
        // Every table must have loaded in full for the time to count.
        for (const Engine::ClassInfo* table : Zeph::ConfigCollect::CONFIG_ARRAY) {
            const auto* ids = Kestrel::ConfigDataManager::GetDataDictionary(*table);
            if (!ids || ids->Count() != RowsOf(table->Name())) cost = -1;
        }
        Kestrel::ConfigDataManager::ResetForTest();
        Zeph::TableService::ResetForTest();
    }
    Zeph::ZephConfig::loadedTable = Zeph::ZephConfig::loadedLocalization = Zeph::ZephConfig::loadedUI = false;
    Kestrel::KSConsole::ResetForTest();
    return cost;
}

void BM_InitLoadFullSizeTables(benchmark::State& state) {
    static const FullSizePackage package;
    if (!package.problems.empty()) {
        state.SkipWithError(package.problems.front().c_str());
        return;
    }
    for (auto _ : state) {
        const double cost = BootToLogin(package);
        if (cost < 0) {
            state.SkipWithError("the tables did not all load");
            return;
        }
        state.SetIterationTime(cost);
    }
    state.counters["rows"] = static_cast<double>(package.rowCount);
    state.counters["package_MB"] = static_cast<double>(package.packageBytes) / 1e6;
}
BENCHMARK(BM_InitLoadFullSizeTables)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
