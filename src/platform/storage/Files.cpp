#include "platform/storage/Files.h"

#include "engine/core/Error.h"

#include <fstream>
#include <sstream>

namespace Platform::Files {

std::optional<std::string> Read(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path draft = file.string() + ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    stream.close();
    std::error_code failure;
    if (stream) {
        std::filesystem::rename(draft, file, failure);
    }
    if (!stream || failure) {
        std::filesystem::remove(draft, failure);
        throw Engine::Error("Cannot write " + file.string() + ".");
    }
}

} // namespace Platform::Files
