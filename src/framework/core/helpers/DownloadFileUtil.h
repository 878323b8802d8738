#pragma once

#include "framework/core/Singleton.h"

namespace Engine {
class Texture;
}

namespace Zelkra {

/// Fetches files for whoever asks. A download that fails gives nothing, and is no error.
class DownloadFileUtil final : public SingletonMono<DownloadFileUtil> {
public:
    Engine::Task<std::optional<std::string>> Download(std::string address);
    /// A PNG or JPEG picture, which the caller owns.
    Engine::Task<std::shared_ptr<Engine::Texture>> DownloadTexture(std::string address);
};

} // namespace Zelkra
