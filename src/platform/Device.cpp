#include "platform/Device.h"

#include "engine/app/Application.h"
#include "platform/Settings.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <random>

namespace Platform::Device {

namespace {

/// What a folder was known by before its id was kept: the machine and the folder's path.
std::string OlderId(const std::filesystem::path& folder) {
    const auto path = std::filesystem::weakly_canonical(folder / "");
    return Files::Read("/etc/machine-id").value_or("") + (path / "").string();
}

/// 32 lowercase hexadecimal digits, from the system's own source of chance rather than the game's seed, so that two
/// folders never share one.
std::string FreshId() {
    std::random_device device;
    std::string id;
    for (int word = 0; word < 4; ++word) {
        id += fmt::format("{:08x}", static_cast<std::uint32_t>(device()));
    }
    return id;
}

} // namespace

std::string UniqueId() {
    const std::filesystem::path folder = Engine::Application::DataFolder();
    const std::filesystem::path file = folder / "device-id";
    if (const auto kept = Files::Read(file); kept && !kept->empty()) {
        return *kept;
    }
    const std::string id = std::filesystem::exists(folder / "save.db") ? OlderId(folder) : FreshId();
    try {
        Files::Write(file, id);
    } catch (const std::exception& failure) {
        Engine::Console::Warning(Engine::Format("Cannot keep the device's id ({0}).", failure.what()));
    }
    return id;
}

std::string AdvertisingId() {
    return Settings::Get().Text("Device.AdvertisingId");
}

std::string Language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            const std::string_view locale(value);
            const std::string_view language = locale.substr(0, locale.find_first_of(".@"));
            return language == "C" || language == "POSIX" ? "" : std::string(language);
        }
    }
    return {};
}

bool IsAppInstalled(std::string_view appId) {
    const std::string list = Files::Read(Engine::Application::DataFolder() / "installed-apps").value_or("");
    return !appId.empty() && Engine::Contains(Engine::Split(list, '\n'), appId);
}

} // namespace Platform::Device
