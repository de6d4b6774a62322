// TvxIniFile: loading, lookups, typed access and the atomic write-back of an INI file.
#include "lib/ini_file.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "lib/ini_line.h"
#include "lib/ini_value.h"
#include "pm/dos/pmdos.h"

namespace {

constexpr ULONG kOpenFlags = OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS;  // 0x11
constexpr ULONG kOpenMode = OPEN_FLAGS_NOINHERIT | OPEN_SHARE_DENYWRITE | OPEN_ACCESS_READWRITE;
constexpr ULONG kReadOnlyFlags = OPEN_ACTION_FAIL_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS;  // 0x01
constexpr ULONG kReadOnlyMode = OPEN_FLAGS_NOINHERIT | OPEN_SHARE_DENYWRITE | OPEN_ACCESS_READONLY;

// Large enough that a file goes out in a few calls, small enough for a 32-bit count.
constexpr std::size_t kWriteChunk = std::size_t{1} << 24;

// Creates a new temporary file beside target (an absolute path); false when none can be made.
bool CreateTempBeside(const std::string& target, std::string& temp, HFILE& handle) {
    static std::atomic<unsigned> serial{0};
    const std::string directory = target.substr(0, target.rfind('/') + 1);
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = directory + ".gridora-" + std::to_string(::getpid()) + "-" +
               std::to_string(serial++) + ".tmp";
        ULONG action = 0;
        const APIRET rc = DosOpen(temp.c_str(), &handle, &action, 0, FILE_ARCHIVED,
                                  OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_FAIL_IF_EXISTS,
                                  kOpenMode, nullptr);
        if (rc == NO_ERROR) return true;
        if (rc != ERROR_OPEN_FAILED) return false;  // anything but "exists" will not go away
    }
    return false;
}

bool WriteAll(HFILE handle, const std::string& text) {
    for (std::size_t at = 0; at < text.size(); at += kWriteChunk) {
        const ULONG size = static_cast<ULONG>(std::min(kWriteChunk, text.size() - at));
        ULONG written = 0;
        if (DosWrite(handle, text.data() + at, size, &written) != NO_ERROR || written != size)
            return false;
    }
    return true;
}

}  // namespace

TvxIniFile::TvxIniFile(const std::string& path) : fileName(path) { Load(); }

TvxIniFile::TvxIniFile(const char* path) : fileName(path ? path : "") { Load(); }

TvxIniFile::~TvxIniFile() { Close(); }

void TvxIniFile::Load() {
    readOnly = 0;
    modified = 0;
    contentsSize = 0;
    ULONG action = 0;
    APIRET rc = DosOpen(fileName.c_str(), &hFile, &action, 0, FILE_ARCHIVED, kOpenFlags, kOpenMode,
                        nullptr);
    if (rc == ERROR_ACCESS_DENIED) {
        rc = DosOpen(fileName.c_str(), &hFile, &action, 0, FILE_ARCHIVED | FILE_READONLY,
                     kReadOnlyFlags, kReadOnlyMode, nullptr);
        readOnly = 1;
    }
    if (rc != NO_ERROR) {
        hFile = NULLHANDLE;
        throw TIniError("DosOpen() error: " + std::to_string(rc));
    }
    // The constructor does not finish, so no destructor will close the file.
    try {
        ReadLines();
    } catch (...) {
        Close();
        throw;
    }
}

void TvxIniFile::ReadLines() {
    FILESTATUS3 status{};
    if (DosQueryFileInfo(hFile, FIL_STANDARD, &status, sizeof status) != NO_ERROR)
        throw TIniError("DosQueryFileInfo() error");
    contentsSize = status.cbFile;
    std::unique_ptr<char[]> contents;
    if (contentsSize > 0) {
        contents.reset(new (std::nothrow) char[contentsSize]);
        ULONG got = 0;
        if (!contents || DosRead(hFile, contents.get(), contentsSize, &got) != NO_ERROR)
            throw TIniError("DosRead() error");
        contentsSize = got;  // the file may have shrunk since its size was taken
    }
    if (lines.Capacity() == 0) throw TIniError("sl==NULL");
    if (contentsSize == 0) return;

    try {
        const char* cursor = contents.get();
        const char* const end = cursor + contentsSize;
        bool last = false;
        while (!last) {
            std::string_view line, name, value;
            last = NextIniLine(cursor, end, line);
            const std::int16_t kind = ClassifyIniLine(TrimIniLine(line), last, name, value);
            if (kind == 0) continue;
            // Doubling while loading keeps a file of many short lines linear to read.
            if (lines.Count() == lines.Capacity())
                lines.Reserve(static_cast<std::int32_t>(
                    std::min<std::int64_t>(std::int64_t{lines.Capacity()} * 2, ivxFail - 1)));
            std::unique_ptr<TIniLine> record(
                new TIniLine{std::string(name), std::string(value), kind});
            if (lines.Append(record.get()) == ivxFail) throw TIniError("sl->Add() error!");
            record.release();
        }
    } catch (const std::bad_alloc&) {
        throw TIniError("sl->Add() error!");
    }
}

void TvxIniFile::Close() {
    if (hFile != NULLHANDLE) DosClose(hFile);
    hFile = NULLHANDLE;
}

void TvxIniFile::Release() {
    if (hFile == NULLHANDLE) return;
    if (modified && !readOnly) Flush();
    Close();
}

