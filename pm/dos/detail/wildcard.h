// Matching of file names against a search mask's '*' and '?' wildcards.
#pragma once

#include <string_view>

namespace pmdos_detail {

// True when name matches mask: '*' stands for any run of bytes, '?' for one byte, every other
// byte for itself (case-sensitive, as the file system is). A mask ending in ".*" also
// matches names without any "." ("*.*" matches every name), as the platform's masks do.
bool WildcardMatch(std::string_view name, std::string_view mask);

}  // namespace pmdos_detail
