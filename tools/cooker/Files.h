#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Cooker {

using Path = std::filesystem::path;

/// Where the cooker reads and writes.
struct Folders {
    Path Content;  ///< Holds art/ and sounds/.
    Path Packages; ///< The node_modules folder, with the glyphs and the fonts.
    Path Output;
};

std::string ReadFile(const Path& file);

/// Has `write` fill a temporary file and renames that, so that an interrupted run leaves nothing half written.
void ReplaceFile(const Path& file, const std::function<void(const Path&)>& write);
void WriteFile(const Path& file, std::string_view bytes);

/// The files below `folder` in a stable order; only those with `extension` unless that is empty.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = {});

/// Deletes the files directly in `folder` whose names are not in `keep`.
void RemoveOthers(const Path& folder, const std::set<std::string>& keep);

/// A fingerprint that names a cached result. It also changes whenever the cooker's own sources do.
std::string Fingerprint(std::string_view bytes);

} // namespace Cooker
