/*
 * Lays a file system of its own over SQLite's default one and passes the calls down to it, leaving
 * reads open to a derived class. `Open` puts a `LayerFile` in front of the lower file, in one
 * block that SQLite allocates. The static callbacks find their layer again through that record or
 * through `pAppData`, and reads alone take the way through the virtual `Read`. SQLite holds
 * pointers into the layer while it is registered, so it must stay in place and outlive the
 * connections that use it.
 */
#include "platform/storage/VfsLayer.h"

#include "engine/core/Error.h"

namespace Platform {

namespace {

/// An open file of a layer, followed in memory by the file below it.
struct LayerFile {
    // Must stay first: SQLite knows only a pointer to this member, and the casts to `LayerFile`
    // rely on both having the same address.
    sqlite3_file Base;
    VfsLayer* Layer;
    const char* Path; ///< SQLite keeps it until the file is closed.
};

// Steps over one whole `LayerFile`. With 8-byte pointers that is 24 bytes, so a file at address
// 1000 has the lower one at 1024.
sqlite3_file* Down(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<LayerFile*>(file) + 1);
}

/// Whether the file below has the methods of that version of the table.
bool Has(sqlite3_file* file, int version) {
    // The layer's own table claims version 3 whatever lies below. Shared memory came with version
    // 2 and fetching with version 3, and a lower table that is older has no such fields to call.
    return Down(file)->pMethods->iVersion >= version;
}

} // namespace

const sqlite3_io_methods& VfsLayer::Methods() {
    using File = sqlite3_file;
    // One table serves all layers, since it holds no state: each call gets to its layer or lower
    // file from the file it is given.
    static const sqlite3_io_methods methods{
        .iVersion = 3,
        .xClose = [](File* file) { return Down(file)->pMethods->xClose(Down(file)); },
        .xRead = &VfsLayer::ReadThrough,
        .xWrite = [](File* file, const void* bytes, int size,
                     sqlite3_int64 offset) { return Down(file)->pMethods->xWrite(Down(file), bytes, size, offset); },
        .xTruncate = [](File* file, sqlite3_int64 size) { return Down(file)->pMethods->xTruncate(Down(file), size); },
        .xSync = [](File* file, int flags) { return Down(file)->pMethods->xSync(Down(file), flags); },
        .xFileSize = [](File* file, sqlite3_int64* size) { return Down(file)->pMethods->xFileSize(Down(file), size); },
        .xLock = [](File* file, int lock) { return Down(file)->pMethods->xLock(Down(file), lock); },
        .xUnlock = [](File* file, int lock) { return Down(file)->pMethods->xUnlock(Down(file), lock); },
        .xCheckReservedLock = [](File* file,
                                 int* held) { return Down(file)->pMethods->xCheckReservedLock(Down(file), held); },
        .xFileControl =
            [](File* file, int operation, void* argument) {
                return Down(file)->pMethods->xFileControl(Down(file), operation, argument);
            },
        .xSectorSize = [](File* file) { return Down(file)->pMethods->xSectorSize(Down(file)); },
        .xDeviceCharacteristics = [](File* file) { return Down(file)->pMethods->xDeviceCharacteristics(Down(file)); },
        .xShmMap =
            [](File* file, int page, int pageSize, int extend, void volatile** memory) {
                // Without shared memory below there is nothing to map, and the error tells SQLite
                // so.
                return Has(file, 2) ? Down(file)->pMethods->xShmMap(Down(file), page, pageSize, extend, memory)
                                    : SQLITE_IOERR_SHMMAP;
            },
        .xShmLock =
            [](File* file, int offset, int count, int flags) {
                return Has(file, 2) ? Down(file)->pMethods->xShmLock(Down(file), offset, count, flags)
                                    : SQLITE_IOERR_SHMLOCK;
            },
        .xShmBarrier =
            [](File* file) {
                if (Has(file, 2)) {
                    Down(file)->pMethods->xShmBarrier(Down(file));
                }
            },
        .xShmUnmap =
            [](File* file, int remove) {
                // Nothing can have been mapped in that case, so there is nothing to undo.
                return Has(file, 2) ? Down(file)->pMethods->xShmUnmap(Down(file), remove) : SQLITE_OK;
            },
        .xFetch =
            [](File* file, sqlite3_int64 offset, int size, void** memory) {
                *memory = nullptr;
                // Success with a null pointer means that no mapped page is on offer, and SQLite
                // then reads the page in the ordinary way.
                return Has(file, 3) ? Down(file)->pMethods->xFetch(Down(file), offset, size, memory) : SQLITE_OK;
            },
        .xUnfetch =
            [](File* file, sqlite3_int64 offset, void* memory) {
                return Has(file, 3) ? Down(file)->pMethods->xUnfetch(Down(file), offset, memory) : SQLITE_OK;
            },
    };
    return methods;
}

