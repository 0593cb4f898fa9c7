// Reading ".skel" files: a good file in parents-first order with its defaults; every kind of hostile or
// broken file refused whole, with a reason that names the problem and where it is.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/assets/FolderSource.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/log/Log.h"
#include "engine/skeleton/SkeletonFixture.h"
#include "support/PngHeader.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace {

using namespace SkeletonTest;

// The indexes are places after sorting: the file lists arm, hip, root, and the data must hold root
// 0, hip 1, arm 2. Parents are indexes too, so a parent's number is below its child's.
TEST(SkeletonJsonTest, AGoodFileReadsParentsFirstWithItsDefaults) {
    const auto data = Load();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->Bones().size(), 3u);
    EXPECT_EQ(data->Bones()[0].name, "root");
    EXPECT_EQ(data->Bones()[1].name, "hip");
    EXPECT_EQ(data->Bones()[1].parent, 0);
    EXPECT_EQ(data->Bones()[2].name, "arm");
    EXPECT_EQ(data->Bones()[2].parent, 1);
    // The rig gives this bone no scale, so the 1 is the reader's default.
    EXPECT_EQ(data->Bones()[2].scaleX, 1);
    EXPECT_EQ(data->Slots()[1].color, Engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(data->Slots()[0].color, Engine::Color::White());
    // The slot names its bone; the index must be the one after sorting (2), not the arm's place in
    // the file (0).
    EXPECT_EQ(data->Slots()[1].bone, 2);
    ASSERT_TRUE(data->HasSkin("side"));
    EXPECT_EQ(data->Skins()[0].name, "default");
    // The 2 is the slot index of "eyes", third in the rig's slot list; the slots keep their file
    // order.
    const Engine::RegionAttachment* eyes = data->DefaultSkin()->Find(2, "eyes_open");
    ASSERT_TRUE(eyes);
    // The attachment gives no width of its own, so it comes from the region: 8 pixels / 100 = 0.08
    // units.
    EXPECT_FLOAT_EQ(eyes->width, 0.08f) << "a region's pixels at 100 a unit";
    EXPECT_FLOAT_EQ(eyes->uv.y, 32.5f / 64) << "half a texel inside on a smooth page";
    // The region is 8 texels high and loses half a texel at each end, which leaves 7 of the page's
    // 64.
    EXPECT_FLOAT_EQ(eyes->uv.height, 7.0f / 64);
    // The last key or event of "walk" is at 1 s, and that sets the length.
    EXPECT_FLOAT_EQ(data->FindAnimation("walk")->duration, 1);
    EXPECT_EQ(data->FindAnimation("walk")->events.front().name, "start") << "events in time order";
    ASSERT_EQ(data->Materials().size(), 1u);
    EXPECT_EQ(data->Materials()[0]->Shader(), "Sprites/Default");
    EXPECT_EQ(data->Materials()[0]->name, "rig");
    EXPECT_TRUE(data->Materials()[0]->GetTexture("_MainTex"));
}

// Writes the array as text, without building a JSON tree: Keys(3) gives [{},{},{}]. The keys are
// empty because the cases that use it are refused for their number.
std::string Keys(size_t count) {
    std::string keys = "[";
    for (size_t i = 0; i < count; ++i) keys += i ? ",{}" : "{}";
    return keys + "]";
}

// One row of the table below. The file is a function, so a big text is built only when its turn
// comes and is dropped afterwards; the reason is a part of the error text, not the whole of it.
struct Refused {
    const char* what;
    std::function<std::string()> file;
    const char* reason;
};

// Starts from a fresh rig each time, so a case differs from the good file by its own change alone
// and cases cannot affect each other.
std::string Changed(const std::function<void(json&)>& change) {
    json rig = Rig();
    change(rig);
    return rig.dump();
}

