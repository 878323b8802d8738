#pragma once

#include "engine/Engine.h"

namespace Dorevi {

/// A price, which backends treat differently from a measurement.
struct Decimal {
    double Value = 0;
};

/// The type of a value decides how each backend passes it on.
using AnalyticsValue = std::variant<std::monostate, std::string, int, std::int64_t, float, double, Decimal, bool>;
using AnalyticsProperties = Engine::OrderedMap<std::string, AnalyticsValue>;

inline bool IsNull(const AnalyticsValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

/// Empty for a null value; "True" or "False" for a bool.
inline std::string TextOf(const AnalyticsValue& value) {
    const auto toText = []<class T>(const T& held) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return {};
        } else if constexpr (std::is_same_v<T, Decimal>) {
            return Engine::ToText(held.Value);
        } else {
            return Engine::ToText(held);
        }
    };
    return std::visit(toText, value);
}

} // namespace Dorevi
