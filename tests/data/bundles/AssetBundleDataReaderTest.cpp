// The dependency table from both forms of "dep.all" as the content tool writes them, from damaged
// files (read up to the damage, with one warning saying where), and the bundle system's choice of
// reader by the first characters.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "content/DepFileWriter.h"
#include "data/bundles/AssetBundleDataBinaryReader.h"
#include "data/bundles/AssetBundleDataReader.h"
#include "data/bundles/AssetBundleSystem.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"

namespace {

using Zeph::AssetBundleData;
using Zeph::AssetBundleExportType;
using ZephContent::DepFileForm;
using Bytes = std::vector<uint8_t>;

AssetBundleData Record(std::string debugName, std::string fullName, std::string shortName,
                       AssetBundleExportType kind, std::vector<std::string> dependencies) {
    AssetBundleData r;
    r.debugName = std::move(debugName);
    r.fullName = std::move(fullName);
    r.shortName = std::move(shortName);
    r.hash = "h-" + r.fullName;
    r.compositeType = kind;
    r.dependencies = std::move(dependencies);
    return r;
}

Bytes AsBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

const std::string kSource = "jar:file:///game!/assets/AssetBundles/dep.all";

// The table a bundle system installs from the bytes; null when it installs none.
Zeph::AssetBundleDataReader* Read(Zeph::AssetBundleSystem& system, const Bytes& bytes) {
    bool done = false;
    system.Init(
        bytes, [&done] { done = true; }, kSource);
    EXPECT_TRUE(done) << "the completion runs in every case";
    return system.depInfoReader();
}

// The warnings the readers write while the test runs.
template <class Param>
class LoggedTest : public ::testing::TestWithParam<Param> {
protected:
    LoggedTest() {
        engine.GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) {
            if (e.type == Engine::LogType::Warning) warnings.push_back(e.text);
        });
    }

    Engine::HeadlessEngine engine{1.0f / 60.0f, EngineTest::Quiet()};
    std::vector<std::string> warnings;
};

class BothFormsTest : public LoggedTest<DepFileForm> {};

TEST_P(BothFormsTest, TheTableHoldsWhatTheToolWrote) {
    const std::string longName(200, 'x');  // a length prefix of two bytes
    const std::vector<AssetBundleData> records = {
        Record("Prefabs/A.template", "a.ab", "dup", AssetBundleExportType::Root, {"b.ab", "c.ab"}),
        Record("Sounds/B.wav", "b.ab", "short-b", AssetBundleExportType::Asset, {}),
        Record("文字/" + longName, "c.ab", "dup", AssetBundleExportType::Standalone, {"b.ab"}),
        Record("Sounds/B2.wav", "b.ab", "short-b2", AssetBundleExportType::RootAsset, {}),
    };
    Zeph::AssetBundleSystem system;
    auto* table = Read(system, ZephContent::WriteDepFile(records, GetParam()));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->infoMap.size(), 3u);

    const auto a = table->GetAssetBundleInfo("a.ab");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->debugName, "Prefabs/A.template");
    EXPECT_EQ(a->shortName, "dup");
    EXPECT_EQ(a->hash, "h-a.ab");
    EXPECT_EQ(a->compositeType, AssetBundleExportType::Root);
    EXPECT_EQ(a->dependencies, (std::vector<std::string>{"b.ab", "c.ab"}));
    EXPECT_EQ(table->GetAssetBundleInfo("c.ab")->debugName, "文字/" + longName);
    // The first record with a short name keeps it; the last record with a full name stays.
    EXPECT_EQ(*table->GetFullName("dup"), "a.ab");
    EXPECT_EQ(table->GetAssetBundleInfo("b.ab")->compositeType, AssetBundleExportType::RootAsset);
    EXPECT_EQ(table->GetAssetBundleInfoByShortName("short-b"), table->GetAssetBundleInfo("b.ab"));
    EXPECT_EQ(table->GetAssetBundleInfoByShortName("nothing"), nullptr);
    EXPECT_EQ(table->GetAssetBundleInfo("none.ab"), nullptr);
    EXPECT_EQ(*system.GetAssetBundleFullName("short-b"), "b.ab");

    table->Analyze();
    ASSERT_EQ(a->dependList.size(), 2u);
    EXPECT_EQ(a->dependList[0].lock(), table->GetAssetBundleInfo("b.ab"));
    EXPECT_EQ(a->dependList[1].lock(), table->GetAssetBundleInfo("c.ab"));
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

INSTANTIATE_TEST_SUITE_P(Forms, BothFormsTest, ::testing::Values(DepFileForm::Binary, DepFileForm::Text),
                         [](const auto& info) {
                             return info.param == DepFileForm::Binary ? "Binary" : "Text";
                         });

