/*
 * One flag gates both console writers, and each tests it before formatting, so a closed log builds
 * no text.
 */
#include "framework/logging/Log.h"

using namespace Engine;

namespace Zelkra::Log {

namespace {
// Kept inverted, so that its initial false means open.
Global<bool> s_Closed;
}

bool IsEnabled() {
    return !*s_Closed;
}

void SetEnabled(bool enabled) {
    *s_Closed = !enabled;
}

void Error(std::string_view text) {
    if (IsEnabled()) {
        Console::Error(Format("<color=red><b>Log: </b></color>{0}", text));
    }
}

void Print(std::string_view text) {
    if (IsEnabled()) {
        Console::Info(Format("<color=blue><b>Log: </b></color>{0}", text));
    }
}

} // namespace Zelkra::Log
