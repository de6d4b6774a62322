// Filling the platform's file records (FILESTATUS3, FILEFINDBUF3) from a POSIX stat.
#pragma once

#include <sys/stat.h>

#include "pm/dos/pmdos.h"

namespace pmdos_detail {

// Attributes of a file: read-only when it has no write bit, hidden when its name starts with
// ".", system for anything that is neither a regular file nor a directory.
ULONG AttributesOf(const struct stat& st, const char* bareName);

// Splits a time stamp into the platform's local date (years since 1980, clamped) and time.
void SplitTime(time_t when, FDATE& date, FTIME& time);

// FILESTATUS3 and FILEFINDBUF3 share these fields.
template <typename Record>
void FillFileRecord(const struct stat& st, ULONG attributes, Record& rec) {
    SplitTime(st.st_mtime, rec.fdateCreation, rec.ftimeCreation);
    SplitTime(st.st_atime, rec.fdateLastAccess, rec.ftimeLastAccess);
    SplitTime(st.st_mtime, rec.fdateLastWrite, rec.ftimeLastWrite);
    constexpr unsigned long long most = 0xFFFFFFFFull;
    const unsigned long long size = st.st_size > 0 ? static_cast<unsigned long long>(st.st_size) : 0;
    const unsigned long long alloc =
        st.st_blocks > 0 ? static_cast<unsigned long long>(st.st_blocks) * 512 : 0;
    rec.cbFile = static_cast<ULONG>(size < most ? size : most);
    rec.cbFileAlloc = static_cast<ULONG>(alloc < most ? alloc : most);
    rec.attrFile = attributes;
}

}  // namespace pmdos_detail
