/*
 * Builds a mediator from its name and view, and passes its notifications to the facade it is
 * registered with, if any.
 */
#include "engine/notify/Mediator.h"

#include "engine/notify/Facade.h"

#include <utility>

namespace Engine {

Mediator::Mediator(std::string name, std::any viewComponent)
    : name_(std::move(name)), viewComponent_(std::move(viewComponent)) {}

void Mediator::SendNotification(const std::string& name, std::any body, const std::string& type) {
    if (facade_) facade_->SendNotification(name, std::move(body), type);
}

}  // namespace Engine
