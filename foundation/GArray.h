#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "foundation/ErrorBox.h"
#include "foundation/GVector.h"

// An array whose size is fixed when it is built. Elements are 4-byte values, zeroed, or whole
// GVectors, each built with capacity 4. An index out of range is reported and then reaches a
// scratch element instead of the storage.
template <typename T>
class GArray {
public:
    explicit GArray(int32_t size) : iSize(size) {
        if (size < 0) {
            ErrorBoxFormat("in GArray Constructor: \nInitialized with size =  %d. \nMust be >= 0", size);
            return;
        }
        if (size != 0) {
            iData = allocate(size);
            if (iData == nullptr) {
                ErrorBox("in GArray Constructor: new cannot allocate array");
            }
        }
    }

    GArray(const GArray&) = delete;
    GArray& operator=(const GArray&) = delete;

    virtual ~GArray() {
        if (iData != nullptr) {
            for (int32_t k = 0; k < iSize; ++k) {
                iData[k].~T();
            }
            ::operator delete(iData);
        }
    }

    T& operator[](int32_t i) {
        if (!holds(i)) {
            ErrorBoxFormat("in GArray operator[]: \nAccessed with =  %d. \nMust be >= 0 and \nMust be < "
                           "(size = %d)",
                           i, iSize);
            return scratch();
        }
        return iData[i];
    }

    const T& operator[](int32_t i) const {
        if (!holds(i)) {
            ErrorBoxFormat("in GArray operator[] const: \nAccessed with =  %d. \nMust be >= 0 and \nMust "
                           "be < (size = %d)",
                           i, iSize);
            return scratch();
        }
        return iData[i];
    }

    T* iData = nullptr;
    int32_t iSize = 0;

private:
    static constexpr int64_t kMostBytes = int64_t{1} << 28;

    // An index is in range only where storage exists, even after a failed allocation.
    bool holds(int32_t i) const { return iData != nullptr && i >= 0 && i < iSize; }

    static T makeElement() {
        if constexpr (std::is_constructible_v<T, int32_t> && !std::is_arithmetic_v<T> &&
                      !std::is_pointer_v<T>) {
            return T(4);
        } else {
            return T{};
        }
    }

    static T* allocate(int32_t count) {
        if (int64_t{count} * static_cast<int64_t>(sizeof(T)) > kMostBytes) {
            return nullptr;
        }
        void* raw = ::operator new(sizeof(T) * static_cast<size_t>(count), std::nothrow);
        if (raw == nullptr) {
            return nullptr;
        }
        T* elements = static_cast<T*>(raw);
        for (int32_t k = 0; k < count; ++k) {
            new (&elements[k]) T(makeElement());
        }
        return elements;
    }

    // A plain scratch value starts from zero at every report, so a bad write is never read back.
    T& scratch() const {
        if constexpr (std::is_trivially_copyable_v<T>) {
            iScratch = T{};
        }
        return iScratch;
    }

    mutable T iScratch = makeElement();
};
