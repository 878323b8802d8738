/*
 * Sorts a captured exception by rethrowing it, and logs its message together with the place it
 * came from.
 */
#include "engine/core/Error.h"

#include "engine/core/Console.h"

namespace Engine {

void ReportError(const std::exception_ptr& error, std::string_view where) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const Canceled&) {
        // Canceled is a std::exception too, so its handler must stand first.
        return;
    } catch (const std::exception& thrown) {
        Console::Error(std::string(thrown.what()) + " (in " + std::string(where) + ")");
    } catch (...) {
        Console::Error("An unknown error (in " + std::string(where) + ")");
    }
}

} // namespace Engine
