// Directory search of the base services: find first, next and close over readdir.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "pm/dos/detail/errno_map.h"
#include "pm/dos/detail/file_record.h"
#include "pm/dos/detail/handle_table.h"
#include "pm/dos/detail/wildcard.h"
#include "pm/dos/pmdos.h"

using namespace pmdos_detail;

namespace {

struct Search {
    Search(DIR* opened, std::string nameMask, ULONG attributes)
        : dir(opened), mask(std::move(nameMask)), wanted(attributes) {}
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;
    ~Search() { ::closedir(dir); }

    DIR* dir;
    std::string mask;
    ULONG wanted;
    // An entry found but not stored because the caller's buffer was full.
    bool hasPending = false;
    std::string pendingName;
    struct stat pendingStat {};
};

HandleTable<Search>& Searches() {
    static HandleTable<Search> table;
    return table;
}

// Attributes an entry may carry only when the search asks for them.
constexpr ULONG kExcludable = FILE_HIDDEN | FILE_SYSTEM | FILE_DIRECTORY;

// The next entry that matches, or false at the end of the directory.
bool NextMatch(Search& search, std::string& name, struct stat& st) {
    if (search.hasPending) {
        search.hasPending = false;
        name = std::move(search.pendingName);
        st = search.pendingStat;
        return true;
    }
    while (const dirent* entry = ::readdir(search.dir)) {
        if (!WildcardMatch(entry->d_name, search.mask)) continue;
        // Dangling links and entries that vanished meanwhile are not found.
        if (::fstatat(::dirfd(search.dir), entry->d_name, &st, 0) != 0) continue;
        const ULONG attributes = AttributesOf(st, entry->d_name);
        if ((attributes & kExcludable & ~search.wanted) != 0) continue;
        name = entry->d_name;
        return true;
    }
    return false;
}

std::size_t EntrySize(std::size_t nameLength) {
    const std::size_t size = offsetof(FILEFINDBUF3, achName) + nameLength + 1;
    return (size + 3) & ~std::size_t{3};
}

// Stores up to *pcount matching entries in the buffer, chained by oNextEntryOffset.
APIRET FillEntries(Search& search, PVOID buffer, ULONG cbBuf, ULONG* pcount) {
    const ULONG wantedCount = *pcount;
    *pcount = 0;
    char* base = static_cast<char*>(buffer);
    std::size_t used = 0;
    std::size_t previous = 0;
    std::string name;
    struct stat st;
    while (*pcount < wantedCount && NextMatch(search, name, st)) {
        const std::size_t size = EntrySize(name.size());
        if (name.size() >= CCHMAXPATHCOMP || used + size > cbBuf) {
            if (*pcount == 0) continue;  // can never fit this caller's buffer: skip it
            search.hasPending = true;
            search.pendingName = std::move(name);
            search.pendingStat = st;
            break;
        }
        FILEFINDBUF3 entry{};
        FillFileRecord(st, AttributesOf(st, name.c_str()), entry);
        entry.cchName = static_cast<UCHAR>(name.size());
        std::memcpy(entry.achName, name.c_str(), name.size() + 1);
        std::memcpy(base + used, &entry, std::min(size, sizeof entry));
        if (*pcount > 0) {
            const ULONG offset = static_cast<ULONG>(used - previous);
            std::memcpy(base + previous + offsetof(FILEFINDBUF3, oNextEntryOffset), &offset,
                        sizeof offset);
        }
        previous = used;
        used += size;
        ++*pcount;
    }
    return *pcount == 0 ? ERROR_NO_MORE_FILES : NO_ERROR;
}

}  // namespace

APIRET DosFindFirst(PCSZ pszFileSpec, HDIR* phdir, ULONG flAttribute, PVOID pfindbuf,
                    ULONG cbBuf, ULONG* pcFileNames, ULONG ulInfoLevel) {
    if (!pszFileSpec || !phdir || !pfindbuf || !pcFileNames || *pcFileNames == 0)
        return ERROR_INVALID_PARAMETER;
    if (ulInfoLevel != FIL_STANDARD) return ERROR_INVALID_LEVEL;
    // A handle passed in is a search to restart; it ends here whatever happens next.
    if (*phdir != HDIR_CREATE) {
        if (!Searches().Take(*phdir)) return ERROR_INVALID_HANDLE;
        *phdir = HDIR_CREATE;
    }
    const std::size_t length = std::strlen(pszFileSpec);
    if (length >= CCHMAXPATH) return ERROR_FILENAME_EXCED_RANGE;

    // Users type either separator; only the last component holds wildcards.
    std::string fullMask(pszFileSpec, length);
    const std::size_t cut = fullMask.find_last_of("/\\");
    std::string directory = cut == std::string::npos ? "." : cut == 0 ? "/" : fullMask.substr(0, cut);
    for (char& c : directory)
        if (c == '\\') c = '/';
    std::string mask = cut == std::string::npos ? fullMask : fullMask.substr(cut + 1);

    DIR* dir = ::opendir(directory.c_str());
    if (!dir) return ApiretFromErrno(errno, ERROR_PATH_NOT_FOUND);
    auto search = std::make_unique<Search>(dir, std::move(mask), flAttribute);
    const APIRET rc = FillEntries(*search, pfindbuf, cbBuf, pcFileNames);
    if (rc != NO_ERROR) return rc;
    *phdir = Searches().Add(std::move(search));
    return NO_ERROR;
}

APIRET DosFindNext(HDIR hDir, PVOID pfindbuf, ULONG cbfindbuf, ULONG* pcFilenames) {
    Search* search = Searches().Find(hDir);
    if (!search) return ERROR_INVALID_HANDLE;
    if (!pfindbuf || !pcFilenames || *pcFilenames == 0) return ERROR_INVALID_PARAMETER;
    return FillEntries(*search, pfindbuf, cbfindbuf, pcFilenames);
}

APIRET DosFindClose(HDIR hDir) {
    return Searches().Take(hDir) ? NO_ERROR : ERROR_INVALID_HANDLE;
}
