/*
 * Checks the notification hub by what it makes others do: mediators and commands append a line to
 * one shared log, and the tests compare that log with the exact sequence expected. A notification
 * sent through the facade reaches the mediators that listed its name and the command registered
 * for it, in order of registration. Registration writes to the log as well, so tests that compare
 * deliveries clear it after their setup. The later tests cover proxies, changes made from inside a
 * handler, and mediators that outlive their facade.
 */
#include "engine/notify/Facade.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Log = std::vector<std::string>;

// Writes "<name>:<notification>" for each delivery and runs an optional action inside the handler.
class RecordingMediator : public Mediator {
public:
    // The log is kept by reference, so it must outlive the mediator.
    RecordingMediator(std::string name, std::vector<std::string> interests, Log& log)
        : Mediator(std::move(name)), interests_(std::move(interests)), log_(log) {}

    std::vector<std::string> ListNotificationInterests() const override { return interests_; }
    void HandleNotification(const Notification& n) override {
        // The delivery is logged before the action runs, so whatever the action causes appears
        // after it, as in "a:X", "c:removed".
        log_.push_back(Name() + ":" + n.name);
        if (onHandle) onHandle(n);
    }
    void OnRegister() override { log_.push_back(Name() + ":registered"); }
    void OnRemove() override { log_.push_back(Name() + ":removed"); }
    void Send(const std::string& name) { SendNotification(name); }

    std::function<void(const Notification&)> onHandle;

private:
    std::vector<std::string> interests_;
    Log& log_;
};

class LoggingCommand : public Command {
public:
    LoggingCommand(std::string tag, Log& log) : tag_(std::move(tag)), log_(log) {
        // Logging from the constructor shows when the factory is called, which Execute alone could
        // not tell.
        log_.push_back(tag_ + ":made");
    }
    void Execute(const Notification& n) override { log_.push_back(tag_ + ":" + n.name); }

private:
    std::string tag_;
    Log& log_;
};

class FacadeTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingMediator> Add(const std::string& name, std::vector<std::string> interests) {
        auto m = std::make_shared<RecordingMediator>(name, std::move(interests), log);
        facade.RegisterMediator(m);
        return m;
    }
    CommandFactory Factory(const std::string& tag) {
        // The tag is copied into the closure, while the log is reached through the fixture.
        // Nothing is built here: the command is made when the facade calls the factory.
        return [this, tag] { return std::make_unique<LoggingCommand>(tag, log); };
    }

    // Declared before the facade so that it is destroyed after it; mediators and proxies the
    // facade still holds at teardown keep a reference to this vector.
    Log log;
    Facade facade;
};

TEST_F(FacadeTest, DeliversInRegistrationOrderWithTheCommandInItsPlace) {
    Add("a", {"X", "Y"});
    facade.RegisterCommand("X", Factory("cmd"));
    // Naming "X" twice must still give a single "b:X" for each send.
    Add("b", {"X", "X"});
    Add("c", {"Y"});
    // Replacing the factory keeps the command between a and b.
    facade.RegisterCommand("X", Factory("cmd2"));
    log.clear();

    facade.SendNotification("X");
    facade.SendNotification("X");
    // "cmd2:made" comes up in both rounds because a fresh command is built for each notification.
    EXPECT_EQ(log, (Log{"a:X", "cmd2:made", "cmd2:X", "b:X", "a:X", "cmd2:made", "cmd2:X", "b:X"}));

    facade.RemoveCommand("X");
    log.clear();
    facade.SendNotification("X");
    EXPECT_EQ(log, (Log{"a:X", "b:X"}));
    EXPECT_FALSE(facade.HasCommand("X"));
}

TEST_F(FacadeTest, CarriesBodyAndType) {
    auto m = Add("m", {"TOPIC"});
    std::vector<int> seen;
    std::string type;
    bool wrongTypeIsNull = false;
    m->onHandle = [&](const Notification& n) {
        // The body is dereferenced unchecked, so the type asked for must be the very one passed to
        // SendNotification below.
        seen = *n.BodyAs<std::vector<int>>();
        type = n.type;
        wrongTypeIsNull = n.BodyAs<std::string>() == nullptr;
    };
    facade.SendNotification("TOPIC", std::vector<int>{3, 5}, "kind");
    EXPECT_EQ(seen, (std::vector<int>{3, 5}));
    EXPECT_EQ(type, "kind");
    EXPECT_TRUE(wrongTypeIsNull);
}

TEST_F(FacadeTest, SecondMediatorOfANameIsIgnored) {
    auto first = Add("m", {"X"});
    auto second = Add("m", {"X"});
    // The first registration of a name wins. The second mediator is never attached, so its facade
    // stays null and the log gets one "m:X", not two.
    EXPECT_EQ(facade.RetrieveMediator("m"), first);
    EXPECT_EQ(second->GetFacade(), nullptr);
    log.clear();
    facade.SendNotification("X");
    EXPECT_EQ(log, (Log{"m:X"}));
}

TEST_F(FacadeTest, RemovedMediatorHearsOnRemoveAndNothingAfter) {
    auto m = Add("m", {"X"});
    EXPECT_EQ(m->GetFacade(), &facade);
    log.clear();
    EXPECT_EQ(facade.RemoveMediator("m"), m);
    EXPECT_EQ(facade.RemoveMediator("m"), nullptr);
    facade.SendNotification("X");
    // One line stands for three calls: the first removal calls OnRemove, the second finds nothing
    // and returns null, and the send reaches nobody.
    EXPECT_EQ(log, (Log{"m:removed"}));
    EXPECT_FALSE(facade.HasMediator("m"));
    EXPECT_EQ(m->GetFacade(), nullptr);
    // Once removed it may be registered again.
    facade.RegisterMediator(m);
    EXPECT_TRUE(facade.HasMediator("m"));
}

