/*
 * Tests tweens by what they do to one transform: a test starts them on the fixture's target, lets
 * frames pass with Step, RunSeconds or Await, and reads the position back. Some tests change
 * things between starting a tween and running the first frame, so the order of those lines
 * matters. The easing curves are tested last as plain functions, without a scene.
 */
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class TweenTest : public Testing::EngineTest {
protected:
    // Linear, so that half the time is half the way and the expected values can be worked out by
    // hand.
    Tween MoveX(float x, float seconds) { return Tweens::LocalMoveAxis(m_Target, 0, x, seconds).SetEase(Ease::Linear); }
    float X() const { return m_Target->LocalPosition().x; }

    Ref<Transform> m_Target = SceneObject::Create("Target")->GetTransform();
};

TEST_F(TweenTest, ReadsItsStartLateRunsInGameTimeAndTheLaterOneWins) {
    m_Target->SetObjectActive(false);
    MoveX(9, 2);
    MoveX(20, 2);
    // Moved after both tweens were made: 0.5 s at scale 2 is half of their 2 s, so 10 to 20 stands
    // at 15. A start read at creation would give 10.
    m_Target->SetLocalPosition({10, 0, 0});
    Time::SetScale(2);
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 15, 0.3f);
    RunSeconds(0.6f);
    EXPECT_EQ(X(), 20);
}

TEST_F(TweenTest, LoopsEndWhereTheirKindSays) {
    // From 1 by 2, four times: 1 + 2, back to 1 after an even number of turns, and 1 + 4 * 2.
    for (const auto& [kind, end] : {std::pair{Loop::Restart, 3}, {Loop::Yoyo, 1}, {Loop::Incremental, 9}}) {
        m_Target->SetLocalPosition({1, 0, 0});
        int steps = 0;
        Await(MoveX(2, 0.1f).SetRelative().SetLoops(4, kind).OnStepComplete([&] { ++steps; }).Finished());
        EXPECT_EQ(X(), end) << EnumName(kind);
        EXPECT_EQ(steps, 4);
    }
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneFrameAndSurvivesAKillByTarget) {
    std::vector<float> seen;
    const auto look = [&] { seen.push_back(X()); };
    const Sequence inner = Tweens::NewSequence(nullptr).Append(MoveX(5, 0.002f).SetRelative()).AppendCallback(look);
    const Sequence outer = Tweens::NewSequence(nullptr)
                               .AppendCallback(look)
                               .Append(MoveX(1, 0.002f))
                               .Join(Tweens::Scale(m_Target, 3, 0.001f))
                               .AppendCallback(look)
                               .AppendInterval(0.002f)
                               .Append(inner);
    outer.SetLoops(2);
    // Must not reach the tweens that a sequence holds. Two rounds of 0.006 s then fit into the one
    // step below.
    Tweens::Kill(m_Target);
    Step();
    EXPECT_THAT(seen, ElementsAre(0, 1, 6, 0, 1, 6));
    EXPECT_EQ(m_Target->LocalScale(), Vector3(3));
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenTest, AnEmptySequenceCompletesAndAKilledTweenReleasesItsWaiter) {
    int completed = 0;
    Tweens::NewSequence(m_Target).OnComplete([&] { ++completed; });
    // Would add 10 if a kill counted as completion; the 1 expected below comes from the empty
    // sequence.
    const Task<> waiter = MoveX(10, 1).OnComplete([&] { completed += 10; }).Finished();
    RunSeconds(0.5f);
    Tweens::Kill(m_Target);
    RunSeconds(1);
    EXPECT_NEAR(X(), 5, 0.01f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(waiter.Succeeded());
}

TEST_F(TweenTest, PathsKeepAnEvenSpeedAndShakesComeBack) {
    std::vector<int> reached;
    Tweens::Path(m_Target, {{3, 0, 0}, {3, 1, 0}}, 1, PathShape::Straight, [&](int count) {
        reached.push_back(count);
    }).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // The path is 3 + 1 long, so half the time is 2 along it; equal time for both legs would give
    // 3.
    EXPECT_NEAR(X(), 2, 0.01f);
    RunSeconds(0.6f);
    EXPECT_THAT(reached, ElementsAre(0, 1, 2));

    const Tween shake = Tweens::ShakePosition(m_Target, 0.5f, Vector3(1));
    Step(4);
    EXPECT_NE(X(), 3);
    Await(shake.Finished());
    EXPECT_EQ(m_Target->Position(), Vector3(3, 1, 0));
}

TEST(EaseTest, EveryEaseMeetsItsEndsWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Sampled just inside the ends, where a curve that jumps to its end value would show.
        EXPECT_NEAR(Eased(ease, 1e-5f), 0, 0.01f) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 1 - 1e-5f), 1, 0.01f) << EnumName(ease);
    }
    EXPECT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

} // namespace
