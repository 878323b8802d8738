/*
 * Holds the state of all sound in one module and passes requests on to the mixer once there is
 * one. An effect goes to the mixer within the call that asks for it. Music takes a detour: a
 * request only stores the list of tracks and fades out what plays, and `EndFrame` starts the next
 * track as soon as the device is quiet. Names of clips, groups and lists are looked up in one
 * index, which is read on first use.
 */
#include "engine/audio/Audio.h"

#include "engine/app/Runtime.h"
#include "engine/audio/Mixer.h"
#include "engine/canvas/controls/Button.h"
#include "engine/content/CookedIndex.h"

namespace Engine {

namespace {

const Value& SoundIndex() {
    static const Value index = ReadCookedIndex("sounds.json");
    return index;
}

const std::vector<Value>& RequireList(const char* section, std::string_view name) {
    const Value* list = SoundIndex()[section].Find(name);
    if (!list) {
        throw ArgumentError(
            Format("content/sounds/ has no \"{0}\" under {1}.", std::string(name), std::string(section)));
    }
    return list->Items();
}

// Gives null for a name that the index does not hold. The file in the index is relative to the
// cooked folder.
std::shared_ptr<Asset> LoadClip(const std::string& name) {
    const Value* entry = SoundIndex()["Clips"].Find(name);
    if (!entry) {
        return nullptr;
    }
    const auto clip =
        std::make_shared<AudioClip>(Content::CookedFolder() / (*entry)["File"].AsText(), (*entry)["Length"].AsFloat());
    clip->SetAssetName(name);
    return clip;
}
[[maybe_unused]] const bool s_Added = Content::AddSource(&LoadClip);

class AudioModule final : public Module {
public:
    void BeginFrame() override {
        // Without a device, `&&` stops before the exchange, so the subscription is made in the
        // first frame that has one, and only once until `Reset` lowers the flag.
        if (Device && !std::exchange(m_HearsButtons, true)) {
            Button::OnAnyClicked.Subscribe([] { Audio::Play(Audio::RandomClipOf("button")); });
        }
    }

    void EndFrame() override {
        StartedThisFrame.clear();
        if (Device && !Tracks.empty() && !Device->IsMusicPlaying()) {
            PlayNextTrack();
        }
    }

    void PauseChanged(bool paused) override {
        if (Device) {
            Device->SetPaused(paused);
        }
    }

    // The device and both mute settings outlive a reset.
    void Reset() override {
        m_HearsButtons = false;
        OnPlayed.Clear();
        // With no tracks left, `EndFrame` starts nothing after the fade.
        ChangeMusic({}, {});
    }

    // Starts nothing itself. The tracks are copied because `PlayNextTrack` reorders them.
    void ChangeMusic(std::string_view name, const std::vector<Value>& tracks) {
        Music = name;
        Tracks.assign(tracks.begin(), tracks.end());
        if (Device) {
            Device->FadeOutMusic();
        }
    }

    std::shared_ptr<Mixer> Device;
    Event<Ref<AudioClip>, float> OnPlayed;
    std::unordered_set<Ref<AudioClip>> StartedThisFrame;
    std::string Music;
    std::vector<Value> Tracks; ///< The next one first.
    bool SoundMuted = false;
    bool MusicMuted = false;

private:
    void PlayNextTrack() {
        // Taken out meanwhile, so that a track which cannot be played is reported once, not in every frame.
        std::vector<Value> tracks = std::exchange(Tracks, {});
        // A lone track is repeated by the mixer. With several, one plays once, and its end lets
        // `EndFrame` start the next.
        Device->PlayMusic(Content::Get<AudioClip>(tracks.front().AsText())->File(), tracks.size() == 1);
        // After A of A, B, C has started, the list reads B, C, A.
        std::rotate(tracks.begin(), tracks.begin() + 1, tracks.end());
        Tracks = std::move(tracks);
    }

    bool m_HearsButtons = false;
};

AudioModule& State() {
    return Runtime::Get<AudioModule>();
}

} // namespace

ENGINE_CLASS(AudioClip, Asset);

Task<> Audio::OpenDevice() {
    AudioModule& state = State();
    if (!state.Device) {
        state.Device = co_await RunOnWorker(&Mixer::Open);
    }
    if (!state.Device) {
        Console::Info("There is no sound device, so the game is silent.");
    }
    // A mute chosen before the device opened has reached only the flag, so it is applied to the
    // device now.
    SetMusicMuted(state.MusicMuted);
}

void Audio::Play(const Ref<AudioClip>& clip, float volume) {
    AudioModule& state = State();
    // The order matters: a muted call does not enter its clip in the set. A second start in the
    // same frame is dropped whatever its volume.
    if (!clip || state.SoundMuted || !state.StartedThisFrame.insert(clip).second) {
        return;
    }
    if (state.Device) {
        Catching("Audio", [&] { state.Device->PlayEffect(clip->File(), volume); });
    }
    state.OnPlayed.Raise(clip, volume);
}

void Audio::Play(std::string_view clip, float volume) {
    Play(Content::Get<AudioClip>(clip), volume);
}

bool Audio::HasGroup(std::string_view group) {
    return SoundIndex()["Groups"].Find(group) != nullptr;
}

Ref<AudioClip> Audio::RandomClipOf(std::string_view group) {
    const std::vector<Value>& clips = RequireList("Groups", group);
    // `at` throws for an index outside the list instead of reading past its end.
    return Content::Get<AudioClip>(clips.at(Random::Cosmetic().Range(0, static_cast<int>(clips.size()))).AsText());
}

bool Audio::HasMusic(std::string_view list) {
    return SoundIndex()["Music"].Find(list) != nullptr;
}

void Audio::PlayMusic(std::string_view list) {
    // Looked up before the comparison, so an unknown name throws and leaves the current music as
    // it is.
    const std::vector<Value>& tracks = RequireList("Music", list);
    if (list != State().Music) {
        State().ChangeMusic(list, tracks);
    }
}

std::string Audio::CurrentMusic() {
    return State().Music;
}

bool Audio::IsSoundMuted() {
    return State().SoundMuted;
}

void Audio::SetSoundMuted(bool muted) {
    State().SoundMuted = muted;
    // Effects that already sound are cut off; unmuting does not bring them back.
    if (muted && State().Device) {
        State().Device->StopEffects();
    }
}

bool Audio::IsMusicMuted() {
    return State().MusicMuted;
}

void Audio::SetMusicMuted(bool muted) {
    // Kept even without a device, for `OpenDevice` to apply. Muted music runs on at volume 0, so
    // the list still advances.
    State().MusicMuted = muted;
    if (State().Device) {
        State().Device->SetMusicMuted(muted);
    }
}

Event<Ref<AudioClip>, float>& Audio::OnPlayed() {
    return State().OnPlayed;
}

} // namespace Engine
