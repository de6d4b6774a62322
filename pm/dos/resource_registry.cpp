// The program's own resources (module 0), the loaded modules, and lookups by module handle.
#include "pm/dos/resource_registry.h"

#include <cstdio>
#include <cstdlib>

#include "pm/dos/detail/handle_table.h"

namespace pm::res {

namespace {

// Function-local statics: registration runs during static initialisation, in any order.
ResourceSet& ProgramResources() {
    // All registered texts share this one set, so ids must be unique across them: a second text
    // that reuses a string id makes RegisterProgramResources abort.
    static ResourceSet resources;
    return resources;
}

pmdos_detail::HandleTable<ResourceSet>& LoadedModules() {
    static pmdos_detail::HandleTable<ResourceSet> modules;
    return modules;
}

// The member pointer selects which kind of resource to look up. An unknown module and an unknown
// id both give nullptr, so callers cannot tell them apart.
template <typename T>
const T* FindInModule(HMODULE hmod, ULONG id, const T* (ResourceSet::*find)(ULONG) const) {
    const ResourceSet* module = FindModule(hmod);
    return module ? (module->*find)(id) : nullptr;
}

}  // namespace

HMODULE AddModule(std::unique_ptr<ResourceSet> module) {
    return LoadedModules().Add(std::move(module));
}

// Handle 0 is refused before the table is asked, since the program's own resources are not kept
// there and cannot be unloaded.
bool RemoveModule(HMODULE hmod) { return hmod != NULLHANDLE && LoadedModules().Take(hmod); }

void RegisterProgramResources(std::string_view text) {
    ParseError error;
    if (!ParseResources(text, ProgramResources(), error)) {
        std::fprintf(stderr, "The program's own resources are broken: %s\n", error.Text().c_str());
        // A failed parse leaves the shared set partly filled, so the program must not go on with
        // it.
        std::abort();
    }
}

const ResourceSet* FindModule(HMODULE hmod) {
    // Handle 0 has to be answered here because the program's set lives outside the table of loaded
    // modules.
    if (hmod == NULLHANDLE) return &ProgramResources();
    return LoadedModules().Find(hmod);
}

const std::string* FindString(HMODULE hmod, ULONG id) {
    return FindInModule(hmod, id, &ResourceSet::FindString);
}
const Menu* FindMenu(HMODULE hmod, ULONG id) {
    return FindInModule(hmod, id, &ResourceSet::FindMenu);
}
const AccelTable* FindAccelTable(HMODULE hmod, ULONG id) {
    return FindInModule(hmod, id, &ResourceSet::FindAccelTable);
}
const DialogTemplate* FindDialog(HMODULE hmod, ULONG id) {
    return FindInModule(hmod, id, &ResourceSet::FindDialog);
}
const Bitmap* FindBitmap(HMODULE hmod, ULONG id) {
    return FindInModule(hmod, id, &ResourceSet::FindBitmap);
}
const Pointer* FindPointer(HMODULE hmod, ULONG id) {
    return FindInModule(hmod, id, &ResourceSet::FindPointer);
}

}  // namespace pm::res
