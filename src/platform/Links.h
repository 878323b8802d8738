#pragma once

#include "engine/app/Runtime.h"

#include <string>

namespace Platform {

/// Hands addresses to the desktop's browser or store.
class Links final : public Engine::Module {
public:
    static Links& Get() { return Engine::Runtime::Get<Links>(); }

    /// Opens a web or store address, never through a shell. Anything else is refused with a warning, since addresses
    /// may come from remote configuration. Returns whether it was accepted.
    bool Open(const std::string& address);
    /// The game's own page in the store at the setting "Store.Address". Without one it opens nothing.
    void OpenStorePage();

    /// The addresses that were accepted. On the virtual clock they are only listed here.
    const std::vector<std::string>& Opened() const { return m_Opened; }

private:
    std::vector<std::string> m_Opened;
};

} // namespace Platform
