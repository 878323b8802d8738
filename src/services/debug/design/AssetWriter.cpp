/*
 * Turns changed assets into new text for the content files that hold their entries, without saving
 * those files. WriteDrafts first compares each Original with its Wanted, then sets the differing
 * fields in a copy of the asset's entry, and ReplaceEntry puts that entry in place of the old
 * lines. Edited text is kept by path, so that several assets of one file build on each other's
 * edits. An asset without an entry throws, and no edits are returned.
 */
#include "services/debug/design/AssetWriter.h"

using namespace Engine;

namespace Dorevi {
namespace {

/// A field that lists every level or rank, and those from which the game makes that list if it is not written.
const OrderedMap<std::string, std::vector<std::string>> s_Formulas = {
    {"CardLevelAttributes", {"Stats", "Growth", "Abilities", "Levels"}}, {"RankRewards", {"Contents"}}};

// A text goes bare only if it starts with a letter, holds nothing but letters, digits, '/' and
// '-', and Value::Word still takes it for text. So icons/sword-2 stays bare, while 2x and Fire
// Bolt go through Json::Print, as do numbers.
std::string Scalar(const Value& value) {
    const std::string text = value.IsText() ? value.AsText() : "";
    const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || letter == '/' || letter == '-'; };
    const bool plain = !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) &&
                       std::ranges::all_of(text, isPlain) && Value::Word(text).IsText();
    return plain ? text : Json::Print(value);
}

/// On one line.
std::string Flow(const Value& value) {
    if (!value.IsList() && !value.IsMap()) {
        return Scalar(value);
    }
    std::vector<std::string> items;
    for (const Value& item : value.Items()) {
        items.push_back(value.IsMap() ? item.Key() + ": " + Flow(item) : Flow(item));
    }
    return value.IsMap() ? '{' + Join(items, ", ") + '}' : '[' + Join(items, ", ") + ']';
}

// One map among the items is enough; an empty list is no table.
bool IsTable(const Value& value) {
    return value.IsList() && std::ranges::any_of(value.Items(), &Value::IsMap);
}

/// A line for each key, and for each row of a table.
void AddBlock(std::vector<std::string>& lines, const Value& map, const std::string& indent) {
    for (const Value& field : map.Items()) {
        if (IsTable(field)) {
            lines.push_back(indent + field.Key() + ':');
            for (const Value& row : field.Items()) {
                lines.push_back(indent + "  - " + Flow(row));
            }
        } else if (field.IsMap() && std::ranges::any_of(field.Items(), IsTable)) {
            // Only a table directly inside the map opens a nested block.
            lines.push_back(indent + field.Key() + ':');
            AddBlock(lines, field, indent + "  ");
        } else {
            lines.push_back(indent + field.Key() + ": " + Flow(field));
        }
    }
}

std::string ReplaceEntry(const std::string& file, const std::string& name, const Value& entry) {
    const std::vector<std::string> lines = Split(file, '\n');
    // The colon keeps Elf from matching ElfArcher.
    const auto first = std::ranges::find_if(lines, [&](const auto& line) { return line.starts_with(name + ':'); });
    if (first == lines.end()) {
        throw Error(Format("No line of its file begins with \"{0}:\".", name));
    }
    // The entry runs to the next line that is neither blank nor indented, so a comment at the
    // margin ends it too.
    auto end = std::find_if(first + 1, lines.end(), [](const auto& line) { return !line.empty() && line[0] != ' '; });
    // Leaves the blank lines before the next entry in place. The name's own line is not empty, so
    // the loop stops there at the latest.
    while (end[-1].empty()) {
        --end;
    }
    std::vector<std::string> replaced(lines.begin(), first);
    replaced.push_back(name + ':');
    AddBlock(replaced, entry, "  ");
    replaced.insert(replaced.end(), end, lines.end());
    return Join(replaced, "\n");
}

void SetField(Value& entry, const FieldInfo& field, Value value) {
    // Otherwise the entry could hold the field under two names.
    for (const std::string& alias : field.Aliases) {
        entry.Remove(alias);
    }
    if (const auto* formulas = s_Formulas.Find(field.Name)) {
        std::ranges::for_each(*formulas, [&](const std::string& key) { entry.Remove(key); });
    }
    entry.Set(field.Name, std::move(value));
}

std::set<std::string> ChangedFields(const AssetDraft& draft) {
    const Value before = Json::FieldsOf(*draft.Original), after = Json::FieldsOf(*draft.Wanted);
    std::set<std::string> names;
    for (const Value& field : after.Items()) {
        if (field != before[field.Key()]) {
            names.insert(field.Key());
        }
    }
    return names;
}

} // namespace

ContentEdits WriteDrafts(const std::vector<AssetDraft>& drafts) {
    const std::vector<Content::Document> documents = Content::Documents("assets/");
    const auto documentOf = [&](const std::string& name) -> const Content::Document& {
        const auto* found = FindIf(documents, [&](const Content::Document& each) { return each.Root.Find(name); });
        return found ? *found : throw Error(name + " has no entry of its own in content/assets.");
    };
    std::map<std::string, std::set<std::string>> changed;
    for (const AssetDraft& draft : drafts) {
        changed[draft.Original->AssetName()] = ChangedFields(draft);
    }

    ContentEdits edits;
    for (const AssetDraft& draft : drafts) {
        const std::string& name = draft.Original->AssetName();
        std::set<std::string> fields;
        // Follows `like` from the asset upwards. If B is like A and A's rarity changes, B must now
        // write out its old one, or it would load A's new one. For this, the drafts must include
        // unchanged assets.
        for (Value link = name; !link.IsNull(); link = documentOf(link.AsText()).Root[link.AsText()]["like"]) {
            // Merging takes elements out of its source, so it gets a copy; other drafts still need
            // the set.
            fields.merge(std::set(changed[link.AsText()]));
        }
        if (fields.empty()) {
            continue;
        }
        const Content::Document& document = documentOf(name);
        const Value wanted = Json::FieldsOf(*draft.Wanted);
        Value entry = document.Root[name];
        for (const std::string& field : fields) {
            SetField(entry, *draft.Original->GetClass()->FindField(field), wanted[field]);
        }
        // Empty means that no earlier draft has edited this file.
        std::string& file = edits[document.Path];
        file = ReplaceEntry(file.empty() ? Content::ReadFile(document.Path) : file, name, entry);
    }
    return edits;
}

} // namespace Dorevi