void TvxIniFile::Flush() {
    std::size_t size = 0;
    for (std::int32_t i = 0; i < lines.Count(); ++i)
        size += lines.At(i)->name.size() + lines.At(i)->value.size() + 4;
    std::string text;
    text.reserve(size);
    for (std::int32_t i = 0; i < lines.Count(); ++i) AppendIniLineText(*lines.At(i), text);

    // The new text goes to a file beside the real target (through any symbolic link) and
    // replaces it in one step, so a failed write never costs the old contents.
    char target[CCHMAXPATH];
    std::string temp;
    HFILE tempHandle = NULLHANDLE;
    if (DosQueryPathInfo(fileName.c_str(), FIL_QUERYFULLNAME, target, sizeof target) != NO_ERROR ||
        !CreateTempBeside(target, temp, tempHandle)) {
        Close();
        throw TIniError("DosWrite error!");
    }
    bool written = WriteAll(tempHandle, text) && DosResetBuffer(tempHandle) == NO_ERROR;
    written = DosClose(tempHandle) == NO_ERROR && written;
    written = written && DosReplaceFile(temp.c_str(), target) == NO_ERROR;
    if (!written) {
        DosDelete(temp.c_str());
        Close();
        throw TIniError("DosWrite error!");
    }
    modified = 0;
}

std::int16_t TvxIniFile::IsReadOnly() const { return readOnly; }

std::int32_t TvxIniFile::FindSection(const std::string& section, bool create) {
    const std::int32_t found = lineIndex.FindSection(section);
    if (found >= 0) return found;
    return create ? AddSection(section) : -1;
}

std::int32_t TvxIniFile::AddSection(const std::string& section) {
    return InsertLine(lines.Count(), section, ikSection);
}

std::int32_t TvxIniFile::FindKey(const std::string& section, const std::string& key, bool create) {
    const std::int32_t start = FindSection(section, create);
    if (start < 0 || start >= lines.Count()) return -1;
    // Where the section ends is where a scan of its lines would stop.
    std::int32_t end = 0;
    const std::int32_t found = lineIndex.FindKey(start, key, end);
    if (found >= 0) return found;
    return create ? InsertKey(end, key) : -1;
}

std::int32_t TvxIniFile::InsertKey(std::int32_t index, const std::string& key) {
    return InsertLine(index, key, ikKey);
}

std::int32_t TvxIniFile::InsertLine(std::int32_t index, const std::string& name, std::int16_t kind) {
    std::unique_ptr<TIniLine> line(new TIniLine{name, std::string(), kind});
    const std::int32_t at = lines.Insert(index, line.get());
    if (at != ivxFail) {
        line.release();
        lineIndex.LineInserted(at);
    }
    return at;
}

bool TvxIniFile::SectionExists(const std::string& section) {
    return FindSection(section, false) >= 0;
}

std::int32_t TvxIniFile::DeleteSection(const std::string& section) {
    const std::int32_t start = FindSection(section, false);
    if (start < 0) return -1;
    lineIndex.Invalidate();
    lines.Remove(start);
    while (start < lines.Count() && lines.At(start)->kind != ikSection) lines.Remove(start);
    return 0;
}

const std::string* TvxIniFile::FindValue(const std::string& section, const std::string& key) {
    const TIniLine* line = lines.At(FindKey(section, key, false));
    return line ? &line->value : nullptr;
}

void TvxIniFile::StoreValue(const std::string& section, const std::string& key, std::string value) {
    TIniLine* line = lines.At(FindKey(section, key, true));
    if (line) line->value = std::move(value);
    modified = 1;
}

std::string TvxIniFile::GetString(const std::string& section, const std::string& key,
                                  const std::string& def) {
    const std::string* value = FindValue(section, key);
    return value ? *value : def;
}

void TvxIniFile::SetString(const std::string& section, const std::string& key,
                           const std::string& value) {
    StoreValue(section, key, value);
}

std::int32_t TvxIniFile::GetInt(const std::string& section, const std::string& key,
                                std::int32_t def) {
    const std::string* value = FindValue(section, key);
    return value ? ParseIniInteger(*value, 10) : def;
}

void TvxIniFile::SetInt(const std::string& section, const std::string& key, std::int32_t value) {
    StoreValue(section, key, std::to_string(value));
}

std::int32_t TvxIniFile::GetHex(const std::string& section, const std::string& key,
                                std::int32_t def) {
    const std::string* value = FindValue(section, key);
    return value ? ParseIniInteger(*value, 16) : def;
}

void TvxIniFile::SetHex(const std::string& section, const std::string& key, std::int32_t value) {
    StoreValue(section, key, FormatIniHex(value));
}

int TvxIniFile::GetBool(const std::string& section, const std::string& key, int def) {
    const std::string* value = FindValue(section, key);
    return value ? (ParseIniInteger(*value, 10) != 0 ? 1 : 0) : def;
}

void TvxIniFile::SetBool(const std::string& section, const std::string& key, int value) {
    StoreValue(section, key, value ? "1" : "0");
}

double TvxIniFile::GetDouble(const std::string& section, const std::string& key, double def) {
    const std::string* value = FindValue(section, key);
    return value ? ParseIniDouble(*value) : def;
}

void TvxIniFile::SetDouble(const std::string& section, const std::string& key, double value) {
    StoreValue(section, key, FormatIniDouble(value));
}

void TvxIniFile::GetBinary(const std::string& section, const std::string& key, void* out,
                           std::uint32_t count) {
    const std::string* value = FindValue(section, key);
    if (!value) {
        if (count > 0) std::memset(out, 0, count);
        return;
    }
    DecodeIniBinary(*value, out, count);
}

void TvxIniFile::SetBinary(const std::string& section, const std::string& key, const void* in,
                           std::uint32_t count) {
    StoreValue(section, key, EncodeIniBinary(in, count));
}
