// printf-style formatting of texts that come from resource files, which users may edit: a
// conversion is carried out only when it matches the next argument, so a translated string
// with a wrong placeholder shows the placeholder instead of reading memory it was not given.
#pragma once

#include <cstddef>
#include <initializer_list>

struct FormatArg {
    FormatArg(long long value) : integer(value) {}
    FormatArg(int value) : integer(value) {}
    FormatArg(unsigned long value) : integer(static_cast<long long>(value)) {}
    FormatArg(unsigned value) : integer(value) {}
    FormatArg(const char* value) : text(value ? value : ""), isText(true) {}

    long long integer = 0;
    const char* text = nullptr;
    bool isText = false;
};

// Formats into out, cut to size - 1 bytes between characters and terminated; never writes
// past size. Integers take %d %i %u %x %X %c, texts %s, each with flags, a width and a
// precision of up to three digits; "%%" is a percent sign. Anything else is copied as it
// stands. Answers the length written.
std::size_t formatText(char* out, std::size_t size, const char* format,
                       std::initializer_list<FormatArg> args);
