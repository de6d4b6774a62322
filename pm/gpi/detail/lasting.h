// State of the layer that is never destroyed, so that a static object of the program may still
// release its handles in its destructor after the entry point has returned, whatever the order
// of static destruction. Use it as a function-local static: static Lasting<Table> table;
#pragma once

namespace pm::detail {

template <typename T>
class Lasting {
public:
    Lasting() : object_(new T()) {}
    T& operator*() const { return *object_; }

private:
    T* object_;  // never deleted; it stays reachable, so leak checkers do not count it
};

}  // namespace pm::detail
