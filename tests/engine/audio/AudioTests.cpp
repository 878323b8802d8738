#include "engine/audio/Audio.h"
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
    Audio::Play("sounds/coin");
    Spawn("AudioSource: {Group: hit, PlayOnEnable: true}");
    Audio::SetSoundMuted(true);
    Audio::Play("sounds/gem");
    EXPECT_THAT(m_Played, ElementsAre("sounds/coin", "sounds/coin", StartsWith("sounds/hit-")));

    Audio::PlayMusic("Battle");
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
    EXPECT_THAT(m_Played, ElementsAre("sounds/tap"));
}

} // namespace
