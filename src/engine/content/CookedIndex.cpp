/*
 * Parses a whole file of the cooked folder as JSON, or gives an empty value if it cannot be
 * opened.
 */
#include "engine/content/CookedIndex.h"

#include "engine/content/Content.h"
#include "engine/data/Json.h"

#include <fstream>

namespace Engine {

Value ReadCookedIndex(std::string_view fileName) {
    std::ifstream file(Content::CookedFolder() / fileName);
    return file ? Json::Parse(std::string(std::istreambuf_iterator<char>(file), {})) : Value();
}

} // namespace Engine
