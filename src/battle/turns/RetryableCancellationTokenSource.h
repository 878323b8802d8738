#pragma once

#include "engine/tasks/Cancellation.h"

namespace Dorevi {

/// Cancels one attempt at a unit's play, and says what kind of cancellation it was. The machine's loop goes by the
/// requests that it queued with the cancellation, not by these flags.
struct RetryableCancellationTokenSource : Engine::CancellationSource {
    bool Retry = false;        ///< The battle goes on.
    bool BrainSwapped = false; ///< The same unit plays on, under its side's new brain.

    void CancelAndRetry(bool retry) {
        Retry = retry;
        Cancel();
    }
};

} // namespace Dorevi
