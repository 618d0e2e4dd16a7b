/*
 * Passes SQLite's file calls on to the default VFS, except where the switches in Now() make an
 * open, write, truncate, delete or access check answer as a failing device would. Install has to
 * run before a connection names kName, because it fills detail::Real(), which Open and the
 * VFS-level functions dereference. Open places the real file object behind the wrapper in the same
 * memory and sets kMethods, through which SQLite then reaches the per-file functions. The switches
 * are read at the time of each call, so a test can flip them while a connection is open.
 */
#pragma once
// A SQLite VFS over the default one that fails on demand as a device does: a full disk (writes
// fail), a folder without write rights (no new files, existing files open read-only). The save
// database uses it through KeyValueDatabase::SetVfs.
#include <sqlite3.h>

#include <cstring>
#include <new>

namespace FaultyVfs {

struct Faults {
    bool diskFull = false;
    bool readOnlyFolder = false;
};

// The static inside an inline function is one object for the whole process, so a test and the VFS
// see the same switches. It comes back by reference to allow Now() = {}.
inline Faults& Now() {
    static Faults f;
    return f;
}

inline const char* kName = "drelk-faulty";

namespace detail {

// SQLite allocates szOsFile bytes and passes them around as an sqlite3_file*, so base has to stay
// the first member for the casts in R and Open to hold.
struct File {
    sqlite3_file base;
    sqlite3_file* real;  // placed right after this struct
};

inline sqlite3_vfs*& Real() {
    static sqlite3_vfs* real = nullptr;
    return real;
}

inline sqlite3_file* R(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}

inline int Close(sqlite3_file* f) {
    // Open zeroes the real object first, so null pMethods here mean that the real open set none
    // and there is nothing to close.
    int rc = R(f)->pMethods ? R(f)->pMethods->xClose(R(f)) : SQLITE_OK;
    return rc;
}
inline int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
    return R(f)->pMethods->xRead(R(f), p, n, o);
}
inline int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
    // Tested before the folder switch: with both on, a write reports the full disk.
    if (Now().diskFull) return SQLITE_FULL;
    if (Now().readOnlyFolder) return SQLITE_READONLY;
    return R(f)->pMethods->xWrite(R(f), p, n, o);
}
inline int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    // diskFull is not looked at here, so a file can still be cut while writes to it fail.
    if (Now().readOnlyFolder) return SQLITE_READONLY;
    return R(f)->pMethods->xTruncate(R(f), size);
}
inline int Sync(sqlite3_file* f, int flags) {
    return R(f)->pMethods->xSync(R(f), flags);
}
inline int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return R(f)->pMethods->xFileSize(R(f), size);
}
inline int Lock(sqlite3_file* f, int l) {
    return R(f)->pMethods->xLock(R(f), l);
}
inline int Unlock(sqlite3_file* f, int l) {
    return R(f)->pMethods->xUnlock(R(f), l);
}
inline int CheckReservedLock(sqlite3_file* f, int* out) {
    return R(f)->pMethods->xCheckReservedLock(R(f), out);
}
inline int FileControl(sqlite3_file* f, int op, void* arg) {
    return R(f)->pMethods->xFileControl(R(f), op, arg);
}
inline int SectorSize(sqlite3_file* f) {
    return R(f)->pMethods->xSectorSize(R(f));
}
inline int DeviceCharacteristics(sqlite3_file* f) {
    return R(f)->pMethods->xDeviceCharacteristics(R(f));
}
inline int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return R(f)->pMethods->xShmMap(R(f), page, size, extend, out);
}
inline int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return R(f)->pMethods->xShmLock(R(f), offset, n, flags);
}
inline void ShmBarrier(sqlite3_file* f) {
    R(f)->pMethods->xShmBarrier(R(f));
}
inline int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return R(f)->pMethods->xShmUnmap(R(f), deleteFlag);
}
// Memory-mapped reads would bypass Read; they are turned off.
inline int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    // SQLITE_OK with a null pointer means "no mapping", and SQLite then reads the page through
    // xRead.
    return SQLITE_OK;
}
inline int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// Filled by position, so the order must follow sqlite3_io_methods. The leading 3 is the version
// that makes SQLite look as far as Fetch and Unfetch; with 1 it would stop before ShmMap and could
// not use WAL in the usual way.
inline const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

