#pragma once
// The hub of mediators, proxies and commands. Delivery is synchronous: SendNotification returns after
// every observer of the name, in registration order, has handled it.

#include "engine/notify/Command.h"
#include "engine/notify/Mediator.h"
#include "engine/notify/Proxy.h"

#include <any>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class Facade {
public:
    Facade() = default;
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;
    virtual ~Facade();

    // Ignored when a mediator of the same name is registered, or when the mediator belongs to a facade.
    void RegisterMediator(std::shared_ptr<Mediator> mediator);
    std::shared_ptr<Mediator> RetrieveMediator(const std::string& name) const;
    // Null when no mediator has the name.
    std::shared_ptr<Mediator> RemoveMediator(const std::string& name);
    bool HasMediator(const std::string& name) const;

    // A proxy of the same name is replaced and hears OnRemove.
    void RegisterProxy(std::shared_ptr<Proxy> proxy);
    std::shared_ptr<Proxy> RetrieveProxy(const std::string& name) const;
    // Null when there is no such proxy or it is not a T.
    template <class T>
    std::shared_ptr<T> RetrieveProxyAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(RetrieveProxy(name));
    }
    std::shared_ptr<Proxy> RemoveProxy(const std::string& name);
    bool HasProxy(const std::string& name) const;

    // Replacing a factory keeps the command's place among the name's observers.
    void RegisterCommand(const std::string& name, CommandFactory factory);
    void RemoveCommand(const std::string& name);
    bool HasCommand(const std::string& name) const;

    // Observers registered during the delivery wait for the next notification; observers removed during
    // it are not called any more.
    void SendNotification(const std::string& name, std::any body = {}, const std::string& type = {});

private:
    struct RegisteredMediator {
        std::shared_ptr<Mediator> mediator;
        std::vector<std::string> interests;
    };
    // A mediator, or null for the command registered under the observed name.
    using Observer = std::shared_ptr<Mediator>;

    bool IsRegistered(const Mediator& mediator) const;
    void RemoveObserver(const std::string& name, const Observer& observer);

    std::unordered_map<std::string, RegisteredMediator> mediators_;
    std::unordered_map<std::string, std::shared_ptr<Proxy>> proxies_;
    std::unordered_map<std::string, CommandFactory> commands_;
    std::unordered_map<std::string, std::vector<Observer>> observers_;
};

}  // namespace Engine
