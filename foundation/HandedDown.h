#pragma once

// Where the layers beneath find the one object of a kind that its owner above made and handed
// down. The object takes itself back as it ends, so nothing is found after its owner let it go,
// and no one but the owner makes it.
template <class T>
class HandedDown {
public:
    void handDown(T* object) { object_ = object; }

    // Only the object handed down is taken back: another of its kind ending changes nothing.
    void takeBack(const T* object) {
        if (object_ == object) {
            object_ = nullptr;
        }
    }

    T* get() const { return object_; }

private:
    T* object_ = nullptr;
};
