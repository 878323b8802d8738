// A map's fog file, read as a map is entered. What it reads must come back the same through a write.
#include "fuzz/Fuzzing.h"
#include "map/world/FogFile.h"

#include <cstdlib>

using namespace Dorevi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const std::optional<std::vector<bool>> bits = FogFile::Read(Fuzzing::Text(data, size))) {
        if (FogFile::Read(FogFile::Write(*bits)) != bits) {
            std::abort();
        }
    }
    return 0;
}
