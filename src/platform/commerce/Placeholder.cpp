/*
 * Queues sheets and turns the player's answer to each into the result of a task. `Show` adds to
 * the back; the front sheet is the current one, and it alone gathers time in `BeginFrame`.
 * Completing or cancelling it removes it and brings up the next.
 */
#include "platform/commerce/Placeholder.h"

#include "engine/Engine.h"

using namespace Engine;

namespace Platform {

Task<bool> Placeholder::Show(PlaceholderSheet sheet) {
    const auto showing = std::make_shared<Showing>();
    showing->Sheet = std::move(sheet);
    m_Showings.push_back(showing);
    OnCurrentChanged.Raise();
    co_return co_await showing->Answered.GetTask();
}

const PlaceholderSheet* Placeholder::Current() const {
    return m_Showings.empty() ? nullptr : &m_Showings.front()->Sheet;
}

float Placeholder::Progress() const {
    const PlaceholderSheet* sheet = Current();
    // A sheet without a time is complete at once, which also avoids dividing by zero. After 1.5 of
    // 3 seconds this gives 0.5.
    return !sheet ? 0 : sheet->Seconds <= 0 ? 1 : std::min(1.0f, m_Showings.front()->Elapsed / sheet->Seconds);
}

void Placeholder::Complete() {
    if (Progress() >= 1) {
        Answer(true);
    }
}

void Placeholder::Answer(bool completed) {
    if (!m_Showings.empty()) {
        // Copied out first, since the sheet leaves the queue before the posted answer is given.
        const TaskSource<bool> answered = m_Showings.front()->Answered;
        m_Showings.pop_front();
        OnCurrentChanged.Raise();
        // The one who asked goes on from the frame loop, as a remote answer would, never from inside the tap.
        Post([answered, completed] { answered.SetResult(completed); });
    }
}

void Placeholder::BeginFrame() {
    if (const PlaceholderSheet* sheet = Current()) {
        m_Showings.front()->Elapsed += Time::UnscaledDelta();
        if (sheet->ConfirmLabel.empty()) {
            Complete();
        }
    }
}

void Placeholder::Reset() {
    // Each `Cancel` takes one sheet off the queue, so all who wait get false.
    while (Current()) {
        Cancel();
    }
}

} // namespace Platform
