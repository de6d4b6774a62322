// Translation of errno values into the platform's return codes.
#include "pm/dos/detail/errno_map.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "pm/dos/pmdos.h"

namespace pmdos_detail {

APIRET ApiretFromErrno(int err, APIRET missingCode) {
    switch (err) {
    case 0: return NO_ERROR;
    case ENOENT: return missingCode;
    case ENOTDIR:
    case ELOOP: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return ERROR_ACCESS_DENIED;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case EBADF: return ERROR_INVALID_HANDLE;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EAGAIN: return ERROR_SHARING_VIOLATION;
    case EEXIST:
    case ENOTEMPTY: return ERROR_FILE_EXISTS;
    case EINVAL:
    case EFAULT: return ERROR_INVALID_PARAMETER;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EIO: return ERROR_GEN_FAILURE;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    default: return ERROR_GEN_FAILURE;
    }
}

std::string ParentOf(const char* path) {
    const char* slash = std::strrchr(path, '/');
    if (!slash) return ".";
    if (slash == path) return "/";
    return std::string(path, static_cast<std::size_t>(slash - path));
}

APIRET MissingCode(const char* path, APIRET fileMissingCode) {
    struct stat st;
    const std::string parent = ParentOf(path);
    if (::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return fileMissingCode;
    return ERROR_PATH_NOT_FOUND;
}

bool ModeIsReadOnly(unsigned mode) { return (mode & 0222) == 0; }

}  // namespace pmdos_detail
