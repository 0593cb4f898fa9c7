// libFuzzer entry for the binary object-graph reader: any input gives a value or an error.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/nrbf/Reader.h"
#include "fixtures/nrbf/ReleaseGraph.h"
#include "fixtures/nrbf/TestRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    Engine::Nrbf::ReadOptions options;
    options.registry = &Zeph::Test::Registry();
    if (auto root = Engine::Nrbf::ReadObject(bytes, options)) Zeph::Test::ReleaseGraph(*root);
    options.bindByNameOnly = true;
    if (auto rows = Engine::Nrbf::ReadObjectArray(bytes, options))
        for (const auto& r : *rows) Zeph::Test::ReleaseGraph(r);
    return 0;
}
