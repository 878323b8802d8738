#include "platform/Device.h"

#include "engine/app/Application.h"
#include "platform/Settings.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <climits>
#include <random>

namespace Platform::Device {

namespace {

/// 32 hexadecimal digits and the end of the line.
constexpr std::size_t s_MachineIdBytes = 33;
/// The longest that a kept id can be: the machine's and a path.
constexpr std::size_t s_MostIdBytes = s_MachineIdBytes + PATH_MAX;
/// A thousand lines, each as long as an application's name can be.
constexpr std::size_t s_MostInstalledBytes = 1000 * 256;

/// The file, or none if it is missing or holds more than a well-formed one would.
std::optional<std::string> ReadAtMost(const std::filesystem::path& file, std::size_t most) {
    try {
        return Files::Read(file, most);
    } catch (const Engine::FormatError& damage) {
        Engine::Console::Warning(damage.what());
        return std::nullopt;
    }
}

/// What a folder was known by before its id was kept: the machine and the folder's path.
std::string OlderId(const std::filesystem::path& folder) {
    const auto path = std::filesystem::weakly_canonical(folder / "");
    return ReadAtMost("/etc/machine-id", s_MachineIdBytes).value_or("") + (path / "").string();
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
    try {
        if (const auto kept = Files::Read(file, s_MostIdBytes); kept && !kept->empty()) {
            return *kept;
        }
    } catch (const Engine::FormatError& damage) {
        // No id is that long. The save keeps what the folder was known by, so a new one costs no progress.
        const std::filesystem::path aside = file.string() + ".damaged";
        std::error_code failure;
        std::filesystem::rename(file, aside, failure);
        Engine::Console::Warning(Engine::Format("{0} It is no device's id: it is kept as {1}, and another is made.",
                                                damage.what(), aside.string()));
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
    const std::string list =
        ReadAtMost(Engine::Application::DataFolder() / "installed-apps", s_MostInstalledBytes).value_or("");
    return !appId.empty() && Engine::Contains(Engine::Split(list, '\n'), appId);
}

} // namespace Platform::Device
