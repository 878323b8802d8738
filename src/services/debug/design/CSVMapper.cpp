/*
 * Splits comma-separated text into rows of cells and converts single cells for the templates in
 * the header. CsvReader keeps one position in the text and replaces its cells with each row, so
 * cells must be used before the next Read. CSVMapper passes each column through MapCell, which
 * turns a failed conversion into a log message so that the remaining columns are still read.
 */
#include "services/debug/design/CSVMapper.h"

using namespace Engine;

namespace Dorevi {

CsvReader::CsvReader(std::string text) : m_Text(std::move(text)) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // Left in, the mark would become part of the first header, which would then match no table.
    if (m_Text.starts_with(ByteOrderMark)) {
        m_Position = ByteOrderMark.size();
    }
}

// A row of nothing but commas counts as blank too. Skipped rows still raise the row number.
bool CsvReader::Read() {
    while (m_Position < m_Text.size()) {
        ReadRow();
        if (!std::ranges::all_of(m_Cells, &std::string::empty)) {
            return true;
        }
    }
    return false;
}

void CsvReader::ReadRow() {
    ++m_RowNumber;
    m_Cells.assign(1, {});
    bool quoted = false;
    while (m_Position < m_Text.size()) {
        const char letter = m_Text[m_Position++];
        // Inside quotes a doubled quote stands for one. At the end of the text the look ahead is
        // still valid, since a string's element at size() is a null character.
        if (letter == '"' && quoted && m_Text[m_Position] == '"') {
            m_Cells.back() += m_Text[m_Position++];
        } else if (letter == '"') {
            quoted = !quoted;
        } else if (!quoted && letter == '\n') {
            return;
        } else if (!quoted && letter == ',') {
            m_Cells.emplace_back();
        } else if (quoted || letter != '\r') {
            // Drops the carriage return of a Windows line end, but keeps one inside quotes.
            m_Cells.back() += letter;
        }
    }
    if (quoted) {
        throw FormatError(Format("Row {0}: a quote is never closed.", m_RowNumber));
    }
}

std::string CSVMapper::StringToCSVCell(const std::string& text) {
    return text.find_first_of(",\"\r\n") == std::string::npos ? text : '"' + ReplaceAll(text, "\"", "\"\"") + '"';
}

void CSVMapper::MapCell(const IDataReader& reader, int index, const std::string& name,
                        const std::function<void(const std::string&)>& read) const {
    if (index >= reader.FieldCount()) {
        return Log(Console::Level::Warning, "Column " + name + " was not included in results");
    }
    std::string cell;
    try {
        cell = reader.GetValue(index);
        cell.empty() ? Log(Console::Level::Warning, "Column " + name + " is empty") : read(cell);
    } catch (const Error& failure) {
        Log(Console::Level::Error, "prop : " + name + " " + cell + "\n " + failure.what());
    }
}

void CSVMapper::Log(Console::Level level, const std::string& message) const {
    if (m_Log) {
        m_Log(level, message);
    } else {
        level == Console::Level::Error ? Console::Error(message) : Console::Warning(message);
    }
}

// The point is refused before commas become points: "1 250,5" gives 1250.5 and "1.5" gives
// nothing. The limit keeps the result within a float.
std::optional<double> CSVMapper::ParseReal(const std::string& cell) {
    if (Contains(cell, '.')) {
        return std::nullopt;
    }
    // Blanks, breaking or not, group the digits.
    const auto number = ParseDouble(ReplaceAll(ReplaceAll(ReplaceAll(cell, " ", ""), "\u00A0", ""), ",", "."));
    return number && std::abs(*number) <= std::numeric_limits<float>::max() ? number : std::nullopt;
}

std::optional<bool> CSVMapper::ParseBool(const std::string& cell) {
    const std::string word = ToLower(Trim(cell));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::optional<TimeSpan> CSVMapper::ParseTime(const std::string& cell) {
    for (const char separator : {'.', ':'}) {
        if (const auto parts = Split(cell, separator); parts.size() == 2) {
            // The added zero turns hundredths into milliseconds: "12.05" gives 12 seconds and
            // "050", which is 50 milliseconds.
            const auto seconds = ParseInt(parts[0]), milliseconds = ParseInt(parts[1] + '0');
            if (!seconds || !milliseconds) {
                return std::nullopt;
            }
            return TimeSpan::FromSeconds(*seconds) + TimeSpan::FromMilliseconds(*milliseconds);
        }
    }
    return TimeSpan();
}

} // namespace Dorevi
