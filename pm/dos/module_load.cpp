// DosLoadModule and DosFreeModule: resource files read, checked and kept by handle.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "pm/dos/detail/errno_map.h"
#include "pm/dos/pmmodule.h"
#include "pm/dos/resource_registry.h"

namespace {

// Copies text into the caller's buffer, cut to fit without splitting a UTF-8 sequence.
void ReportObject(PSZ buffer, ULONG size, const std::string& text) {
    if (!buffer || size == 0) return;
    std::size_t length = std::min<std::size_t>(text.size(), size - 1);
    if (length < text.size()) {
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    }
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

APIRET CodeFromErrno(int err, const char* path) {
    const APIRET missing = err == ENOENT ? pmdos_detail::MissingCode(path, ERROR_FILE_NOT_FOUND)
                                         : ERROR_FILE_NOT_FOUND;
    return pmdos_detail::ApiretFromErrno(err, missing);
}

// Reads the whole regular file at path, refusing one beyond the size limit with
// ERROR_BAD_FORMAT; failure tells what failed. Non-blocking, so that a named pipe cannot stall
// the start.
APIRET ReadResourceFile(const char* path, std::string& text, std::string& failure) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        failure = path;
        return CodeFromErrno(errno, path);
    }
    struct stat st;
    APIRET rc = NO_ERROR;
    if (::fstat(fd, &st) != 0) {
        rc = CodeFromErrno(errno, path);
    } else if (!S_ISREG(st.st_mode)) {
        rc = ERROR_ACCESS_DENIED;
    }
    char chunk[65536];
    while (rc == NO_ERROR) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            rc = CodeFromErrno(errno, path);
        } else if (got == 0) {
            break;
        } else if (text.size() + static_cast<std::size_t>(got) > pm::res::kMaxFileBytes) {
            rc = ERROR_BAD_FORMAT;
        } else {
            text.append(chunk, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    if (rc == ERROR_BAD_FORMAT) {
        failure = "larger than " + std::to_string(pm::res::kMaxFileBytes >> 20) + " MiB";
    } else if (rc != NO_ERROR) {
        failure = path;
    }
    return rc;
}

}  // namespace

APIRET DosLoadModule(PSZ pszObjName, ULONG cbObjName, PCSZ pszModName, HMODULE* phmod) {
    if (!phmod) return ERROR_INVALID_PARAMETER;
    *phmod = NULLHANDLE;
    if (!pszModName) return ERROR_INVALID_PARAMETER;
    std::string text;
    std::string failure;
    const APIRET rc = ReadResourceFile(pszModName, text, failure);
    if (rc != NO_ERROR) {
        ReportObject(pszObjName, cbObjName, failure);
        return rc;
    }
    auto module = std::make_unique<pm::res::ResourceSet>();
    pm::res::ParseError error;
    if (!pm::res::ParseResources(text, *module, error)) {
        ReportObject(pszObjName, cbObjName, error.Text());
        return ERROR_BAD_FORMAT;
    }
    *phmod = pm::res::AddModule(std::move(module));
    return NO_ERROR;
}

APIRET DosFreeModule(HMODULE hmod) {
    return pm::res::RemoveModule(hmod) ? NO_ERROR : ERROR_INVALID_HANDLE;
}
