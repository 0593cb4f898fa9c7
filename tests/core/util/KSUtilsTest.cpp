/*
 * Exercises the KSUtils helpers for paths, file reads and writes, time, digests, colour codes,
 * Chinese text, random numbers, templates, renderer visibility and component fields. The tests
 * that need an engine share the ConfigTest fixture, which gives them a persistent folder, a
 * package for assets, a world and a captured log. Files are placed through the fixture and read
 * back through KSUtils, or written by KSUtils and read back raw. Failures are checked by their
 * return value and, where the helper reports them, by the number and text of the error lines.
 */
#include "core/util/KSUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/startup/ZephConfigFixture.h"
#include "core/util/ObjectRenderQuality.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace CoreTest {
namespace {

using Kestrel::KSUtils;
namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Reads raw bytes, so byte order marks and zero bytes take part in the comparison. A file that
// can't be opened gives an empty string too.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

using KSUtilsTest = ConfigTest;

// A file has two forms: writing takes the plain path, reading takes a URL with a scheme. The
// package form names an entry inside an archive, with "!/" between the archive and the entry.
TEST_F(KSUtilsTest, PathForms) {
    const std::string p = Persistent();
    EXPECT_EQ(KSUtils::getPersistentPathWrite(""), p + "/");
    EXPECT_EQ(KSUtils::getPersistentPathWrite("SaveDir/FullSystem.gsave"), p + "/SaveDir/FullSystem.gsave");
    EXPECT_EQ(KSUtils::getPersistentPathRead("SaveDir/FullSystem.gsave"),
              "file://" + p + "/SaveDir/FullSystem.gsave");
    EXPECT_EQ(KSUtils::getDownloadPath("1.0.2/package.zip"), p + "/1.0.2/package.zip");
    // The persistent folder's trailing slash and the URL's own both stay, hence the double slash.
    EXPECT_EQ(KSUtils::getDownloadPathURL(), "file://" + p + "//");
    EXPECT_EQ(KSUtils::getPackagedAssetsPath("DataAsset/"),
              "jar:file://" + Package() + "!/assets/DataAsset/");
    // Backslashes pass through unchanged; no separator is converted.
    EXPECT_EQ(KSUtils::getPackagedAssetsPath("a\\b"), "jar:file://" + Package() + "!/assets/a\\b");
}

TEST_F(KSUtilsTest, StreamReadsLogTheirPathAndGiveNullForAnyError) {
    WriteAsset("DataAsset/x.bin", {1, 2, 3});
    // The file is written under its plain path and read below through the URL form of the same
    // relative path.
    WriteFile(KSUtils::getPersistentPathWrite("SaveDir/s.gsave"), {9});

    EXPECT_EQ(KSUtils::WWWReadStream(KSUtils::getPackagedAssetsPath("DataAsset/x.bin")),
              (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(KSUtils::WWWReadStream(KSUtils::getPersistentPathRead("SaveDir/s.gsave")),
              (std::vector<uint8_t>{9}));
    // Drops the lines of the two successful reads, so that the count below covers only the failing
    // ones.
    log.clear();
    const std::string missing = KSUtils::getPersistentPathRead("SaveDir/none.gsave");
    EXPECT_EQ(KSUtils::WWWReadStream(missing), std::nullopt);
    EXPECT_EQ(KSUtils::WWWReadStream(KSUtils::getPersistentPathWrite("SaveDir/s.gsave")), std::nullopt)
        << "a plain path is not a URL";
    // Each failed read leaves its announcement and no error line; the caller learns of the failure
    // only from the null result.
    ASSERT_EQ(log.size(), 2u) << "nothing but the read lines";
    EXPECT_EQ(log[0].text, "读取文件流：" + missing);
    EXPECT_EQ(log[0].type, Engine::LogType::Log);
}

struct TextCase {
    const char* name;
    std::string content;
    std::string expected;
};

class TextReadTest : public ConfigTest, public ::testing::WithParamInterface<TextCase> {};

// The reader cuts three bytes by count without checking that they are a mark, so a file saved
// without one loses its first three characters.
TEST_P(TextReadTest, DropsTheFirstThreeBytesUnexamined) {
    WriteFile(KSUtils::getPersistentPathWrite("t.txt"), Bytes(GetParam().content));
    EXPECT_EQ(KSUtils::WWWReadText(KSUtils::getPersistentPathRead("t.txt")), GetParam().expected);
    EXPECT_TRUE(log.empty());
}

// "abcdef" comes back as "def", while a file of two bytes gives an empty text and not a null one.
// Null is kept for a file that can't be read.
INSTANTIATE_TEST_SUITE_P(Files, TextReadTest,
                         ::testing::Values(TextCase{"ByteOrderMark", "\xEF\xBB\xBF版本 1", "版本 1"},
                                           TextCase{"NoMark", "abcdef", "def"},
                                           TextCase{"OnlyTheMark", "\xEF\xBB\xBF", ""},
                                           TextCase{"ShorterThanTheMark", "ab", ""}),
                         [](const auto& info) { return info.param.name; });

TEST_F(KSUtilsTest, TextReadOfAMissingFileIsNull) {
    EXPECT_EQ(KSUtils::WWWReadText(KSUtils::getPersistentPathRead("none.txt")), std::nullopt);
}

TEST_F(KSUtilsTest, SaveWritesCreatesItsFolderAndDeletesForNoBytes) {
    const std::vector<uint8_t> data = {0, 7, 255};
    EXPECT_TRUE(KSUtils::Save("Down/1.0.1/part.bin", data));
    // The length is given because the data starts with a zero byte, which would end a plain C
    // string at once.
    EXPECT_EQ(ReadAll(Persistent() + "/Down/1.0.1/part.bin"), std::string("\0\7\xFF", 3));
    // An empty vector and nullopt mean different things: the first leaves a file of no bytes, the
    // second deletes the file.
    EXPECT_TRUE(KSUtils::Save("Down/1.0.1/part.bin", std::vector<uint8_t>{}));
    EXPECT_EQ(ReadAll(Persistent() + "/Down/1.0.1/part.bin"), "");

    EXPECT_TRUE(KSUtils::Save("Down/1.0.1/part.bin", std::nullopt));
    EXPECT_FALSE(fs::exists(Persistent() + "/Down/1.0.1/part.bin"));
    // Deleting what isn't there succeeds, but the parent folder is still created first.
    EXPECT_TRUE(KSUtils::Save("Fresh/none.bin", std::nullopt));
    EXPECT_TRUE(fs::is_directory(Persistent() + "/Fresh"));
    EXPECT_TRUE(fs::is_empty(Persistent() + "/Fresh"));
    EXPECT_TRUE(Lines(Engine::LogType::Error).empty());
}

TEST_F(KSUtilsTest, SaveReportsWhatItCannotWrite) {
    WriteFile(Persistent() + "/Blocked", {1});  // a file where the folder should be
    EXPECT_FALSE(KSUtils::Save("Blocked/part.bin", std::vector<uint8_t>{1}));
    fs::create_directories(Persistent() + "/Dir/part.bin");  // a folder where the file should be
    EXPECT_FALSE(KSUtils::Save("Dir/part.bin", std::vector<uint8_t>{1}));
    // With nullopt only a regular file counts as something to delete, so the folder of that name
    // stays and the call still succeeds. It also adds no error, which keeps the count at two.
    EXPECT_TRUE(KSUtils::Save("Dir/part.bin", std::nullopt)) << "no file there to delete";
    EXPECT_TRUE(fs::is_directory(Persistent() + "/Dir/part.bin"));
    const auto errors = Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Blocked"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("part.bin"), std::string::npos) << errors[1];
}

TEST_F(KSUtilsTest, SaveReportsAFileItCannotDelete) {
    // Root passes over permission bits, so the deletion would succeed and the expectation would
    // fail.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    const std::string locked = Persistent() + "/Locked";
    WriteFile(locked + "/part.bin", {1});
    // Deleting an entry needs write permission on its folder, not on the file. Read and execute
    // remain so that the file can still be looked up afterwards.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(KSUtils::Save("Locked/part.bin", std::nullopt));
    EXPECT_TRUE(fs::exists(locked + "/part.bin"));
    EXPECT_EQ(Lines(Engine::LogType::Error).size(), 1u);
}

TEST_F(KSUtilsTest, CreateFileReplacesTheFileWithMarkTextAndLineEnd) {
    const std::string dir = Persistent() + "/Export/Day1";
    ASSERT_TRUE(KSUtils::CreateFile(dir, "tasks.txt", "first version, longer"));
    // The second text is shorter than the first, so any leftover tail would show that the file was
    // overwritten in place and not replaced.
    ASSERT_TRUE(KSUtils::CreateFile(dir, "tasks.txt", "任务"));
    EXPECT_EQ(ReadAll(dir + "/tasks.txt"), "\xEF\xBB\xBF任务\n");
    WriteFile(Persistent() + "/File", {1});
    EXPECT_FALSE(KSUtils::CreateFile(Persistent() + "/File", "x.txt", "x"));
}

// Keeps the fields in calendar order, down to milliseconds, with the kind that says how the time
// is to be read.
Engine::DateTime At(int y, int mo, int d, int h, int mi, int s, int ms, Engine::DateTimeKind kind) {
    return Engine::DateTime::FromFields({y, mo, d, h, mi, s, ms}, kind);
}

// The local time zone for one test; the process's zone comes back afterwards.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        // Copied into a string, because the pointer from getenv may no longer be valid once setenv
        // changes the variable.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; changing the variable alone need not affect
        // conversions.
        tzset();
    }
    ~ZoneGuard() {
        // An unset variable and an empty one mean different zones, so a zone that was not set
        // before is removed and not restored as empty text.
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST_F(KSUtilsTest, TimeConversionsCountWholeSecondsFromTheEpoch) {
    using Engine::DateTimeKind;
    const uint32_t t = 1577934245;  // 2020-01-02 03:04:05
    // The kind is ignored: the same fields give the same second whether marked UTC, local or
    // unspecified, and the 999 ms are cut off, not rounded up.
    for (auto kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified})
        EXPECT_EQ(KSUtils::dateTimeToSecond(At(2020, 1, 2, 3, 4, 5, 999, kind)), t)
            << "no zone conversion, truncated";
    EXPECT_EQ(KSUtils::secondToUniversalDateTime(t), At(2020, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc));
    // The largest 32-bit value must be taken as unsigned; read as signed it would be -1, one
    // second before the epoch.
    EXPECT_EQ(KSUtils::secondToUniversalDateTime(UINT32_MAX),
              At(2106, 2, 7, 6, 28, 15, 0, DateTimeKind::Utc));

    // POSIX counts zones westward, so "CST-8" lies eight hours ahead of UTC and 03:04:05 becomes
    // 11:04:05.
    ZoneGuard zone("CST-8");
    EXPECT_EQ(KSUtils::secondToDateTime(t), At(2020, 1, 2, 11, 4, 5, 0, DateTimeKind::Local));
    EXPECT_EQ(KSUtils::msToDateTime(1577934245123ull), At(2020, 1, 2, 11, 4, 5, 123, DateTimeKind::Local));
    // This many milliseconds reaches far past the calendar, so the result is clamped to the last
    // year and does not wrap around.
    EXPECT_EQ(KSUtils::msToDateTime(UINT64_MAX).Split().year, 9999) << "held at the calendar's end";
}

TEST_F(KSUtilsTest, NowFollowsThePlatformsWallClockCutToSeconds) {
    // The clock is set in UTC, so only the local reading moves with the zone, from 07 to 15 hours.
    // The 750 ms survive only in the millisecond reading.
    engine.Platform().SetWallClock(At(2024, 5, 6, 7, 8, 9, 750, Engine::DateTimeKind::Utc));
    ZoneGuard zone("CST-8");
    EXPECT_EQ(KSUtils::getNowSecond(), 1714979289u);
    EXPECT_EQ(KSUtils::getNowTime(), At(2024, 5, 6, 7, 8, 9, 0, Engine::DateTimeKind::Utc));
    EXPECT_EQ(KSUtils::getNowLocalTime(), At(2024, 5, 6, 15, 8, 9, 0, Engine::DateTimeKind::Local));
    EXPECT_EQ(KSUtils::getNowMilliSecond(), 1714979289750ull);
}

struct Md5Case {
    const char* name;
    std::string text;
    std::string encoding;
    std::string digest;  // empty: an error
};

class Md5Test : public ConfigTest, public ::testing::WithParamInterface<Md5Case> {};

// An empty expected digest marks a case where the conversion must fail, and the test ends there,
// before the result is dereferenced.
TEST_P(Md5Test, DigestsTheTextsBytesInTheEncoding) {
    auto digest = KSUtils::getMD5HashFromString(GetParam().text, GetParam().encoding);
    if (GetParam().digest.empty()) {
        EXPECT_FALSE(digest);
        return;
    }
    ASSERT_TRUE(digest) << digest.error();
    EXPECT_EQ(*digest, GetParam().digest);
}

// The digest covers the encoded bytes, not the characters: the same two ideographs take six bytes
// in UTF-8 and four each in GB2312 and UTF-16LE, giving three digests. The euro sign has no GB2312
// code, which is an error and not a substitution.
INSTANTIATE_TEST_SUITE_P(
    Texts, Md5Test,
    ::testing::Values(Md5Case{"Empty", "", "UTF-8", "d41d8cd98f00b204e9800998ecf8427e"},
                      Md5Case{"Latin", "abc", "UTF-8", "900150983cd24fb0d6963f7d28e17f72"},
                      Md5Case{"ChineseUtf8", "中文", "UTF-8", "a7bac2239fcdcb3a067903d8077c4a07"},
                      Md5Case{"ChineseGb2312", "中文", "GB2312", "bcce109775e8e1972e9f5fcda3e12895"},
                      Md5Case{"ChineseUtf16", "中文", "UTF-16LE", "73c6c8cd2f94355ef015e5265d5e65b1"},
                      Md5Case{"NotInTheEncoding", "€", "GB2312", ""},
                      Md5Case{"UnknownEncoding", "abc", "NO-SUCH-ENCODING", ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(KSUtilsTest, FileDigestAndItsFailure) {
    WriteFile(Persistent() + "/abc.txt", Bytes("abc"));
    EXPECT_EQ(*KSUtils::getMD5HashFromFile(Persistent() + "/abc.txt"), "900150983cd24fb0d6963f7d28e17f72");
    auto missing = KSUtils::getMD5HashFromFile(Persistent() + "/none.txt");
    ASSERT_FALSE(missing);
    // The message is a fixed prefix followed by detail that names the file, so both parts are
    // checked without fixing the system's wording.
    EXPECT_TRUE(missing.error().starts_with("GetMD5HashFromFile() fail,error:")) << missing.error();
    EXPECT_NE(missing.error().find("none.txt"), std::string::npos) << missing.error();
}

TEST(KSUtilsTextTest, ColourCodes) {
    EXPECT_EQ(KSUtils::color2string(255, 100, 147), "[FF6493]");
    EXPECT_EQ(KSUtils::color2string(0, 0, 0), "[000000]");
    // Two digits are a minimum width, not a mask: 256 becomes 100 in hexadecimal and the code
    // grows to seven digits.
    EXPECT_EQ(KSUtils::color2string(256, 0, 0), "[1000000]");
    EXPECT_EQ(KSUtils::color2string(Engine::Color(255.9f, 100.2f, 147.0f)), "[FF6493]");
    // Channels are truncated to integers and not multiplied by 255, so 1.0 becomes 01 and 0.5
    // becomes 00.
    EXPECT_EQ(KSUtils::color2string(Engine::Color(1.0f, 0.5f, 0.0f)), "[010000]")
        << "channels on the 0..1 scale";
}

struct ChineseCase {
    const char* name;
    std::string text;
    bool traditional;
};

class TraditionalTest : public ::testing::TestWithParam<ChineseCase> {};

TEST_P(TraditionalTest, IdeographsOutsideTheSimplifiedSet) {
    EXPECT_EQ(KSUtils::IsCHTorCHS(GetParam().text), GetParam().traditional);
}

// One ideograph outside the simplified set is enough, as in the mixed text, and a rare one counts
// even if it is no traditional form. Kana, Hangul and the ideographic zero are ignored. In the
// malformed case the stray E4 announces a longer sequence but meets the E4 that starts the next
// character; decoding resumes there, and that character is simplified.
INSTANTIATE_TEST_SUITE_P(Texts, TraditionalTest,
                         ::testing::Values(ChineseCase{"Latin", "abc", false},
                                           ChineseCase{"Empty", "", false},
                                           ChineseCase{"Simplified", "推理的钥匙", false},
                                           ChineseCase{"TraditionalOnly", "們", true},
                                           ChineseCase{"MixedText", "我們走", true},
                                           ChineseCase{"RareOutsideTheSet", "龘", true},
                                           ChineseCase{"OutsideTheRange", "〇ぁ한", false},
                                           ChineseCase{"MalformedBytesAreSkipped", "\xFF\xE4中", false}),
                         [](const auto& info) { return info.param.name; });

TEST(KSUtilsTextTest, OneCharacter) {
    EXPECT_FALSE(KSUtils::IsCHTorCHS(U'a'));
    EXPECT_FALSE(KSUtils::IsCHTorCHS(U'中'));
    EXPECT_TRUE(KSUtils::IsCHTorCHS(U'們'));
}

TEST(KSUtilsRandomTest, DistinctNumbersAboveMinUpToMax) {
    std::mt19937 random(7);
    // The lower bound is excluded and the upper included, so three distinct numbers from 0 to 3
    // have to be 1, 2 and 3. Sorting removes the random order before the comparison.
    auto all = KSUtils::getRandomNum(3, 0, 3, random);
    ASSERT_TRUE(all) << all.error();
    std::vector<int32_t> sorted = *all;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int32_t>{1, 2, 3}));

    auto some = KSUtils::getRandomNum(6, -10, 0, random);
    ASSERT_TRUE(some);
    // A set drops duplicates, so a size of six proves the numbers distinct. The range holds ten,
    // -9 to 0.
    EXPECT_EQ(std::set<int32_t>(some->begin(), some->end()).size(), 6u);
    for (int32_t n : *some) EXPECT_TRUE(n >= -9 && n <= 0) << n;

    // Two generators with equal seeds give equal sequences, so the result depends only on the
    // generator passed in.
    std::mt19937 a(42), b(42);
    EXPECT_EQ(*KSUtils::getRandomNum(5, 0, 100, a), *KSUtils::getRandomNum(5, 0, 100, b)) << "seeded";
    // Zero numbers from an empty range is a valid request, not an error.
    EXPECT_TRUE(KSUtils::getRandomNum(0, 5, 5, random)->empty());
}

TEST(KSUtilsRandomTest, MoreNumbersThanTheRangeHoldsIsAnError) {
    std::mt19937 random(1);
    // Only 1, 2 and 3 are available, so a fourth distinct number can't exist. A negative count and
    // a minimum above the maximum fail the same way.
    EXPECT_FALSE(KSUtils::getRandomNum(4, 0, 3, random));
    EXPECT_FALSE(KSUtils::getRandomNum(-1, 0, 3, random));
    EXPECT_FALSE(KSUtils::getRandomNum(1, 3, 0, random));
}

TEST_F(KSUtilsTest, TemplateInstanceAtTheOriginRenamed) {
    // The root gets a position and a scale other than the defaults, so that the reset of both can
    // be seen.
    const std::string tree = R"({"name": "Box", "position": [1, 2, 3], "scale": [2, 2, 2],
                                 "children": [{"name": "Lid"}]})";
    WriteAsset("Templates/Box.template", Bytes(tree));

    Engine::SceneObject* crate = KSUtils::loadTemplate("Crate", "Templates/Box.template");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Name(), "Crate");
    EXPECT_EQ(crate->GetTransform().Position(), Engine::Vector3::Zero());
    EXPECT_EQ(crate->GetTransform().LocalScale(), Engine::Vector3::One());
    // The child is still found under its own name: renaming touches only the root.
    EXPECT_NE(crate->GetTransform().Find("Lid"), nullptr);
    // An empty name keeps the one stored in the template.
    Engine::SceneObject* box = KSUtils::loadTemplate("", "Templates/Box.template");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Name(), "Box");
    EXPECT_TRUE(Lines(Engine::LogType::Error).empty());

    EXPECT_EQ(KSUtils::loadTemplate("Crate", "Templates/None.template"), nullptr);
    const auto errors = Lines(Engine::LogType::Error);
    ASSERT_FALSE(errors.empty());
    // Only the last error is compared, since the load may log others before it. The line carries
    // the requested name and then the path.
    EXPECT_EQ(errors.back(), "Crate Templates/None.template load error!!!");
}


