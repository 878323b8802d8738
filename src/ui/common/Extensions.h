#pragma once

#include "engine/canvas/controls/Toggle.h"
#include "engine/text/Localization.h"
#include "roster/cards/SpellCard.h"

namespace Dorevi {

namespace FormatingExtensions {

/// The least and the most.
using IntRange = std::pair<int, int>;

/// "2 - 5", or the first number alone unless the second is larger.
inline std::string ToLabel(IntRange range) {
    const auto [least, most] = range;
    return least < most ? Engine::Localization::FormatText("{0} - {1}", least, most) : Engine::Localization::Number(least);
}

inline std::string DurationLabel(const SpellCardStats& stats) {
    return ToLabel({stats.DurationMin, stats.DurationMax});
}

/// What `other` has more.
inline IntRange DurationDelta(const SpellCardStats& stats, const SpellCardStats& other) {
    return {other.DurationMin - stats.DurationMin, other.DurationMax - stats.DurationMax};
}

} // namespace FormatingExtensions

namespace UISetExtensions {

/// Its listeners hear of it only with `sendCallback`, and only if the value changes.
inline void Set(Engine::Toggle& toggle, bool value, bool sendCallback) {
    sendCallback ? toggle.SetOn(value) : toggle.SetOnWithoutNotify(value);
}

} // namespace UISetExtensions

} // namespace Dorevi
