/*
 * Turns YAML files into trees of entries and gives checked access to them. Each entry holds a
 * text, children, or neither for a null value. The getters throw a Mistake with the entry's own
 * place when the value is of the wrong kind, so callers read what they need and leave the catching
 * to Problems::Attempt.
 */
#include "cooker/Entry.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>

namespace Cooker {

struct EntryReader {
    std::string File;

    std::string PlaceOf(const YAML::Mark& mark) const { return fmt::format("{}:{}", File, mark.line + 1); }

    Entry ReadAll() const {
        try {
            const YAML::Node root = YAML::LoadFile(File);
            return Read(root, root.Mark());
        } catch (const YAML::Exception& error) {
            // Rethrown as a Mistake, whose message Attempt keeps as it is; another exception would
            // only get the file's path.
            throw Mistake(PlaceOf(error.mark), error.msg);
        }
    }

    Entry Read(const YAML::Node& node, const YAML::Mark& mark) const {
        Entry entry;
        entry.m_Place = PlaceOf(mark);
        if (node.IsScalar())
            entry.m_Text = node.Scalar();
        for (const auto& child : node) {
            if (node.IsSequence()) {
                entry.m_Children.push_back(Read(child, child.Mark()));
                continue;
            }
            // The value takes the place of its key, so that a message points at the key even if
            // the value starts on a later line.
            entry.m_Children.push_back(Read(child.second, child.first.Mark()));
            entry.m_Children.back().m_Key = child.first.Scalar();
        }
        return entry;
    }
};

std::vector<Entry> Entry::ReadFolder(const Path& folder, std::initializer_list<std::string_view> sections,
                                     Problems& problems) {
    std::vector<Entry> files;
    for (const Path& path : ListFiles(folder, ".yaml"))
        problems.Attempt(path, [&] {
            Entry file = EntryReader{path}.ReadAll();
            file.AllowOnly(sections);
            for (const Entry& section : file.Children())
                section.Children(); // Fails here, once, if a section is a single value.
            // Comes after the checks, so that a file with a mistake is left out whole.
            files.push_back(std::move(file));
        });
    return files;
}

void Entry::Fail(const std::string& message) const {
    throw Mistake(m_Place, message);
}

const std::string& Entry::Text() const {
    // YAML takes an unquoted #eef6ff for a comment, which leaves a null without text.
    if (!m_Text)
        Fail(fmt::format("'{}' must be a single value (put a colour in quotes)", m_Key));
    return *m_Text;
}

double Entry::Number() const {
    const std::string& text = Text();
    double number = 0;
    const char* end = text.data() + text.size();
    // "12px" fails because reading stops at the p. Empty text has its own check, as its start is
    // also its end and it would pass as 0.
    if (text.empty() || std::from_chars(text.data(), end, number).ptr != end)
        Fail(fmt::format("'{}' is not a number", text));
    return number;
}

bool Entry::Flag() const {
    if (Text() != "true" && Text() != "false")
        Fail(fmt::format("'{}' must be true or false", m_Key));
    return Text() == "true";
}

std::vector<double> Entry::Numbers(size_t count) const {
    if (m_Text)
        return std::vector<double>(count, Number());
    if (m_Children.size() != count)
        Fail(fmt::format("expected one number or a list of {}", count));
    std::vector<double> numbers;
    for (const Entry& child : m_Children)
        numbers.push_back(child.Number());
    return numbers;
}

const std::vector<Entry>& Entry::Children() const {
    if (m_Text)
        Fail(fmt::format("expected a list or a map in place of '{}'", *m_Text));
    return m_Children;
}

const std::vector<Entry>& Entry::ChildrenOf(std::string_view key) const {
    static const std::vector<Entry> none;
    const Entry* child = Find(key);
    return child ? child->Children() : none;
}

const Entry* Entry::Find(std::string_view key) const {
    // Children() fails on a single value, which would otherwise seem to be a map that lacks the
    // key.
    const auto found = std::ranges::find(Children(), key, &Entry::m_Key);
    return found == m_Children.end() ? nullptr : &*found;
}

const Entry& Entry::Require(std::string_view key) const {
    const Entry* child = Find(key);
    if (!child)
        Fail(fmt::format("'{}' is missing", key));
    return *child;
}

void Entry::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& child : Children())
        if (std::ranges::find(keys, child.m_Key) == keys.end())
            child.Fail(fmt::format("unknown key '{}'; use one of {}", child.m_Key, fmt::join(keys, ", ")));
}

// Only a missing key gives the fallback; a value of the wrong kind still fails.
std::string Entry::TextOr(std::string_view key, const std::string& fallback) const {
    const Entry* child = Find(key);
    return child ? child->Text() : fallback;
}

double Entry::NumberOr(std::string_view key, double fallback) const {
    const Entry* child = Find(key);
    return child ? child->Number() : fallback;
}

bool Entry::FlagOr(std::string_view key, bool fallback) const {
    const Entry* child = Find(key);
    return child ? child->Flag() : fallback;
}

// Merges one level deep: a list or map given here replaces the default one whole. Values taken
// over keep their place among the defaults, where a mistake in them has to be mended.
Entry Entry::Over(const Entry& defaults) const {
    Entry merged = *this;
    for (const Entry& child : defaults.Children())
        if (!Find(child.m_Key))
            merged.m_Children.push_back(child);
    return merged;
}

// The brackets keep the nesting apart: a map without a key that holds a: 1 becomes "(a(1))".
std::string Entry::Flattened() const {
    std::string text = m_Key + '(' + m_Text.value_or("");
    for (const Entry& child : m_Children)
        text += child.Flattened();
    return text + ')';
}

} // namespace Cooker
