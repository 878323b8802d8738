/*
 * Connects the program's loggers to log4cxx and log4cxx back to the engine's console. A Logger
 * holds just a name; each write looks up the library's logger by that name, checks the level and
 * then formats. Lines that the configuration routes to the appender are rendered there and posted
 * to the console. All of this depends on a flag in the runtime's state, which Configure sets and
 * without which a write returns early.
 */
#include "framework/logging/Logging.h"

#include "engine/Engine.h"
#include "engine/app/Runtime.h"

#include <cxxabi.h>
#include <log4cxx/appenderskeleton.h>
#include <log4cxx/layout.h>
#include <log4cxx/logger.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/xml/domconfigurator.h>

// The library's macros expect these two names.
namespace helpers = log4cxx::helpers;
using helpers::Class;

namespace Zelkra {

/// Hands rendered lines to the engine's console, on the main thread and in debug builds only.
class EngineDebugAppender final : public log4cxx::AppenderSkeleton {
public:
    DECLARE_LOG4CXX_OBJECT(EngineDebugAppender)
    BEGIN_LOG4CXX_CAST_MAP()
    LOG4CXX_CAST_ENTRY(EngineDebugAppender)
    LOG4CXX_CAST_ENTRY_CHAIN(AppenderSkeleton)
    END_LOG4CXX_CAST_MAP()

    void close() override {}
    bool requiresLayout() const override { return true; }

private:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool& pool) override {
        // Without a layout there is nothing to render the event with, so the line is dropped.
        if (!Engine::Application::IsDebugBuild() || !getLayout()) {
            return;
        }
        std::string line;
        getLayout()->format(line, event, pool);
        const bool isError = event->getLevel()->toInt() == log4cxx::Level::ERROR_INT;
        // The line is rendered on the logging thread and captured by value, because the posted
        // call can run after this method has returned and its locals are gone.
        Engine::Post([line, isError] { isError ? Engine::Console::Error(line) : Engine::Console::Info(line); });
    }
};

} // namespace Zelkra

using Zelkra::EngineDebugAppender;
IMPLEMENT_LOG4CXX_OBJECT(EngineDebugAppender)

using namespace Engine;

namespace Zelkra {

namespace {

/// The library outlives a game, so it is configured anew for each, and is asked for nothing before that.
struct LibraryState final : Module {
    bool Configured = false;
};

log4cxx::LevelPtr LibraryLevel(Logger::Level level) {
    // Indexed by the value of Logger::Level, so the order must match that enum: Warn is 2 and
    // picks WARN_INT.
    constexpr int levels[] = {log4cxx::Level::DEBUG_INT, log4cxx::Level::INFO_INT, log4cxx::Level::WARN_INT,
                              log4cxx::Level::ERROR_INT};
    return log4cxx::Level::toLevel(levels[static_cast<int>(level)]);
}

} // namespace

bool Logger::Wants(Level level) const {
    const auto* state = Runtime::Find<LibraryState>();
    return state && state->Configured && log4cxx::Logger::getLogger(m_Name)->isEnabledFor(LibraryLevel(level));
}

void Logger::Write(Level level, std::string_view line, std::initializer_list<FormatArgument> arguments) const {
    // Find is used here and Get in Configure; a missing state counts as not configured.
    if (const auto* state = Runtime::Find<LibraryState>(); !state || !state->Configured) {
        return;
    }
    const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger(m_Name);
    if (logger->isEnabledFor(LibraryLevel(level))) {
        // A line without arguments skips the formatter, so braces in it stay as they are. The
        // level was checked above, so forcedLog need not check it again.
        logger->forcedLog(LibraryLevel(level), arguments.size() == 0 ? std::string(line) : FormatList(line, arguments));
    }
}

void LoggingConfiguration::Configure() {
    Configure(Content::Folder() / "logging.xml");
}

void LoggingConfiguration::Configure(const std::filesystem::path& file) {
    Console::Info(Format("Initializing Loggin file {0} Debugb Build: {1}", file.string(), Application::IsDebugBuild()));
    bool& configured = Runtime::Get<LibraryState>().Configured;
    // Assigned on both paths, so a missing file also turns off loggers that an earlier call had
    // turned on.
    configured = std::filesystem::exists(file);
    if (configured) {
        // Clears what an earlier configuration left in the library's process-wide repository
        // before the new file is applied.
        log4cxx::LogManager::getLoggerRepository()->resetConfiguration();
        log4cxx::xml::DOMConfigurator::configure(file.string());
    }
}

void LoggingConfiguration::PrepareThread() {
    // The event learns the thread's name, which the library keeps beside each thread until it ends.
    [[maybe_unused]] const log4cxx::spi::LoggingEvent event(LOG4CXX_STR("Zelkra"), log4cxx::Level::getDebug(),
                                                            LOG4CXX_STR(""), LOG4CXX_LOCATION);
}

Logger LoggingConfiguration::GetLogger(std::string name) {
    return Logger(std::move(name));
}

Logger LoggingConfiguration::GetLogger(const std::type_info& type) {
    return Logger(DottedName(type));
}

std::string DottedName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free as the deleter. It returns
    // null on failure, and the raw type name is used instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return ReplaceAll(name ? name.get() : type.name(), "::", ".");
}

} // namespace Zelkra
