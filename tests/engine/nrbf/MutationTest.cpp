// Damaged streams: random mutations of well-formed files must give a value or an error, never a crash,
// a hang or an unbounded allocation (the sanitizer build watches for the rest).

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "fixtures/nrbf/ReleaseGraph.h"
#include "fixtures/nrbf/Samples.h"

namespace Zeph::Test {
namespace {

// Applies one to four random edits. The bytes are taken by value so that the seed stays intact for
// later rounds, while the generator is taken by reference so that each call carries on its
// sequence.
std::vector<uint8_t> Mutate(std::vector<uint8_t> b, std::mt19937& rng) {
    // Gives 0 to n - 1. n must not be zero, or n - 1 would wrap round to the largest size_t; the
    // loop's check for an empty buffer ensures that for the calls on b.size().
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    const int edits = 1 + static_cast<int>(pick(4));
    for (int e = 0; e < edits && !b.empty(); ++e) {
        switch (pick(6)) {
            case 0:
                b[pick(b.size())] ^= static_cast<uint8_t>(1u << pick(8));
                break;
            case 1:
                b[pick(b.size())] = static_cast<uint8_t>(pick(256));
                break;
            case 2:
                // Always shortens, possibly to nothing, which ends the loop.
                b.resize(pick(b.size()));
                break;
            case 3: {  // a small count or id turned large or negative
                const size_t at = pick(b.size());
                // The choice is made for each byte. In little-endian order FF FF FF FF reads as -1
                // and FF FF FF 7F as 2147483647.
                for (size_t i = at; i < std::min(b.size(), at + 4); ++i) b[i] = pick(2) ? 0xFF : 0x7F;
                break;
            }
            case 4: {  // a stretch moved elsewhere
                // The length is clipped to what is left: with 10 bytes, from 7 and a draw of 20,
                // len is 3.
                const size_t from = pick(b.size()), len = std::min(b.size() - from, pick(32) + 1);
                std::vector<uint8_t> piece(b.begin() + static_cast<ptrdiff_t>(from),
                                           b.begin() + static_cast<ptrdiff_t>(from + len));
                b.erase(b.begin() + static_cast<ptrdiff_t>(from),
                        b.begin() + static_cast<ptrdiff_t>(from + len));
                // The + 1 allows insertion at the very end, and keeps the range valid when the
                // erase took every byte.
                b.insert(b.begin() + static_cast<ptrdiff_t>(pick(b.size() + 1)), piece.begin(), piece.end());
                break;
            }
            default: {  // a stretch repeated
                const size_t from = pick(b.size()), len = std::min(b.size() - from, pick(16) + 1);
                // Copied out first, because a vector must not be given a range of itself to
                // insert.
                std::vector<uint8_t> piece(b.begin() + static_cast<ptrdiff_t>(from),
                                           b.begin() + static_cast<ptrdiff_t>(from + len));
                b.insert(b.begin() + static_cast<ptrdiff_t>(from), piece.begin(), piece.end());
                break;
            }
        }
    }
    return b;
}

TEST(NrbfMutation, DamagedStreamsGiveValuesOrErrors) {
    auto graph = SampleGraph();
    // Written before the cycles are cut, so that the first seed contains them.
    std::vector<std::vector<uint8_t>> seeds = {*Engine::Nrbf::WriteObject(*graph),
                                               *Engine::Nrbf::WriteObjectArray(SampleTable()),
                                               *Engine::Nrbf::WriteObject(*SampleTask())};
    CutCycles(*graph);
    Engine::Nrbf::ReadOptions options;
    options.registry = &Registry();
    // A fixed seed makes a failure repeatable with the same standard library; the distributions
    // may differ between libraries.
    std::mt19937 rng(20240601);
    int read = 0, rejected = 0;
    for (int i = 0; i < 3000; ++i) {
        const auto bytes = Mutate(seeds[static_cast<size_t>(i) % seeds.size()], rng);
        // Must match the order and number of the seeds: index 1 is the table, the only one with an
        // array as its root.
        if (i % 3 == 1) {
            auto rows = Engine::Nrbf::ReadObjectArray(bytes, options);
            if (!rows) {
                ++rejected;
                continue;
            }
            ++read;
            // A damaged reference can close a new cycle, which shared pointers would never free by
            // themselves.
            for (const auto& r : *rows) ReleaseGraph(r);
        } else {
            auto root = Engine::Nrbf::ReadObject(bytes, options);
            if (!root) {
                ++rejected;
                EXPECT_FALSE(root.error().empty());
                continue;
            }
            ++read;
            ReleaseGraph(*root);
        }
    }
    // Both outcomes occur: the mutations reach past the first bytes.
    EXPECT_GT(read, 0);
    // Checked along with the reads so that the test cannot pass with edits that do no damage.
    EXPECT_GT(rejected, 0);
}

}  // namespace
}  // namespace Zeph::Test
