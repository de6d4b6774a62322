// Filling the platform's file records from a POSIX stat.
#include "pm/dos/detail/file_record.h"

#include <ctime>

#include "pm/dos/detail/errno_map.h"

namespace pmdos_detail {

ULONG AttributesOf(const struct stat& st, const char* bareName) {
    ULONG attributes = FILE_NORMAL;
    if (S_ISDIR(st.st_mode))
        attributes |= FILE_DIRECTORY;
    else if (S_ISREG(st.st_mode))
        attributes |= FILE_ARCHIVED;
    else
        attributes |= FILE_SYSTEM;
    if (ModeIsReadOnly(st.st_mode)) attributes |= FILE_READONLY;
    if (bareName && bareName[0] == '.') attributes |= FILE_HIDDEN;
    return attributes;
}

void SplitTime(time_t when, FDATE& date, FTIME& time) {
    struct tm parts {};
    if (!localtime_r(&when, &parts)) parts = tm{};
    int years = parts.tm_year - 80;
    if (years < 0) {
        // Before 1980 the platform has no date; show its first day.
        years = 0;
        parts.tm_mon = 0;
        parts.tm_mday = 1;
        parts.tm_hour = parts.tm_min = parts.tm_sec = 0;
    }
    if (years > 127) years = 127;
    date.year = static_cast<USHORT>(years);
    date.month = static_cast<USHORT>(parts.tm_mon + 1);
    date.day = static_cast<USHORT>(parts.tm_mday);
    time.hours = static_cast<USHORT>(parts.tm_hour);
    time.minutes = static_cast<USHORT>(parts.tm_min);
    time.twosecs = static_cast<USHORT>(parts.tm_sec / 2);
}

}  // namespace pmdos_detail
