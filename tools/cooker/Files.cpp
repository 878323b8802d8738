/*
 * Reads, lists, replaces and fingerprints files for the cooker. Failures to read or write are
 * thrown as exceptions.
 */
#include "cooker/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

namespace Cooker {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void ReplaceFile(const Path& file, const std::function<void(const Path&)>& write) {
    fs::create_directories(file.parent_path());
    Path temporary = file;
    // The thread in the name keeps two threads that make the same file out of each other's
    // temporary one. It lies in the same folder, so that the rename needs no copy.
    temporary += fmt::format(".{:x}.part", std::hash<std::thread::id>{}(std::this_thread::get_id()));
    write(temporary);
    fs::rename(temporary, file);
}

void WriteFile(const Path& file, std::string_view bytes) {
    ReplaceFile(file, [&](const Path& temporary) {
        std::ofstream stream(temporary, std::ios::binary);
        // Flushed before the check, since buffered bytes may fail only then and the destructor
        // would not tell. The exception also prevents the rename, so an earlier file stays.
        if (!(stream << bytes).flush())
            throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    });
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    // A folder that does not exist yet counts as empty.
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    // Directories come in no set order, and fingerprints over many files depend on it.
    std::ranges::sort(files);
    return files;
}

void RemoveOthers(const Path& folder, const std::set<std::string>& keep) {
    for (const Path& file : ListFiles(folder))
        if (!keep.contains(file.filename()))
            fs::remove(file);
}

std::string Fingerprint(std::string_view bytes) {
    const std::hash<std::string_view> hash;
    return fmt::format("{:016x}", hash(bytes) ^ hash(COOKER_REVISION));
}

} // namespace Cooker