// Each case breaks one rule and must be refused for that rule, so its file has to stay inside the
// other limits. When a limit or a message in the reader changes, the matching row here changes
// with it.
TEST(SkeletonJsonTest, BrokenAndHostileFilesAreRefusedWithTheirReason) {
    const std::vector<Refused> cases = {
        {"bone cycle", [] { return Changed([](json& r) { r["bones"][2]["parent"] = "arm"; }); },
         "is in a bone cycle"},
        {"missing parent", [] { return Changed([](json& r) { r["bones"][1]["parent"] = "body"; }); },
         "bone \"hip\" names a missing parent \"body\""},
        {"a million keys",
         [] {
             // The marker with its quotes is 6 characters, swapped for the array once the rest is
             // text. A million empty keys take 3,000,001 bytes, under the 4 MiB limit on the file,
             // so the count of keys is what refuses it.
             std::string text = Changed([](json& r) { r["animations"]["swing"]["bones"]["arm"]["rotate"] = "KEYS"; });
             return text.replace(text.find("\"KEYS\""), 6, Keys(1000000));
         },
         "animation \"swing\", bone \"arm\" rotate has 1000000 keys; at most 4096"},
        {"too many keys in the file",
         [] {
             return Changed([](json& r) {
                 // Each timeline holds 4000 keys, under its own limit of 4096, but 17 of them make
                 // 68,000, over the 65,536 for the file. Sixteen would make 64,000 and not be
                 // enough.
                 for (int i = 0; i < 17; ++i) r["animations"]["a" + std::to_string(i)]["bones"]["arm"]["rotate"] = json::parse(Keys(4000));
             });
         },
         "over 65536 keys in the file"},
        {"time going backwards",
         [] { return Changed([](json& r) { r["animations"]["swing"]["bones"]["arm"]["rotate"] = {Key(0.5f, 0), Key(0.25f, 1)}; }); },
         "animation \"swing\", bone \"arm\" rotate, key 1: the time 0.25 s goes backwards (after 0.5 s)"},
        {"negative time",
         [] { return Changed([](json& r) { r["animations"]["swing"]["bones"]["arm"]["rotate"] = {Key(-1, 0)}; }); },
         "key 0: the time -1 s is negative"},
        {"time over an hour",
         [] { return Changed([](json& r) { r["animations"]["swing"]["bones"]["arm"]["rotate"] = {Key(4000, 0)}; }); },
         "the time 4000 s is over 3600 s"},
        {"attachment key backwards",
         [] { return Changed([](json& r) { r["animations"]["blink"]["slots"]["eyes"]["attachment"][2]["time"] = 0.1; }); },
         "slot \"eyes\" attachment, key 2: the time 0.1 s goes backwards"},
        {"region outside its texture", [] { return Changed([](json& r) { r["pages"][0]["regions"][1]["width"] = 40; }); },
         "region \"arm\" reaches outside its texture \"rig.png\" (64x64)"},
        {"nesting too deep",
         [] {
             // The 40 brackets sit inside the file's outer object, which makes the 41 levels of
             // the message.
             std::string text = Changed([](json& r) { r["extra"] = "DEEP"; });
             return text.replace(text.find("\"DEEP\""), 6, std::string(40, '[') + std::string(40, ']'));
         },
         "nests 41 levels deep; at most 32"},
        {"over 4 MiB", [] { return Changed([](json& r) { r["padding"] = std::string(5 << 20, ' '); }); },
         "at most 4 MiB"},
        {"too many bones",
         [] {
             return Changed([](json& r) {
                 // With the rig's three bones this makes 257, one over the limit. The new bones
                 // name no parent, so they form no deep chain that could be refused first.
                 for (int i = 0; i < 254; ++i) r["bones"].push_back({{"name", "b" + std::to_string(i)}});
             });
         },
         "257 bones; at most 256"},
        {"a chain deeper than 64",
         [] {
             return Changed([](json& r) {
                 // The first bone hangs on the root and each later one on the bone before it, so
                 // the chain passes 64 deep while the file holds only 73 bones, well under 256.
                 for (int i = 0; i < 70; ++i)
                     r["bones"].push_back({{"name", "c" + std::to_string(i)}, {"parent", i ? "c" + std::to_string(i - 1) : "root"}});
             });
         },
         "deeper than 64 bones"},
        {"duplicate bone", [] { return Changed([](json& r) { r["bones"][0]["name"] = "root"; }); },
         "duplicate bone name \"root\""},
        {"duplicate slot", [] { return Changed([](json& r) { r["slots"][2]["name"] = "arm"; }); },
         "duplicate slot name \"arm\""},
        {"slot naming no bone", [] { return Changed([](json& r) { r["slots"][1]["bone"] = "wing"; }); },
         "slot \"arm\" names a missing bone \"wing\""},
        {"attachment naming no region", [] { return Changed([](json& r) { r["skins"]["side"]["eyes"]["eyes_open"]["region"] = "nope"; }); },
         "attachment \"eyes_open\" in skin \"side\" names a missing region \"nope\""},
        {"skin naming no slot", [] { return Changed([](json& r) { r["skins"]["side"]["tail"] = json::object(); }); },
         "skin \"side\" names a missing slot \"tail\""},
        {"a string for a number", [] { return Changed([](json& r) { r["bones"][1]["x"] = "2"; }); },
         "bone \"hip\": \"x\" is not a number"},
        {"a string for a key's angle",
         [] { return Changed([](json& r) { r["animations"]["swing"]["bones"]["arm"]["rotate"][0]["angle"] = true; }); },
         "rotate, key 0: \"angle\" is not a number"},
        {"timeline naming no bone", [] { return Changed([](json& r) { r["animations"]["swing"]["bones"]["tail"] = json::object(); }); },
         "animation \"swing\" has a timeline for a missing bone \"tail\""},
        {"timeline naming no slot", [] { return Changed([](json& r) { r["animations"]["blink"]["slots"]["tail"] = json::object(); }); },
         "animation \"blink\" has a timeline for a missing slot \"tail\""},
        {"too many events",
         [] { return Changed([](json& r) { r["animations"]["walk"]["events"] = json::array(); for (int i = 0; i < 1025; ++i) r["animations"]["walk"]["events"].push_back({{"time", 0}}); }); },
         "1025 events in animation \"walk\"; at most 1024"},
        {"too many skins",
         [] { return Changed([](json& r) { for (int i = 0; i < 64; ++i) r["skins"]["s" + std::to_string(i)] = json::object(); }); },
         "66 skins; at most 64"},
        {"bones not a list", [] { return Changed([](json& r) { r["bones"] = 3; }); }, "\"bones\" is not an array"},
        {"a time not finite",
         [] {
             // The number goes in as text because 1e400 is beyond the largest double (about
             // 1.8e308), so a JSON value in memory could not carry it.
             std::string text = Changed([](json& r) { r["animations"]["swing"]["bones"]["arm"]["rotate"][1]["time"] = "BIG"; });
             return text.replace(text.find("\"BIG\""), 5, "1e400");
         },
         "1e400"},
        {"not JSON", [] { return std::string("{\"bones\": ["); }, ""},
    };
    for (const Refused& c : cases) {
        const auto read = Read(c.file());
        // This must be an ASSERT: the next line asks for the error, which a file that was read
        // does not have. The first file wrongly read therefore ends the whole test, while a wrong
        // reason below lets the remaining cases run.
        ASSERT_FALSE(read) << c.what << " was read";
        EXPECT_NE(read.error().find(c.reason), std::string::npos) << c.what << ": " << read.error();
    }
}

