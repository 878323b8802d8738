/*
 * Builds the settings in two layers: the shipped defaults, then the overrides of one file laid
 * over them. Each file is read up to a size limit, parsed as one JSON object and merged key by
 * key, so the defaults fix which settings exist and of what kind. Reads and changes at run time go
 * through `Lookup`, which refuses unknown keys.
 */
#include "platform/Settings.h"

#include "engine/Engine.h"
#include "platform/storage/Files.h"

using namespace Engine;

namespace Platform {

namespace {

Value ParseSettings(std::string_view text, std::string_view file) {
    try {
        if (Value values = Json::Parse(text); values.IsMap()) {
            return values;
        }
    } catch (const FormatError&) {
        // The parser's message quotes the text, which may hold a secret.
    }
    throw FormatError(Format("The settings file {0} must hold one JSON object.", file));
}

/// Far more than every setting with a long value: the shipped file holds under 1 KB.
constexpr std::size_t s_MostBytes = 1 << 20;

std::string ReadText(const std::filesystem::path& file) {
    const auto text = Files::Read(file, s_MostBytes);
    return text ? *text : throw Error("Cannot read the settings file " + file.string() + ".");
}

} // namespace

// The defaults are read first, since the overrides are checked against them. Errors in them or in
// the chosen file go on to the caller; errors in the usual file end as a warning, and a missing
// one is passed over.
Settings::Settings() {
    const std::filesystem::path defaults = Content::Folder() / "settings.json";
    m_Values = ParseSettings(ReadText(defaults), defaults.string());
    const std::filesystem::path& chosen = Runtime::Current().Options().SettingsFile;
    const std::filesystem::path usual = Application::DataFolder() / "settings.json";
    if (!chosen.empty()) {
        TakeOverrides(chosen);
    } else if (std::error_code unreachable; std::filesystem::exists(usual, unreachable)) {
        try {
            TakeOverrides(usual);
        } catch (const Error& damage) {
            Console::Warning(Format("{0} The default settings are used.", damage.what()));
        }
    }
}

void Settings::TakeOverrides(const std::filesystem::path& file) {
    // The assignment comes last: if reading or parsing throws, `m_Values` still holds the
    // defaults.
    m_Values = WithOverrides(m_Values, ReadText(file), file.string());
}

Value Settings::WithOverrides(const Value& defaults, std::string_view text, std::string_view file) {
    const Value overrides = ParseSettings(text, file);
    Value values = defaults;
    for (const Value& setting : overrides.Items()) {
        const Value* standard = values.Find(setting.Key());
        if (!standard) {
            // A number may replace a number of another kind, such as 2.5 for a default of 2. Other
            // values must match the default's kind exactly.
            Console::Warning(Format("{0}: there is no setting \"{1}\".", file, setting.Key()));
        } else if (standard->IsNumber() ? !setting.IsNumber() : setting.GetKind() != standard->GetKind()) {
            Console::Warning(
                Format("{0}: \"{1}\" has the wrong kind of value. Its default is used.", file, setting.Key()));
        } else {
            values.Set(setting.Key(), setting);
        }
    }
    return values;
}

void Settings::Override(std::string_view key, Value value) {
    // Called for its exception: `Set` must not be reached with a key that the defaults lack.
    Lookup(key);
    m_Values.Set(key, std::move(value));
}

const Value& Settings::Lookup(std::string_view key) const {
    if (const Value* value = m_Values.Find(key)) {
        return *value;
    }
    throw ArgumentError(Format("There is no setting \"{0}\". Add it to content/settings.json.", key));
}

} // namespace Platform
