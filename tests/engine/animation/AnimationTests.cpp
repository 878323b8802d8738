/*
 * Checks clips, the component that plays one clip, and the animator that moves between states, by
 * staging a small object and reading what was done to it. Stage spawns the player with a Puppet
 * and a child Arm; the clips then write to their fields, and events reach Puppet's methods, which
 * record them in Cues. Time passes through Step and RunSeconds or directly through Advance. A
 * field without a clip goes back to its rest value, here scale 1 and x = 1. The last two tests
 * compare a run with a picture to a headless one.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Puppet final : public Component {
public:
    static void Describe(Class<Puppet>& type) {
        type.Field("Tint", &Puppet::Tint)
            .Field("Mood", &Puppet::Mood)
            .Field("Prop", &Puppet::Prop)
            .Method("Cue", &Puppet::CueNumber)
            .Method("Cue", &Puppet::CueWord);
    }
    // The cast drops the decimals that std::to_string would write, so 5 adds "5" to the record.
    void CueNumber(float number) { Cues += std::to_string(static_cast<int>(number)); }
    void CueWord(const std::string& word) { Cues += word; }

    Color Tint;
    std::string Mood;
    Ref<Asset> Prop;
    std::string Cues;
};
ENGINE_CLASS(Puppet, Component);

class AnimationTest : public Testing::EngineTest {
protected:
    AnimationTest() {
        // Slide lasts one second and has an event at its start, middle and end. Stray is made not
        // to fit: there is no child Leg and no method Bow. The state Idle has no clip, so entering
        // it lets the fields go to rest.
        AddAssets(R"(
Slide:
  class: AnimationClip
  Tracks:
    - {Path: Arm, Field: Position.x, Keys: [[0, 10], [1, 20]]}
    - {Field: Puppet.Tint.a, Keys: [[0, 0], [1, 1, InQuad]]}
    - {Field: Puppet.Mood, Keys: [[0, calm], [0.5, wild]]}
    - {Field: Puppet.Prop, Keys: [[0, Grow], [0.5, Stray]]}
  Events: [{Time: 0, Method: Cue, Argument: a}, {Time: 0.5, Method: Cue, Argument: 5}, {Time: 1, Method: Cue, Argument: z}]
Grow: {class: AnimationClip, Wrap: Loop, Tracks: [{Path: Arm, Field: Scale, Keys: [[0, 2], [1, 4]]}]}
Stray: {class: AnimationClip, Tracks: [{Path: Leg, Field: Scale, Keys: [[0, 2]]}], Events: [{Method: Bow}]}
Show:
  class: AnimatorController
  Bools: [Big]
  Floats: {Pace: 1, Side: 0}
  Triggers: [Go]
  Layers:
    - States:
        Idle: {}
        Big: {Clip: Grow, SpeedParameter: Pace}
        Going: {Clip: Slide}
        Turned: {ChooseByX: Side, Choices: [{At: [1, 0], Clip: Grow}, {At: [5, 0], Clip: Slide}]}
      Transitions:
        - {To: Going, When: [Go]}
        - {From: Going, To: Idle, ExitTime: 1}
        - {From: Idle, To: Big, When: [Big]}
        - {From: Big, To: Idle, When: [not Big], Fade: 1}
        - {From: Idle, To: Turned, When: [Side > 0.5]}
)");
    }

    template <class Player>
    Ref<Player> Stage(const std::string& player) {
        // The arm's y of 7 is touched by no track, which shows that animating Position.x leaves
        // the rest of the vector alone.
        const auto made = Spawn<Player>(player + "\nPuppet: {}\nchildren: {Arm: {transform: {pos: [1, 7]}}}");
        // The word template is needed because the type of made depends on Player. A second call
        // replaces both references, so later checks see only the newest object.
        m_Puppet = made->template GetComponent<Puppet>();
        m_Arm = made->GetTransform()->Find("Arm");
        return made;
    }

    Ref<Puppet> m_Puppet;
    Ref<Transform> m_Arm;
};

TEST_F(AnimationTest, AClipBlendsNumbersStepsTheRestAndEndsOnItsLastFrame) {
    const auto player = Stage<ClipPlayer>("ClipPlayer: {Clip: Slide, PlayOnEnable: true}");
    int ends = 0;
    player->OnEnded.Subscribe([&] { ++ends; });

    player->SetTime(0.25f);
    // A quarter of the way from 10 to 20 is 12.5. InQuad squares the progress, so the alpha is
    // 0.25 * 0.25 = 0.0625. Text cannot be blended and keeps its first key until 0.5.
    EXPECT_EQ(m_Arm->LocalPosition(), Vector3(12.5f, 7, 0));
    EXPECT_EQ(m_Puppet->Tint, Color::White().WithAlpha(0.0625f));
    EXPECT_EQ(m_Puppet->Mood, "calm");

    RunSeconds(2);
    EXPECT_EQ(m_Arm->LocalPosition().x, 20);
    EXPECT_EQ(m_Puppet->Mood, "wild");
    EXPECT_EQ(m_Puppet->Prop, Content::Get<AnimationClip>("Stray"));
    // The event at time 0 is missing because SetTime jumped past it: only time that is played
    // sends events.
    EXPECT_EQ(m_Puppet->Cues, "5z");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationTest, FieldsGoToRestWhenTheirClipOrControllerIsDestroyed) {
    auto clip = Clone(*Content::Get<AnimationClip>("Grow"));
    Stage<ClipPlayer>("ClipPlayer: {}")->PlayClip(clip);
    Step();
    // Drops the test's own reference. The player must not keep the clip alive, or the scale would
    // go on changing; the next step puts it back to rest.
    clip.reset();
    Step();
    EXPECT_EQ(m_Arm->LocalScale().x, 1);

    auto controller = Clone(*Content::Get<AnimatorController>("Show"));
    const auto animator = Stage<Animator>("Animator: {}");
    animator->SetController(controller);
    animator->SetBool("Big", true);
    Step();
    // Makes sure that the controller did move the arm, as the check for rest would otherwise pass
    // without it.
    ASSERT_GT(m_Arm->LocalScale().x, 1);
    controller.reset();
    Step();
    EXPECT_EQ(m_Arm->LocalScale().x, 1);
}

TEST_F(AnimationTest, EveryEventPassedIsSentOnceHoweverLongTheFrames) {
    // The clip of one second runs for 3.25. Loop sends both the end and the start at each turn,
    // three rounds and one more "a". PingPong sends a turning point once: "a5z" forwards, "5a"
    // back, "5z" forwards, and then it stands at 0.75 on the way back.
    const std::tuple<WrapMode, std::string, float> cases[] = {{WrapMode::Once, "a5z", 1},
                                                              {WrapMode::ClampForever, "a5z", 1},
                                                              {WrapMode::Loop, "a5za5za5za", 0.25f},
                                                              {WrapMode::PingPong, "a5z5a5z", 0.75f}};
    for (const auto& [wrap, expected, time] : cases) {
        // One long frame and thirteen of 0.25 must give the same. A quarter is exact in a float,
        // so the times can be compared for equality.
        for (const int steps : {1, 13}) {
            Playhead playhead(Content::Get<AnimationClip>("Slide"), wrap);
            std::string cues;
            for (int step = 0; step < steps; ++step) {
                for (const AnimationEvent& event : playhead.Advance(3.25f / static_cast<float>(steps))) {
                    cues += event.Argument.AsText();
                }
            }
            EXPECT_EQ(cues, expected) << EnumName(wrap) << " in " << steps;
            EXPECT_EQ(playhead.ClipTime(), time);
        }
    }
}

TEST_F(AnimationTest, AClipThatDoesNotFitItsObjectSaysSoOnce) {
    Stage<ClipPlayer>("ClipPlayer: {Clip: Stray, PlayOnEnable: true}");
    // Five frames, yet each complaint is expected once.
    Step(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no child Leg"), HasSubstr("Bow")));
}

TEST_F(AnimationTest, AnAnimatorFollowsItsBoolsAndFadesBackToRest) {
    const auto animator = Stage<Animator>("Animator: {Controller: Show}");
    animator->SetBool("Big", true);
    animator->SetFloat("Pace", 2);
    animator->Advance(0.25f);
    // A Pace of 2 turns 0.25 seconds into 0.5 of the clip, halfway from 2 to 4.
    EXPECT_EQ(m_Arm->LocalScale().x, 3);

    animator->SetBool("Big", false);
    animator->Advance(0.5f);
    // Halfway through the fade of one second, the clip has gone on by 1 and looped back to 0.5,
    // where it gives 3. Mixed evenly with the rest value 1, that is 2.
    EXPECT_EQ(m_Arm->LocalScale().x, 2);
    animator->Advance(0.5f);
    EXPECT_EQ(m_Arm->LocalScale().x, 1);
    EXPECT_THROW(animator->SetBool("Huge", true), ArgumentError);
}

TEST_F(AnimationTest, ATriggerPlaysItsStateOnce) {
    const auto animator = Stage<Animator>("Animator: {Controller: Show}");
    animator->SetTrigger("Go");
    RunSeconds(3);
    // The trigger is used up by the transition. Were it still set after the return to Idle, the
    // remaining time would play the clip again.
    EXPECT_EQ(m_Puppet->Cues, "a5z");
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(m_Arm->LocalPosition().x, 1);
    EXPECT_FALSE(m_Puppet->Prop);
}

TEST_F(AnimationTest, AnAnimatorPlaysTheNearestChoiceOrItsOverrideAndRestsWhenDisabled) {
    const auto animator = Stage<Animator>("Animator: {Controller: Show}");
    animator->SetFloat("Side", 4);
    // No time passes, but the transition is taken and the first frame is written. Side 4 is 1 away
    // from the choice at 5 and 3 away from the one at 1, so Slide plays.
    animator->Advance(0);
    EXPECT_EQ(m_Arm->LocalPosition().x, 10);

    animator->OverrideClip("Slide", Content::Get<AnimationClip>("Grow"));
    animator->Advance(0);
    // The override no longer moves the arm sideways, so x returns to rest while the scale takes
    // the first key of Grow.
    EXPECT_EQ(m_Arm->LocalPosition().x, 1);
    EXPECT_EQ(m_Arm->LocalScale().x, 2);

    // Rest is restored at once, without another step.
    animator->SetObjectActive(false);
    EXPECT_EQ(m_Arm->LocalScale().x, 1);
}

TEST_F(AnimationTest, WithoutAPictureAnAnimatorKeepsItsStatesTimesAndEvents) {
    // Each frame in which the cues or the state changed, as the frame's number and what they were then.
    const auto play = [this] {
        const auto animator = Stage<Animator>("Animator: {Controller: Show}");
        std::string heard;
        int frame = 0;
        // The frame counter lives outside, so frames are numbered through all the runs of one
        // recording.
        const auto run = [&](int frames) {
            for (; frames > 0; --frames, ++frame) {
                const std::string before = m_Puppet->Cues + animator->StateName();
                Step();
                if (m_Puppet->Cues + animator->StateName() != before) {
                    heard += Format("{0}:{1}/{2} ", frame, m_Puppet->Cues, animator->StateName());
                }
            }
        };
        run(10);
        animator->SetBool("Big", true);
        run(18);
        animator->SetFloat("Pace", 0.5f);
        run(7);
        // The new clip goes on from the progress of the old, so its events come when the time that passed says.
        animator->OverrideClip("Grow", Content::Get<AnimationClip>("Slide"));
        run(80);
        animator->SetBool("Big", false);
        run(20);
        animator->SetTrigger("Go");
        run(90);
        return heard;
    };
    const std::string drawn = play();
    // Proves that the recording holds events from the overridden clip; two empty recordings would
    // be equal as well.
    EXPECT_THAT(drawn, HasSubstr("5z/Big"));
    m_Options.Headless = true;
    // The headless option takes effect with a new launch, after which the same recording is made
    // again.
    Relaunch();
    EXPECT_EQ(play(), drawn);
}

TEST_F(AnimationTest, WithoutAPictureAClipPlayerKeepsItsTimesEventsAndEnds) {
    // Each frame in which the cues, the starts and ends heard, or whether it plays changed, with its time then; and
    // where the clip left the arm.
    const auto play = [this] {
        const auto player = Stage<ClipPlayer>("ClipPlayer: {Clip: Slide, PlayOnEnable: true}");
        int starts = 0, ends = 0;
        player->OnStarted.Subscribe([&] { ++starts; });
        player->OnEnded.Subscribe([&] { ++ends; });
        std::string heard;
        int frame = 0;
        // The time is left out here, as it changes in nearly every frame. It is written only
        // beside a change, where it still has to match.
        const auto state = [&] { return Format("{0}/{1}/{2}/{3}", m_Puppet->Cues, starts, ends, player->IsPlaying()); };
        const auto run = [&](int frames) {
            for (; frames > 0; --frames, ++frame) {
                const std::string before = state();
                Step();
                if (state() != before) {
                    heard += Format("{0}:{1}@{2} ", frame, state(), player->Time());
                }
            }
        };
        run(70);
        player->SetWrap(WrapMode::Loop);
        player->Play();
        run(50);
        player->SetSpeed(2.5f);
        run(60);
        player->SetWrap(WrapMode::PingPong);
        player->Play();
        player->SetTime(0.3f);
        run(45);
        player->SetSpeed(0);
        run(5);
        player->SetWrap(WrapMode::ClampForever);
        // The speed is still 0 from before, so without this the last run would never reach the
        // end.
        player->SetSpeed(1);
        player->Play();
        run(90);
        return std::pair(heard, m_Arm->LocalPosition().x);
    };
    const auto [drawn, movedTo] = play();
    // Frames count from 0, so the clip of one second ends in the sixtieth.
    EXPECT_THAT(drawn, HasSubstr("59:a5z/1/1/False"));
    EXPECT_EQ(movedTo, 20);
    m_Options.Headless = true;
    Relaunch();
    const auto [blind, leftAt] = play();
    EXPECT_EQ(blind, drawn);
    // Without a picture the times and events are the same, but the arm is never moved from its
    // place at 1.
    EXPECT_EQ(leftAt, 1);
}

} // namespace
