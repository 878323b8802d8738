/*
 * Records the order in which listeners are called, for each of several ways to send an event: a
 * bus with priorities, event assets, named channels, signals and the events of an animation clip.
 * Each listener writes its letter into one shared string, so a whole dispatch reads as a word. A
 * listener can also be told to subscribe, leave, send or throw while it is being called, which
 * shows how each sender copes with changes in mid-dispatch.
 */
#include "framework/events/AnimationEventTrigger.h"
#include "framework/events/EventAggregator.h"
#include "framework/events/GameEvent.h"
#include "framework/events/Messages.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Zelkra;

namespace {

struct Knock : IEvent {
    int Count = 0;
};
struct Echo : IValueEvent {
    int Count = 0;
};

/// Writes its letter when it is called, and then does what it was told to.
struct Ear final : Object {
    Ear(std::string& heard, char letter) : Heard(heard), Letter(letter) {}

    void Hear() {
        Heard += Letter;
        // The action is taken out before it runs, so a nested dispatch that reaches this listener
        // again does not start it a second time.
        if (const auto then = std::exchange(Then, nullptr)) {
            then();
        }
    }
    void OnKnock(const Knock&) { Hear(); }
    void OnNumber(int) { Hear(); }

    std::string& Heard;
    char Letter;
    std::function<void()> Then;
};

class EventsTest : public Testing::EngineTest {
protected:
    void Listen(Ear& ear, HandlerPriority priority = HandlerPriority::Normal, bool once = false) {
        m_Bus.Register<Knock>(&ear, &Ear::OnKnock, priority, once);
    }
    void Leave(Ear& ear) { m_Bus.Unregister<Knock>(&ear, &Ear::OnKnock); }
    std::string KnockOnce() {
        m_Heard.clear();
        m_Bus.Trigger(Knock{});
        return m_Heard;
    }

