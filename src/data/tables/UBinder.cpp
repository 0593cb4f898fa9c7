/*
 * Gathers the table classes listed in ConfigCollect into one registry and points the stream
 * reader's options at it.
 */
#include "data/tables/UBinder.h"

#include "data/tables/ConfigCollect.h"

namespace Zeph {

const Engine::ClassRegistry& UBinder::TableClasses() {
    // Built on the first call and never destroyed before exit, so the pointer ReadOptions stores
    // stays valid.
    static const Engine::ClassRegistry registry = [] {
        Engine::ClassRegistry r;
        for (const Engine::ClassInfo* table : ConfigCollect::CONFIG_ARRAY) r.Add(*table);
        return r;
    }();
    return registry;
}

Engine::Nrbf::ReadOptions UBinder::ReadOptions() {
    Engine::Nrbf::ReadOptions options;
    options.registry = &TableClasses();
    options.bindByNameOnly = true;
    return options;
}

}  // namespace Zeph
