#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include "foundation/ErrorBox.h"

// A growable array of plain values. Writing through the index operator extends it; every
// violated precondition is reported through the error box and the operation goes on. After a
// report the operation works on a scratch element, so nothing outside the storage is touched.
template <typename T>
class GVector {
    static_assert(std::is_trivially_copyable_v<T>, "GVector holds plain values only");

public:
    explicit GVector(int32_t capacity) {
        if (capacity < 0) {
            ErrorBoxFormat("in GVector Constructor: Capacity was initialized \nto %d. Must be > 0",
                           capacity);
            return;
        }
        if (capacity != 0) {
            iData = allocate(capacity);
            if (iData == nullptr) {
                ErrorBox("in GVector Constructor: new cannot allocate array");
                return;
            }
            iCapacity = capacity;
        }
    }

    GVector(const GVector& other) {
        if (other.iCapacity < 0) {
            ErrorBoxFormat("in GVector Copy Constructor: \nCapacity is %d. \nMust be >= 0",
                           other.iCapacity);
        }
        if (other.iSize < 0 || other.iSize > other.iCapacity) {
            ErrorBoxFormat("in GVector Copy Constructor: \nSize is %d. \nMust be > 0 and \n Must be < "
                           "(iCapacity = %d)",
                           other.iSize, other.iCapacity);
        }
        if (other.iCapacity > 0) {
            iData = allocate(other.iCapacity);
            if (iData == nullptr) {
                ErrorBox("in GVector Copy Constructor: new cannot allocate array");
                return;
            }
            iCapacity = other.iCapacity;
            copyElementsFrom(other);
        }
    }

    GVector& operator=(const GVector& other) {
        if (&other == this) {
            return *this;
        }
        release();
        if (other.iCapacity >= 1) {
            iData = allocate(other.iCapacity);
            if (iData == nullptr) {
                ErrorBox("in GVector operator=: new cannot allocate array");
                return *this;
            }
            iCapacity = other.iCapacity;
            copyElementsFrom(other);
        }
        return *this;
    }

    virtual ~GVector() { delete[] iData; }

    T& operator[](int32_t i) {
        if (i < 0) {
            ErrorBoxFormat("in GVector operator[]: \nIndexed with %d. \nMust be >= 0", i);
            return scratch();
        }
        if (int64_t{i} + 1 > iCapacity) {
            // Growth doubles from the written index, and never gives fewer than i + 1 elements.
            int64_t wanted = int64_t{i} * 2 > int64_t{i} + 1 ? int64_t{i} * 2 : int64_t{i} + 1;
            if (wanted > kMostElements) {
                wanted = kMostElements;
            }
            if (wanted < int64_t{i} + 1 || !growTo(wanted)) {
                ErrorBox("in GVector operator[]: new cannot allocate array");
                return scratch();
            }
        }
        if (iSize < i + 1) {
            iSize = i + 1;
        }
        return iData[i];
    }

    const T& operator[](int32_t i) const {
        if (i < 0) {
            ErrorBoxFormat("in GVector operator[] const: \nIndexed with %d. \nMust be >= 0", i);
            return scratch();
        }
        if (i >= iSize) {
            ErrorBoxFormat("in GVector operator[] const: \nIndexed with %d. \nMust be < (iSize = %d)",
                           i, iSize);
            return scratch();
        }
        return iData[i];
    }

    T popBack() {
        if (iSize == 0) {
            ErrorBox("in GVector popBack: \nCannot pop empty vector.");
            return T{};
        }
        --iSize;
        return iData[iSize];
    }

    // Used by the move history: shrinking keeps the storage, growing doubles from n.
    bool setSize(int32_t n) {
        if (n < 0) {
            return false;
        }
        if (n > iCapacity && !growTo(int64_t{n} * 2)) {
            ErrorBox("in GVector operator[]: new cannot allocate array");
            return false;
        }
        iSize = n;
        return true;
    }

    T* iData = nullptr;
    int32_t iSize = 0;
    int32_t iCapacity = 0;

private:
    // No list of the game comes near this; a larger request is treated as memory exhausted.
    static constexpr int64_t kMostBytes = int64_t{1} << 28;
    static constexpr int64_t kMostElements = kMostBytes / static_cast<int64_t>(sizeof(T));

    // New storage is zero-filled, so elements never written read as zero.
    static T* allocate(int64_t count) {
        if (count <= 0 || count > kMostElements) {
            return nullptr;
        }
        return new (std::nothrow) T[static_cast<size_t>(count)]();
    }

    bool growTo(int64_t count) {
        T* grown = allocate(count);
        if (grown == nullptr) {
            return false;
        }
        for (int32_t k = 0; k < iSize; ++k) {
            grown[k] = iData[k];
        }
        delete[] iData;
        iData = grown;
        iCapacity = static_cast<int32_t>(count);
        return true;
    }

    void copyElementsFrom(const GVector& other) {
        int32_t count = other.iSize < 0 ? 0 : other.iSize;
        if (count > iCapacity) {
            count = iCapacity;
        }
        iSize = count;
        for (int32_t k = 0; k < count; ++k) {
            iData[k] = other[k];
        }
    }

    void release() {
        delete[] iData;
        iData = nullptr;
        iSize = 0;
        iCapacity = 0;
    }

    // What a reported access works on: a fresh zero value each time.
    T& scratch() const {
        iScratch = T{};
        return iScratch;
    }

    mutable T iScratch{};
};