// A bare renderer, enough to observe the enabled flag that the visibility helpers switch.
struct Mesh : Engine::Renderer {};

struct Probe : Engine::Component {
    int32_t speed = 0;
    std::string label;
    // Built once, on the first call, and shared after that. The fields are listed in the order in
    // which the serialized names are expected below.
    static const Engine::ClassInfo& StaticClass() {
        static const auto info =
            Engine::ComponentClass<Probe>("Test.Probe").Field<&Probe::speed>("speed").Field<&Probe::label>("label").Build();
        return *info;
    }
};

TEST_F(KSUtilsTest, TaggedObjectsShowAndHideTheirActiveRenderers) {
    Engine::World& world = engine.GetWorld();
    auto tagged = [&](const char* name, const char* tag, Engine::Transform* parent = nullptr) {
        Engine::SceneObject& object = world.CreateObject(name, parent);
        object.SetTag(tag);
        return &object.AddComponent<Mesh>();
    };
    Mesh* npc = tagged("npc", "NPC");
    // The child has no matching tag of its own; it is reached only through its tagged parent.
    Mesh* child = tagged("child", "", &npc->GetSceneObject().GetTransform());
    Mesh* hiddenChild = tagged("hidden", "", &npc->GetSceneObject().GetTransform());
    // Deactivates the object but leaves the renderer's own flag on, so a change to that flag would
    // be visible below.
    hiddenChild->GetSceneObject().SetActive(false);
    Mesh* player = tagged("player", "Player");
    Mesh* other = tagged("other", "Untagged");

    KSUtils::set3DObjectVisible(false);
    EXPECT_FALSE(npc->Enabled());
    EXPECT_FALSE(child->Enabled());
    EXPECT_FALSE(player->Enabled());
    EXPECT_TRUE(hiddenChild->Enabled()) << "an inactive child is left alone";
    EXPECT_TRUE(other->Enabled());

    // Shows one tag only, so the player hidden by the call before has to stay hidden.
    KSUtils::set3DObjectVisibleWithTag("NPC", true);
    EXPECT_TRUE(npc->Enabled());
    EXPECT_TRUE(child->Enabled());
    EXPECT_FALSE(player->Enabled());
}

