// Lookup of the constant names of pm/pmresconst.h that resource files may use.
#pragma once

#include <string_view>

#include "pm/pmdef.h"

namespace pm::res {

// The value of a style, flag, key or id constant such as "WS_VISIBLE"; false if unknown.
bool LookUpConstant(std::string_view name, ULONG& value);

// The class text of a window class constant such as "WC_STATIC" ("#5"); nullptr if unknown.
PCSZ LookUpClass(std::string_view name);

}  // namespace pm::res