// Takes the same rig through real files and the runtime's asset manager, where a refusal shows as
// an empty result and a log entry in place of a returned error.
TEST(SkeletonJsonTest, TheAssetManagerLogsARefusedFileAndGivesNothing) {
    // Declared before the engine, so it is destroyed after it and the files outlast the source
    // that reads them.
    Engine::TempFolder folder;
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    // The header states the 64 x 64 size that the rig's regions need. Each stream here is a
    // temporary, closed at the end of its statement, so the files are complete before a load opens
    // them.
    std::ofstream(folder.Path() / "rig.png", std::ios::binary) << EngineTest::PngHeader(64, 64);
    std::ofstream(folder.Path() / "good.skel") << Rig().dump();
    std::ofstream(folder.Path() / "bad.skel") << Changed([](json& r) { r["bones"][1]["parent"] = "body"; });
    engine.GetRuntime().GetAssets().AddSource(std::make_shared<Engine::FolderSource>(folder.Path()));
    std::vector<std::string> errors;
    // Keeps only entries of type Error, so other messages logged during the loads do not disturb
    // the count below.
    const int token = engine.GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) {
        if (e.type == Engine::LogType::Error) errors.push_back(e.text);
    });
    auto& assets = engine.GetRuntime().GetAssets();
    const auto good = assets.Load<Engine::SkeletonData>("good.skel");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->Kind(), Engine::AssetKind::Skeleton);
    ASSERT_TRUE(good->Pages()[0].texture) << "the page's picture through the asset manager";
    EXPECT_EQ(good->Pages()[0].texture->Width(), 64);
    EXPECT_FALSE(assets.Load<Engine::SkeletonData>("bad.skel"));
    engine.GetRuntime().GetLog().Unsubscribe(token);
    // The subscription covers both loads, so exactly one entry means that the good file logged no
    // error and the bad one was reported once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad.skel"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("bone \"hip\" names a missing parent \"body\""), std::string::npos) << errors[0];
}

}  // namespace
