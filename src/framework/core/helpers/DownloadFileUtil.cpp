/*
 * Fetches files over HTTP in coroutines. A texture download awaits the plain one first, so a
 * failed request and an undecodable picture both end as a null pointer.
 */
#include "framework/core/helpers/DownloadFileUtil.h"

#include "engine/render/Texture.h"
#include "platform/Http.h"

using namespace Engine;

namespace Zelkra {

ENGINE_CLASS(DownloadFileUtil, Component);

// The address is taken by value so that it outlives the suspension.
Task<std::optional<std::string>> DownloadFileUtil::Download(std::string address) {
    Platform::HttpResponse response = co_await Platform::Http::Get().Fetch(address);
    co_return response.Succeeded() ? std::optional(std::move(response.Body)) : std::nullopt;
}

Task<std::shared_ptr<Texture>> DownloadFileUtil::DownloadTexture(std::string address) {
    const std::optional<std::string> file = co_await Download(address);
    try {
        co_return file ? Texture::Decode(*file) : nullptr;
    } catch (const FormatError&) {
        co_return nullptr;
    }
}

} // namespace Zelkra
