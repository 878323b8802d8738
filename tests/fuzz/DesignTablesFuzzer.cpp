// A designer's table, read as the import of the tables reads it. A first byte that is odd puts the header of one of
// the exported tables above the rest, so that the rows are reached; an even one takes the rest as the whole file.
#include "fuzz/Fuzzing.h"
#include "services/debug/design/DesignTables.h"

using namespace Engine;
using namespace Dorevi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> headers = [] {
        std::vector<std::string> firstRows;
        for (const auto& [name, table] : DesignTables::Export()) {
            firstRows.push_back(table.substr(0, table.find('\n') + 1));
        }
        return firstRows;
    }();
    const auto [choice, input] = Fuzzing::Split(data, size);
    std::string csv =
        choice % 2 == 0 ? std::string(input) : headers.at(choice / 2 % headers.size()) + std::string(input);
    try {
        (void)DesignTables::Import(std::move(csv));
    } catch (const FormatError&) {
        // Shown to the designer, with the row of each mistake.
    }
    return 0;
}
