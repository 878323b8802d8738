#pragma once

#include "engine/core/Error.h"
#include "engine/core/Ref.h"

#include <coroutine>
#include <optional>

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

/// What all handles of one task share. It logs, when it goes, an error that nobody looked at.
struct TaskState {
    struct Continuation {
        const void* Key;
        std::function<void()> Run;
    };

    bool Done = false;
    bool Observed = false;
    std::exception_ptr Failure;
    std::vector<Continuation> Continuations;

    virtual ~TaskState();
    /// Marks it done and runs the continuations. The caller holds a share in the state.
    void Finish() noexcept;
    /// Throws unless it has ended well.
    void RequireSuccess();
    bool WasCanceled() const;
};

template <class T>
struct ResultState : TaskState {
    std::optional<T> Result;
};

template <class T>
using StateFor = std::conditional_t<std::is_void_v<T>, TaskState, ResultState<T>>;

/// One running coroutine. All are chained together, so that a restart can end them.
class Frame {
public:
    Frame(std::shared_ptr<TaskState> state, Object* owner);
    Frame(const Frame&) = delete;
    ~Frame();

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept;
    void unhandled_exception() noexcept;

    void Resume();
    /// Destroys every suspended coroutine without resuming any.
    static void AbandonAll();

protected:
    std::shared_ptr<TaskState> m_State;
    std::coroutine_handle<> m_Handle;

private:
    Ref<Object> m_Owner;
    std::shared_ptr<Object> m_OwnerMemory;
    Frame* m_Previous = nullptr;
    Frame* m_Next = nullptr;
};

template <class T>
struct Returning : Frame {
    using Frame::Frame;
    void return_value(T value) { static_cast<ResultState<T>&>(*m_State).Result.emplace(std::move(value)); }
};

template <>
struct Returning<void> : Frame {
    using Frame::Frame;
    void return_void() {}
};

class Awaiter {
public:
    explicit Awaiter(std::shared_ptr<TaskState> state) : m_State(std::move(state)) {}
    Awaiter(const Awaiter&) = delete;
    ~Awaiter();

    bool await_ready() const { return m_State->Done; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Suspend(waiter.promise());
    }

protected:
    std::shared_ptr<TaskState> m_State;

private:
    void Suspend(Frame& waiter);
};

std::shared_ptr<TaskState> FinishedState();

} // namespace Detail

/// A coroutine that starts at once and always resumes on the main thread; and a handle to its outcome.
///
/// Handles may be copied, awaited many times, or dropped: the work goes on, and an error that nobody awaits is logged.
/// A member coroutine keeps its object's memory alive, and ends quietly if it runs into an empty `Ref` after that
/// object was destroyed. Coroutines take their parameters by value, and are never capturing lambdas.
template <class T>
class Task {
public:
    struct promise_type : Detail::Returning<T> {
        promise_type() : Detail::Returning<T>(std::make_shared<Detail::StateFor<T>>(), nullptr) {}
        template <class Self, class... Rest>
        promise_type(Self& self, Rest&...)
            : Detail::Returning<T>(std::make_shared<Detail::StateFor<T>>(), ToObject(std::addressof(self))) {}

        Task get_return_object() {
            this->m_Handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->m_State);
        }
    };

    /// A task that has already ended, with a default result.
    Task() {
        if constexpr (std::is_void_v<T>) {
            m_State = Detail::FinishedState();
        } else {
            *this = FromResult(T{});
        }
    }
    /// Any task can be awaited as one without a result.
    template <class U>
        requires(std::is_void_v<T> && !std::is_void_v<U>)
    Task(const Task<U>& other) : m_State(other.m_State) {}

    template <class U = T>
    static Task FromResult(std::type_identity_t<U> result) {
        auto state = std::make_shared<Detail::ResultState<U>>();
        state->Result.emplace(std::move(result));
        state->Done = true;
        return Task(std::move(state));
    }

    bool IsDone() const { return m_State->Done; }
    bool Succeeded() const { return IsDone() && !m_State->Failure; }
    bool WasCanceled() const { return m_State->WasCanceled(); }
    /// The result of a task that has ended. Throws its error, if it had one.
    T Result() const { return ResultOf(*m_State); }

    /// Runs `callback` when the task ends in whatever way; at once if it has.
    void WhenDone(std::function<void()> callback) const {
        if (IsDone()) {
            callback();
        } else {
            m_State->Continuations.push_back({nullptr, std::move(callback)});
        }
    }

    auto operator co_await() const {
        struct ResultAwaiter : Detail::Awaiter {
            using Awaiter::Awaiter;
            T await_resume() const { return ResultOf(*m_State); }
        };
        return ResultAwaiter(m_State);
    }

private:
    template <class>
    friend class Task;
    template <class>
    friend class TaskSource;

    explicit Task(std::shared_ptr<Detail::TaskState> state) : m_State(std::move(state)) {}

    static T ResultOf(Detail::TaskState& state) {
        state.RequireSuccess();
        if constexpr (!std::is_void_v<T>) {
            return *static_cast<Detail::ResultState<T>&>(state).Result;
        }
    }

    std::shared_ptr<Detail::TaskState> m_State;
};

/// A task that is ended by hand. The first `Set...` counts and resumes the waiters at once; later ones return false.
/// Copies share their task; assign `{}` for a fresh one.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(m_State); }
    bool IsDone() const { return m_State->Done; }

    bool SetResult() const
        requires std::is_void_v<T>
    {
        return End(nullptr);
    }
    template <class U = T>
    bool SetResult(std::type_identity_t<U> result) const {
        if (!IsDone()) {
            m_State->Result.emplace(std::move(result));
        }
        return End(nullptr);
    }
    bool SetError(std::exception_ptr error) const { return End(std::move(error)); }
    bool SetCanceled() const { return End(std::make_exception_ptr(Canceled())); }

private:
    bool End(std::exception_ptr failure) const {
        if (IsDone()) {
            return false;
        }
        const auto state = m_State; // A waiter may destroy this source.
        state->Failure = std::move(failure);
        state->Finish();
        return true;
    }

    std::shared_ptr<Detail::StateFor<T>> m_State = std::make_shared<Detail::StateFor<T>>();
};

} // namespace Engine
