/*
 * Keeps a table of terms for each language, read from the content folder when first asked for, and
 * answers lookups from it. Find is the way to a text: it takes the present language first and
 * English second, or the altered English text while the pseudo-language is on. The chosen
 * language, the pseudo switch and the loaded tables lie in one runtime module, which the functions
 * here share. Changing either setting first updates the text components and then raises the event.
 * CheckTables compares the languages with English and gathers what is wrong instead of stopping at
 * the first problem.
 */
#include "engine/text/Localization.h"

#include "engine/app/Runtime.h"
#include "engine/canvas/Text.h"
#include "engine/text/Fonts.h"

namespace Engine::Localization {
namespace {

constexpr std::string_view Folder = "text/";
constexpr std::string_view PseudoOpen = "[";
constexpr std::string_view PseudoClose = "]";

struct Entry {
    std::string Text;
    Location Where;
};

// Mistakes are gathered while reading, so one bad entry does not keep the rest of a file from
// loading; CheckTables passes them on.
struct Table {
    std::map<std::string, Entry, std::less<>> Entries;
    std::vector<std::string> Mistakes;

    // Calls itself for nested maps and joins their keys with slashes: Pay within Button becomes
    // "Button/Pay". The root comes in with an empty term, so its keys get no slash in front.
    void Add(const Value& data, const std::string& term) {
        if (data.IsMap()) {
            for (const Value& item : data.Items()) {
                Add(item, term.empty() ? item.Key() : term + "/" + item.Key());
            }
        } else if (data.IsList() || data.IsNull() || term.empty()) {
            // An empty document is a null root and counts as no mistake. A term without a value, a
            // list, or a root that is plain text does.
            if (!term.empty() || !data.IsNull()) {
                Mistakes.push_back(data.Where().ToString() + ": expected a text or a map of terms");
            }
        } else if (const auto [entry, added] = Entries.try_emplace(term, data.AsText(), data.Where()); !added) {
            // try_emplace leaves the first definition in place, so the message can name where that
            // one stands.
            Mistakes.push_back(Engine::Format("{0}: the term \"{1}\" is already defined at {2}",
                                              data.Where().ToString(), term, entry->second.Where.ToString()));
        }
    }
};

/// The chosen language outlasts a restart; its tables are read when they are first needed.
struct Tables final : Module {
    std::string Language{DefaultLanguage};
    bool Pseudo = false;
    std::map<std::string, Table, std::less<>> Loaded;
    /// Of languages whose tables are not kept, for the list of languages to choose from.
    std::map<std::string, std::string, std::less<>> Names;

    // Language and Pseudo are left as they are. Pointers and references that TableOf and Lookup
    // gave out earlier end here.
    void Reset() override {
        Loaded.clear();
        Names.clear();
    }
};

// Merges all documents of the language's folder, so a term defined in two of its files is a
// mistake just as one defined twice in a single file.
Table ReadTable(std::string_view language) {
    Table table;
    for (const Content::Document& document : Content::Documents(Engine::Format("{0}{1}/", Folder, language))) {
        table.Add(document.Root, "");
    }
    return table;
}

// The reference holds until Reset: a map does not move its elements when another language is
// added. CheckTables relies on this when it loads further tables while it walks through one.
const Table& TableOf(std::string_view language) {
    auto& loaded = Runtime::Get<Tables>().Loaded;
    if (const auto found = loaded.find(language); found != loaded.end()) {
        return found->second;
    }
    return loaded[std::string(language)] = ReadTable(language);
}

// Looks in this one language, without falling back to English; null if the term is absent. Find
// adds the fallback.
const Entry* Lookup(std::string_view language, std::string_view term) {
    const Table& table = TableOf(language);
    const auto found = table.Entries.find(term);
    return found == table.Entries.end() ? nullptr : &found->second;
}

/// The digits that follow opening braces.
std::set<char> Placeholders(std::string_view text) {
    // A set, so order and repetition do not matter: "{1} of {0}" matches "{0} of {1}". A style
    // after the digit is ignored, and of a longer number just the first digit counts.
    std::set<char> digits;
    for (std::size_t index = 1; index < text.size(); ++index) {
        if (text[index - 1] == '{' && text[index] >= '0' && text[index] <= '9') {
            digits.insert(text[index]);
        }
    }
    return digits;
}

/// Whether `text` puts a percent sign right after a number, where the language's `percent` pattern sets something
/// between them, as German does with "{0} %".
bool GluesPercent(std::string_view text, std::string_view percent) {
    const std::size_t number = percent.find("{0}");
    const std::size_t sign = percent.find('%');
    // The placeholder is three characters long. In "{0}%" the sign stands at 3, directly behind
    // it, and there is nothing to check; in "{0} %" it stands at 4, so glued signs are worth
    // looking for.
    if (number == std::string_view::npos || sign == std::string_view::npos || sign <= number + 3) {
        return false;
    }
    for (std::size_t index = 1; index < text.size(); ++index) {
        const char before = text[index - 1];
        // A closing brace counts as a number, since a placeholder may be filled with one: both
        // "50%" and "{0}%" are found.
        if (text[index] == '%' && ((before >= '0' && before <= '9') || before == '}')) {
            return true;
        }
    }
    return false;
}

} // namespace

// The language is the second step of a path, so "text/de/menu" gives "de", while a file that lies
// directly in the folder has two steps and is passed over. English is listed even if it has no
// files.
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
    constexpr std::string_view term = "Language/Name";
    Tables& tables = Runtime::Get<Tables>();
    // A loaded table answers for itself, so Names is consulted just for languages that are not
    // loaded.
    if (tables.Loaded.contains(language)) {
        const Entry* name = Lookup(language, term);
        return name ? name->Text : std::string(language);
    }
    // A language that is only listed keeps its name and not its whole table.
    auto named = tables.Names.find(language);
    if (named == tables.Names.end()) {
        const Table table = ReadTable(language);
        const auto name = table.Entries.find(term);
        // The name is copied into Names here, before the table it comes from goes out of scope.
        named = tables.Names.emplace(language, name == table.Entries.end() ? language : name->second.Text).first;
    }
    return named->second;
}

