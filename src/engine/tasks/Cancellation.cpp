/*
 * Makes a cancellation readable at once through a shared flag, while its callbacks go through
 * `Post` to run later. Sources and tokens are handles on one state; a linked source's state also
 * sits in its parents' lists, and `Cancel` walks down them. Nothing here locks, so a state must
 * not be used from two threads at once.
 */
#include "engine/tasks/Cancellation.h"

#include "engine/tasks/Waits.h"

namespace Engine {

struct Detail::CancellationState {
    bool IsCanceled = false;
    std::vector<std::function<void()>> Callbacks;
    std::vector<std::shared_ptr<CancellationState>> Linked;

    void Cancel() {
        IsCanceled = true;
        // The list is taken out first, so a second `Cancel` posts nothing twice.
        for (auto& callback : std::exchange(Callbacks, {})) {
            Post(std::move(callback));
        }
        for (const auto& linked : std::exchange(Linked, {})) {
            linked->Cancel();
        }
    }
};

bool CancellationToken::IsCanceled() const {
    return m_State && m_State->IsCanceled;
}

void CancellationToken::ThrowIfCanceled() const {
    if (IsCanceled()) {
        throw Canceled();
    }
}

void CancellationToken::Register(std::function<void()> callback) const {
    if (IsCanceled()) {
        Post(std::move(callback));
    } else if (m_State) {
        m_State->Callbacks.push_back(std::move(callback));
    }
}

CancellationSource::CancellationSource() {
    m_Token.m_State = std::make_shared<Detail::CancellationState>();
}

CancellationSource CancellationSource::Linked(const CancellationToken& first, const CancellationToken& second) {
    CancellationSource source;
    for (const CancellationToken& parent : {first, second}) {
        if (parent.IsCanceled()) {
            source.Cancel();
        } else if (parent.m_State) {
            auto& siblings = parent.m_State->Linked;
            // A child held by this list alone, with no callbacks or children, has nobody left to
            // tell. Dropping it keeps a long-lived parent from gathering dead entries.
            std::erase_if(siblings, [](const auto& each) {
                return each.use_count() == 1 && each->Callbacks.empty() && each->Linked.empty();
            });
            siblings.push_back(source.m_Token.m_State);
        }
    }
    return source;
}

void CancellationSource::Cancel() {
    m_Token.m_State->Cancel();
}

void CancellationSource::CancelAfter(TimeSpan delay) {
    // Holds the state, not the source, so the deadline still works once the source is gone.
    Delay(delay, m_Token).WhenDone([state = m_Token.m_State] { state->Cancel(); });
}

} // namespace Engine
