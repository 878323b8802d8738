/*
 * Plays keyframed clips on the fields of an object tree and fades between them. A clip is bound on
 * first use into tracks that point at channels, and clips that drive the same path and field share
 * one channel. For a fade, `BeginFade` comes first, then `Show` with a rising `fade`.
 */
#include "engine/animation/Pose.h"

namespace Engine {

void Pose::Check(Transform& root, const AnimationClip& clip, std::vector<std::string>& problems) {
    Pose pose(&root);
    for (const AnimationTrack& track : clip.Tracks()) {
        try {
            pose.Bind(track);
        } catch (const Error& error) {
            problems.push_back(Format("Clip {0}, {1}: {2}", clip.AssetName(), track.Field, std::string(error.what())));
        }
    }
}

void Pose::BeginFade() {
    for (auto& [name, channel] : m_Channels) {
        if (channel.Displaced && channel.Field.Exists()) {
            channel.FadeStart = channel.Field.Read();
        }
    }
}

void Pose::Show(const Ref<AnimationClip>& clip, float time, float fade) {
    const std::vector<BoundTrack>& tracks = TracksOf(clip);
    // Fields go to rest first, because one clip may drive `Scale` and the next `Scale.y`.
    for (auto& [name, channel] : m_Channels) {
        if (channel.Displaced && std::ranges::find(tracks, &channel, &BoundTrack::Target) == tracks.end()) {
            channel.Show(channel.Rest, fade);
            // Until the fade is complete the channel stays displaced, so the next call moves it
            // on.
            channel.Displaced = fade < 1;
        }
    }
    for (const BoundTrack& track : tracks) {
        Channel& channel = *track.Target;
        // `BeginFade` skips channels at rest, so a field that joins now fades from its present
        // value.
        if (!channel.Displaced && channel.Field.Exists()) {
            channel.FadeStart = channel.Field.Read();
            channel.Displaced = true;
        }
        channel.Show(track.At(time), fade);
    }
}

const std::vector<Pose::BoundTrack>& Pose::TracksOf(const Ref<AnimationClip>& clip) {
    // The tracks point into their clip, so those of one that is gone are not touched again.
    const auto [entry, isNew] = m_Tracks.try_emplace(clip ? clip : nullptr);
    std::vector<BoundTrack>& tracks = entry->second;
    // With no clip the list stays empty, which sends every displaced field to rest. A track that
    // throws is left out and not tried again.
    if (isNew && clip) {
        for (const AnimationTrack& track : clip->Tracks()) {
            Catching(clip->AssetName(), [&] { tracks.push_back(Bind(track)); });
        }
    }
    return tracks;
}

Pose::BoundTrack Pose::Bind(const AnimationTrack& track) {
    if (track.Keys.empty()) {
        throw ArgumentError("A track needs at least one key.");
    }
    AnimatedField field(*m_Root, track);
    const Sample rest = field.Read();
    // An existing channel keeps its first rest value, as the field may be displaced by now. Map
    // nodes do not move, so the pointer stays valid.
    Channel& channel = m_Channels.try_emplace({track.Path, track.Field}, Channel{field, rest}).first->second;
    BoundTrack bound{&channel, &track};
    for (const AnimationKey& key : track.Keys) {
        bound.Samples.push_back(field.Parse(key.Data));
    }
    return bound;
}

void Pose::Channel::Show(const Sample& sample, float fade) const {
    if (!Field.Exists()) {
        return;
    }
    const auto* numbers = std::get_if<Vector4>(&sample);
    // Samples other than vectors cannot be blended and switch at once.
    Field.Write(numbers && fade < 1 ? Sample(Lerp(std::get<Vector4>(FadeStart), *numbers, fade)) : sample);
}

Pose::Sample Pose::BoundTrack::At(float time) const {
    const std::vector<AnimationKey>& keys = Track->Keys;
    // Keys must be in order of time. With keys at 0, 1 and 2, time 1 gives `next` 2, so a key
    // counts from its exact moment.
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, &AnimationKey::Time) - keys.begin();
    if (next == 0) {
        return Samples.front();
    }
    const auto* from = std::get_if<Vector4>(&Samples[next - 1]);
    if (!from || next == keys.size()) {
        return Samples[next - 1];
    }
    // With keys at 1 and 3, time 1.5 is a share of 0.25 before easing.
    const float share = Eased(keys[next].Approach, InverseLerp(keys[next - 1].Time, keys[next].Time, time));
    return LerpUnclamped(*from, std::get<Vector4>(Samples[next]), share);
}

} // namespace Engine
