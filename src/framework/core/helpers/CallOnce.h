#pragma once

#include <functional>
#include <utility>

namespace Zelkra {

/// Forgets the callback and then calls it, if there is one; so it may store its own successor.
inline void CallOnce(std::function<void()>& callback) {
    if (const auto taken = std::exchange(callback, nullptr)) {
        taken();
    }
}

} // namespace Zelkra
