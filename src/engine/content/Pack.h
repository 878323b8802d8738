#pragma once

#include "engine/data/Value.h"

#include <filesystem>
#include <map>

/// Reading YAML is slow, so the build turns all of it into one file that the game can read at once.
namespace Engine::Pack {

constexpr const char* FileName = "content.pack";

/// The packed form of each file, by its path below the content folder.
using Files = std::map<std::string, std::string, std::less<>>;

/// Throws `FormatError`, with file and line, for text that is no YAML or that repeats a key.
std::string PackYaml(const std::string& path, std::string_view yaml);
Value Unpack(const std::string& path, std::string_view packed);

std::string Serialize(const Files& files);
Files Deserialize(std::string_view bytes);

/// Throws if the file cannot be read.
std::string ReadBytes(const std::filesystem::path& file);

} // namespace Engine::Pack
