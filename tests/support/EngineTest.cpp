/*
 * Runs the engine in frames of fixed length on a folder, seed and clock chosen here, so a test
 * does not depend on the machine's own. The options feed the first runtime and the one a relaunch
 * builds; added files are listed so that they can be handed to the next. Logged errors gather
 * through the console sink, and those left at the end become failures.
 */
#include "support/EngineTest.h"

using namespace Engine;

namespace Testing {
namespace {

constexpr int FramesPerSecond = 60;
// The division rounds down and the extra tick makes up for it, so 60 frames last no less than a
// full second.
constexpr TimeSpan FrameLength{TimeSpan::TicksPerSecond / FramesPerSecond + 1};

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "dorevi-test-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : throw Error("Cannot make a temporary folder.");
}

} // namespace

EngineTest::EngineTest(Shipped content) : m_Folder(MakeTemporaryFolder()) {
    // A first start takes the language of the system's locale: every test begins in English, on any machine.
    setenv("LC_ALL", "C.UTF-8", 1);
    Console::SetSink([this](Console::Level level, std::string_view message) {
        if (level == Console::Level::Error) {
            m_Errors.emplace_back(message);
        }
    });
    m_Options.DataFolder = m_Folder;
    m_Options.ShippedContent = content == Shipped::Yes;
    m_Options.Seed = 1;
    m_Options.VirtualClock = DateTime::FromDate(2030, 1, 7, 12);
    m_Runtime = std::make_unique<Runtime>(m_Options);
}

EngineTest::~EngineTest() {
    // The runtime goes while sink and folder are still there, so that errors logged during its
    // shutdown count too.
    m_Runtime.reset();
    Console::SetSink(nullptr);
    std::filesystem::remove_all(m_Folder);
    for (const std::string& error : m_Errors) {
        ADD_FAILURE() << "Logged: " << error;
    }
}

void EngineTest::Step(int frames) {
    while (frames-- > 0) {
        m_Runtime->Step(FrameLength);
    }
}

void EngineTest::RunSeconds(float seconds) {
    Step(RoundToInt(seconds * FramesPerSecond));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is asked before the first frame and again after the last: a limit of 2 s
    // allows 120 frames and 121 checks.
    for (int frames = RoundToInt(limitSeconds * FramesPerSecond); !condition(); Step()) {
        if (frames-- == 0) {
            return false;
        }
    }
    return true;
}

void EngineTest::AddFile(std::string path, std::string_view yaml) {
    Content::AddFile(path, yaml);
    m_Files.emplace_back(std::move(path), yaml);
}

void EngineTest::AddAssets(std::string_view yaml) {
    AddFile(Format("assets/Test{0}.yaml", m_Files.size()), yaml);
}

Ref<SceneObject> EngineTest::Spawn(std::string_view yaml) {
    const std::string name = Format("Test{0}", m_Files.size());
    AddFile("prefabs/" + name + ".yaml", yaml);
    return Instantiate(Content::Get<SceneObject>(name));
}

void EngineTest::Relaunch(TimeSpan closedFor) {
    m_Options.VirtualClock = Time::UtcNow() + closedFor;
    m_Options.Seed = m_Options.Seed.value_or(0) + 1;
    m_Runtime.reset();
    m_Runtime = std::make_unique<Runtime>(m_Options);
    for (const auto& [path, yaml] : m_Files) {
        // Goes past the member `AddFile`, which would append to the list that this loop walks.
        Content::AddFile(path, yaml);
    }
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(m_Errors, {});
}

} // namespace Testing
