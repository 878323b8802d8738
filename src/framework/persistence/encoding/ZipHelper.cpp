/*
 * Packs data into the Base64 of a zlib stream and unpacks it again. Unpacking refuses damaged or
 * oversized streams with a `FormatError`, and the text form repairs malformed UTF-8 on top of
 * that.
 */
#include "framework/persistence/encoding/ZipHelper.h"

#include "engine/Engine.h"
#include "framework/persistence/encoding/Base64.h"

#include <zlib.h>

using namespace Engine;

namespace Zelkra::ZipHelper {

std::string Compress(std::string_view input) {
    // compressBound gives the worst case, so one call has enough room; the real size comes back in
    // the same variable.
    uLongf length = compressBound(input.size());
    std::string stream(length, '\0');
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &length, reinterpret_cast<const Bytef*>(input.data()),
                  input.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw Error("Cannot compress the data.");
    }
    stream.resize(length);
    return Base64::Encode(stream);
}

std::string UncompressToBytes(std::string_view input) {
    const std::string stream = Base64::Decode(input);
    // The stream does not tell its unpacked size, so the room grows from 64 KiB by fours: 256 KiB,
    // 1 MiB, 4 MiB and at last 16 MiB, exactly `LargestContent`.
    for (std::size_t room = 64 << 10; room <= LargestContent; room *= 4) {
        std::string bytes(room, '\0');
        uLongf length = room;
        const int status = uncompress(reinterpret_cast<Bytef*>(bytes.data()), &length,
                                      reinterpret_cast<const Bytef*>(stream.data()), stream.size());
        if (status == Z_OK) {
            return bytes.substr(0, length);
        }
        // Z_BUF_ERROR asks for more room; other failures would recur at any size.
        if (status != Z_BUF_ERROR) {
            throw FormatError("The compressed data is damaged.");
        }
    }
    throw FormatError("The compressed data is too large.");
}

std::string UncompressString(std::string_view input) {
    return FromCodePoints(ToCodePoints(UncompressToBytes(input)));
}

} // namespace Zelkra::ZipHelper
