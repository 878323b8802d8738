#pragma once

#include "engine/core/Format.h"

#include <filesystem>
#include <typeinfo>

namespace Zelkra {

/// A class's own log. content/logging.xml says which levels of which loggers go where.
///
///     static const Zelkra::Logger s_Log = Zelkra::LoggingConfiguration::GetLogger<TollGate>();
///     s_Log.Debug("Paid {0}", toll);
///
/// A line with arguments is a pattern for `Engine::Format`, filled only if the line is wanted.
class Logger {
public:
    enum class Level { Debug, Info, Warn, Error };

    explicit Logger(std::string name) : m_Name(std::move(name)) {}

    template <class... Arguments>
    void Debug(std::string_view line, const Arguments&... arguments) const {
        Write(Level::Debug, line, {Engine::FormatArgument(arguments)...});
    }
    template <class... Arguments>
    void Info(std::string_view line, const Arguments&... arguments) const {
        Write(Level::Info, line, {Engine::FormatArgument(arguments)...});
    }
    template <class... Arguments>
    void Warn(std::string_view line, const Arguments&... arguments) const {
        Write(Level::Warn, line, {Engine::FormatArgument(arguments)...});
    }
    template <class... Arguments>
    void Error(std::string_view line, const Arguments&... arguments) const {
        Write(Level::Error, line, {Engine::FormatArgument(arguments)...});
    }

    /// Whether a line of that level goes anywhere; it spares the making of arguments that cost much.
    bool Wants(Level level) const;

private:
    void Write(Level level, std::string_view line, std::initializer_list<Engine::FormatArgument> arguments) const;

    std::string m_Name;
};

namespace LoggingConfiguration {

/// Reads content/logging.xml. Until then, and if the file is missing, the loggers write nothing.
void Configure();
/// The same from another file.
void Configure(const std::filesystem::path& file);

/// Makes what the library keeps for the calling thread, which its first line would otherwise make. That waits while
/// any other thread loads a shared library, as the graphics driver is loaded at launch.
void PrepareThread();

/// Dots in the name make a hierarchy.
Logger GetLogger(std::string name);
/// Named as "Dorevi.TollGate".
Logger GetLogger(const std::type_info& type);
template <class T>
Logger GetLogger() {
    return GetLogger(typeid(T));
}

} // namespace LoggingConfiguration

/// The full name of a type, as "Dorevi.TollGate".
std::string DottedName(const std::type_info& type);

} // namespace Zelkra
