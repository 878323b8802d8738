/*
 * Cancelable waits in scaled or real time, which check their length and token before they begin to
 * wait.
 */
#include "framework/core/time/TaskHelper.h"

#include "engine/Engine.h"

using namespace Engine;

namespace Zelkra {

namespace {

void RequireNotNegative(float seconds) {
    if (seconds < 0) {
        throw ArgumentError(Format("A wait cannot last {0} seconds.", seconds));
    }
}

} // namespace

Task<> TaskHelper::DelayScaled(float seconds, CancellationToken token) {
    RequireNotNegative(seconds);
    token.ThrowIfCanceled();
    // At a scale of 2, a wait of 3 seconds takes 1.5 real ones.
    co_await Delay(TimeSpan::FromSeconds(seconds / Time::Scale()), token);
}

Task<> TaskHelper::DelayUnScaled(float seconds, CancellationToken token) {
    RequireNotNegative(seconds);
    token.ThrowIfCanceled();
    // Fractions of a millisecond are cut off, so 0.0005 seconds become 0.
    co_await Delay(TimeSpan::FromMilliseconds(TruncateToInt(seconds * 1000.0f)), token);
}

} // namespace Zelkra
