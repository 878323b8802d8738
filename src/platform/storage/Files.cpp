/*
 * Reads whole files up to a limit, and replaces whole files by way of a draft that is renamed over
 * the old one.
 */
#include "platform/storage/Files.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"

#include <algorithm>
#include <fstream>

namespace Platform::Files {

std::optional<std::string> Read(const std::filesystem::path& file, std::size_t most) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        // A folder or a device counts as no file too.
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    // What the file says of its size may be wrong as it is read, so the reading itself stops.
    std::string bytes(std::min<std::size_t>(most, 1 << 16) + 1, '\0');
    std::size_t read = 0;
    // The buffer doubles up to `most` + 1 bytes. With `most` 100000 it grows from 65537 to 100001;
    // filling that last byte proves the file too long.
    while (stream && read < most + 1) {
        if (read == bytes.size()) {
            bytes.resize(std::min(most + 1, 2 * bytes.size()));
        }
        stream.read(bytes.data() + read, static_cast<std::streamsize>(bytes.size() - read));
        read += static_cast<std::size_t>(stream.gcount());
    }
    // Reaching the end sets the fail bit as well, so only the bad bit tells of an error.
    if (stream.bad()) {
        return std::nullopt;
    }
    if (read > most) {
        throw Engine::FormatError(Engine::Format("{0} holds more than {1} bytes.", file.string(), most));
    }
    bytes.resize(read);
    return bytes;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path draft = file.string() + ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing writes out what is still buffered, so the stream's state is final only after it.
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
