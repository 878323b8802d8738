#pragma once

#include "cooker/Files.h"
#include "cooker/Problems.h"

#include <initializer_list>
#include <optional>

namespace Cooker {

/// A value of a YAML file that knows where it was written, and complains with that place.
class Entry {
public:
    /// Reads every YAML file below `folder`, leaving out those that are malformed or have other than the `sections`.
    static std::vector<Entry> ReadFolder(const Path& folder, std::initializer_list<std::string_view> sections,
                                         Problems& problems);

    /// The key under which a map holds this value.
    const std::string& Key() const { return m_Key; }
    const std::string& Place() const { return m_Place; }
    [[noreturn]] void Fail(const std::string& message) const;

    const std::string& Text() const;
    double Number() const;
    bool Flag() const;
    /// Exactly `count` numbers; a single one stands for all of them.
    std::vector<double> Numbers(size_t count) const;

    /// The items of a list, or the values of a map in the order written.
    const std::vector<Entry>& Children() const;
    /// The children of the value at `key`; none if it is missing.
    const std::vector<Entry>& ChildrenOf(std::string_view key) const;
    const Entry* Find(std::string_view key) const;
    const Entry& Require(std::string_view key) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    std::string TextOr(std::string_view key, const std::string& fallback) const;
    double NumberOr(std::string_view key, double fallback) const;
    bool FlagOr(std::string_view key, bool fallback) const;

    /// This map, with the values of `defaults` for the keys that it lacks.
    Entry Over(const Entry& defaults) const;
    /// All that it holds as one text, to tell whether it changed.
    std::string Flattened() const;

private:
    friend struct EntryReader;

    std::string m_Key;
    std::string m_Place;
    std::optional<std::string> m_Text;
    std::vector<Entry> m_Children;
};

} // namespace Cooker
