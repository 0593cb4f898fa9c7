// Reading and writing a large table file: 100,000 dialogue rows of Chinese text, as our writer stores
// them. Peak memory of a read is measured by counting the allocations made during it.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <string>

#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Types.h"

namespace {

// The allocation meter of this benchmark binary; it runs only around one untimed read.
std::atomic<bool> metering{false};
// Atomic because operator new and delete can run on any thread. ReadPeak zeroes both before each
// metered read.
std::atomic<size_t> liveBytes{0};
std::atomic<size_t> peakBytes{0};

// Adds a block to the live total and raises the peak if the total passes it. With 100 bytes live
// and a peak of 120, a block of 50 makes both 150; freeing it later lowers only the live total.
void Count(void* p) {
    if (!metering.load(std::memory_order_relaxed)) return;
    // The usable size, not the requested one, is counted, since delete can ask malloc for the same
    // figure again and subtract exactly what was added.
    const size_t now = liveBytes += malloc_usable_size(p);
    size_t peak = peakBytes.load();
    // A failed exchange reloads peak, so the loop ends either when this thread stores its total or
    // when another has already stored one at least as high.
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace

// Kept out of line: inlined into callers, the compiler would pair our free with their new.
__attribute__((noinline)) void* operator new(size_t n) {
    // malloc(0) may return null, while operator new must return a valid pointer even for zero
    // bytes. Asking for at least one byte lets null mean only that memory ran out.
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    Count(p);
    return p;
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    if (!p) return;
    // The size has to be read before the free, as the block may not be queried afterwards.
    if (metering.load(std::memory_order_relaxed)) liveBytes -= malloc_usable_size(p);
    std::free(p);
}
// Sized deletes go through the metered one too; the size passed in is ignored, as the meter counts
// usable sizes.
void operator delete(void* p, size_t) noexcept {
    operator delete(p);
}

namespace {

constexpr char kLibrary[] = "Zeph, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

class DialogRow : public Engine::RecordOf<DialogRow> {
public:
    uint32_t id = 0;
    uint32_t characterId = 0;
    uint32_t dialogType = 0;
    uint32_t portraitExpress = 0;
    uint32_t headExpress = 0;
    std::string text;
    int32_t nextOperationType = 0;
    std::string movie;
    std::string oldId;
    uint32_t index = 0;
    static const Engine::ClassInfo& StaticClass() {
        // Built once, on the first call. The field names follow the form that C# compilers give to
        // the backing fields of auto-properties.
        static const auto info =
            Engine::RecordClass<DialogRow>("DialogTable", kLibrary)
                .Field<&DialogRow::id>("<id>k__BackingField")
                .Field<&DialogRow::characterId>("<characterId>k__BackingField")
                .Field<&DialogRow::dialogType>("<dialogType>k__BackingField")
                .Field<&DialogRow::portraitExpress>("<portraitExpress>k__BackingField")
                .Field<&DialogRow::headExpress>("<headExpress>k__BackingField")
                .Field<&DialogRow::text>("<text>k__BackingField")
                .Field<&DialogRow::nextOperationType>("<nextOperationType>k__BackingField")
                .Field<&DialogRow::movie>("<movie>k__BackingField")
                .Field<&DialogRow::oldId>("<oldId>k__BackingField")
                .Field<&DialogRow::index>("<index>k__BackingField")
                .Build();
        return *info;
    }
};

// Gives 10 to 50 characters encoded by hand as UTF-8. The whole range lies between 0x800 and
// 0xFFFF and clear of the surrogates, so three bytes fit each one: 0x4E00 becomes E4 B8 80, and a
// text takes 30 to 150 bytes.
std::string Chinese(std::mt19937& rng) {
    std::string s;
    const int n = std::uniform_int_distribution<int>(10, 50)(rng);
    for (int i = 0; i < n; ++i) {
        const auto c = static_cast<uint32_t>(std::uniform_int_distribution<int>(0x4E00, 0x9FA5)(rng));
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

std::vector<std::shared_ptr<Engine::Record>> Rows() {
    // The fixed seed gives the same texts on every call with the same standard library.
    std::mt19937 rng(7);
    std::vector<std::shared_ptr<Engine::Record>> rows;
    rows.reserve(100'000);
    for (uint32_t i = 0; i < 100'000; ++i) {
        auto r = std::make_shared<DialogRow>();
        r->id = 100'000 + i;
        r->characterId = i % 40;
        r->dialogType = i % 3;
        r->portraitExpress = i % 7;
        r->headExpress = i % 5 == 0 ? 2 : 0;
        r->text = Chinese(rng);
        r->nextOperationType = i % 17 == 0 ? -1 : 0;
        // One row in 50 names a movie, 2,000 in all, and the rest hold an empty string. Row 100
        // gets "movie_2".
        r->movie = i % 50 == 0 ? "movie_" + std::to_string(i / 50) : "";
        r->oldId = std::to_string(5'000'000 + i);
        r->index = i;
        rows.push_back(std::move(r));
    }
    return rows;
}

// The first call builds the rows and serialises them; later calls return the same bytes.
const std::vector<uint8_t>& File() {
    static const std::vector<uint8_t> bytes = *Engine::Nrbf::WriteObjectArray(Rows());
    return bytes;
}

// Peak bytes allocated while reading the file (the rows read included).
size_t ReadPeak(const Engine::Nrbf::ReadOptions& options) {
    liveBytes = 0;
    peakBytes = 0;
    metering = true;
    {
        auto rows = Engine::Nrbf::ReadObjectArray(File(), options);
        benchmark::DoNotOptimize(rows);
        // Switched off while the rows are still alive, so that their release at the closing brace
        // is not metered.
        metering = false;
    }
    return peakBytes.load();
}

void BM_ReadDialogTable(benchmark::State& state) {
    Engine::ClassRegistry registry;
    registry.Add<DialogRow>();
    Engine::Nrbf::ReadOptions options;
    // The options hold only a pointer, so the registry must outlive every read made with them.
    options.registry = &registry;
    options.bindByNameOnly = true;
    // This call has to come before ReadPeak, which calls File() with the meter on: building the
    // file there would count the source rows and the writer's buffers in the peak.
    const auto& bytes = File();
    const size_t peak = ReadPeak(options);
    for (auto _ : state) {
        auto rows = Engine::Nrbf::ReadObjectArray(bytes, options);
        if (!rows || rows->size() != 100'000) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(rows);
        state.PauseTiming();  // freeing the rows is not part of reading them
        // Assigning an error drops the vector and its rows while the clock is stopped; left alone,
        // they would be freed at the end of the body, with the clock running again.
        rows = Engine::Error{};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
    // A file of 20 MB read with a peak of 60 MB gives 3.
    state.counters["peak_per_file_byte"] = static_cast<double>(peak) / static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadDialogTable)->Unit(benchmark::kMillisecond);

void BM_WriteDialogTable(benchmark::State& state) {
    // The rows are made once, outside the timing, and never change, so each iteration writes the
    // same number of bytes and the last size stands for all of them.
    const auto rows = Rows();
    size_t size = 0;
    for (auto _ : state) {
        auto bytes = Engine::Nrbf::WriteObjectArray(rows);
        size = bytes->size();
        benchmark::DoNotOptimize(bytes);
        state.PauseTiming();
        bytes = Engine::Error{};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_WriteDialogTable)->Unit(benchmark::kMillisecond);

}  // namespace

// Freed memory stays with the process between iterations, so the figures measure the serialiser rather
// than how fast the machine hands out fresh pages.
int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    // Free memory at the top of the heap goes back to the system only beyond this threshold, 1
    // GiB. It is set before any benchmark allocates.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows from argv, so whatever is left here is unrecognised
    // and ends the run with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
