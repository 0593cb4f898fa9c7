#pragma once
// Connects one view to the facade: it names the notifications it wants and handles them.

#include "engine/notify/Notification.h"

#include <any>
#include <string>
#include <vector>

namespace Engine {

class Facade;

class Mediator {
public:
    explicit Mediator(std::string name, std::any viewComponent = {});
    virtual ~Mediator() = default;

    const std::string& Name() const { return name_; }
    const std::any& ViewComponent() const { return viewComponent_; }
    void SetViewComponent(std::any view) { viewComponent_ = std::move(view); }

    // Read once, when the mediator is registered.
    virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
    virtual void HandleNotification(const Notification&) {}
    virtual void OnRegister() {}
    virtual void OnRemove() {}

    // The facade this mediator is registered with; null before registration and after removal.
    Facade* GetFacade() const { return facade_; }

protected:
    // Does nothing while the mediator is not registered.
    void SendNotification(const std::string& name, std::any body = {}, const std::string& type = {});

private:
    friend class Facade;

    std::string name_;
    std::any viewComponent_;
    Facade* facade_ = nullptr;
};

}  // namespace Engine
