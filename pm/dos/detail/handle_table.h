// Table of open handles: a handle is valid only while the table holds it, so a stale or
// made-up handle is refused with ERROR_INVALID_HANDLE instead of reaching the system.
#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "pm/pmdef.h"

namespace pmdos_detail {

template <typename T>
class HandleTable {
public:
    // Takes ownership of the entry and returns its new handle; never 0 and never reused.
    LHANDLE Add(std::unique_ptr<T> entry) {
        std::lock_guard<std::mutex> guard(lock);
        const LHANDLE handle = next++;
        entries.emplace(handle, std::move(entry));
        return handle;
    }

    // The entry of handle, or nullptr. The pointer stays valid until the handle is taken.
    T* Find(LHANDLE handle) {
        std::lock_guard<std::mutex> guard(lock);
        auto it = entries.find(handle);
        return it == entries.end() ? nullptr : it->second.get();
    }

    // Removes the handle and hands its entry back, or nullptr for an unknown handle.
    std::unique_ptr<T> Take(LHANDLE handle) {
        std::lock_guard<std::mutex> guard(lock);
        auto it = entries.find(handle);
        if (it == entries.end()) return nullptr;
        std::unique_ptr<T> entry = std::move(it->second);
        entries.erase(it);
        return entry;
    }

private:
    std::mutex lock;
    // Starts high so that small integers such as file descriptors are never valid handles.
    LHANDLE next = 0x1000;
    std::unordered_map<LHANDLE, std::unique_ptr<T>> entries;
};

}  // namespace pmdos_detail
