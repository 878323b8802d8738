#pragma once

#include "engine/app/Runtime.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"

#include <deque>

namespace Platform {

/// A sheet that stands in for something which a phone would show over the game: an ad, the store's payment dialog.
/// Its texts are in the player's language.
struct PlaceholderSheet {
    std::string Title;
    std::string Text;
    std::string ConfirmLabel; ///< Without one it has no such button, and completes when its time is up.
    float Seconds = 0;        ///< Of real time, before it can be completed.
};

/// Lines the sheets up, and waits for the player's answers. The interface draws the current one.
///
///     const bool paid = co_await Placeholder::Get().Show({.Title = ..., .Text = ..., .ConfirmLabel = ...});
class Placeholder final : public Engine::Module {
public:
    static Placeholder& Get() { return Engine::Runtime::Get<Placeholder>(); }

    /// Whether it was completed rather than cancelled. A restart of the game cancels it.
    Engine::Task<bool> Show(PlaceholderSheet sheet);

    /// None while no sheet is up.
    const PlaceholderSheet* Current() const;
    /// The share of its time that has passed, from 0 to 1.
    float Progress() const;
    /// Does nothing before its time is up.
    void Complete();
    void Cancel() { Answer(false); }

    Engine::Event<> OnCurrentChanged;

private:
    struct Showing {
        PlaceholderSheet Sheet;
        float Elapsed = 0;
        Engine::TaskSource<bool> Answered; ///< Whether it was completed.
    };

    void BeginFrame() override;
    void Reset() override;
    void Answer(bool completed);

    std::deque<std::shared_ptr<Showing>> m_Showings;
};

} // namespace Platform
