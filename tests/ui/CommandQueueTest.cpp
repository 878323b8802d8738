/*
 * Scripted commands write their letter to a shared log as they start, so the log shows the order
 * in which the queue ran them. Run steps the queue by hand for a stretch of game time; without it
 * no command would begin.
 */
#include "ui/screens/queue/CommandQueue.h"

#include "support/EngineTest.h"
#include "ui/screens/queue/ScreenCommands.h"

using namespace Engine;
using namespace Dorevi;

namespace {

/// Writes its letter when it begins, and answers after a while.
class Scripted final : public Object, public virtual IAsyncScreenCommand {
public:
    Scripted(std::string& log, char letter, float seconds, std::function<bool()> answer)
        : m_Log(log), m_Letter(letter), m_Seconds(seconds), m_Answer(std::move(answer)) {}

    bool UseCommandSafeZone() const override { return true; }
    bool IsPopup() const override { return false; }
    Task<bool> Process(CancellationToken) override {
        // The letter is written before the first wait, so a command that later declines or fails
        // has left its mark too.
        m_Log += m_Letter;
        co_await DelaySeconds(m_Seconds);
        co_return m_Answer();
    }

private:
    std::string& m_Log;
    char m_Letter;
    float m_Seconds;
    std::function<bool()> m_Answer;
};

class CommandQueueTest : public Testing::EngineTest {
protected:
    static constexpr float TimeOut = 1;

    void Add(char letter, float seconds, std::function<bool()> answer = [] { return true; }) {
        m_Queue->Enqueue({std::make_shared<Scripted>(m_Log, letter, seconds, std::move(answer)), TimeOut});
    }
    void Run(float seconds) {
        const auto step = [this] {
            m_Queue->Step();
            // The condition is never met, so the whole time is used up.
            return false;
        };
        (void)RunUntil(step, seconds);
    }

    const std::shared_ptr<CommandQueue> m_Queue = std::make_shared<CommandQueue>();
    std::string m_Log;
};

TEST_F(CommandQueueTest, ACommandHoldsTheQueueBeyondItsTimeOutAndAPauseFollows) {
    Add('a', 2);
    Add('b', 0);
    Run(2.2f);
    EXPECT_EQ(m_Log, "a");
    m_Queue->RestartPause();
    // The pause was started anew, so b is still held after 0.25 seconds and begins before 0.4.
    Run(0.25f);
    EXPECT_EQ(m_Log, "a");
    Run(0.15f);
    EXPECT_EQ(m_Log, "ab");
}

TEST_F(CommandQueueTest, ACommandThatDeclinesGetsAnotherTurnUnlessItsTimeIsOut) {
    Add('a', 0, [tries = 0]() mutable { return ++tries == 2; });
    Add('b', 2, [] { return false; });
    Add('c', 0);
    Run(8);
    // a declines once and goes to the back, behind b and c. b declines after 2 seconds, past its
    // limit of 1, and is dropped.
    EXPECT_EQ(m_Log, "abca");
}

TEST_F(CommandQueueTest, FailedCommandsAreDroppedAndTheQueueGoesOn) {
    Add('a', 0, []() -> bool { throw Error("broken"); });
    // Its 30 seconds exceed the time out, so it is given up and b still runs. Only the thrown
    // error is reported.
    m_Queue->Enqueue({std::make_shared<WaitForCommand>(30), TimeOut});
    Add('b', 0);
    Run(0.9f);
    EXPECT_EQ(m_Log, "a");
    Run(3);
    EXPECT_EQ(m_Log, "ab");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

} // namespace