TEST_F(KSUtilsTest, ShowingTaggedObjectsAgainKeepsWhatTheRenderQualityHides) {
    // The device's level is Normal, at which the quality's default flags draw nothing.
    auto scenery = [&](const char* name, bool drawnAtNormal) {
        Engine::SceneObject& object = engine.GetWorld().CreateObject(name);
        object.SetTag("Scene");
        // The object stays inactive until its flag is set, so that the quality component sees the
        // chosen value when the object is activated.
        object.SetActive(false);
        Mesh* mesh = &object.AddComponent<Mesh>();
        object.AddComponent<Kestrel::ObjectRenderQuality>()._RenderInNormalMode = drawnAtNormal;
        object.SetActive(true);
        return mesh;
    };
    Mesh* detail = scenery("detail", false);
    Mesh* plain = scenery("plain", true);
    // Confirms that the quality hid this renderer before the helpers run; otherwise the final
    // check would prove nothing about keeping it hidden.
    ASSERT_FALSE(detail->Enabled());
    KSUtils::set3DObjectVisible(false);
    KSUtils::set3DObjectVisible(true);
    EXPECT_FALSE(detail->Enabled());
    EXPECT_TRUE(plain->Enabled());
}

TEST_F(KSUtilsTest, ScriptSerializeFieldsOfAComponentHeader) {
    // The lookup goes through the runtime's registered components, so the type must be registered
    // before its header name can be resolved.
    engine.GetRuntime().GetComponents().Register<Probe>();
    EXPECT_EQ(KSUtils::getScriptSerializeFields("src/test/Probe.h"), "speed;label;");
    // The folder plays no part and the extension is matched without regard to case; the file's
    // base name, Probe, finds the class registered as Test.Probe.
    EXPECT_EQ(KSUtils::getScriptSerializeFields("Probe.H"), "speed;label;");
    // A file that is not a header gives an empty result silently, while a header without a
    // registered class also logs an error.
    EXPECT_EQ(KSUtils::getScriptSerializeFields("src/test/Probe.cpp"), "");
    EXPECT_TRUE(Lines(Engine::LogType::Error).empty());
    EXPECT_EQ(KSUtils::getScriptSerializeFields("src/test/Missing.h"), "");
    const auto errors = Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "can't get class src/test/Missing.h");
}

}  // namespace
}  // namespace CoreTest
