#pragma once

#include <sqlite3.h>

#include <string>

namespace Platform {

/// A file system for SQLite that lies over the one that was the default when the layer was made, and passes every call
/// down to it. A subclass sees the reads on their way. It is registered under its name while it lives; connections
/// choose it by that name, or take it as the default once `MakeDefault` has been called.
class VfsLayer {
public:
    explicit VfsLayer(std::string name);
    VfsLayer(const VfsLayer&) = delete;
    virtual ~VfsLayer();

    const char* Name() const { return m_Name.c_str(); }
    /// Until this layer goes, connections opened without a name use it. The one below it is the default again then.
    void MakeDefault();

protected:
    /// Reads `size` bytes at `offset` of `file`, whose path is `path` (null for a temporary file). Passes the read on
    /// as it is, unless a subclass does otherwise.
    virtual int Read(const char* path, sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset);

private:
    static const sqlite3_io_methods& Methods();
    static sqlite3_vfs* BelowOf(sqlite3_vfs* vfs);
    static int Open(sqlite3_vfs* vfs, const char* path, sqlite3_file* file, int flags, int* outFlags);
    static int ReadThrough(sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset);

    std::string m_Name;
    sqlite3_vfs* m_Below;
    sqlite3_vfs m_Vfs{};
    bool m_IsDefault = false;
};

} // namespace Platform
