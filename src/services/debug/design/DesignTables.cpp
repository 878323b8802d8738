/*
 * Exports assets as comma-separated tables and turns edited tables back into file edits. Import
 * recognises the table by its headers and hands the reader to the matching Table, which applies
 * the rows to one clone per asset, so the assets themselves stay as they are. Problems are
 * collected by row and thrown together. Only without any do the clones go to WriteDrafts, which
 * makes the new texts.
 */
#include "services/debug/design/DesignTables.h"

#include "economy/chests/DoreviRewardChest.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitCard.h"
#include "roster/heroes/Hero.h"
#include "services/debug/design/CSVMapper.h"
#include "services/debug/design/DesignRows.h"

using namespace Engine;

namespace Dorevi::DesignTables {
namespace {

/// The table of all assets of one class.
template <class T>
class Table {
public:
    using Row = typename decltype(DesignRows::Of(std::declval<T>()))::value_type;

    static std::string Export() {
        std::string text;
        for (const Ref<T>& asset : Content::All<T>()) {
            for (const Row& row : DesignRows::Of(*asset)) {
                // The text is empty only before the first row, so the headers are written once.
                // Without any rows the table is a single line break.
                CSVMapper::CsvMapAndAppend(text, row, text.empty());
            }
        }
        return text + '\n';
    }

    /// The reader stands on the headers.
    static ContentEdits Import(CsvReader& reader) {
        Table table;
        while (reader.Read()) {
            try {
                table.Take(reader);
            } catch (const Error& mistake) {
                table.Report(reader.RowNumber(), mistake.what());
            }
        }
        // A refused row may have changed its clone halfway, which would show up here as false
        // contradictions.
        if (table.m_Problems.empty()) {
            table.CheckAgreement();
        }
        if (!table.m_Problems.empty()) {
            throw FormatError(Join(table.m_Problems, "\n"));
        }
        std::vector<AssetDraft> drafts;
        for (const Ref<T>& asset : Content::All<T>()) {
            const Draft* draft = table.m_Drafts.Find(asset);
            // Unchanged assets go along as themselves, because WriteDrafts may have to write out
            // fields they would now inherit differently.
            drafts.push_back({asset, draft ? Ref<T>(draft->Clone) : asset});
        }
        return WriteDrafts(drafts);
    }

private:
    struct Draft {
        std::shared_ptr<T> Clone;
        std::map<int, Row> Rows; ///< By their numbers.
    };

    // Name and id must both match, so a mistyped id cannot change another asset. Hero rows carry
    // only the id.
    static Ref<T> AssetOf(const Row& row) {
        for (const Ref<T>& asset : Content::All<T>()) {
            if constexpr (requires { row.SOIdentificator; }) {
                if (asset->AssetName() != row.SOIdentificator) {
                    continue;
                }
            }
            if (asset->Id() == row.Id) {
                return asset;
            }
        }
        throw ArgumentError("No asset has this name and id. Write a new one in content/assets first.");
    }

    void Take(const CsvReader& reader) {
        // The mapper would merely warn of missing cells and ignore extra ones.
        if (const int columns = CountOf(CSVMapper::Headers<Row>()); reader.FieldCount() != columns) {
            throw FormatError(Format("It has {0} cells instead of {1}.", reader.FieldCount(), columns));
        }
        std::vector<std::string> errors;
        // Warnings, such as those for empty cells, are dropped, and the field keeps its default.
        // The line break in a message becomes a colon, which keeps each problem on one line.
        const CSVMapper mapper([&](Console::Level level, std::string_view message) {
            if (level == Console::Level::Error) {
                errors.push_back(ReplaceAll(message, "\n", ":"));
            }
        });
        const Row row = mapper.CsvMap<Row>(reader);
        if (!errors.empty()) {
            throw FormatError(Join(errors, " "));
        }
        const Ref<T> asset = AssetOf(row);
        Draft& draft = m_Drafts[asset];
        // Cloned once, so later rows of the asset build on earlier ones.
        if (!draft.Clone) {
            draft.Clone = Clone(*asset);
        }
        DesignRows::Apply(row, *draft.Clone);
        // Recorded only after Apply has succeeded.
        draft.Rows[reader.RowNumber()] = row;
    }

    /// An asset's rows repeat its name, rarity and so on. Finds those that a later one has overruled.
    void CheckAgreement() {
        // If the rows for levels 1 and 2 give different rarities, the clone keeps the second. Of
        // then writes that one for both levels, and the first row is reported. Leaving a level's
        // row out is no contradiction.
        for (const auto& [original, draft] : m_Drafts) {
            std::set<std::vector<std::string>> kept;
            for (const Row& row : DesignRows::Of(*draft.Clone)) {
                kept.insert(CSVMapper::CellsOf(row));
            }
            for (const auto& [number, row] : draft.Rows) {
                if (!kept.contains(CSVMapper::CellsOf(row))) {
                    Report(number, Format("It contradicts itself or another row of {0}.", original->AssetName()));
                }
            }
        }
    }

    void Report(int row, std::string_view problem) { m_Problems.push_back(Format("Row {0}: {1}", row, problem)); }

    OrderedMap<Ref<T>, Draft> m_Drafts;
    std::vector<std::string> m_Problems;
};

// Holds plain function pointers, so that tables of different asset classes fit in one array.
struct Kind {
    template <class T>
    static constexpr Kind Of(const char* name) {
        return {name, &CSVMapper::Headers<typename Table<T>::Row>, &Table<T>::Export, &Table<T>::Import};
    }

    const char* Name;
    std::vector<std::string> (*Headers)();
    std::string (*Export)();
    ContentEdits (*Import)(CsvReader& reader);
};

constexpr Kind Kinds[] = {Kind::Of<UnitCard>("units"), Kind::Of<SpellCard>("spells"), Kind::Of<Hero>("heroes"),
                          Kind::Of<DoreviRewardChest>("chests"), Kind::Of<UnitCardAbility>("abilities")};

} // namespace

OrderedMap<std::string, std::string> Export() {
    OrderedMap<std::string, std::string> tables;
    for (const Kind& kind : Kinds) {
        tables[kind.Name] = kind.Export();
    }
    return tables;
}

ContentEdits Import(std::string csv) {
    CsvReader reader(std::move(csv));
    // The result can be ignored: empty text leaves no cells, which match no table and end in the
    // error below.
    reader.Read();
    const Kind* kind = FindIf(Kinds, [&](const Kind& each) { return each.Headers() == reader.Cells(); });
    if (!kind) {
        throw FormatError("Row 1: These are not the columns of any table. Begin with an exported one.");
    }
    // The reader has consumed the headers, so the table continues with the first row of values.
    return kind->Import(reader);
}

} // namespace Dorevi::DesignTables
