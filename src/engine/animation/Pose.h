#pragma once

#include "engine/animation/AnimatedField.h"

namespace Engine {

/// Shows clips on an object and its children. It remembers what each field was before, and puts that back once no
/// clip drives the field.
class Pose {
public:
    explicit Pose(Ref<Transform> root) : m_Root(std::move(root)) {}

    /// Adds a sentence for each track of `clip` that does not fit the objects below `root`.
    static void Check(Transform& root, const AnimationClip& clip, std::vector<std::string>& problems);

    /// Takes the present values of the clip's fields for their rest. Otherwise that is done when it is first shown.
    void Prepare(const Ref<AnimationClip>& clip) { TracksOf(clip); }
    /// Takes the fields as they are now for the start of a fade.
    void BeginFade();
    /// Shows a moment of a clip, or with none the fields at rest. `fade` leads from the start of the fade (0) to it
    /// (1).
    void Show(const Ref<AnimationClip>& clip, float time, float fade = 1);

private:
    using Sample = AnimatedField::Sample;

    struct Channel {
        AnimatedField Field;
        Sample Rest;
        Sample FadeStart;
        bool Displaced = false; ///< Whether the field may differ from `Rest`.

        void Show(const Sample& sample, float fade) const;
    };

    struct BoundTrack {
        Channel* Target;
        const AnimationTrack* Track;
        std::vector<Sample> Samples; ///< One for each key.

        Sample At(float time) const;
    };

    const std::vector<BoundTrack>& TracksOf(const Ref<AnimationClip>& clip);
    BoundTrack Bind(const AnimationTrack& track);

    Ref<Transform> m_Root;
    std::map<std::pair<std::string, std::string>, Channel> m_Channels; ///< By path and field.
    std::unordered_map<Ref<AnimationClip>, std::vector<BoundTrack>> m_Tracks;
};

} // namespace Engine
