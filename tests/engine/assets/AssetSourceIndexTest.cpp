/*
 * Checks which of several asset sources an AssetSourceIndex gives for a path as sources are added,
 * removed, closed and reopened. The fixture adds four fake sources, two that list their paths and
 * two that only answer Contains. The tests read the whole picture as one string from Holders, so a
 * wrong holder for one path shows beside the others.
 */
#include "engine/assets/AssetSourceIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Lists its paths like a bundle, or only answers for them like a folder; a closed one holds nothing
// and still lists what it held.
class FakeSource final : public AssetSource {
public:
    FakeSource(std::string name, std::vector<std::string> paths, bool listed)
        : name_(std::move(name)), paths_(std::move(paths)), listed_(listed) {}

    bool Contains(std::string_view path) const override {
        return open && std::find(paths_.begin(), paths_.end(), path) != paths_.end();
    }
    Result<std::vector<uint8_t>> Read(std::string_view) const override { return Error{"unused"}; }
    std::string Describe() const override { return name_; }
    // nullopt means the source can only be asked through Contains. The span points into paths_, so
    // it lasts no longer than the source does; open is not consulted here.
    std::optional<std::span<const std::string>> Paths() const override {
        if (!listed_) return std::nullopt;
        return paths_;
    }

    bool open = true;

private:
    std::string name_;
    std::vector<std::string> paths_;
    bool listed_;
};

struct AssetSourceIndexTest : testing::Test {
    // In the order added: folders and bundles taking turns, each path held by two of them.
    std::shared_ptr<FakeSource> folderA =
        std::make_shared<FakeSource>("A", std::vector<std::string>{"x"}, false);
    std::shared_ptr<FakeSource> bundleB =
        std::make_shared<FakeSource>("B", std::vector<std::string>{"x", "y"}, true);
    std::shared_ptr<FakeSource> folderC =
        std::make_shared<FakeSource>("C", std::vector<std::string>{"y", "z"}, false);
    std::shared_ptr<FakeSource> bundleD =
        std::make_shared<FakeSource>("D", std::vector<std::string>{"z"}, true);
    AssetSourceIndex index;

    void SetUp() override {
        for (const auto& source : {folderA, bundleB, folderC, bundleD}) index.Add(source);
    }
    std::string Holder(std::string_view path) {
        const auto source = index.Find(path);
        return source ? source->Describe() : "none";
    }
    // One answer each for x, y, z and w, run together: "ABCnone" means x from A, y from B, z from
    // C and w, which no source holds, from nowhere.
    std::string Holders() { return Holder("x") + Holder("y") + Holder("z") + Holder("w"); }
};

TEST_F(AssetSourceIndexTest, TheFirstSourceAddedThatHoldsAPathGivesIt) {
    EXPECT_EQ(Holders(), "ABCnone");
    index.Remove(*folderA);
    index.Remove(*folderC);
    EXPECT_EQ(Holders(), "BBDnone");
    index.Add(folderA);
    index.Add(folderC);
    EXPECT_EQ(Holders(), "BBDnone") << "added again, they come last";
    index.Remove(*bundleB);
    index.Remove(*bundleD);
    EXPECT_EQ(Holders(), "ACCnone");
    index.Remove(*folderA);
    index.Remove(*folderC);
    EXPECT_EQ(Holders(), "nonenonenonenone");
}

TEST_F(AssetSourceIndexTest, ASourceThatNoLongerHoldsItsListedPathsIsPassedOver) {
    bundleB->open = false;
    folderA->open = false;
    // B still lists x and y while closed, so the listing alone cannot decide: x has no open holder
    // left and y goes on to C.
    EXPECT_EQ(Holders(), "noneCCnone");
    bundleB->open = true;
    EXPECT_EQ(Holders(), "BBCnone");
}

TEST_F(AssetSourceIndexTest, SourcesRemovedBeforeAnyLookupLeaveTheOthersInPlace) {
    index.Remove(*bundleB);
    index.Remove(*folderC);
    EXPECT_EQ(Holders(), "AnoneDnone");
    index.Add(bundleB);
    // The order is now A, D, B. B fills the gap at y but does not take x from A.
    EXPECT_EQ(Holders(), "ABDnone");
}

TEST_F(AssetSourceIndexTest, ASourceAddedTwiceKeepsItsPlaceAndGoesAtOnce) {
    index.Add(bundleB);
    index.Add(folderA);
    EXPECT_EQ(Holders(), "ABCnone");
    // One Remove is enough although each was added twice; C then answers for y and z.
    index.Remove(*bundleB);
    index.Remove(*folderA);
    EXPECT_EQ(Holders(), "noneCCnone");
    index.Remove(*bundleB);  // gone already
    EXPECT_EQ(Holders(), "noneCCnone");
}

}  // namespace
}  // namespace Engine
