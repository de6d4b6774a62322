// TIvxArray: an owning array of pointers to heap elements with linear growth.
// Elements never move when the array grows or shifts, so pointers into it stay valid.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>

// Failure value of every operation that returns an index or a size.
constexpr std::int32_t ivxFail = 2147483647;

namespace ivx_detail {

// The slot bookkeeping both flavours share; it never touches the elements themselves.
class TIvxSlots {
public:
    TIvxSlots(const TIvxSlots&) = delete;
    TIvxSlots& operator=(const TIvxSlots&) = delete;

    std::int32_t Count() const { return count; }
    std::int32_t Capacity() const { return capacity; }

    // Makes room for at least room slots in one step, so that a caller who knows many
    // elements are coming avoids the linear growth's repeated copying. The growth step stays
    // as it was. False leaves the array unchanged.
    bool Reserve(std::int32_t room) {
        if (room <= capacity) return true;
        if (room >= ivxFail) return false;
        return Resize(room);
    }

protected:
    TIvxSlots(std::int32_t room, std::uint32_t elementSize)
        : elemSize(elementSize), growth(room > 0 ? room : 0) {
        if (growth > 0) {
            items = new (std::nothrow) void*[static_cast<std::size_t>(growth)];
            capacity = items ? growth : 0;
        }
    }
    ~TIvxSlots() { delete[] items; }

    // Makes room for one more slot; false when the array cannot grow.
    bool Grow() {
        const std::int64_t wanted = static_cast<std::int64_t>(capacity) + growth;
        if (growth <= 0 || wanted >= ivxFail) return false;
        return Resize(static_cast<std::int32_t>(wanted));
    }

    // Moves the slots into a new array of room slots, room above capacity.
    bool Resize(std::int32_t room) {
        void** bigger = new (std::nothrow) void*[static_cast<std::size_t>(room)];
        if (!bigger) return false;
        if (capacity > 0) std::memcpy(bigger, items, sizeof(void*) * static_cast<std::size_t>(capacity));
        delete[] items;
        items = bigger;
        capacity = room;
        return true;
    }

    // Checks the index and makes room; false leaves the array unchanged.
    bool PrepareInsert(std::int32_t index) {
        if (index < 0 || index > count || count == ivxFail) return false;
        return count < capacity || Grow();
    }

    void StoreAt(std::int32_t index, void* element) {
        std::memmove(items + index + 1, items + index,
                     sizeof(void*) * static_cast<std::size_t>(count - index));
        items[index] = element;
        ++count;
    }

    // Takes slot index out and returns its element, which the caller destroys.
    void* TakeAt(std::int32_t index) {
        void* element = items[index];
        std::memmove(items + index, items + index + 1,
                     sizeof(void*) * static_cast<std::size_t>(count - index - 1));
        --count;
        return element;
    }

    void** items = nullptr;
    std::uint32_t elemSize;
    std::int32_t count = 0;
    std::int32_t growth;
    std::int32_t capacity = 0;
};

}  // namespace ivx_detail

// What both flavours share; they differ in how an inserted element comes into being.
template <typename T>
class TIvxArrayBase : public ivx_detail::TIvxSlots {
public:
    explicit TIvxArrayBase(std::int32_t room) : TIvxSlots(room, sizeof(T)) {}
    ~TIvxArrayBase() { Clear(); }

    // Removes element index; 0 when there is no such element.
    int Remove(std::int32_t index) {
        if (index < 0 || index >= count || index >= capacity) return 0;
        delete static_cast<T*>(TakeAt(index));
        return 1;
    }

    // Destroys every element; the slots stay allocated.
    void Clear() {
        for (std::int32_t i = 0; i < count; ++i) delete static_cast<T*>(items[i]);
        count = 0;
    }

    // Index of the first element equal to value, or ivxFail.
    std::int32_t Find(const T& value) const {
        for (std::int32_t i = 0; i < count; ++i)
            if (*static_cast<const T*>(items[i]) == value) return i;
        return ivxFail;
    }
};

// Copying flavour: Insert allocates a new element holding a copy of the value.
template <typename T>
class TIvxArray : public TIvxArrayBase<T> {
    using Base = TIvxArrayBase<T>;

public:
    explicit TIvxArray(std::int32_t room) : Base(room) {}

    // Pointer to element index, without a range check.
    T* At(std::int32_t index) const { return static_cast<T*>(this->items[index]); }
    T& operator[](std::int32_t index) const { return *At(index); }

    std::int32_t Insert(std::int32_t index, const T& value) {
        if (!this->PrepareInsert(index)) return ivxFail;
        T* element = new (std::nothrow) T(value);
        if (!element) return ivxFail;
        this->StoreAt(index, element);
        return index;
    }
    std::int32_t Append(const T& value) { return Insert(this->count, value); }
};

// Pointer flavour: Insert takes an element the caller allocated with new; the array owns it
// once the insertion succeeded. A failed insertion leaves the element with the caller.
template <typename T>
class TIvxPtrArray : public TIvxArrayBase<T> {
    using Base = TIvxArrayBase<T>;

public:
    explicit TIvxPtrArray(std::int32_t room) : Base(room) {}

    // The element pointer, or nullptr when index is outside 0 .. Count() - 1.
    T* At(std::int32_t index) const {
        if (index < 0 || index >= this->count) return nullptr;
        return static_cast<T*>(this->items[index]);
    }

    std::int32_t Insert(std::int32_t index, T* element) {
        if (!this->PrepareInsert(index)) return ivxFail;
        this->StoreAt(index, element);
        return index;
    }
    std::int32_t Append(T* element) { return Insert(this->count, element); }
};
