#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Whole files outside the content.
namespace Platform::Files {

/// None if there is no such file, or it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Replaces the file in one step, so that a crash leaves either the old bytes or the new. Throws if it cannot.
void Write(const std::filesystem::path& file, std::string_view bytes);

} // namespace Platform::Files
