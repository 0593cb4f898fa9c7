/*
 * Copies a record graph by writing it to bytes and reading them back with the classes the writer
 * collected as registry.
 */
#include "engine/nrbf/Clone.h"

#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"

namespace Engine::Nrbf {

Result<std::shared_ptr<Record>> DepthClone(const Record& root) {
    ClassRegistry classes;
    auto bytes = WriteObject(root, &classes);
    if (!bytes) return Error{bytes.error()};
    ReadOptions options;
    options.registry = &classes;
    return ReadObject(*bytes, options);
}

}  // namespace Engine::Nrbf
