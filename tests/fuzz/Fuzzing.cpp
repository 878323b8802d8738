#include "fuzz/Fuzzing.h"

#include "engine/Engine.h"
#include "engine/app/Runtime.h"

#include <cstdlib>

using namespace Engine;

namespace Fuzzing {
namespace {

std::filesystem::path s_Folder;

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(s_Folder, ignored);
}

/// Lives until the process ends: the globals that a runtime's end uses may be gone by the time a static would end it.
Runtime* Start() {
    Console::SetSink([](Console::Level, std::string_view) {});
    std::string folder = std::filesystem::temp_directory_path() / "dorevi-fuzz-XXXXXX";
    s_Folder = mkdtemp(folder.data()) ? folder : throw Error("Cannot make a temporary folder.");
    std::atexit(RemoveFolder);
    LaunchOptions options;
    options.DataFolder = s_Folder;
    options.Seed = 1;
    options.VirtualClock = DateTime::FromDate(2030, 1, 7, 12);
    return new Runtime(options);
}

} // namespace

void Launch() {
    [[maybe_unused]] static Runtime* const runtime = Start();
}

} // namespace Fuzzing

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::Launch();
    return 0;
}
