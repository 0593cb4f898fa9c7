/*
 * Delivers named notifications to mediators and commands, and keeps proxies by name. observers_
 * lists the receivers of each name in registration order, with a null entry standing for the
 * command held in commands_. A mediator's facade_ pointer marks it as owned, so registering and
 * removing must keep the pointer, mediators_ and observers_ in step.
 */
#include "engine/notify/Facade.h"

#include <algorithm>
#include <utility>

namespace Engine {

Facade::~Facade() {
    // Mediators may be held elsewhere after the facade is gone; they must not reach back into it.
    for (auto& [name, entry] : mediators_) entry.mediator->facade_ = nullptr;
}

void Facade::RegisterMediator(std::shared_ptr<Mediator> mediator) {
    // Silently ignores a null mediator, one that already belongs to a facade, and one whose name
    // is taken.
    if (!mediator || mediator->facade_ || mediators_.contains(mediator->Name())) return;
    std::vector<std::string> interests;
    for (std::string& name : mediator->ListNotificationInterests()) {
        // Listing a name twice must not deliver twice.
        if (std::find(interests.begin(), interests.end(), name) == interests.end()) {
            interests.push_back(std::move(name));
        }
    }
    for (const std::string& name : interests) observers_[name].push_back(mediator);
    mediator->facade_ = this;
    mediators_.emplace(mediator->Name(), RegisteredMediator{mediator, std::move(interests)});
    // Called last, so the mediator can already be found and notified from inside OnRegister.
    mediator->OnRegister();
}

std::shared_ptr<Mediator> Facade::RetrieveMediator(const std::string& name) const {
    auto it = mediators_.find(name);
    return it == mediators_.end() ? nullptr : it->second.mediator;
}

std::shared_ptr<Mediator> Facade::RemoveMediator(const std::string& name) {
    auto it = mediators_.find(name);
    if (it == mediators_.end()) return nullptr;
    RegisteredMediator entry = std::move(it->second);
    mediators_.erase(it);
    for (const std::string& interest : entry.interests) RemoveObserver(interest, entry.mediator);
    // The mediator is no longer listed here, but facade_ is still set, so OnRemove can reach the
    // facade.
    entry.mediator->OnRemove();
    // OnRemove may have registered it again.
    if (!IsRegistered(*entry.mediator)) entry.mediator->facade_ = nullptr;
    return entry.mediator;
}

bool Facade::HasMediator(const std::string& name) const {
    return mediators_.contains(name);
}

void Facade::RegisterProxy(std::shared_ptr<Proxy> proxy) {
    if (!proxy) return;
    std::shared_ptr<Proxy>& slot = proxies_[proxy->Name()];
    // The slot is updated before the callbacks, which may themselves change proxies_. Registering
    // the same proxy again triggers neither callback.
    std::shared_ptr<Proxy> replaced = std::exchange(slot, proxy);
    if (replaced && replaced != proxy) replaced->OnRemove();
    if (replaced != proxy) proxy->OnRegister();
}

std::shared_ptr<Proxy> Facade::RetrieveProxy(const std::string& name) const {
    auto it = proxies_.find(name);
    return it == proxies_.end() ? nullptr : it->second;
}

std::shared_ptr<Proxy> Facade::RemoveProxy(const std::string& name) {
    auto it = proxies_.find(name);
    if (it == proxies_.end()) return nullptr;
    std::shared_ptr<Proxy> proxy = std::move(it->second);
    proxies_.erase(it);
    proxy->OnRemove();
    return proxy;
}

bool Facade::HasProxy(const std::string& name) const {
    return proxies_.contains(name);
}

void Facade::RegisterCommand(const std::string& name, CommandFactory factory) {
    if (!factory) return;
    auto [it, added] = commands_.insert_or_assign(name, std::move(factory));
    // Replacing a command adds no second marker, so it runs once and keeps its place among the
    // observers.
    if (added) observers_[name].push_back(nullptr);
}

void Facade::RemoveCommand(const std::string& name) {
    if (commands_.erase(name) > 0) RemoveObserver(name, nullptr);
}

bool Facade::HasCommand(const std::string& name) const {
    return commands_.contains(name);
}

void Facade::SendNotification(const std::string& name, std::any body, const std::string& type) {
    auto it = observers_.find(name);
    if (it == observers_.end()) return;
    // Handlers may register or remove observers, which would invalidate iteration over the live
    // list. The copy also keeps mediators alive; those added meanwhile wait for the next
    // notification.
    const std::vector<Observer> snapshot = it->second;
    const Notification notification{name, std::move(body), type};
    for (const Observer& observer : snapshot) {
        if (observer) {
            // Skips a mediator that an earlier handler removed during this same delivery.
            if (IsRegistered(*observer)) observer->HandleNotification(notification);
            continue;
        }
        auto command = commands_.find(name);
        if (command == commands_.end()) continue;
        // A copy: the command may replace or remove its own registration while it runs.
        const CommandFactory factory = command->second;
        if (std::unique_ptr<Command> instance = factory()) instance->Execute(notification);
    }
}

bool Facade::IsRegistered(const Mediator& mediator) const {
    auto it = mediators_.find(mediator.Name());
    // Comparing the pointer matters because a different mediator may have taken the name.
    return it != mediators_.end() && it->second.mediator.get() == &mediator;
}

void Facade::RemoveObserver(const std::string& name, const Observer& observer) {
    auto it = observers_.find(name);
    if (it == observers_.end()) return;
    // Matches by pointer, so passing null removes the command's marker.
    std::erase(it->second, observer);
    if (it->second.empty()) observers_.erase(it);
}

}  // namespace Engine