// The lower file system is whichever is the default at this moment. A layer made after another has
// become the default therefore lies over that one.
VfsLayer::VfsLayer(std::string name) : m_Name(std::move(name)), m_Below(sqlite3_vfs_find(nullptr)) {
    if (!m_Below) {
        throw Engine::Error("SQLite has no file system to lie over.");
    }
    // `szOsFile` is how much SQLite allocates for each file, so it must cover both records: 24
    // bytes here over a lower 120 would make 144. The name is only pointed to, and `pAppData`
    // leads the callbacks back to this object.
    m_Vfs = {
        .iVersion = 2,
        .szOsFile = static_cast<int>(sizeof(LayerFile)) + m_Below->szOsFile,
        .mxPathname = m_Below->mxPathname,
        .zName = m_Name.c_str(),
        .pAppData = this,
        .xOpen = &VfsLayer::Open,
        .xDelete = [](sqlite3_vfs* vfs, const char* path,
                      int sync) { return BelowOf(vfs)->xDelete(BelowOf(vfs), path, sync); },
        .xAccess = [](sqlite3_vfs* vfs, const char* path, int flags,
                      int* result) { return BelowOf(vfs)->xAccess(BelowOf(vfs), path, flags, result); },
        .xFullPathname = [](sqlite3_vfs* vfs, const char* path, int size,
                            char* full) { return BelowOf(vfs)->xFullPathname(BelowOf(vfs), path, size, full); },
        .xDlOpen = [](sqlite3_vfs* vfs, const char* path) { return BelowOf(vfs)->xDlOpen(BelowOf(vfs), path); },
        .xDlError = [](sqlite3_vfs* vfs, int size,
                       char* message) { BelowOf(vfs)->xDlError(BelowOf(vfs), size, message); },
        .xDlSym = [](sqlite3_vfs* vfs, void* library,
                     const char* symbol) { return BelowOf(vfs)->xDlSym(BelowOf(vfs), library, symbol); },
        .xDlClose = [](sqlite3_vfs* vfs, void* library) { BelowOf(vfs)->xDlClose(BelowOf(vfs), library); },
        .xRandomness = [](sqlite3_vfs* vfs, int size,
                          char* bytes) { return BelowOf(vfs)->xRandomness(BelowOf(vfs), size, bytes); },
        .xSleep = [](sqlite3_vfs* vfs, int microseconds) { return BelowOf(vfs)->xSleep(BelowOf(vfs), microseconds); },
        .xCurrentTime = [](sqlite3_vfs* vfs, double* days) { return BelowOf(vfs)->xCurrentTime(BelowOf(vfs), days); },
        .xGetLastError = [](sqlite3_vfs* vfs, int size,
                            char* message) { return BelowOf(vfs)->xGetLastError(BelowOf(vfs), size, message); },
        .xCurrentTimeInt64 =
            [](sqlite3_vfs* vfs, sqlite3_int64* milliseconds) {
                // The version is tested first, because a file system of version 1 does not have
                // the field at all.
                if (BelowOf(vfs)->iVersion >= 2 && BelowOf(vfs)->xCurrentTimeInt64) {
                    return BelowOf(vfs)->xCurrentTimeInt64(BelowOf(vfs), milliseconds);
                }
                // The older call gives the time in days, and a day has 86,400,000 milliseconds:
                // half a day becomes 43,200,000.
                double days = 0;
                const int status = BelowOf(vfs)->xCurrentTime(BelowOf(vfs), &days);
                *milliseconds = static_cast<sqlite3_int64>(days * 86'400'000.0);
                return status;
            },
    };
    // The 0 leaves the default alone, so only connections that ask for this name go through the
    // layer.
    sqlite3_vfs_register(&m_Vfs, 0);
}

VfsLayer::~VfsLayer() {
    sqlite3_vfs_unregister(&m_Vfs);
    // SQLite picks an arbitrary successor when its default is unregistered, so the one below is
    // put back explicitly.
    if (m_IsDefault) {
        sqlite3_vfs_register(m_Below, 1);
    }
}

void VfsLayer::MakeDefault() {
    m_IsDefault = true;
    // Registering again is allowed and only changes the default. Connections opened from now on
    // without naming a file system go through the layer.
    sqlite3_vfs_register(&m_Vfs, 1);
}

sqlite3_vfs* VfsLayer::BelowOf(sqlite3_vfs* vfs) {
    // Callbacks pass the result twice, to find the function and as its first argument, since the
    // lower file system expects its own record there and not the layer's.
    return static_cast<VfsLayer*>(vfs->pAppData)->m_Below;
}

int VfsLayer::Open(sqlite3_vfs* vfs, const char* path, sqlite3_file* file, int flags, int* outFlags) {
    auto* layered = reinterpret_cast<LayerFile*>(file);
    layered->Layer = static_cast<VfsLayer*>(vfs->pAppData);
    layered->Path = path;
    sqlite3_file* down = Down(file);
    // Cleared first, so that a lower open that fails without setting it is not mistaken for one
    // that left a file to close.
    down->pMethods = nullptr;
    const int status = BelowOf(vfs)->xOpen(BelowOf(vfs), path, down, flags, outFlags);
    // SQLite closes a file whose methods are set even if opening it failed, and only then.
    file->pMethods = down->pMethods ? &Methods() : nullptr;
    return status;
}

int VfsLayer::ReadThrough(sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset) {
    const auto& layered = *reinterpret_cast<LayerFile*>(file);
    // `Read` is handed the lower file, not the layer's. An override passes that same pointer on to
    // `VfsLayer::Read`.
    return layered.Layer->Read(layered.Path, Down(file), buffer, size, offset);
}

// The file is already the lower one, so `Down` must not be applied again. The path is there for
// overrides.
int VfsLayer::Read(const char*, sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset) {
    return file->pMethods->xRead(file, buffer, size, offset);
}

} // namespace Platform
