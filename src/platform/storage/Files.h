#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Whole files outside the content.
namespace Platform::Files {

/// None if there is no such file, or it cannot be read. A file of more than `most` bytes is not one that a reader
/// expects: it throws `Engine::FormatError` rather than read what may be gigabytes, having read one byte beyond.
std::optional<std::string> Read(const std::filesystem::path& file, std::size_t most);
/// Replaces the file in one step, so that a crash leaves either the old bytes or the new. Throws if it cannot.
void Write(const std::filesystem::path& file, std::string_view bytes);

} // namespace Platform::Files
