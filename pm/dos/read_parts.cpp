#include "pm/dos/detail/read_parts.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "pm/dos/detail/errno_map.h"
#include "pm/dos/work_bands.h"

namespace pmdos_detail {

namespace {

constexpr ULONG kPartBytes = ULONG{2} << 20;  // below this a thread costs more than it saves

struct Part {
    ULONG count = 0;
    ULONG done = 0;
    int error = 0;
};

// Reads the part at offset until it is full, the file ends or an error comes.
void ReadPart(int fd, char* at, off_t offset, Part& part) {
    while (part.done < part.count) {
        const ssize_t got = ::pread(fd, at + part.done, part.count - part.done, offset + part.done);
        if (got == 0) return;
        if (got < 0) {
            if (errno == EINTR) continue;
            part.error = errno;
            return;
        }
        part.done += static_cast<ULONG>(got);
    }
}

}  // namespace

APIRET ReadFromPosition(int fd, char* at, ULONG count, ULONG& done) {
    done = 0;
    const off_t start = ::lseek(fd, 0, SEEK_CUR);
    if (start < 0) return ApiretFromErrno(errno);
    const std::int32_t partCount = BandCount(count, kPartBytes);
    std::vector<Part> parts(static_cast<std::size_t>(partCount));
    const auto from = [&](std::int64_t part) { return static_cast<ULONG>(std::uint64_t{count} * part / partCount); };
    ForBands(partCount, partCount, [&](std::int32_t, std::int64_t part, std::int64_t) {
        Part& read = parts[static_cast<std::size_t>(part)];
        read.count = from(part + 1) - from(part);
        ReadPart(fd, at + from(part), start + from(part), read);
    });
    // What was read is the run of bytes from the start up to the first part that came short:
    // bytes after it may be of a file that changed meanwhile.
    int error = 0;
    for (const Part& part : parts) {
        done += part.done;
        if (part.done < part.count) {
            error = part.error;
            break;
        }
    }
    if (::lseek(fd, start + static_cast<off_t>(done), SEEK_SET) < 0 && error == 0) error = errno;
    return error == 0 ? NO_ERROR : ApiretFromErrno(error);
}

}  // namespace pmdos_detail
