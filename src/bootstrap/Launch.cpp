#include "bootstrap/Launch.h"

#include "engine/app/MainLoop.h"
#include "engine/audio/Audio.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/cooked/CookedSprites.h"
#include "framework/core/Services.h"
#include "framework/logging/Logging.h"
#include "framework/persistence/encoding/Crypto.h"
#include "framework/visuals/decor/AlphaMaskBasic.h"
#include "platform/Settings.h"
#include "platform/storage/LocalStore.h"

#include <malloc.h>

#include <future>

using namespace Engine;

namespace Dorevi {

namespace {

/// For how long the game may load unseen. A loading screen that went sooner would only flash.
const TimeSpan s_HeadStart = TimeSpan::FromSeconds(0.3);

/// The large ones that the loading screen and the hub show first.
constexpr std::array s_FirstTextures{"atlases/skin-1", "atlases/menus-1", "textures/backdrops/hub"};

/// The materials that the hub's first picture draws with, beside plain pictures and texts, and what they need.
struct FirstLooks {
    std::vector<std::shared_ptr<Shader>> Shaders;
    std::vector<std::shared_ptr<Texture>> Textures;
    std::vector<std::shared_ptr<Material>> Materials;

    std::vector<const Material*> All() const {
        std::vector<const Material*> all;
        for (const auto& material : Materials) {
            all.push_back(material.get());
        }
        return all;
    }
};

/// Made apart from the content, which is loading meanwhile.
FirstLooks MakeFirstLooks() {
    FirstLooks looks;
    // The mist over the arena.
    if (const auto& shader = looks.Shaders.emplace_back(Shader::Open(Zelkra::AlphaMaskBasic::ShaderName))) {
        const auto& mask = looks.Textures.emplace_back(OpenCookedTexture("textures/DissolveSchema"));
        const auto& mist = looks.Materials.emplace_back(Material::Create(shader));
        Zelkra::AlphaMaskBasic::ShowThrough(*mist, mask, false);
    }
    return looks;
}

/// The driver's programs are no player's data: they go with the machine's other caches, and may be lost at any time.
std::filesystem::path ProgramsFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') {
        return std::filesystem::path(cache) / "dorevi/programs";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".cache/dorevi/programs";
    }
    return {};
}

bool IsGameRunning() {
    const auto context = IDoreviGameContext::Instance();
    return context && context->GameRunning();
}

/// This thread's heap would grow by a page at a time, each step a system call that stops the other thread too. Once it
/// has been as large, it grows without one.
void ReserveHeap() {
    constexpr std::size_t chunk = 192 << 10, total = 16 << 20;
    std::vector<void*> chunks(total / chunk);
    std::ranges::generate(chunks, [] { return std::malloc(chunk); });
    std::ranges::for_each(chunks, std::free);
}

/// Loading is a chain of frames that wait for each other, so without a picture they follow without a pause. The
/// promise is kept once the thread can log without waiting.
std::unique_ptr<Runtime> LoadUnseen(const LaunchOptions& options, const std::function<void()>& prepare,
                                    std::promise<void>* prepared) {
    Zelkra::LoggingConfiguration::PrepareThread();
    prepared->set_value();
    ReserveHeap();
    std::unique_ptr<Runtime> runtime = Launch(options);
    prepare();
    Scenes::Load(FirstScene);
    for (FramePacer pacer; !IsGameRunning() && Time::RealSinceStart() < s_HeadStart;) {
        runtime->Step(pacer.Hurry());
    }
    return runtime;
}

} // namespace

std::filesystem::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / "dorevi";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/dorevi";
    }
    throw Error("There is no home folder to save in; name a folder with --data-dir.");
}

std::unique_ptr<Runtime> Launch(const LaunchOptions& options) {
    std::error_code failure;
    std::filesystem::create_directories(options.DataFolder, failure);
    if (failure) {
        throw Error(
            Format("The data folder {0} cannot be made ({1}).", options.DataFolder.string(), failure.message()));
    }
    auto runtime = std::make_unique<Runtime>(options);
    // Opened now, so that a file or a folder that cannot be used stops the launch with its own message.
    Platform::Settings::Get();
    Platform::LocalStore::Get();
    return runtime;
}

WindowedGame LaunchInWindow(Window::Kind kind, const LaunchOptions& options, const std::function<void()>& prepare) {
    // Pictures come and go by the megabyte. With a fixed threshold their memory returns to the system when they do.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    // The heap grows in large steps, as each is a system call that also stops the other thread.
    mallopt(M_TOP_PAD, 2 << 20);

    Window::Connect(kind);
    // Both the loading and the warm-up below soon want this, and neither has to wait for it.
    auto sprites = std::async(std::launch::async, &ReadCookedSprites);
    auto firstTextures =
        std::async(std::launch::async, &Renderer::ReadCookedTextures, std::span(s_FirstTextures), options.WindowSize);
    // The loading reads the save, which is partly enciphered, and names the player by a digest.
    auto ciphers = std::async(std::launch::async, &Zelkra::Crypto::Prepare);
    // Until it is done, this thread touches nothing of the game.
    std::promise<void> loaderPrepared;
    auto loading = std::async(std::launch::async, LoadUnseen, options, prepare, &loaderPrepared);
    // Opening the window loads the driver's libraries, and a thread's first log line would wait for all of them.
    loaderPrepared.get_future().wait();
    auto window = std::make_unique<Window>(kind, GameTitle, options);
    auto renderer = std::make_unique<Renderer>(*window, Renderer::Drawing::EveryChange);
    renderer->KeepProgramsIn(ProgramsFolder());
    const FirstLooks looks = MakeFirstLooks();
    renderer->WarmUp(firstTextures.get(), looks.All());

    WindowedGame game{std::move(window), loading.get()};
    game.Runtime->Add(std::move(renderer));
    game.Runtime->Step({});
    Audio::OpenDevice();
    return game;
}

} // namespace Dorevi
