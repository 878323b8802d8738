/*
 * Checks the way of design values out to CSV tables and back. The first tests map a small struct
 * to text and from it. The others export the real content, change single cells, import the tables
 * to get edits by content path, and load the content again with those edits.
 */
#include "services/debug/design/DesignTables.h"

#include "framework/cards/GameCard.h"
#include "services/debug/design/CSVMapper.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace Dorevi {
namespace {

struct Sample {
    // One list serves both directions. Its order is the order of the columns, and reading goes by
    // position, so moving a call changes which cell a field gets.
    void Columns(auto column) {
        column("Name", Name);
        column("Share", Share);
        column("Count", Count);
        column("Wait", Wait);
        column("Kind", Kind);
    }
    bool operator==(const Sample&) const = default;

    std::string Name;
    float Share = 0;
    int Count = 0;
    TimeSpan Wait;
    Zelkra::CardType Kind = Zelkra::CardType::Unit;
};

TEST(CSVMapperTest, WhatIsWrittenIsReadBack) {
    const Sample sample{"Fire, \"Ice\"\nand more", 0.1f, -3, TimeSpan::FromMilliseconds(12050),
                        Zelkra::CardType::Spell};
    std::string text;
    CSVMapper::CsvMapAndAppend(text, sample, true);
    // Share has a decimal comma and is quoted for it, quotes within the name are doubled, and Wait
    // is in seconds, 12050 ms giving 12.05.
    EXPECT_EQ(text, "Name,Share,Count,Wait,Kind\n\"Fire, \"\"Ice\"\"\nand more\",\"0,1\",-3,12.05,Spell");
    CsvReader reader(text);
    // The first Read stops at the headers and the second at the values. The line break inside the
    // quoted name does not end the row.
    ASSERT_TRUE(reader.Read() && reader.Read());
    EXPECT_EQ(CSVMapper().CsvMap<Sample>(reader), sample);
    EXPECT_FALSE(reader.Read());
}

TEST(CSVMapperTest, ABadCellIsLoggedAndTheRestIsRead) {
    std::vector<std::string> log;
    const CSVMapper mapper([&](Console::Level, std::string_view line) { log.emplace_back(line); });
    CsvReader reader(" Imp ,1.5,,12:5\r\n");
    reader.Read();
    // Share expects a comma, so 1.5 is logged and the field keeps its default, as do the empty
    // Count and the missing Kind. 12:5 is read as 12 seconds and 5 hundredths.
    EXPECT_EQ(mapper.CsvMap<Sample>(reader), (Sample{.Name = "Imp", .Wait = TimeSpan::FromMilliseconds(12050)}));
    EXPECT_THAT(log, testing::ElementsAre(testing::StartsWith("prop : Share 1.5\n "), "Column Count is empty",
                                          "Column Kind was not included in results"));
}

class DesignTablesTest : public Testing::ContentTest {
protected:
    /// The table with one cell of a row changed. Rows count from 1, with the headers.
    static std::string Changed(const std::string& table, int row, const std::string& column, const std::string& cell) {
        CsvReader reader(table);
        reader.Read();
        const int index = IndexOf(reader.Cells(), column);
        std::string text;
        do {
            std::vector<std::string> cells = reader.Cells();
            if (reader.RowNumber() == row) {
                cells.at(index) = cell;
            }
            // The reader has removed the quotes, so they are put back here. Otherwise a cell such
            // as 11,5 would fall into two.
            std::ranges::transform(cells, cells.begin(), CSVMapper::StringToCSVCell);
            text += Join(cells, ",") + '\n';
        } while (reader.Read());
        return text;
    }

    OrderedMap<std::string, std::string> m_Tables = DesignTables::Export();
};

TEST_F(DesignTablesTest, ExportingAndImportingChangesNothing) {
    for (const auto& [name, text] : m_Tables) {
        // A table with hardly a row would pass the check below without proving anything.
        EXPECT_GT(Split(text, '\n').size(), 5) << name;
        EXPECT_THAT(DesignTables::Import(text), testing::IsEmpty()) << name;
    }
}

TEST_F(DesignTablesTest, TheContentLoadsWithTheChangedCellsAndNoOthers) {
    const std::tuple<const char*, const char*, const char*> changes[] = {{"units", "Attack", "11,5"},
                                                                         {"spells", "ManaCost", "99"},
                                                                         {"heroes", "Rarity", "RarityMyth"},
                                                                         {"chests", "Rarity7Chance", "0,25"},
                                                                         {"abilities", "Icon", "icons/gold"}};
    ContentEdits edits;
    for (const auto& [table, column, cell] : changes) {
        m_Tables[table] = Changed(m_Tables[table], 3, column, cell);
        edits.merge(DesignTables::Import(m_Tables[table]));
    }
    // One edit for each changed cell. Two edits of the same path would count once in the merge and
    // be noticed here as well.
    ASSERT_EQ(edits.size(), std::size(changes));

    Relaunch();
    for (const auto& [path, text] : edits) {
        Content::AddFile(path, text);
    }
    // Comparing whole tables shows that the changed cells arrived and that no other cell moved.
    for (const auto& [name, text] : DesignTables::Export()) {
        EXPECT_EQ(text, m_Tables[name]);
    }
}

TEST_F(DesignTablesTest, ABadRowIsReportedByItsNumber) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"Health", "many"}, {"Health", ""},  {"Ability1", "Sing"},    {"Name", "No/Term"},
        {"Id", "999"},      {"Level", "77"}, {"Rarity", "RarityMyth"}};
    for (const auto& [column, cell] : mistakes) {
        // Row 4 is the third unit, as the headers are row 1. Import sits in a lambda because the
        // matcher has to make the call itself to catch the error.
        const auto import = [&] { DesignTables::Import(Changed(m_Tables["units"], 4, column, cell)); };
        EXPECT_THAT(import, testing::ThrowsMessage<FormatError>(testing::StartsWith("Row 4: "))) << column;
    }
    EXPECT_THROW(DesignTables::Import(""), FormatError);
    EXPECT_THROW(DesignTables::Import(m_Tables["units"] + "1,Footman"), FormatError);
}

} // namespace
} // namespace Dorevi