    EventAggregator m_Bus;
    std::string m_Heard;
    Ear m_A{m_Heard, 'a'}, m_B{m_Heard, 'b'}, m_C{m_Heard, 'c'};
};

TEST_F(EventsTest, HighRunsFirstAndThenTheNewest) {
    Listen(m_C, HandlerPriority::High);
    Listen(m_A);
    Listen(m_B, HandlerPriority::Normal, true);
    Listen(m_C);
    {
        // Destroyed while still registered. The bus must skip it, so no x is heard.
        Ear gone(m_Heard, 'x');
        Listen(gone);
    }
    // The first c is the high listener. The normal ones follow from the newest to the oldest: c,
    // b, a.
    EXPECT_EQ(KnockOnce(), "ccba");
    // Removes both registrations of c, whatever their priority. As b was registered for one call,
    // only a is left.
    Leave(m_C);
    EXPECT_EQ(KnockOnce(), "a");
}

TEST_F(EventsTest, ChangesDuringADispatchCountFromTheNextLevelOn) {
    Listen(m_A, HandlerPriority::High);
    Listen(m_B, HandlerPriority::High);
    m_B.Then = [&] {
        Leave(m_A);
        Listen(m_C, HandlerPriority::High);
        Listen(m_B);
    };
    // The list of the high level is fixed once it has started, so a is still called and c is not.
    // The normal level starts later and already finds the new b.
    EXPECT_EQ(KnockOnce(), "bab");
    EXPECT_EQ(KnockOnce(), "cbb");
}

TEST_F(EventsTest, AHandlerThatLeftIsGoneAfterAnErrorInANestedDispatch) {
    Listen(m_A);
    Listen(m_B);
    Listen(m_C);
    m_C.Then = [&] {
        Leave(m_A);
        m_Bus.Trigger(Knock{});
    };
    m_B.Then = [] { throw Error("broken"); };
    EXPECT_THROW(KnockOnce(), Error);
    // The first c leaves a out and sends again. The nested dispatch calls c and then b, which
    // throws through both dispatches, so the outer one never gets further.
    EXPECT_EQ(m_Heard, "ccb");

    Leave(m_B);
    // The removal of a made during the broken dispatch must hold afterwards, or an a would follow
    // here.
    EXPECT_EQ(KnockOnce(), "c");
}

TEST_F(EventsTest, ATriggerWithoutAValueServesOnlyHandlersThatTakeNone) {
    Listen(m_A);
    m_Bus.Register<Knock>(&m_B, &Ear::Hear);
    EXPECT_THAT([&] { m_Bus.Trigger<Knock>(); },
                testing::ThrowsMessage<ArgumentError>(testing::EndsWith(".Knock without event value.")));
    // The handlers run until one needs the value: b is newer and takes none, then a makes the call
    // throw.
    EXPECT_EQ(m_Heard, "b");
    EXPECT_EQ(KnockOnce(), "ba");
}

TEST_F(EventsTest, HandlersShareARecordUnlessItIsAValue) {
    for (int handler = 0; handler < 2; ++handler) {
        m_Bus.Register<Knock>(&m_A, [&](Knock& knock) { m_Heard += ToText(++knock.Count); });
        m_Bus.Register<Echo>(&m_A, [&](Echo& echo) { m_Heard += ToText(++echo.Count); });
    }
    m_Bus.Trigger(Knock{});
    m_Bus.Trigger(Echo{.Count = 4});
    // Both Knock handlers count up the same record, giving 1 and 2. Each Echo handler gets a copy
    // that starts at 4, giving 5 twice.
    EXPECT_EQ(m_Heard, "1255");
}

TEST_F(EventsTest, AnEventAssetCallsEachListenerOnceAndTheNewestFirst) {
    GameEvent<int> event;
    // The second entry of a is ignored and does not move it to the front.
    for (Ear* ear : {&m_A, &m_B, &m_C, &m_A}) {
        event.Listen(ear, &Ear::OnNumber);
    }
    m_B.Then = [&] { event.Unlisten(&m_B, &Ear::OnNumber); };
    event.Invoke(1);
    event.Invoke(2);
    // The first call gives c, b, a, although b leaves while it is called. The second gives c, a.
    EXPECT_EQ(m_Heard, "cbaca");
}

TEST_F(EventsTest, TheFirstSubscriptionDecidesTheArgumentsOfAChannel) {
    const MessageChannel<> bell("bell");
    const MessageChannel<int> countedBell("bell");
    Messages::Subscribe(bell, &m_A, &Ear::Hear);
    Messages::Subscribe(bell, &m_B, &Ear::Hear);
    Messages::Subscribe(bell, &m_A, &Ear::Hear);
    // The name already belongs to a channel without arguments, so this subscription has no effect,
    // nor does publishing with a number.
    Messages::Subscribe(countedBell, &m_C, &Ear::OnNumber);
    Messages::Publish(bell);
    Messages::Publish(countedBell, 3);
    Messages::Unsubscribe(bell, &m_A, &Ear::Hear);
    Messages::Publish(bell);
    // Here the oldest subscriber comes first. The repeated one is called once, and after a has
    // left only b remains.
    EXPECT_EQ(m_Heard, "abb");
}

TEST_F(EventsTest, ASignalCallsItsOnceListenersLastAndOnce) {
    Signal<int> signal;
    signal.AddOnce(&m_A, &Ear::OnNumber);
    signal.AddListener(&m_B, &Ear::OnNumber);
    signal.Dispatch(1);
    signal.DispatchRemoveAll(2);
    signal.Dispatch(3);
    // The first dispatch calls b and then the once-listener a. The second calls b and clears the
    // list, so the third is silent.
    EXPECT_EQ(m_Heard, "bab");

    m_Heard.clear();
    signal.AddListener(&m_A, &Ear::OnNumber);
    signal.AddListener(&m_B, &Ear::OnNumber);
    signal.AddOnce(&m_C, &Ear::OnNumber);
    signal.RemoveListener(&m_A, &Ear::OnNumber);
    // This removes ordinary listeners only: c was added for one call and is still heard.
    signal.RemoveListener(&m_C, &Ear::OnNumber);
    signal.Dispatch(4);
    EXPECT_EQ(m_Heard, "bc");
    signal.AddOnce(&m_C, &Ear::OnNumber);
    // Clears both kinds, b as well as the waiting c.
    signal.RemoveListenerAll();
    signal.Dispatch(5);
    EXPECT_EQ(m_Heard, "bc");

    EXPECT_TRUE(Signal<>().GetTypes().empty());
    const auto types = Signal<int, std::string>().GetTypes();
    EXPECT_EQ(*types.at(1), typeid(std::string));
}

class Prompter final : public Component {
public:
    static void Describe(Class<Prompter>& type) {
        // The trigger's callbacks name these methods as text, so they have to be described under
        // the same names.
        type.Method("Count", &Prompter::Count).Method("Weigh", &Prompter::Weigh).Method("Say", &Prompter::Say);
    }

    void Count(int number) { Heard += Format("count {0};", number); }
    void Weigh(float weight) { Heard += Format("weigh {0};", weight); }
    void Say(std::string word) { Heard += Format("say {0};", word); }

    std::string Heard;
};
ENGINE_CLASS(Prompter, Component);

TEST_F(EventsTest, AClipsEventGoesToTheCallbackForItsKindOfArgument) {
    AddAssets(R"(
Cues:
  class: AnimationClip
  Events:
    - {Time: 0.1, Method: OnAnimationEvent, Argument: 3}
    - {Time: 0.2, Method: OnAnimationEvent, Argument: 0.5}
    - {Time: 0.3, Method: OnAnimationEvent}
    - {Time: 0.4, Method: OnAnimationEvent, Argument: bow})");
    const auto prompter = Spawn<Prompter>(R"(
ClipPlayer: {Clip: Cues, PlayOnEnable: true}
AnimationEventTrigger: {IntCallback: Box.Count, FloatCallback: Box.Weigh, StringCallback: Box.Say}
children: {Box: {Prompter: {}}})");
    RunSeconds(1);
    // All four events call one method, and the kind of argument selects the callback. The event
    // without an argument reaches none of the three.
    EXPECT_EQ(prompter->Heard, "count 3;weigh 0.5;say bow;");
}

} // namespace
