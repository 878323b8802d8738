/*
 * Checks playback at two heights: through Audio, whose played event fills a list of asset names in
 * the order they are reported, and through a Mixer opened directly, whose held bytes are compared
 * with files on disk. The SDL driver is chosen by an environment variable that is set only around
 * the opening of a device. A test therefore opens its device first and plays afterwards.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/canvas/controls/Button.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class AudioTest : public Testing::EngineTest {
protected:
    AudioTest() {
        Audio::OnPlayed().Subscribe([this](Ref<AudioClip> clip, float) { m_Played.push_back(clip->AssetName()); });
    }

    void OpenDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio::OpenDevice();
        Step();
        unsetenv("SDL_AUDIODRIVER");
    }

    std::vector<std::string> m_Played;
};

TEST_F(AudioTest, WithoutADeviceEffectsObeyOnlyTheirOwnMuteAndSoundOnceAFrame) {
    OpenDriver("none-such");
    Audio::SetMusicMuted(true);
    Audio::Play("sounds/coin");
    Audio::Play("sounds/coin");
    Step();
    // The second coin of a frame is dropped, so three calls leave two entries. This one counts
    // again because a frame has passed since.
    Audio::Play("sounds/coin");
    Spawn("AudioSource: {Group: hit, PlayOnEnable: true}");
    Audio::SetSoundMuted(true);
    Audio::Play("sounds/gem");
    EXPECT_THAT(m_Played, ElementsAre("sounds/coin", "sounds/coin", StartsWith("sounds/hit-")));

    Audio::PlayMusic("Battle");
    // An unknown name throws before it replaces the current music, so Battle is still the answer
    // below.
    EXPECT_THROW(Audio::PlayMusic("Polka"), ArgumentError);
    EXPECT_EQ(Audio::CurrentMusic(), "Battle");
}

TEST_F(AudioTest, ADevicePlaysTheCookedClipsAndTheTapOfAButton) {
    OpenDriver("dummy");
    Audio::PlayMusic("Default");
    Step();
    Spawn<Button>("rect: {}\nButton: {}")->Click();
    Audio::PlayMusic("Map");
    Step();
    // The two changes of music leave no entry here; only the button's own tap does.
    EXPECT_THAT(m_Played, ElementsAre("sounds/tap"));
}

TEST_F(AudioTest, AMixerHoldsEffectsAsMadeUpToABudgetAndNeverLetsOneGoThatSounds) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::shared_ptr<Mixer> mixer = Mixer::Open();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(mixer);
    const auto file = [](const char* clip) { return Content::Get<AudioClip>(clip)->File(); };
    constexpr size_t WavHeader = 44;

    mixer->PlayEffect(file("sounds/tap"), 1);
    mixer->PlayEffect(file("sounds/tap"), 0.5F);
    // The same clip at two volumes is held once, at the size of its samples without the header.
    EXPECT_EQ(mixer->EffectBytes(), std::filesystem::file_size(file("sounds/tap")) - WavHeader);

    // Each of these lasts over a second, so all of them still sound when the last starts, together above the budget.
    const std::vector<const char*> fanfares{"sounds/defeat",   "sounds/victory",    "sounds/battle-start",
                                            "sounds/level-up", "sounds/spell-dark", "sounds/spell-holy",
                                            "sounds/whoosh",   "sounds/heal",       "sounds/spell-wind"};
    for (const char* clip : fanfares) {
        mixer->PlayEffect(file(clip), 1);
    }
    EXPECT_GT(mixer->EffectBytes(), Mixer::EffectBudgetBytes);
    for (const char* clip : fanfares) {
        EXPECT_TRUE(mixer->Holds(file(clip))) << clip;
    }

    // Once nothing sounds, clips can be let go. Playing defeat again makes it the most recent,
    // which leaves victory the oldest of the fanfares.
    mixer->StopEffects();
    mixer->PlayEffect(file("sounds/defeat"), 1);
    EXPECT_LE(mixer->EffectBytes(), Mixer::EffectBudgetBytes);
    EXPECT_TRUE(mixer->Holds(file("sounds/defeat")));
    EXPECT_FALSE(mixer->Holds(file("sounds/victory"))) << "the least recently played goes first";
    EXPECT_TRUE(mixer->Holds(file("sounds/spell-wind")));
}

} // namespace
