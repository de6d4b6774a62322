// Registration of the core's control classes.
#pragma once

namespace pm::detail {

void RegisterStaticClass();
void RegisterScrollBarClass();
void RegisterMleClass();
// Registers every class of the core (frame, menu, static, scroll bar, multi-line entry) once.
void EnsureCoreClasses();

}  // namespace pm::detail
