/*
 * Builds a proxy by moving its name and data in.
 */
#include "engine/notify/Proxy.h"

#include <utility>

namespace Engine {

Proxy::Proxy(std::string name, std::any data) : name_(std::move(name)), data_(std::move(data)) {}

}  // namespace Engine
