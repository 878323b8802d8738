/*
 * Checks how services are registered, found and led through their lives. Test services write each
 * call they get into a shared journal, which makes the order across services visible.
 * Initialising, updating and ending follow the order of registration; only starting is sorted by
 * priority.
 */
#include "support/EngineTest.h"
#include "support/TestContext.h"

#include <gmock/gmock.h>

using namespace Dorevi;
using namespace Engine;
using namespace Zelkra;
using testing::ElementsAre;

namespace {

using Journal = std::vector<std::string>;

class IGate : public virtual IService {};
// Never registered, so that a lookup has something it cannot find.
class IMissing : public virtual IService {};

// Writes each call of its life with its own name into the journal. It holds the journal by
// reference, so the journal has to outlive the service.
class Gate : public Object,
             public virtual IGate,
             public virtual IInitializableContext,
             public virtual IStarteable,
             public virtual IUpdateable {
public:
    Gate(Journal& journal, std::string name) : m_Journal(journal), m_Name(std::move(name)) {}

    void Initialize(IDoreviGameContext&) override { m_Journal.push_back("init " + m_Name); }
    void OnStart() override { m_Journal.push_back("start " + m_Name); }
    void OnUpdate() override { m_Journal.push_back("update " + m_Name); }
    void DeInitialize() override { m_Journal.push_back("end " + m_Name); }

private:
    Journal& m_Journal;
    std::string m_Name;
};

// Every rank makes a class of its own. A plain Gate doesn't implement the priority interface,
// which lets the tests mix services with and without one.
template <int Rank>
class RankedGate final : public Gate, public virtual IPrioritizedStarteable {
public:
    using Gate::Gate;
    int Priority() const override { return Rank; }
};

class DependencyManagerTest : public Testing::EngineTest {
protected:
    // Declared before the context and so destroyed after it: services that the context still holds
    // can write here until the end.
    Journal m_Journal;
    Testing::TestContext m_Context;
};

TEST_F(DependencyManagerTest, FindsByBasesAndInterfacesButNotByTheOwnClass) {
    const auto& locator = m_Context.ServiceLocator();
    EXPECT_FALSE(locator.Get<IGate>());
    const auto plain = m_Context.Add<Gate>(m_Journal, "a");
    const auto ranked = m_Context.Add<RankedGate<1>>(m_Journal, "b");

    // Both gates implement the interface, and the first one registered wins.
    EXPECT_TRUE(locator.Get<IGate>() == plain);
    // The plain gate came first but isn't found by its own class; the ranked one is, because Gate
    // is its base.
    EXPECT_TRUE(locator.Get<Gate>() == ranked);
    EXPECT_FALSE(locator.Get<RankedGate<1>>());
    EXPECT_TRUE(locator.GetAll<IGate>() == (std::vector<Ref<IGate>>{plain, ranked}));
    EXPECT_FALSE(locator.GetAll<IMissing>().has_value());
    // The message has to name the calling function, here the lambda's operator, along with the
    // file, the line and the interface sought.
    EXPECT_THAT([&] { locator.Require<IMissing>(); },
                testing::ThrowsMessage<ArgumentError>(testing::ContainsRegex(
                    "^operator.* service not registered in game context locator!! .*DependencyManagerTest.cpp at "
                    "[0-9]+ \\(.*IMissing\\)\\. Install a service that implements .*IMissing: ")));
}

TEST_F(DependencyManagerTest, OnlyTheStartFollowsPriorities) {
    m_Context.Add<RankedGate<-1>>(m_Journal, "a");
    m_Context.Add<Gate>(m_Journal, "b");
    m_Context.Add<RankedGate<1>>(m_Journal, "c");
    m_Context.Add<Gate>(m_Journal, "d");
    m_Context.BringUp();
    // Added after the context is up: it can be found, which makes five gates below, but it gets no
    // call to initialise, start, update or end.
    m_Context.Add<Gate>(m_Journal, "late");
    m_Context.Manager.OnUpdate();
    m_Context.Manager.Deinitialize();
    // Once the manager has been taken down, an update must reach nobody, so the journal has no
    // second round.
    m_Context.Manager.OnUpdate();

    // The start runs from the highest priority to the lowest. Services without a priority rank
    // between 1 and -1, and b stays ahead of d as it was registered first.
    EXPECT_THAT(m_Journal,
                ElementsAre("init a", "init b", "init c", "init d", "start c", "start b", "start d", "start a",
                            "update a", "update b", "update c", "update d", "end a", "end b", "end c", "end d"));
    EXPECT_EQ(m_Context.ServiceLocator().GetAll<IGate>()->size(), 5u);
}

TEST_F(DependencyManagerTest, RefusesANullServiceAndARegistrationWhileInitialising) {
    struct Breeder final : Gate {
        using Gate::Gate;
        // Registers another service while the manager is going through its list, which must be
        // refused.
        void Initialize(IDoreviGameContext& context) override {
            context.ServiceLocator().Register(std::make_shared<EventAggregator>());
        }
    };
    EXPECT_THROW(m_Context.Manager.Register(std::shared_ptr<IService>()), ArgumentError);
    m_Context.Add<Breeder>(m_Journal, "a");
    m_Context.Add<Gate>(m_Journal, "b");
    EXPECT_THROW(m_Context.Manager.Initialize(), Error);
    // The breeder writes nothing itself, so an empty journal shows that the error ended the round
    // before b had its turn.
    EXPECT_TRUE(m_Journal.empty());
}

} // namespace
