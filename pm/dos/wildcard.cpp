// Matching of file names against a search mask's '*' and '?' wildcards.
#include "pm/dos/detail/wildcard.h"

namespace pmdos_detail {

namespace {

// Greedy matching that returns to the last '*' on a mismatch: linear in practice and never
// worse than name length times mask length.
bool PlainMatch(std::string_view name, std::string_view mask) {
    std::size_t n = 0, m = 0;
    std::size_t starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n])) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

}  // namespace

bool WildcardMatch(std::string_view name, std::string_view mask) {
    if (PlainMatch(name, mask)) return true;
    return mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*" &&
           name.find('.') == std::string_view::npos &&
           PlainMatch(name, mask.substr(0, mask.size() - 2));
}

}  // namespace pmdos_detail
