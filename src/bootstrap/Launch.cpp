#include "bootstrap/Launch.h"

#include "platform/storage/LocalStore.h"

#include "platform/Settings.h"
#include <malloc.h>

using namespace Engine;

namespace Dorevi {

std::filesystem::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / "dorevi";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/dorevi";
    }
    throw Error("There is no home folder to save in; name a folder with --data-dir.");
}

std::unique_ptr<Runtime> Launch(const LaunchOptions& options) {
    // Pictures come and go by the megabyte. With a fixed threshold their memory returns to the system when they do.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);

    std::error_code failure;
    std::filesystem::create_directories(options.DataFolder, failure);
    if (failure) {
        throw Error(
            Format("The data folder {0} cannot be made ({1}).", options.DataFolder.string(), failure.message()));
    }
    auto runtime = std::make_unique<Runtime>(options);
    // Opened now, so that a file or a folder that cannot be used stops the launch with its own message.
    Platform::Settings::Get();
    Platform::LocalStore::Get();
    return runtime;
}

} // namespace Dorevi
