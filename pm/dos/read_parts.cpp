#include "pm/dos/detail/read_parts.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

#include "pm/dos/detail/errno_map.h"

namespace pmdos_detail {

namespace {

constexpr ULONG kPartBytes = ULONG{2} << 20;  // below this a thread costs more than it saves
constexpr unsigned kMostParts = 4;            // beyond this the memory sets the pace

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
    const unsigned cores = std::max(1u, std::min(std::thread::hardware_concurrency(), kMostParts));
    const ULONG partCount = std::max<ULONG>(1, std::min<ULONG>(cores, count / kPartBytes));
    std::vector<Part> parts(partCount);
    const auto from = [&](ULONG part) { return static_cast<ULONG>(std::uint64_t{count} * part / partCount); };
    for (ULONG i = 0; i < partCount; ++i) parts[i].count = from(i + 1) - from(i);
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(partCount);
        for (ULONG i = 1; i < partCount; ++i) {
            const auto read = [&, i] { ReadPart(fd, at + from(i), start + from(i), parts[i]); };
            try {
                helpers.emplace_back(read);
            } catch (const std::system_error&) {
                read();  // no thread to be had
            }
        }
        ReadPart(fd, at, start, parts[0]);
    }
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
