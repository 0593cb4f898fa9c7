// The framework object's component list: what its tick calls, and components that ask to leave.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entity/ComponentOperation.h"

namespace {

// Kept outside the probes so that entries remain after a component has been dropped. The test
// clears it before each stretch it compares.
std::vector<std::string> calls;

class Probe : public Kestrel::BaseComponent {
public:
    void Tick(uint32_t ms) override { calls.push_back(name + ".Tick" + std::to_string(ms)); }
    void OnDestroy() override { calls.push_back(name + ".OnDestroy"); }
    void OnEnabled() override { calls.push_back(name + ".OnEnabled"); }
    void OnDisabled() override { calls.push_back(name + ".OnDisabled"); }
    std::string name;
};

// Adds no behaviour, only a type of its own, so that looking it up must pass over the two plain
// probes added earlier.
class Special final : public Probe {};

TEST(ComponentOperationTest, TickSkipsDisabledComponentsAndDropsThoseWhoseLifeIsOver) {
    calls.clear();
    Kestrel::ComponentOperation holder;
    Probe* a = holder.AddComponent<Probe>();
    a->name = "a";
    Probe* b = holder.AddComponent<Probe>();
    b->name = "b";
    Probe* c = holder.AddComponent<Special>();
    c->name = "c";
    EXPECT_EQ(a->mOwner, &holder);
    EXPECT_EQ(holder.GetComponent<Special>(), c);
    EXPECT_EQ(holder.GetComponent<Probe>(), a);

    b->SetEnable(false);
    // Repeating the same state calls nothing: OnDisabled appears once below.
    b->SetEnable(false);
    // Setting the flag calls nothing by itself; the next Tick destroys the component instead of
    // ticking it.
    a->mLifeOver = true;
    holder.Tick(16);
    // The walk carries on at the component after a dropped one.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.OnDisabled", "a.OnDestroy", "c.Tick16"}));
    EXPECT_EQ(holder.Components().size(), 2u);

    calls.clear();
    // A disabled component is still told of its destruction, while the one already dropped is not
    // told twice.
    holder.OnDestroy();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.OnDestroy", "c.OnDestroy"}));
    EXPECT_TRUE(holder.Components().empty());
}

}  // namespace