inline int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    sqlite3_vfs* real = Real();
    auto* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // SQLite calls xClose after a failed xOpen if pMethods is set, so null is stored before the
    // first return and replaced only on success.
    file->base.pMethods = nullptr;
    std::memset(file->real, 0, size_t(real->szOsFile));
    // A null name is SQLite asking for a temporary file of the VFS's choice; the folder switch
    // leaves that alone.
    if (Now().readOnlyFolder && name) {
        int exists = 0;
        real->xAccess(real, name, SQLITE_ACCESS_EXISTS, &exists);
        if (!exists) return SQLITE_CANTOPEN;  // no new file in a folder without write rights
        if (flags & SQLITE_OPEN_READWRITE) {
            // READWRITE | CREATE, 2 | 4 = 6, becomes READONLY, 1. The real VFS then opens the file
            // for reading only.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
    }
    (void)vfs;
    int rc = real->xOpen(real, name, file->real, flags, outFlags);
    if (rc == SQLITE_OK) file->base.pMethods = &kMethods;
    return rc;
}

inline int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (Now().readOnlyFolder) return SQLITE_IOERR_DELETE;
    return Real()->xDelete(Real(), name, syncDir);
}
inline int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    int rc = Real()->xAccess(Real(), name, flags, out);
    // Only the question about write access gets a changed answer; existence checks stay true, so
    // files already in the folder are still found.
    if (rc == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE && Now().readOnlyFolder) *out = 0;
    return rc;
}
inline int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return Real()->xFullPathname(Real(), name, n, out);
}
inline void* DlOpen(sqlite3_vfs*, const char* name) {
    return Real()->xDlOpen(Real(), name);
}
inline void DlError(sqlite3_vfs*, int n, char* out) {
    Real()->xDlError(Real(), n, out);
}
inline void (*DlSym(sqlite3_vfs*, void* h, const char* sym))(void) {
    return Real()->xDlSym(Real(), h, sym);
}
inline void DlClose(sqlite3_vfs*, void* h) {
    Real()->xDlClose(Real(), h);
}
inline int Randomness(sqlite3_vfs*, int n, char* out) {
    return Real()->xRandomness(Real(), n, out);
}
inline int Sleep(sqlite3_vfs*, int us) {
    return Real()->xSleep(Real(), us);
}
inline int CurrentTime(sqlite3_vfs*, double* out) {
    return Real()->xCurrentTime(Real(), out);
}
inline int GetLastError(sqlite3_vfs*, int n, char* out) {
    return Real()->xGetLastError ? Real()->xGetLastError(Real(), n, out) : 0;
}
inline int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return Real()->xCurrentTimeInt64(Real(), out);
}

}  // namespace detail

// Registers the VFS once (not as the default); the faults start cleared.
inline void Install() {
    // Comes before the early return, so a repeated Install in the same process clears the switches
    // too.
    Now() = Faults{};
    if (sqlite3_vfs_find(kName)) return;
    sqlite3_initialize();
    // Null asks for the default VFS. The wrapper is registered as a non-default one below, so this
    // cannot find the wrapper itself and make its calls recurse.
    detail::Real() = sqlite3_vfs_find(nullptr);
    // SQLite keeps the pointer and does not copy the struct, so it has to outlive the connections.
    static sqlite3_vfs vfs{};
    vfs.iVersion = 2;
    // One allocation holds both objects: with 8-byte pointers File takes 16 bytes, so a real size
    // of 120 would give 136.
    vfs.szOsFile = int(sizeof(detail::File)) + detail::Real()->szOsFile;
    vfs.mxPathname = detail::Real()->mxPathname;
    vfs.zName = kName;
    vfs.xOpen = detail::Open;
    vfs.xDelete = detail::Delete;
    vfs.xAccess = detail::Access;
    vfs.xFullPathname = detail::FullPathname;
    vfs.xDlOpen = detail::DlOpen;
    vfs.xDlError = detail::DlError;
    vfs.xDlSym = detail::DlSym;
    vfs.xDlClose = detail::DlClose;
    vfs.xRandomness = detail::Randomness;
    vfs.xSleep = detail::Sleep;
    vfs.xCurrentTime = detail::CurrentTime;
    vfs.xGetLastError = detail::GetLastError;
    vfs.xCurrentTimeInt64 = detail::CurrentTimeInt64;
    sqlite3_vfs_register(&vfs, 0);
}

}  // namespace FaultyVfs
