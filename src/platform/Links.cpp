/*
 * Checks addresses and has SDL open them with the desktop's own programs; the store page, built
 * from settings, passes the same check.
 */
#include "platform/Links.h"

#include "engine/Engine.h"
#include "platform/Settings.h"

#include <SDL2/SDL_misc.h>

namespace Platform {

bool Links::Open(const std::string& address) {
    constexpr std::string_view Schemes[] = {"https://", "http://", "market://"};
    const bool known = std::ranges::any_of(Schemes, [&](auto scheme) { return address.starts_with(scheme); });
    // The letter is unsigned because bytes of UTF-8 above 127 could otherwise be negative and be
    // refused like blanks.
    if (!known || std::ranges::any_of(address, [](unsigned char letter) { return letter <= ' '; })) {
        Engine::Console::Warning("Only web and store addresses are opened, not \"" + address + "\".");
        return false;
    }
    // From here on the address counts as accepted, even if no program opens it.
    m_Opened.push_back(address);
    if (!Engine::Runtime::Current().Options().VirtualClock && SDL_OpenURL(address.c_str()) != 0) {
        Engine::Console::Warning("No program could open " + address);
    }
    return true;
}

void Links::OpenStorePage() {
    if (const std::string address = Settings::Get().Text("Store.Address"); !address.empty()) {
        Open(address + "/store/apps/details?id=" + Settings::Get().Text("Store.AppId"));
    }
}

} // namespace Platform
