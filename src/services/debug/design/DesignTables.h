#pragma once

#include "services/debug/design/AssetWriter.h"

/// The units, spells, heroes, chests and abilities of the content as tables for a spreadsheet; see docs/debugging.md.
namespace Dorevi::DesignTables {

/// The text of each table, by its name.
Engine::OrderedMap<std::string, std::string> Export();

/// What would bring the content in line with a table, which is known by its first row. It may hold any of the rows.
/// Throws a `FormatError` that has a line for each bad row, with its number.
ContentEdits Import(std::string csv);

} // namespace Dorevi::DesignTables
