/*
 * Gives the version text that a macro fixes at compile time.
 */
#include "engine/app/Application.h"

std::string Engine::Application::Version() {
    return DOREVI_VERSION;
}
