/*
 * Puts a thin layer over SQLite's default file system that tells a hook about writes, truncations,
 * syncs and removals before they happen. The first non-empty hook registers the layer, and a
 * database goes through it when opened with the name from hookedFileSystem. From then on SQLite
 * calls the functions here, which report where needed and forward to the usual file system. Each
 * open file is one block of memory: a HookedFile, then the usual system's own record.
 */
#include "engine/storage/file_operations.h"

#include <sqlite3.h>

#include <mutex>

namespace engine {
namespace {

FileOperationHook hook;

/// A file of the usual file system, which follows the header in the space that SQLite gives each open file.
struct HookedFile {
    // Must stay the first member, because SQLite's sqlite3_file pointer is cast to HookedFile and
    // back.
    sqlite3_file base;
    const char* name;  ///< SQLite keeps it unchanged until the file is closed; null for a file of its own.
};

// Set by registerHooked before the layer is registered, so the functions below can count on it.
sqlite3_vfs* usual = nullptr;

// The usual record begins right behind the header. With 8-byte pointers the header is 16 bytes, so
// it starts at byte 16 of the block.
sqlite3_file* inner(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(HookedFile));
}

void before(std::string_view operation, sqlite3_file* file) {
    const char* name = reinterpret_cast<HookedFile*>(file)->name;
    // Files without a name, such as SQLite's temporary ones, are not reported.
    if (name) beforeFileOperation(operation, name);
}

// The header needs no cleanup, since it lies in memory that SQLite provides and releases.
int close(sqlite3_file* file) {
    return inner(file)->pMethods->xClose(inner(file));
}

// Forwarded without a report, like the size, lock and control calls below.
int read(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset) {
    return inner(file)->pMethods->xRead(inner(file), bytes, size, offset);
}

int write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    before("write", file);
    return inner(file)->pMethods->xWrite(inner(file), bytes, size, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    before("truncate", file);
    return inner(file)->pMethods->xTruncate(inner(file), size);
}

int sync(sqlite3_file* file, int flags) {
    before("sync", file);
    return inner(file)->pMethods->xSync(inner(file), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return inner(file)->pMethods->xFileSize(inner(file), size);
}

int lock(sqlite3_file* file, int level) {
    return inner(file)->pMethods->xLock(inner(file), level);
}

int unlock(sqlite3_file* file, int level) {
    return inner(file)->pMethods->xUnlock(inner(file), level);
}

int checkReservedLock(sqlite3_file* file, int* reserved) {
    return inner(file)->pMethods->xCheckReservedLock(inner(file), reserved);
}

int fileControl(sqlite3_file* file, int operation, void* argument) {
    return inner(file)->pMethods->xFileControl(inner(file), operation, argument);
}

int sectorSize(sqlite3_file* file) {
    return inner(file)->pMethods->xSectorSize(inner(file));
}

int deviceCharacteristics(sqlite3_file* file) {
    return inner(file)->pMethods->xDeviceCharacteristics(inner(file));
}

// The first version only, so that SQLite maps no memory and shares none through which writes would pass unseen.
const sqlite3_io_methods methods = {1,
                                    close,
                                    read,
                                    write,
                                    truncate,
                                    sync,
                                    fileSize,
                                    lock,
                                    unlock,
                                    checkReservedLock,
                                    fileControl,
                                    sectorSize,
                                    deviceCharacteristics,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* hooked = reinterpret_cast<HookedFile*>(file);
    hooked->name = name;
    // The usual system gets its own record, not ours, as its xOpen may depend on it. Opening
    // itself is not reported.
    const int code = usual->xOpen(usual, name, inner(file), flags, outFlags);
    // Once the usual one has set its methods, SQLite closes the file through ours, even when the opening failed.
    hooked->base.pMethods = inner(file)->pMethods ? &methods : nullptr;
    return code;
}

// Reported before the attempt, so the hook also hears of removals that then fail.
int remove(sqlite3_vfs*, const char* name, int syncFolder) {
    beforeFileOperation("remove", name);
    return usual->xDelete(usual, name, syncFolder);
}

sqlite3_vfs hooked;

void registerHooked() {
    usual = sqlite3_vfs_find(nullptr);
    // Starts as a full copy, so that everything not replaced below, such as path handling and
    // time, works as in the usual system.
    hooked = *usual;
    hooked.zName = "tovemark-hooked";
    // SQLite allocates this much for each open file, so it must cover the header and the usual
    // record together; inner relies on it.
    hooked.szOsFile = static_cast<int>(sizeof(HookedFile)) + usual->szOsFile;
    hooked.xOpen = open;
    hooked.xDelete = remove;
    // SQLite keeps the pointer, which is why the record is a static object. The 0 leaves the usual
    // system as the default, so only databases that ask for this one by name are hooked.
    sqlite3_vfs_register(&hooked, 0);
}

}  // namespace

void setFileOperationHook(FileOperationHook newHook) {
    static std::once_flag registered;
    // Tested before the hook is moved away below. An empty hook stops the reports but leaves the
    // layer registered, so files opened through it go on working.
    if (newHook) std::call_once(registered, registerHooked);
    hook = std::move(newHook);
}

void beforeFileOperation(std::string_view operation, const std::filesystem::path& file) {
    if (hook) hook(operation, file);
}

// Without a hook the answer is null, which sqlite3_open_v2 takes as the default file system. The
// choice is made at opening: a database opened before a hook was set stays unreported.
const char* hookedFileSystem() {
    return hook ? hooked.zName : nullptr;
}

}  // namespace engine
