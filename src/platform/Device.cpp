#include "platform/Device.h"

#include "engine/app/Application.h"
#include "platform/Settings.h"
#include "platform/storage/Files.h"

namespace Platform::Device {

std::string UniqueId() {
    const auto folder = std::filesystem::weakly_canonical(Engine::Application::DataFolder() / "");
    return Files::Read("/etc/machine-id").value_or("") + (folder / "").string();
}

std::string AdvertisingId() {
    return Settings::Get().Text("Device.AdvertisingId");
}

bool IsAppInstalled(std::string_view appId) {
    const std::string list = Files::Read(Engine::Application::DataFolder() / "installed-apps").value_or("");
    return !appId.empty() && Engine::Contains(Engine::Split(list, '\n'), appId);
}

} // namespace Platform::Device
