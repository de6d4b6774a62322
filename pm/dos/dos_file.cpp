// File calls of the base services: open with share locks, read, write, size, pointer, info, close.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "pm/dos/detail/errno_map.h"
#include "pm/dos/detail/file_record.h"
#include "pm/dos/detail/handle_table.h"
#include "pm/dos/detail/open_files.h"
#include "pm/dos/detail/read_parts.h"
#include "pm/dos/pmdos.h"

using namespace pmdos_detail;

namespace {

struct OpenFile {
    explicit OpenFile(int descriptor) : fd(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
    int fd;
};

HandleTable<OpenFile>& Files() {
    static HandleTable<OpenFile> table;
    return table;
}

int DescriptorOf(HFILE hFile) {
    OpenFile* file = Files().Find(hFile);
    return file ? file->fd : -1;
}

struct OpenRequest {
    ULONG ifExists;  // OPEN_ACTION_FAIL_IF_EXISTS, _OPEN_IF_EXISTS or _REPLACE_IF_EXISTS
    bool createIfNew;
    bool writeAccess;
    int lockOperation;  // 0, LOCK_SH or LOCK_EX
    int openFlags;      // O_RDONLY/O_WRONLY/O_RDWR and friends, without O_CREAT
    mode_t createMode;
};

APIRET ParseOpen(ULONG fsOpenFlags, ULONG fsOpenMode, ULONG ulAttribute, OpenRequest& req) {
    req.ifExists = fsOpenFlags & 0x0F;
    const ULONG ifNew = fsOpenFlags & 0xF0;
    if ((fsOpenFlags & ~0xFFu) != 0 || req.ifExists > OPEN_ACTION_REPLACE_IF_EXISTS ||
        (ifNew != OPEN_ACTION_FAIL_IF_NEW && ifNew != OPEN_ACTION_CREATE_IF_NEW) ||
        (req.ifExists == OPEN_ACTION_FAIL_IF_EXISTS && ifNew == OPEN_ACTION_FAIL_IF_NEW))
        return ERROR_INVALID_PARAMETER;
    req.createIfNew = ifNew == OPEN_ACTION_CREATE_IF_NEW;

    const ULONG access = fsOpenMode & 0x07;
    const ULONG share = fsOpenMode & 0x70;
    if (access > OPEN_ACCESS_READWRITE || share > OPEN_SHARE_DENYNONE) return ERROR_INVALID_PARAMETER;
    req.writeAccess = access != OPEN_ACCESS_READONLY;
    // A writer excludes every other writer and every reader that denies writing; a reader
    // that denies writing shares with other such readers.
    if (req.writeAccess || share == OPEN_SHARE_DENYREADWRITE)
        req.lockOperation = LOCK_EX;
    else if (share == OPEN_SHARE_DENYWRITE)
        req.lockOperation = LOCK_SH;
    else
        req.lockOperation = 0;

    req.openFlags = (access == OPEN_ACCESS_READONLY    ? O_RDONLY
                     : access == OPEN_ACCESS_WRITEONLY ? O_WRONLY
                                                       : O_RDWR) |
                    O_NOCTTY | O_NONBLOCK | ((fsOpenMode & OPEN_FLAGS_NOINHERIT) ? O_CLOEXEC : 0);
    req.createMode = (ulAttribute & FILE_READONLY) ? 0444 : 0666;
    return NO_ERROR;
}

// Opens or creates the file as the request says; fd and action on success.
APIRET OpenOrCreate(PCSZ name, const OpenRequest& req, int& fd, ULONG& action) {
    // A few rounds, in case the file appears or vanishes between the two open calls.
    for (int round = 0; round < 4; ++round) {
        fd = ::open(name, req.openFlags);
        if (fd >= 0) {
            if (req.ifExists == OPEN_ACTION_FAIL_IF_EXISTS) {
                ::close(fd);
                return ERROR_OPEN_FAILED;
            }
            action = req.ifExists == OPEN_ACTION_REPLACE_IF_EXISTS ? FILE_TRUNCATED : FILE_EXISTED;
            return NO_ERROR;
        }
        if (errno != ENOENT) return ApiretFromErrno(errno);
        if (!req.createIfNew) return MissingCode(name, ERROR_OPEN_FAILED);

        struct stat dirStat;
        const std::string parent = ParentOf(name);
        if (::stat(parent.c_str(), &dirStat) == 0 && S_ISDIR(dirStat.st_mode) &&
            ModeIsReadOnly(dirStat.st_mode))
            return ERROR_ACCESS_DENIED;
        fd = ::open(name, req.openFlags | O_CREAT | O_EXCL, req.createMode);
        if (fd >= 0) {
            action = FILE_CREATED;
            return NO_ERROR;
        }
        if (errno != EEXIST) return ApiretFromErrno(errno, MissingCode(name, ERROR_PATH_NOT_FOUND));
    }
    return ERROR_OPEN_FAILED;
}

// Checks what the opened file is, takes the share lock and applies the size; closes fd on
// failure.
APIRET PrepareOpened(int fd, const OpenRequest& req, ULONG action, ULONG cbFile) {
    struct stat st;
    APIRET rc = NO_ERROR;
    if (::fstat(fd, &st) != 0)
        rc = ApiretFromErrno(errno);
    else if (!S_ISREG(st.st_mode))
        rc = ERROR_ACCESS_DENIED;
    else if (action != FILE_CREATED && req.writeAccess && ModeIsReadOnly(st.st_mode))
        rc = ERROR_ACCESS_DENIED;
    if (rc == NO_ERROR) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) rc = ApiretFromErrno(errno);
    }
    if (rc == NO_ERROR && req.lockOperation != 0) {
        int locked;
        do {
            locked = ::flock(fd, req.lockOperation | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        // A file system without locks leaves the file unlocked rather than unusable.
        if (locked != 0 && errno == EWOULDBLOCK) rc = ERROR_SHARING_VIOLATION;
    }
    // Truncating only after the lock is held keeps a refused writer from emptying the file.
    if (rc == NO_ERROR && action != FILE_EXISTED && (action == FILE_TRUNCATED || cbFile > 0) &&
        ::ftruncate(fd, static_cast<off_t>(cbFile)) != 0)
        rc = ApiretFromErrno(errno);
    if (rc != NO_ERROR) ::close(fd);
    return rc;
}

}  // namespace

HFILE pmdos_detail::AdoptDescriptor(int fd) { return Files().Add(std::make_unique<OpenFile>(fd)); }

APIRET DosOpen(PCSZ pszFileName, HFILE* phf, ULONG* pulAction, ULONG cbFile, ULONG ulAttribute,
               ULONG fsOpenFlags, ULONG fsOpenMode, PVOID /*peaop2*/) {
    if (!pszFileName || !phf || !pulAction) return ERROR_INVALID_PARAMETER;
    *phf = NULLHANDLE;
    *pulAction = 0;
    const std::size_t length = std::strlen(pszFileName);
    if (length == 0) return ERROR_PATH_NOT_FOUND;
    if (length >= CCHMAXPATH) return ERROR_FILENAME_EXCED_RANGE;

    OpenRequest req;
    APIRET rc = ParseOpen(fsOpenFlags, fsOpenMode, ulAttribute, req);
    if (rc != NO_ERROR) return rc;
    int fd = -1;
    ULONG action = 0;
    rc = OpenOrCreate(pszFileName, req, fd, action);
    if (rc != NO_ERROR) return rc;
    rc = PrepareOpened(fd, req, action, cbFile);
    if (rc != NO_ERROR) return rc;
    *phf = Files().Add(std::make_unique<OpenFile>(fd));
    *pulAction = action;
    return NO_ERROR;
}

APIRET DosRead(HFILE hFile, PVOID pBuffer, ULONG cbRead, ULONG* pcbActual) {
    const int fd = DescriptorOf(hFile);
    if (fd < 0) return ERROR_INVALID_HANDLE;
    if (!pcbActual || (!pBuffer && cbRead > 0)) return ERROR_INVALID_PARAMETER;
    ULONG done = 0;
    const APIRET rc = ReadFromPosition(fd, static_cast<char*>(pBuffer), cbRead, done);
    *pcbActual = done;
    return rc;
}

APIRET DosWrite(HFILE hFile, const void* pBuffer, ULONG cbWrite, ULONG* pcbActual) {
    const int fd = DescriptorOf(hFile);
    if (fd < 0) return ERROR_INVALID_HANDLE;
    if (!pcbActual || (!pBuffer && cbWrite > 0)) return ERROR_INVALID_PARAMETER;
    const char* at = static_cast<const char*>(pBuffer);
    ULONG done = 0;
    while (done < cbWrite) {
        const ssize_t put = ::write(fd, at + done, cbWrite - done);
        if (put <= 0) {
            if (put < 0 && errno == EINTR) continue;
            *pcbActual = done;
            return put == 0 ? ERROR_DISK_FULL : ApiretFromErrno(errno);
        }
        done += static_cast<ULONG>(put);
    }
    *pcbActual = done;
    return NO_ERROR;
}

APIRET DosSetFileSize(HFILE hFile, ULONG cbSize) {
    const int fd = DescriptorOf(hFile);
    if (fd < 0) return ERROR_INVALID_HANDLE;
    if (::ftruncate(fd, static_cast<off_t>(cbSize)) != 0) return ApiretFromErrno(errno);
    return NO_ERROR;
}

APIRET DosSetFilePtr(HFILE hFile, LONG ib, ULONG method, ULONG* ibActual) {
    const int fd = DescriptorOf(hFile);
    if (fd < 0) return ERROR_INVALID_HANDLE;
    const int whence = method == FILE_BEGIN     ? SEEK_SET
                       : method == FILE_CURRENT ? SEEK_CUR
                       : method == FILE_END     ? SEEK_END
                                                : -1;
    if (whence < 0) return ERROR_INVALID_FUNCTION;
    const off_t before = ::lseek(fd, 0, SEEK_CUR);
    const off_t after = ::lseek(fd, static_cast<off_t>(ib), whence);
    if (after < 0) return errno == EINVAL ? ERROR_NEGATIVE_SEEK : ApiretFromErrno(errno);
    if (after > static_cast<off_t>(0xFFFFFFFFu)) {
        // The position would not fit the 32-bit result; stay where the file was.
        ::lseek(fd, before, SEEK_SET);
        return ERROR_INVALID_PARAMETER;
    }
    if (ibActual) *ibActual = static_cast<ULONG>(after);
    return NO_ERROR;
}

APIRET DosQueryFileInfo(HFILE hf, ULONG ulInfoLevel, PVOID pInfo, ULONG cbInfoBuf) {
    const int fd = DescriptorOf(hf);
    if (fd < 0) return ERROR_INVALID_HANDLE;
    if (ulInfoLevel != FIL_STANDARD) return ERROR_INVALID_LEVEL;
    if (!pInfo) return ERROR_INVALID_PARAMETER;
    if (cbInfoBuf < sizeof(FILESTATUS3)) return ERROR_BUFFER_OVERFLOW;
    struct stat st;
    if (::fstat(fd, &st) != 0) return ApiretFromErrno(errno);
    FILESTATUS3 status{};
    FillFileRecord(st, AttributesOf(st, nullptr), status);
    std::memcpy(pInfo, &status, sizeof status);
    return NO_ERROR;
}

APIRET DosResetBuffer(HFILE hFile) {
    const int fd = DescriptorOf(hFile);
    if (fd < 0) return ERROR_INVALID_HANDLE;
    if (::fsync(fd) != 0) return ApiretFromErrno(errno);
    return NO_ERROR;
}

APIRET DosClose(HFILE hFile) {
    std::unique_ptr<OpenFile> file = Files().Take(hFile);
    if (!file) return ERROR_INVALID_HANDLE;
    const int fd = file->fd;
    file->fd = -1;
    // The descriptor is gone whatever close says; only a lost write is worth reporting.
    if (::close(fd) != 0 && errno == EIO) return ERROR_WRITE_FAULT;
    return NO_ERROR;
}
