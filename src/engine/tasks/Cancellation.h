#pragma once

#include "engine/core/DateTime.h"

#include <functional>
#include <memory>

namespace Engine {

namespace Detail {
struct CancellationState;
}

/// Tells a task that it should stop. A default one is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCanceled() const;
    /// Throws `Canceled`.
    void ThrowIfCanceled() const;
    /// Has `callback` run after the cancellation: from the frame loop, never from inside `Cancel`.
    void Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;

    std::shared_ptr<Detail::CancellationState> m_State;
};

/// Cancels its tokens. Copies share their state; assign `{}` for a fresh one.
class CancellationSource {
public:
    CancellationSource();
    /// One that is also cancelled when either token is.
    static CancellationSource Linked(const CancellationToken& first, const CancellationToken& second = {});

    CancellationToken Token() const { return m_Token; }
    bool IsCanceled() const { return m_Token.IsCanceled(); }

    /// The tokens read as cancelled at once, but no waiter resumes before the frame loop gets to it.
    void Cancel();
    /// In real time.
    void CancelAfter(TimeSpan delay);

private:
    CancellationToken m_Token;
};

} // namespace Engine