TEST_F(FacadeTest, ChangesDuringDeliveryFollowTheSnapshot) {
    auto a = Add("a", {"X"});
    auto b = Add("b", {"X"});
    auto c = Add("c", {"X"});
    std::shared_ptr<RecordingMediator> late;
    a->onHandle = [&](const Notification&) {
        facade.RemoveMediator("c");
        // The handler of a runs again on the second send; without the check it would build another
        // "late" there.
        if (!late) late = Add("late", {"X"});
    };
    // A mediator removing itself mid-delivery must stay alive until its handler returns.
    b->onHandle = [&](const Notification&) { facade.RemoveMediator("b"); };
    // Dropping the test's own pointers leaves b and c without an owner here, so b's removal of
    // itself really puts its lifetime at stake.
    b.reset();
    c.reset();
    log.clear();

    facade.SendNotification("X");
    // c was registered when the send began but is removed before its turn, so it gets nothing.
    // late joins during the round and has to wait for the next one.
    EXPECT_EQ(log, (Log{"a:X", "c:removed", "late:registered", "b:X", "b:removed"}));
    log.clear();
    facade.SendNotification("X");
    EXPECT_EQ(log, (Log{"a:X", "late:X"}));
}

TEST_F(FacadeTest, MediatorSendsThroughItsFacadeWhileRegisteredOnly) {
    auto sender = Add("sender", {"PING"});
    Add("receiver", {"PONG"});
    // The pointer is captured by reference. A copy stored in the mediator's own handler would make
    // it own itself and never be freed.
    sender->onHandle = [&](const Notification&) { sender->Send("PONG"); };
    log.clear();
    facade.SendNotification("PING");
    EXPECT_EQ(log, (Log{"sender:PING", "receiver:PONG"}));

    facade.RemoveMediator("sender");
    log.clear();
    // Without a facade, sending is a quiet no-op.
    sender->Send("PONG");
    EXPECT_TRUE(log.empty());
}

TEST_F(FacadeTest, MediatorOutlivingItsFacadeIsDetached) {
    auto facade2 = std::make_unique<Facade>();
    auto m = std::make_shared<RecordingMediator>("m", std::vector<std::string>{"X"}, log);
    facade2->RegisterMediator(m);
    facade.RegisterMediator(m);  // one facade at a time
    // While m belongs to facade2 this registration is ignored, so m stays with facade2 and is
    // detached when that one goes.
    EXPECT_FALSE(facade.HasMediator("m"));
    facade2.reset();
    EXPECT_EQ(m->GetFacade(), nullptr);
    m->Send("X");  // must not touch the destroyed facade
}

class DataProxy : public Proxy {
public:
    // The 7 goes to the base class as the proxy's data and is read back through Data() in the
    // test.
    DataProxy(std::string name, Log& log) : Proxy(std::move(name), 7), log_(log) {}
    void OnRegister() override { log_.push_back(Name() + ":registered"); }
    void OnRemove() override { log_.push_back(Name() + ":removed"); }

private:
    Log& log_;
};

TEST_F(FacadeTest, ProxiesAreReplacedByNameAndRetrievedByType) {
    auto first = std::make_shared<DataProxy>("SceneProxy", log);
    auto second = std::make_shared<DataProxy>("SceneProxy", log);
    facade.RegisterProxy(first);
    facade.RegisterProxy(second);
    // Unlike mediators, a proxy of a taken name replaces the holder: the old one hears OnRemove
    // before the new one hears OnRegister.
    EXPECT_EQ(log, (Log{"SceneProxy:registered", "SceneProxy:removed", "SceneProxy:registered"}));
    EXPECT_EQ(facade.RetrieveProxy("SceneProxy"), second);
    EXPECT_EQ(facade.RetrieveProxyAs<DataProxy>("SceneProxy"), second);
    EXPECT_EQ(std::any_cast<int>(second->Data()), 7);

    facade.RegisterProxy(std::make_shared<Proxy>("Plain"));
    EXPECT_TRUE(facade.HasProxy("Plain"));
    // A proxy of another class and an unknown name both give null, so callers cannot tell them
    // apart by this call.
    EXPECT_EQ(facade.RetrieveProxyAs<DataProxy>("Plain"), nullptr);
    EXPECT_EQ(facade.RetrieveProxyAs<DataProxy>("Missing"), nullptr);

    EXPECT_EQ(facade.RemoveProxy("SceneProxy"), second);
    EXPECT_EQ(facade.RemoveProxy("SceneProxy"), nullptr);
    EXPECT_FALSE(facade.HasProxy("SceneProxy"));
}

TEST_F(FacadeTest, CommandMayRemoveItselfWhileRunning) {
    struct SelfRemoving : Command {
        explicit SelfRemoving(Facade& f) : facade(f) {}
        // This drops the registration, and the factory with it, while the command that factory
        // made is still executing.
        void Execute(const Notification& n) override { facade.RemoveCommand(n.name); }
        Facade& facade;
    };
    int made = 0;
    facade.RegisterCommand("ONCE", [&] {
        ++made;
        return std::make_unique<SelfRemoving>(facade);
    });
    facade.SendNotification("ONCE");
    facade.SendNotification("ONCE");
    // The second send finds no command, so the factory is not called again.
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace Engine
