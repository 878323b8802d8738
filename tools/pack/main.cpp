// Usage: pack CONTENT COOKED. Packs the YAML files below CONTENT into the folder COOKED, and links to the rest.

#include "engine/content/Pack.h"

#include <fstream>
#include <iostream>

namespace fs = std::filesystem;
using namespace Engine;

namespace {

void LinkContent(const fs::path& content, const fs::path& cooked) {
    fs::create_directories(cooked);
    if (!fs::is_symlink(cooked / "content")) {
        // The link is relative, so it still holds when both folders are moved together.
        fs::create_directory_symlink(fs::relative(content, cooked), cooked / "content");
    }
}

/// Parses only the files that are newer than the last pack. Returns whether all are sound.
bool PackFolder(const fs::path& content, const fs::path& packFile) {
    // Taken before any file is read, set back a second and later stamped on the pack, so that a
    // file edited during this run counts as newer next time.
    const auto begun = fs::file_time_type::clock::now() - std::chrono::seconds(1);
    const bool packedBefore = fs::exists(packFile);
    const Pack::Files before = packedBefore ? Pack::Deserialize(Pack::ReadBytes(packFile)) : Pack::Files();

    // Built anew, so files that have been deleted drop out.
    Pack::Files files;
    bool sound = true;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
        if (entry.path().extension() != ".yaml") {
            continue;
        }
        const std::string path = entry.path().lexically_relative(content).string();
        try {
            // The pack's own time is the mark. A file missing from the last pack is parsed however
            // old it is.
            const bool unchanged = before.contains(path) && entry.last_write_time() < fs::last_write_time(packFile);
            files[path] = unchanged ? before.at(path) : Pack::PackYaml(path, Pack::ReadBytes(entry.path()));
        } catch (const std::exception& error) {
            // The loop goes on, so one run can report several bad files; the former pack then
            // stays in place.
            std::cerr << error.what() << '\n';
            sound = false;
        }
    }
    if (sound) {
        const fs::path draft = packFile.string() + ".new";
        std::ofstream stream(draft, std::ios::binary);
        stream.exceptions(std::ios::failbit | std::ios::badbit);
        stream << Pack::Serialize(files) << std::flush;
        // The flush comes before this, as a later write would change the time again. The rename
        // then puts the finished pack in place in one step.
        fs::last_write_time(draft, begun);
        fs::rename(draft, packFile);
    }
    return sound;
}

} // namespace

int main(int count, char** arguments) try {
    if (count != 3) {
        std::cerr << "Usage: pack CONTENT COOKED\n";
        return 2;
    }
    LinkContent(arguments[1], arguments[2]);
    return PackFolder(arguments[1], fs::path(arguments[2]) / Pack::FileName) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
