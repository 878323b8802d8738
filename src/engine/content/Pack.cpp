/*
 * Packs YAML text into a compact string of bytes and rebuilds values from it. PutNode walks the
 * parsed nodes, and TakeValue must read in exactly the order in which PutNode writes. The reading
 * functions cut what they take off the front of the view they are given, so that view is itself
 * the reading position. A whole set of files is stored in the same way, as pairs of path and
 * packed text.
 */
#include "engine/content/Pack.h"

#include "engine/core/Error.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <set>
#include <sstream>

// A value is its shape and its line, and then its text, or the count of its items and those (in a map, each after its
// key). Numbers take seven bits a byte, and a text is its length and its bytes.

namespace Engine::Pack {
namespace {

// These numbers are written into the pack, so changing their order changes what existing packs
// mean.
enum Shape { Nothing, Word, Quoted, List, Map };

// The lowest seven bits go first, and a set top bit says that more follow: 300 becomes 0xAC 0x02,
// read back as 44 + (2 << 7).
void PutNumber(std::string& bytes, std::size_t number) {
    for (; number >= 0x80; number >>= 7) {
        bytes += static_cast<char>(number | 0x80);
    }
    bytes += static_cast<char>(number);
}

void PutText(std::string& bytes, std::string_view text) {
    PutNumber(bytes, text.size());
    bytes += text;
}

// The result points into the caller's bytes and copies nothing, so it is good only as long as they
// are.
std::string_view TakeBytes(std::string_view& bytes, std::size_t count) {
    if (count > bytes.size()) {
        throw FormatError("The packed content is damaged; build the game again.");
    }
    return std::exchange(bytes, bytes.substr(count)).substr(0, count);
}

std::size_t TakeNumber(std::string_view& bytes) {
    const auto byte = static_cast<unsigned char>(TakeBytes(bytes, 1).front());
    return byte < 0x80 ? byte : (byte & 0x7f) | TakeNumber(bytes) << 7;
}

std::string_view TakeText(std::string_view& bytes) {
    return TakeBytes(bytes, TakeNumber(bytes));
}

void PutNode(std::string& bytes, const YAML::Node& node, int line) {
    // yaml-cpp tags a quoted scalar "!", which keeps a quoted "5" a text while a bare 5 stays a
    // word.
    const Shape scalar = node.Tag() == "!" ? Quoted : Word;
    PutNumber(bytes, node.IsMap() ? Map : node.IsSequence() ? List : node.IsScalar() ? scalar : Nothing);
    PutNumber(bytes, line);
    if (node.IsScalar()) {
        PutText(bytes, node.Scalar());
    } else if (!node.IsNull()) {
        PutNumber(bytes, node.size());
    }
    std::set<std::string> keys;
    for (const auto& item : node) {
        if (node.IsSequence()) {
            // The parser counts lines from zero. A map's value gets the line of its key, even if
            // it begins further down.
            PutNode(bytes, item, item.Mark().line + 1);
        } else if (keys.insert(item.first.Scalar()).second) {
            PutText(bytes, item.first.Scalar());
            PutNode(bytes, item.second, item.first.Mark().line + 1);
        } else {
            throw YAML::Exception(item.first.Mark(), "the key \"" + item.first.Scalar() + "\" stands twice in one map");
        }
    }
}

Value TakeValue(std::string_view& bytes, const std::string* file) {
    const auto shape = static_cast<Shape>(TakeNumber(bytes));
    const int line = static_cast<int>(TakeNumber(bytes));
    Value value;
    if (shape == Word || shape == Quoted) {
        std::string text(TakeText(bytes));
        value = shape == Word ? Value::Word(std::move(text)) : Value(std::move(text));
    } else if (shape != Nothing) {
        value = shape == List ? Value::List() : Value::Map();
        const std::size_t count = TakeNumber(bytes);
        value.Items().reserve(count);
        for (std::size_t index = 0; index < count; ++index) {
            // The key has to be taken before the value, as it precedes it in the bytes.
            const std::string_view key = shape == Map ? TakeText(bytes) : "";
            Value item = TakeValue(bytes, file);
            shape == Map ? value.Set(key, std::move(item)) : value.Add(std::move(item));
        }
    }
    value.SetWhere({file, line});
    return value;
}

} // namespace

std::string PackYaml(const std::string& path, std::string_view yaml) {
    try {
        std::string bytes;
        PutNode(bytes, YAML::Load(std::string(yaml)), 1);
        return bytes;
    } catch (const YAML::Exception& error) {
        throw FormatError(Location{&path, error.mark.line + 1}.ToString() + ": " + error.msg);
    }
}

Value Unpack(const std::string& path, std::string_view packed) {
    // Values keep a pointer to the file name, so it must outlast `path`.
    return TakeValue(packed, Location::InternFile(path));
}

std::string Serialize(const Files& files) {
    std::string bytes;
    for (const auto& [path, packed] : files) {
        PutText(bytes, path);
        PutText(bytes, packed);
    }
    return bytes;
}

Files Deserialize(std::string_view bytes) {
    Files files;
    while (!bytes.empty()) {
        // Taken in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed.
        const std::string_view path = TakeText(bytes);
        files.emplace(path, TakeText(bytes));
    }
    return files;
}

std::string ReadBytes(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw Error("Cannot read " + file.string() + ".");
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

} // namespace Engine::Pack