// Hostile binary input, written field by field.
struct Binary {
    Bytes bytes = AsBytes("ABDB");
    Binary& Int(int32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Binary& Str(const std::string& s) {
        bytes.push_back(static_cast<uint8_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // A whole record whose full name is name 0 and without dependencies.
    Binary& Good() { return Str("good").Int(0).Str("s-good").Str("h").Int(1).Int(0); }
};

struct Damaged {
    const char* name;
    Bytes bytes;
    size_t recordsKept;
    std::string where;  // as the warning names the place reading stopped
};

class DamagedFileTest : public LoggedTest<Damaged> {};

// Read up to the damaged record, keeping what came before it, and say once where it stopped; the
// start-up still completes.
TEST_P(DamagedFileTest, KeepsTheRecordsBeforeTheDamageAndSaysWhere) {
    Zeph::AssetBundleSystem system;
    auto* table = Read(system, GetParam().bytes);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->infoMap.size(), GetParam().recordsKept);
    if (GetParam().recordsKept) {
        EXPECT_EQ(table->infoMap.begin()->second->debugName, "good");
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(kSource), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(" at " + GetParam().where), std::string::npos) << warnings[0];
}

const std::string kGoodText = "ABDT\r\ngood\r\ngood.ab\r\ns-good\r\nh\r\n1\r\n0\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        Damaged{"BinaryCutInsideARecord",
                Binary().Int(2).Str("good.ab").Str("b.ab").Good().Str("cut").Int(1).bytes, 1,
                "record 2 (byte 47)"},
        Damaged{"BinaryNameIndexOutOfRange", Binary().Int(1).Str("good.ab").Good().Str("bad").Int(7).bytes, 1,
                "record 2 (byte 42)"},
        Damaged{"BinaryDependencyIndexNegative",
                Binary()
                    .Int(1)
                    .Str("good.ab")
                    .Good()
                    .Str("bad")
                    .Int(0)
                    .Str("s")
                    .Str("h")
                    .Int(1)
                    .Int(1)
                    .Int(-1)
                    .bytes,
                1, "record 2 (byte 42)"},
        Damaged{
            "BinaryNegativeCount",
            Binary().Int(1).Str("good.ab").Good().Str("bad").Int(0).Str("s").Str("h").Int(1).Int(-2).bytes, 1,
            "record 2 (byte 42)"},
        Damaged{"BinaryCountBeyondTheData",
                Binary()
                    .Int(1)
                    .Str("good.ab")
                    .Good()
                    .Str("bad")
                    .Int(0)
                    .Str("s")
                    .Str("h")
                    .Int(1)
                    .Int(1 << 30)
                    .bytes,
                1, "record 2 (byte 42)"},
        Damaged{"BinaryNameTableLongerThanTheFile", Binary().Int(1000).Str("good.ab").bytes, 0,
                "name 2 of 1000 (byte 16)"},
        Damaged{"BinaryNegativeNameCount", Binary().Int(-1).bytes, 0, "its name count (byte 4)"},
        Damaged{"BinaryStringLongerThanTheFile", Binary().Int(1).Str("good.ab").Good().Int(0x7F).bytes, 1,
                "record 2 (byte 42)"},
        Damaged{"TextCountNoNumber", AsBytes(kGoodText + "bad\r\nb.ab\r\ns\r\nh\r\n1\r\ntwo\r\n"), 1,
                "record 2 (line 9)"},
        Damaged{"TextKindNoNumber", AsBytes(kGoodText + "bad\r\nb.ab\r\ns\r\nh\r\nRoot\r\n0\r\n"), 1,
                "record 2 (line 9)"},
        Damaged{"TextNegativeCount", AsBytes(kGoodText + "bad\r\nb.ab\r\ns\r\nh\r\n1\r\n-1\r\n"), 1,
                "record 2 (line 9)"},
        Damaged{"TextCutInsideTheDependencies",
                AsBytes(kGoodText + "bad\r\nb.ab\r\ns\r\nh\r\n1\r\n2\r\nx.ab\r\n"), 1, "record 2 (line 9)"},
        Damaged{"TextCutInsideTheNames", AsBytes(kGoodText + "bad\r\nb.ab\r\n"), 1, "record 2 (line 9)"},
        // An empty line ends the records; more of them after it would be lost unseen.
        Damaged{"TextEmptyLineBeforeMoreRecords",
                AsBytes(kGoodText + "\r\nlost\r\nl.ab\r\ns\r\nh\r\n1\r\n0\r\n"), 1, "record 2 (line 9)"}),
    [](const auto& info) { return info.param.name; });

struct Cut {
    const char* name;
    DepFileForm form;
    int record;   // the record the cut falls in, counting from 1
    size_t into;  // bytes of it that are kept
    bool warned;  // a cut exactly between records looks like a shorter file
};

