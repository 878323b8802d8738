#pragma once

#include "engine/Engine.h"
#include "engine/data/EnumText.h"

namespace Dorevi {

/// The current row of a table.
class IDataReader {
public:
    virtual ~IDataReader() = default;

    virtual int FieldCount() const = 0;
    virtual std::string GetValue(int column) const = 0;
};

/// Reads comma-separated text (RFC 4180) row by row.
class CsvReader final : public virtual IDataReader {
public:
    explicit CsvReader(std::string text);

    /// Moves to the next row that is not blank, and tells whether there is one. Throws if a quote is left open.
    bool Read();
    /// As a spreadsheet counts, from 1.
    int RowNumber() const { return m_RowNumber; }
    const std::vector<std::string>& Cells() const { return m_Cells; }

    int FieldCount() const override { return Engine::CountOf(m_Cells); }
    std::string GetValue(int column) const override { return m_Cells.at(column); }

private:
    void ReadRow();

    std::string m_Text;
    std::size_t m_Position = 0;
    int m_RowNumber = 0;
    std::vector<std::string> m_Cells;
};

/// Maps the rows of a designer's table to records and back. A record lists its columns in their order:
///
///     void Columns(auto column) { column("Toll", Toll); column("Gate", Gate); }
///
/// Numbers have a decimal comma. A length of time is seconds and hundredths: "12.05" or "12:05".
class CSVMapper {
public:
    /// Without a sink, what it finds goes to the engine's log.
    explicit CSVMapper(Engine::Console::Sink log = {}) : m_Log(std::move(log)) {}

    /// A cell that is missing or empty is a warning, and one that cannot be read an error. Either leaves its field
    /// unset. `additinalMap` can fill what the columns cannot.
    template <class T>
    T CsvMap(const IDataReader& reader, const std::function<T(T)>& additinalMap = {}) const {
        T record{};
        int index = 0;
        record.Columns([&](const char* name, auto& field) {
            MapCell(reader, index++, name, [&](const std::string& cell) { ReadCell(cell, field); });
        });
        return additinalMap ? additinalMap(std::move(record)) : record;
    }

    /// The values always begin a new line, and no line break follows them.
    template <class T>
    static void CsvMapAndAppend(std::string& builder, const T& mappedObject, bool includeHeaders) {
        if (includeHeaders) {
            builder += Engine::Join(Headers<T>(), ",");
        }
        builder += '\n' + Engine::Join(CellsOf(mappedObject), ",");
    }

    template <class T>
    static std::vector<std::string> Headers() {
        std::vector<std::string> names;
        T().Columns([&](const char* name, const auto&) { names.emplace_back(name); });
        return names;
    }

    /// Quoted where they need it.
    template <class T>
    static std::vector<std::string> CellsOf(T record) {
        std::vector<std::string> cells;
        record.Columns([&](const char*, const auto& field) { cells.push_back(StringToCSVCell(WriteCell(field))); });
        return cells;
    }

    static std::string StringToCSVCell(const std::string& text);

private:
    void MapCell(const IDataReader& reader, int index, const std::string& name,
                 const std::function<void(const std::string&)>& read) const;
    void Log(Engine::Console::Level level, const std::string& message) const;

    template <class T>
    static void ReadCell(const std::string& cell, T& field) {
        std::optional<T> read;
        if constexpr (std::is_same_v<T, std::string>) {
            read = Engine::Trim(cell);
        } else if constexpr (std::is_same_v<T, Engine::TimeSpan>) {
            read = ParseTime(cell);
        } else if constexpr (std::is_same_v<T, bool>) {
            read = ParseBool(cell);
        } else if constexpr (std::is_enum_v<T>) {
            read = Engine::ParseEnum<T>(cell);
        } else if constexpr (std::is_floating_point_v<T>) {
            read = ParseReal(cell);
        } else {
            read = Engine::ParseInt(cell);
        }
        field = read ? *read : throw Engine::FormatError("This is no value of the column's kind.");
    }

    template <class T>
    static std::string WriteCell(const T& field) {
        if constexpr (std::is_same_v<T, Engine::TimeSpan>) {
            const auto hundredths = Engine::RoundToInt(field.TotalMilliseconds() / 10);
            return Engine::Format("{0}.{1:00}", hundredths / 100, hundredths % 100);
        } else if constexpr (std::is_enum_v<T>) {
            return Engine::EnumName(field);
        } else if constexpr (std::is_floating_point_v<T>) {
            return Engine::ReplaceAll(Engine::ToText(field), ".", ",");
        } else {
            return Engine::ToText(field);
        }
    }

    static std::optional<double> ParseReal(const std::string& cell);
    static std::optional<bool> ParseBool(const std::string& cell);
    /// Zero for a cell that is not in two parts.
    static std::optional<Engine::TimeSpan> ParseTime(const std::string& cell);

    Engine::Console::Sink m_Log;
};

} // namespace Dorevi
