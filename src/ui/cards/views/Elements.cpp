/*
 * Turns card figures into bar shares and texts, and builds the steps of an upgrade's animation.
 */
#include "ui/cards/views/Elements.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "engine/render/effects/ParticleSystem.h"

using namespace Engine;

namespace Dorevi {

// 3 of 12 gives 0.25, 15 of 12 is held at 1, and 0 of 0 gives 1 without dividing.
float FillShare(float part, float whole) {
    return whole > 0 ? Clamp(part / whole, 0.0f, 1.0f) : 1;
}

std::string Figure(float value) {
    return ToText(value, "0.##");
}

void AppendGain(const Sequence& sequence, Ref<ParticleSystem> sparks, Ref<Text> label, std::string value) {
    // The callbacks run later, so they hold copies of their arguments.
    sequence
        .AppendCallback([sparks] {
            Audio::Play("sounds/tick");
            if (sparks) {
                sparks->Play();
            }
        })
        .AppendInterval(0.3f)
        .AppendCallback([label, value] { ShowText(label, value); });
}

} // namespace Dorevi
