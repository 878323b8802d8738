#pragma once

#include "engine/data/Class.h"

namespace Zelkra::AssemblyHelper {

/// Every class that the program declares, by name.
inline std::vector<const Engine::ClassInfo*> GetProjectAssembly() {
    return Engine::ClassInfo::All();
}

} // namespace Zelkra::AssemblyHelper