class CutFileTest : public LoggedTest<Cut> {};

// The tool's file cut short at various places keeps the whole records before the cut.
TEST_P(CutFileTest, KeepsTheWholeRecordsBeforeTheCut) {
    const Cut& c = GetParam();
    std::vector<AssetBundleData> records;
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        records.push_back(Record("Texts/R" + n + ".txt", "r" + n + ".ab", "s" + n,
                                 AssetBundleExportType::Asset,
                                 i > 1 ? std::vector<std::string>{"r1.ab"} : std::vector<std::string>{}));
    }
    Bytes bytes = ZephContent::WriteDepFile(records, c.form);
    // Every record starts with its debug name, in the binary form after a one-byte length.
    const std::string debugName = records[static_cast<size_t>(c.record - 1)].debugName;
    const auto found = std::search(bytes.begin(), bytes.end(), debugName.begin(), debugName.end());
    ASSERT_NE(found, bytes.end());
    const size_t start = static_cast<size_t>(found - bytes.begin()) - (c.form == DepFileForm::Binary ? 1 : 0);
    bytes.resize(start + c.into);

    Zeph::AssetBundleSystem system;
    auto* table = Read(system, bytes);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->infoMap.size(), static_cast<size_t>(c.record - 1));
    for (int i = 1; i < c.record; ++i)
        EXPECT_NE(table->GetAssetBundleInfo("r" + std::to_string(i) + ".ab"), nullptr) << i;
    ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u);
    if (c.warned) {
        EXPECT_NE(warnings[0].find(" at record " + std::to_string(c.record) + " ("), std::string::npos)
            << warnings[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutFileTest,
                         ::testing::Values(Cut{"BinaryInTheFirstRecord", DepFileForm::Binary, 1, 5, true},
                                           Cut{"BinaryInTheThirdRecord", DepFileForm::Binary, 3, 21, true},
                                           Cut{"BinaryInTheLastDependency", DepFileForm::Binary, 4, 38, true},
                                           Cut{"BinaryBetweenRecords", DepFileForm::Binary, 3, 0, false},
                                           Cut{"TextInTheFirstRecord", DepFileForm::Text, 1, 5, true},
                                           Cut{"TextInTheThirdRecord", DepFileForm::Text, 3, 21, true},
                                           Cut{"TextInTheLastRecordsKind", DepFileForm::Text, 4, 35, true},
                                           Cut{"TextBetweenRecords", DepFileForm::Text, 3, 0, false}),
                         [](const auto& info) { return info.param.name; });

struct Choice {
    const char* name;
    Bytes bytes;
    size_t records;  // of the table installed
    bool replaces;   // the table read before is replaced
};

class ReaderChoiceTest : public LoggedTest<Choice> {};

TEST_P(ReaderChoiceTest, TheFirstCharactersChooseTheReader) {
    Zeph::AssetBundleSystem system;
    const auto* before = Read(system, AsBytes(kGoodText));
    ASSERT_NE(before, nullptr);
    const auto* after = Read(system, GetParam().bytes);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after != before, GetParam().replaces);
    EXPECT_EQ(after->infoMap.size(), GetParam().records);
    EXPECT_TRUE(warnings.empty()) << "a wrong header is no damage: " << warnings.front();
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ReaderChoiceTest,
    ::testing::Values(
        Choice{"FourBytesAreTooFewToRead", AsBytes("ABDT"), 1, false},
        Choice{"OtherCharactersKeepTheTable", AsBytes("XBDT\r\nq\r\n"), 1, false},
        Choice{"AnotherFourthCharacterIsBinaryAndFailsItsCheck", AsBytes("ABDX\r\ngood\r\n"), 0, true},
        Choice{"BinaryWithoutNamesOrRecords", Binary().Int(0).bytes, 0, true},
        Choice{"TextAfterAByteOrderMark", AsBytes("\xEF\xBB\xBF" + kGoodText), 1, true},
        // The six header characters then take the first character of the first debug name.
        Choice{"TextHeaderWithAOneCharacterLineBreak",
               AsBytes("ABDT\nXgood\ngood.ab\ns\nh\n1\n0\n\nnext\nn.ab\ns2\nh\n1\n0\n"), 2, true}),
    [](const auto& info) { return info.param.name; });

TEST(TextReaderTest, AShortHeaderLineBreakCostsTheFirstDebugNameItsFirstCharacter) {
    Zeph::AssetBundleDataReader reader;
    reader.Read(AsBytes("ABDT\n文good\ngood.ab\ns\nh\n1\n0\n"));
    ASSERT_NE(reader.GetAssetBundleInfo("good.ab"), nullptr);
    EXPECT_EQ(reader.GetAssetBundleInfo("good.ab")->debugName, "good") << "a whole character, not a byte";
}

}  // namespace
