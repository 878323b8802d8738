#pragma once

#include <memory>

namespace Dorevi {

/// An object that is in one state of the family `T` at a time.
template <class T>
class ICurrentState {
public:
    virtual ~ICurrentState() = default;

    virtual std::shared_ptr<T> State() const = 0;
    virtual void TransitionState(std::shared_ptr<T> state) = 0;
};

} // namespace Dorevi
