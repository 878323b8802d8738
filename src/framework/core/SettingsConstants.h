#pragma once

#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "framework/core/text/StringHelper.h"

namespace Dorevi::SettingsConstants {

/// The version without its dots: 128 for 1.2.8. It fits 16 bits.
inline int APP_VERSION(std::string_view version = Engine::Application::Version()) {
    return std::min<int>(Zelkra::StringExtensions::ExtractNumber(Engine::ReplaceAll(version, ".", "")), INT16_MAX);
}

} // namespace Dorevi::SettingsConstants
