// gridora_rescomp: checks a resource file at build time and writes the C++ that embeds it.
// Usage: gridora_rescomp <resource file> <output .cpp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "pm/dos/resources.h"

namespace {

// The text as C++ string literal pieces, one per line; every byte that is not plain printable
// ASCII becomes a three-digit octal escape, which no following character can extend.
std::string AsLiteral(const std::string& text) {
    std::string out = "    \"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
            out += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        }
        if (c == '\n') out += "\"\n    \"";
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gridora_rescomp <resource file> <output .cpp>\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    pm::res::ResourceSet resources;
    pm::res::ParseError error;
    if (!pm::res::ParseResources(text, resources, error)) {
        std::cerr << argv[1] << ":" << error.line << ": error: " << error.reason << "\n";
        return 1;
    }
    std::ostringstream code;
    code << "// Embeds " << argv[1] << "; written by gridora_rescomp, do not edit.\n"
         << "#include \"pm/dos/resources.h\"\n\n"
         << "namespace {\n\n"
         << "constexpr char kText[] =\n"
         << AsLiteral(text) << ";\n\n"
         << "struct Registration {\n"
         << "    Registration() { pm::res::RegisterProgramResources({kText, sizeof kText - 1}); }\n"
         << "} registration;\n\n"
         << "}  // namespace\n";
    std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
    output << code.str();
    if (!output.flush()) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
