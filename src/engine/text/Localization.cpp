#include "engine/text/Localization.h"

#include "engine/app/Runtime.h"
#include "engine/canvas/Text.h"
#include "engine/text/Fonts.h"

namespace Engine::Localization {
namespace {

constexpr std::string_view Folder = "text/";

struct Entry {
    std::string Text;
    Location Where;
};

struct Table {
    std::map<std::string, Entry, std::less<>> Entries;
    std::vector<std::string> Mistakes;

    void Add(const Value& data, const std::string& term) {
        if (data.IsMap()) {
            for (const Value& item : data.Items()) {
                Add(item, term.empty() ? item.Key() : term + "/" + item.Key());
            }
        } else if (data.IsList() || data.IsNull() || term.empty()) {
            if (!term.empty() || !data.IsNull()) {
                Mistakes.push_back(data.Where().ToString() + ": expected a text or a map of terms");
            }
        } else if (const auto [entry, added] = Entries.try_emplace(term, data.AsText(), data.Where()); !added) {
            Mistakes.push_back(Engine::Format("{0}: the term \"{1}\" is already defined at {2}",
                                              data.Where().ToString(), term, entry->second.Where.ToString()));
        }
    }
};

/// The chosen language outlasts a restart; its tables are read when they are first needed.
struct Tables final : Module {
    std::string Language{DefaultLanguage};
    std::map<std::string, Table, std::less<>> Loaded;

    void Reset() override { Loaded.clear(); }
};

const Table& TableOf(std::string_view language) {
    auto& loaded = Runtime::Get<Tables>().Loaded;
    if (const auto found = loaded.find(language); found != loaded.end()) {
        return found->second;
    }
    Table& table = loaded[std::string(language)];
    for (const Content::Document& document : Content::Documents(Engine::Format("{0}{1}/", Folder, language))) {
        table.Add(document.Root, "");
    }
    return table;
}

const Entry* Lookup(std::string_view language, std::string_view term) {
    const Table& table = TableOf(language);
    const auto found = table.Entries.find(term);
    return found == table.Entries.end() ? nullptr : &found->second;
}

/// The digits that follow opening braces.
std::set<char> Placeholders(std::string_view text) {
    std::set<char> digits;
    for (std::size_t index = 1; index < text.size(); ++index) {
        if (text[index - 1] == '{' && text[index] >= '0' && text[index] <= '9') {
            digits.insert(text[index]);
        }
    }
    return digits;
}

} // namespace

std::vector<std::string> Languages() {
    std::vector<std::string> languages{std::string(DefaultLanguage)};
    for (const std::string& path : Content::Paths(Folder)) {
        const std::vector<std::string> steps = Split(path, '/');
        if (steps.size() > 2 && std::ranges::count(languages, steps[1]) == 0) {
            languages.push_back(steps[1]);
        }
    }
    return languages;
}

std::string LanguageName(std::string_view language) {
    const Entry* name = Lookup(language, "Language/Name");
    return name ? name->Text : std::string(language);
}

const std::string& Language() {
    return Runtime::Get<Tables>().Language;
}

bool SetLanguage(std::string_view language) {
    const std::vector<std::string> languages = Languages();
    const auto chosen = std::ranges::find_if(
        languages, [&](const auto& code) { return code == language || LanguageName(code) == language; });
    if (chosen == languages.end()) {
        return false;
    }
    if (std::exchange(Runtime::Get<Tables>().Language, *chosen) != *chosen) {
        for (const Ref<Text>& text : Scenes::FindComponents<Text>(Search::IncludeInactive)) {
            text->WhenSettingsChanged();
        }
        OnLanguageChanged.Raise();
    }
    return true;
}

bool Has(std::string_view term) {
    return Find(term).has_value();
}

std::optional<std::string> Find(std::string_view term) {
    for (const std::string_view language : {std::string_view(Language()), DefaultLanguage}) {
        if (const Entry* entry = Lookup(language, term)) {
            return entry->Text;
        }
    }
    return std::nullopt;
}

std::string Get(std::string_view term) {
    if (std::optional<std::string> text = Find(term)) {
        return *std::move(text);
    }
    Console::Error(Engine::Format("There is no term \"{0}\". Add it to content/text/.", term));
    return std::string(term);
}

void CheckTerm(std::string_view term, std::vector<std::string>& problems) {
    if (!term.empty() && !Has(term)) {
        problems.push_back(Engine::Format("there is no term \"{0}\" in content/text/{1}/", term, DefaultLanguage));
    }
}

std::vector<std::string> CheckTables() {
    std::vector<std::string> problems;
    const std::vector<std::string> languages = Languages();
    for (const std::string& language : languages) {
        const Table& table = TableOf(language);
        problems.insert(problems.end(), table.Mistakes.begin(), table.Mistakes.end());
        for (const auto& [term, entry] : table.Entries) {
            const auto report = [&](std::string_view mistake, std::string_view other) {
                problems.push_back(Engine::Format("{0}: the term \"{1}\" {2} content/text/{3}/", entry.Where.ToString(),
                                                  term, mistake, other));
            };
            for (const char32_t character : ToCodePoints(entry.Text)) {
                if (character >= ' ' && !Runtime::Get<Fonts>().Has(character)) {
                    problems.push_back(Engine::Format("{0}: the fonts have no \"{1}\"", entry.Where.ToString(),
                                                      FromCodePoints({&character, 1})));
                }
            }
            for (const std::string& other : languages) {
                const Entry* twin = Lookup(other, term);
                if (!twin && (language == DefaultLanguage || other == DefaultLanguage)) {
                    report("is missing from", other);
                } else if (other == DefaultLanguage && Placeholders(twin->Text) != Placeholders(entry.Text)) {
                    report("has other placeholders than in", other);
                }
            }
        }
    }
    return problems;
}

} // namespace Engine::Localization
