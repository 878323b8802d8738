#pragma once

#include "engine/Engine.h"

namespace Engine {

/// A sound that the build has synthesised from `content/sounds/`. Content names it, as `sounds/tap`.
class AudioClip final : public Asset {
public:
    AudioClip(std::filesystem::path file, float length) : m_File(std::move(file)), m_Length(length) {}

    const std::filesystem::path& File() const { return m_File; }
    /// In seconds.
    float Length() const { return m_Length; }

private:
    std::filesystem::path m_File;
    float m_Length;
};

} // namespace Engine
