#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// The base of every error that the game throws. The engine catches and logs it at the callback that it came from.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value handed to a function is missing, malformed or out of range.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// An empty `Ref` was used, or one whose target has been destroyed.
class EmptyReference : public Error {
public:
    using Error::Error;
};

/// Text or data is not in the form that its reader expects.
class FormatError : public Error {
public:
    using Error::Error;
};

/// Ends a task whose wait was cancelled. It is never logged, and is no `Error`, so `catch (Error&)` lets it pass.
class Canceled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

/// Writes the error to the error console, unless it is a cancellation.
void ReportError(const std::exception_ptr& error, std::string_view where) noexcept;

/// Runs `work` and logs whatever it throws. Returns whether it ran to its end.
template <class Work>
bool Catching(std::string_view where, Work&& work) noexcept {
    try {
        work();
        return true;
    } catch (...) {
        ReportError(std::current_exception(), where);
        return false;
    }
}

} // namespace Engine
