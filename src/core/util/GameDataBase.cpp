/*
 * Supplies the defaults of a set that stores nothing: add and remove report success without
 * keeping a record, and the typed find therefore yields T's default.
 */
#include "core/util/GameDataBase.h"

namespace Kestrel {

std::any GameDataBase::find(uint32_t /*index*/) {
    // The any holds a GameDataBase*, so a cast to a derived pointer type fails.
    return this;
}

bool GameDataBase::add(uint32_t /*index*/, std::any /*obj*/) {
    return true;
}

bool GameDataBase::remove(uint32_t /*index*/) {
    return true;
}

void GameDataBase::iterate(const IterateDelegate& /*it*/) {}

void GameDataBase::notifyRefresh() {
    // Calling an empty std::function throws, hence the test.
    if (notifyRefreshDelegate) notifyRefreshDelegate();
}

const std::any* GameDataBase::stored(uint32_t /*index*/) const {
    return nullptr;
}

}  // namespace Kestrel
