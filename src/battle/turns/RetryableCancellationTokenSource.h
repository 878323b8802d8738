#pragma once

#include "engine/tasks/Cancellation.h"

namespace Dorevi {

/// Cancels one attempt at a unit's play, and says what is to follow it.
struct RetryableCancellationTokenSource : Engine::CancellationSource {
    bool Retry = false;        ///< The battle goes on.
    bool BrainSwapped = false; ///< The same unit plays on, under its side's new brain.

    void CancelAndRetry(bool retry) {
        Retry = retry;
        Cancel();
    }
};

} // namespace Dorevi