const std::string& Language() {
    return Runtime::Get<Tables>().Language;
}

// Compares each code and then its name, in the order of Languages, and stops at the first match.
// Comparing names may read the tables of languages that are not loaded yet.
bool SetLanguage(std::string_view language) {
    const std::vector<std::string> languages = Languages();
    const auto chosen = std::ranges::find_if(
        languages, [&](const auto& code) { return code == language || LanguageName(code) == language; });
    if (chosen == languages.end()) {
        return false;
    }
    // The new language is stored before the texts are told, because they look their terms up anew,
    // and the event comes last, so that listeners find them updated. Choosing the present language
    // again does neither but still returns true.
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
    // The pseudo-language alters English whatever language is chosen, so a term that exists just
    // in another language is not found.
    if (IsPseudo()) {
        const Entry* entry = Lookup(DefaultLanguage, term);
        return entry ? std::optional(Pseudo(entry->Text)) : std::nullopt;
    }
    for (const std::string_view language : {std::string_view(Language()), DefaultLanguage}) {
        if (const Entry* entry = Lookup(language, term)) {
            return entry->Text;
        }
    }
    return std::nullopt;
}

// A mark that the language does not define comes from the defaults of NumberMarks and not from the
// English table, unlike a text in Find.
NumberMarks Marks() {
    // The pseudo-language writes numbers as English does, so that they stay readable.
    const std::string_view language = IsPseudo() ? DefaultLanguage : std::string_view(Language());
    const auto mark = [&](std::string_view term, std::string_view usual) -> std::string_view {
        const Entry* entry = Lookup(language, term);
        return entry ? std::string_view(entry->Text) : usual;
    };
    const NumberMarks usual;
    return {mark("Language/DecimalMark", usual.Decimal), mark("Language/GroupMark", usual.Group),
            mark("Language/Percent", usual.Percent), true};
}

std::string Number(const FormatArgument& number, std::string_view style) {
    return ToText(number, style, Marks());
}

// The chosen language is not touched, so switching this off returns to it. The order of steps is
// that of SetLanguage.
void SetPseudo(bool pseudo) {
    if (std::exchange(Runtime::Get<Tables>().Pseudo, pseudo) != pseudo) {
        for (const Ref<Text>& text : Scenes::FindComponents<Text>(Search::IncludeInactive)) {
            text->WhenSettingsChanged();
        }
        OnLanguageChanged.Raise();
    }
}

bool IsPseudo() {
    return Runtime::Get<Tables>().Pseudo;
}

// Accents the letters it has a substitute for, then pads and encloses the text. "Start game" has
// 10 characters, so (10 + 2) / 3 = 4 are to be added: two marks and two of padding, which gives
// "[Stárt gáméeë]".
std::string Pseudo(std::string_view text) {
    static const std::map<char, std::string_view> accented{
        {'a', "\u00e1"}, {'e', "\u00e9"}, {'i', "\u00ed"}, {'o', "\u00f3"}, {'u', "\u00fa"}, {'y', "\u00fd"},
        {'n', "\u00f1"}, {'c', "\u00e7"}, {'A', "\u00c1"}, {'E', "\u00c9"}, {'I', "\u00cd"}, {'O', "\u00d3"},
        {'U', "\u00da"}, {'Y', "\u00dd"}, {'N', "\u00d1"}, {'C', "\u00c7"}};
    std::string changed{PseudoOpen};
    std::string padding;
    std::size_t letters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        // Tags and placeholders stay as they are.
        const char closer = letter == '<' ? '>' : letter == '{' ? '}' : 0;
        // Without its closing character, a bracket or brace is treated as an ordinary letter.
        if (const std::size_t end = closer ? text.find(closer, at) : std::string_view::npos;
            end != std::string_view::npos) {
            changed += text.substr(at, end + 1 - at);
            at = end;
            continue;
        }
        const auto found = accented.find(letter);
        // Goes byte by byte. The bytes of a character beyond ASCII are not in the map and pass
        // through unchanged, so it stays whole.
        changed += found == accented.end() ? std::string_view(&letter, 1) : found->second;
        // Each character once: the further bytes of one beyond ASCII do not count.
        letters += (static_cast<unsigned char>(letter) & 0xc0) != 0x80 ? 1 : 0;
    }
    // A third longer, as many a language is, the two marks included.
    // In short words, so that a long text can still wrap.
    for (std::size_t more = (letters + 2) / 3; more > 2; --more) {
        padding += more % 6 == 0 ? " " : more % 2 == 0 ? "e" : "\u00eb";
    }
    return changed + padding + std::string(PseudoClose);
}

