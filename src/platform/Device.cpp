#include "platform/Device.h"

#include "engine/app/Application.h"
#include "platform/Files.h"

namespace Platform::Device {

std::string UniqueId() {
    const auto folder = std::filesystem::weakly_canonical(Engine::Application::DataFolder() / "");
    return Files::Read("/etc/machine-id").value_or("") + (folder / "").string();
}

} // namespace Platform::Device
