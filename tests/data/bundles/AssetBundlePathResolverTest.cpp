// Bundle file names of request paths and the places bundle files are looked for.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/bundles/AssetBundlePathResolver.h"
#include "data/bundles/HashUtil.h"
#include "data/bundles/ResourceMgr.h"
#include "support/ConsoleCapture.h"

namespace {

using Zeph::AssetBundlePathResolver;

// Pins the strings that bundle code derives from paths, and the moment the cache folder appears on
// disk. A request path first becomes a short name in lower case with backslashes, and the bundle
// file name is the SHA-1 of that form plus ".ab", so three spellings fed through one test must
// meet in one name. The hash helper is checked apart from the resolver, which runs inside a
// headless engine that supplies its persistent and package folders.
class KnownPathTest : public ::testing::TestWithParam<const char*> {};

// The digest of "assets\main\ab\config\configdata\topictable.bytes", whatever the separators and case.
TEST_P(KnownPathTest, GivesTheBundleNameOfItsLowerCaseBackslashForm) {
    const std::string path = std::string(Zeph::ResourceMgr::RES_FOR_AB_PATH) + GetParam();
    EXPECT_EQ(AssetBundlePathResolver::ShortNameOf(path),
              "assets\\main\\ab\\config\\configdata\\topictable.bytes");
    EXPECT_EQ(AssetBundlePathResolver::BundleNameOf(path), "b9a55141d81d45e43929dba94b5b4c461ce3c91a.ab");
}

INSTANTIATE_TEST_SUITE_P(Spellings, KnownPathTest,
                         ::testing::Values("Config\\ConfigData\\TopicTable.bytes",
                                           "Config/ConfigData/TopicTable.bytes",
                                           "config/CONFIGDATA\\topictable.BYTES"));

TEST(HashUtilTest, Sha1AsLowerCaseHexadecimal) {
    EXPECT_EQ(Zeph::HashUtil::Get(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Zeph::HashUtil::Get("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // A byte below 16 must keep its leading zero: 0x0A gives "0a", and without the padding the
    // result would be "aff".
    const std::vector<uint8_t> bytes{0x0A, 0xFF};
    EXPECT_EQ(Zeph::HashUtil::ToHexString(bytes), "0aff");
    EXPECT_EQ(Zeph::HashUtil::ToHexString({}), "");
}

TEST(PathResolverTest, TheCacheFolderIsMadeOnFirstUseAndThePackageReachedByUrlOrPath) {
    EngineTest::GameEngine engine{1.0f / 60.0f, "/opt/game"};
    AssetBundlePathResolver resolver;
    EXPECT_EQ(AssetBundlePathResolver::instance, &resolver);
    const auto cache = engine.persistent.Path() / "AssetBundles";
    EXPECT_EQ(resolver.BundleCacheDirPath(), cache.string());
    // Has to stand between the two calls: the first only composes the path, while BundleCacheDir
    // also makes the folder.
    EXPECT_FALSE(std::filesystem::exists(cache));
    EXPECT_EQ(resolver.BundleCacheDir(), cache.string());
    EXPECT_TRUE(std::filesystem::is_directory(cache));
    // The flag picks the form: true gives a jar URL into the package, false a plain file path.
    EXPECT_EQ(resolver.GetBundleSourceFile("x.ab", true), "jar:file:///opt/game!/assets/AssetBundles/x.ab");
    EXPECT_EQ(resolver.GetBundleSourceFile("x.ab", false), "/opt/game/assets/AssetBundles/x.ab");
}

}  // namespace
