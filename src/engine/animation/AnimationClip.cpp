/*
 * Reads animation clips from content, works out their length and checks their order. Playback and
 * the computed length both lean on keys and events being sorted by time, which `CheckContent`
 * reports on but does not enforce.
 */
#include "engine/animation/AnimationClip.h"

namespace Engine {

void AnimationKey::Describe(Class<AnimationKey>& type) {
    type.Field("Time", &AnimationKey::Time).Field("Value", &AnimationKey::Data).Field("Ease", &AnimationKey::Approach);
}

// `[0.5, 10]` means the value 10 at half a second, approached linearly. The value stays raw data
// here, as the key does not know its field's type.
void AnimationKey::ReadShorthand(const Value& data) {
    const std::vector<Value>& parts = data.Items();
    if (parts.size() != 2 && parts.size() != 3) {
        throw FormatError("expected [time, value] or [time, value, ease]");
    }
    Time = parts[0].AsFloat();
    Data = parts[1];
    Approach = parts.size() == 3 ? Json::FromValue<Ease>(parts[2]) : Ease::Linear;
}

void AnimationTrack::Describe(Class<AnimationTrack>& type) {
    type.Field("Path", &AnimationTrack::Path)
        .Required("Field", &AnimationTrack::Field)
        .Required("Keys", &AnimationTrack::Keys);
}

void AnimationEvent::Describe(Class<AnimationEvent>& type) {
    type.Field("Time", &AnimationEvent::Time)
        .Field("Method", &AnimationEvent::Method)
        .Field("Argument", &AnimationEvent::Argument);
}

void AnimationClip::Describe(Class<AnimationClip>& type) {
    type.Field("Length", &AnimationClip::m_Length)
        .Field("Wrap", &AnimationClip::m_Wrap)
        .Field("Tracks", &AnimationClip::m_Tracks)
        .Field("Events", &AnimationClip::m_Events);
}
ENGINE_CLASS(AnimationClip, Asset);

float AnimationClip::Length() const {
    // An authored length wins even if it is shorter than the keys.
    if (m_Length) {
        return *m_Length;
    }
    // Looks at the last entries alone, which relies on ascending times. A last event at 1.2 and
    // tracks ending at 0.8 and 1.5 give 1.5.
    float last = m_Events.empty() ? 0 : m_Events.back().Time;
    for (const AnimationTrack& track : m_Tracks) {
        last = std::max(last, track.Keys.empty() ? 0 : track.Keys.back().Time);
    }
    return last;
}

void AnimationClip::CheckContent(std::vector<std::string>& problems) const {
    for (const AnimationTrack& track : m_Tracks) {
        // Equal times pass.
        if (!std::ranges::is_sorted(track.Keys, {}, &AnimationKey::Time)) {
            problems.push_back(Format("The keys of {0} must be in the order of their times.", track.Field));
        }
    }
    if (!std::ranges::is_sorted(m_Events, {}, &AnimationEvent::Time)) {
        problems.emplace_back("The events must be in the order of their times.");
    }
    // Can only happen with an authored length, since the computed one covers the last event.
    if (!m_Events.empty() && m_Events.back().Time > Length()) {
        problems.emplace_back("An event comes after the end of the clip.");
    }
}

} // namespace Engine
