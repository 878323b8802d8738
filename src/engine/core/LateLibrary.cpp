/*
 * Opens a shared library and looks up its functions, turning a null from either step into an Error
 * with the loader's message.
 */
#include "engine/core/LateLibrary.h"

#include "engine/core/Error.h"

#include <dlfcn.h>

namespace Engine {

namespace {

void* Required(void* found) {
    // dlerror() describes the latest failure, so no other loader call may come between.
    return found ? found : throw Error(std::string(dlerror()) + "; ./play installs what is missing.");
}

} // namespace

LateLibrary::LateLibrary(const char* file) : m_Handle(Required(dlopen(file, RTLD_LAZY))) {}

void* LateLibrary::Find(const char* function) const {
    return Required(dlsym(m_Handle, function));
}

} // namespace Engine