// Walks through the text and fails at the first letter that is outside square brackets and is no
// unit. A text without letters, even an empty one, passes.
bool IsMarkedAsTerm(std::string_view plain) {
    // Latin letters; signs such as the multiplication sign or a dash belong to no language.
    const auto isLetter = [](char32_t c) {
        return (c < 0x80 && std::isalpha(static_cast<int>(c))) || (c >= 0xc0 && c <= 0x24f && c != 0xd7 && c != 0xf7);
    };
    const auto isDigit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    const std::u32string text = ToCodePoints(plain);
    // The unit of a countdown ("1h 5m") or of a count ("3x", "x 40") is written alike in every language.
    const auto isUnit = [&](std::size_t at) {
        // A unit is a single letter: the m of "5m" qualifies, that of "5min" does not, since
        // another letter follows it.
        const bool alone = (at == 0 || !isLetter(text[at - 1])) && (at + 1 == text.size() || !isLetter(text[at + 1]));
        // Looks at most two characters away and skips a blank: from the x of "x 40" it passes the
        // blank and meets the 4. The position is signed because a search backwards may run past
        // the start.
        const auto digitNear = [&](std::ptrdiff_t step) {
            for (std::ptrdiff_t look = std::ptrdiff_t(at) + step;
                 look >= 0 && look < std::ssize(text) && std::abs(look - std::ptrdiff_t(at)) <= 2; look += step) {
                if (isDigit(text[look])) {
                    return true;
                }
                if (text[look] != U' ') {
                    return false;
                }
            }
            return false;
        };
        // The number stands before the unit; for x alone it may also follow.
        return alone && std::u32string_view(U"dhmsx").find(text[at]) != std::u32string_view::npos &&
               (digitNear(-1) || (text[at] == U'x' && digitNear(1)));
    };
    // Counts depth instead of keeping a flag, because a marked text may be filled into another
    // one: in "[a [b] c]" the c is still inside. Holding it at zero keeps a stray closing bracket
    // from cancelling the next opening one.
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == U'[') {
            ++depth;
        } else if (text[at] == U']') {
            depth = std::max(depth - 1, 0);
        } else if (depth == 0 && isLetter(text[at]) && !isUnit(at)) {
            return false;
        }
    }
    return true;
}

// Returns the term itself when nothing is found, so that a caller always has something to show;
// the error is logged at each such call.
std::string Get(std::string_view term) {
    if (std::optional<std::string> text = Find(term)) {
        return *std::move(text);
    }
    Console::Error(Engine::Format("There is no term \"{0}\". Add it to content/text/.", term));
    return std::string(term);
}

// Has goes through Find, so a term that just the present language defines passes too, though the
// message names the English folder.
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
        // The language's own pattern, with no fallback: without that term its percentages are not
        // checked.
        const Entry* percent = Lookup(language, "Language/Percent");
        for (const auto& [term, entry] : table.Entries) {
            const auto report = [&](std::string_view mistake, std::string_view other) {
                problems.push_back(Engine::Format("{0}: the term \"{1}\" {2} content/text/{3}/", entry.Where.ToString(),
                                                  term, mistake, other));
            };
            for (const char32_t character : ToCodePoints(entry.Text)) {
                // Control characters such as line breaks are not drawn as glyphs, so the fonts
                // need not have them.
                if (character >= ' ' && !Runtime::Get<Fonts>().Has(character)) {
                    problems.push_back(Engine::Format("{0}: the fonts have no \"{1}\"", entry.Where.ToString(),
                                                      FromCodePoints({&character, 1})));
                }
            }
            if (percent && GluesPercent(entry.Text, percent->Text)) {
                problems.push_back(Engine::Format("{0}: the term \"{1}\" writes a percentage otherwise than \"{2}\"",
                                                  entry.Where.ToString(), term, percent->Text));
            }
            for (const std::string& other : languages) {
                const Entry* twin = Lookup(other, term);
                // Missing terms are reported in both directions between English and another
                // language, but not between two others. In that last case twin may be null, yet
                // the next branch is not entered either, as it requires other to be English.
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
