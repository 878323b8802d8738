#pragma once

#include "platform/storage/VfsLayer.h"

#include <string>

namespace Testing {

/// While one lives, SQLite's reads of the files of that name count from 1, and the one numbered `failing` fails as a
/// disk fails that cannot read a sector. Connections opened in its life must be closed before it goes.
class FailingRead final : public Platform::VfsLayer {
public:
    FailingRead(std::string fileName, int failing)
        : VfsLayer("failing read"), m_FileName("/" + std::move(fileName)), m_Failing(failing) {
        MakeDefault();
    }

    int Reads() const { return m_Reads; }

private:
    int Read(const char* path, sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset) override {
        if (path && std::string_view(path).ends_with(m_FileName) && ++m_Reads == m_Failing) {
            return SQLITE_IOERR_READ;
        }
        return VfsLayer::Read(path, file, buffer, size, offset);
    }

    std::string m_FileName;
    int m_Failing;
    int m_Reads = 0;
};

} // namespace Testing
