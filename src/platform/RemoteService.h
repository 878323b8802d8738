#pragma once

#include "engine/app/Runtime.h"
#include "engine/tasks/Task.h"

namespace Platform {

/// A platform service could not do what it was asked.
class ServiceError : public Engine::Error {
public:
    using Error::Error;
};

/// The base of services that a phone would reach over the network. They answer on a later frame, and tests can make
/// them fail or hang.
class RemoteService : public Engine::Module {
public:
    enum class Condition { Working, Failing, Hanging };

    /// Requests that hang go on as soon as the condition is another.
    void SetCondition(Condition condition) { m_Condition = condition; }

protected:
    Condition GetCondition() const { return m_Condition; }
    /// Ends when the answer is due, and tells whether the service is working.
    Engine::Task<bool> Reach();

private:
    Condition m_Condition = Condition::Working;
};

} // namespace Platform
