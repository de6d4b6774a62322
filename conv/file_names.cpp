// DirectoryPrefix and OutputPath: the cuts stay inside the part they belong to.
#include "conv/file_names.h"

std::string DirectoryPrefix(const std::string& mask) {
    const std::size_t end = mask.find_last_of("/\\");
    if (end == std::string::npos) return {};
    std::string prefix = mask.substr(0, end + 1);
    for (char& ch : prefix)
        if (ch == '\\') ch = '/';
    return prefix;
}

std::string OutputPath(const std::string& prefix, const std::string& name) {
    return prefix + name.substr(0, name.rfind('.')) + ".gdr";
}
