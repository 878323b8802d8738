#include "engine/core/Global.h"

#include <deque>

namespace Engine {
namespace {

std::deque<std::function<void()>>& Resets() {
    static std::deque<std::function<void()>> resets;
    return resets;
}

} // namespace

void ResetOnRestart(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void Detail::ResetGlobals() {
    // Twice, because the destructor of one global may bring another back to life.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t index = 0; index < Resets().size(); ++index) {
            Resets()[index]();
        }
    }
}

} // namespace Engine
