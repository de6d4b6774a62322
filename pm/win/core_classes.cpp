// The core's own window classes, registered on first need.
#include "pm/win/detail/controls.h"
#include "pm/win/detail/dialog_controls.h"
#include "pm/win/detail/frame.h"
#include "pm/win/detail/menu.h"

namespace pm::detail {

void EnsureCoreClasses() {
    static const bool registered = [] {
        RegisterFrameClass();
        RegisterMenuClass();
        RegisterStaticClass();
        RegisterScrollBarClass();
        RegisterMleClass();
        EnsureDialogControls();
        return true;
    }();
    (void)registered;
}

}  // namespace pm::detail
