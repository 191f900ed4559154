#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

template <class T>
class Ref;
template <class T>
class Weak;

/// Base of everything that is shared through counted handles. Made with `make`, used on the drawing thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// How many counted handles hold this object.
    int useCount() const { return count_; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    // The handles call these by their full names, so that a derived class is free to use the same ones.
    void retain() const { ++count_; }
    void release() const;
    const std::shared_ptr<bool>& aliveFlag() const;

    mutable int count_ = 1;  // The handle that `make` returns, so that a constructor may pass `this` around.
    mutable std::shared_ptr<bool> alive_;
};

/// Using an empty handle throws instead of crashing: a page's set-up turns that into its error text.
[[noreturn]] void throwEmptyHandle();

/// A counted handle. It converts to and from a plain pointer, which never owns.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) object_->Object::retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->Object::release();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    /// Takes over the first count of a new object.
    static Ref adopt(T* fresh) {
        Ref handle;
        handle.object_ = fresh;
        return handle;
    }

    T* get() const { return object_; }
    operator T*() const { return object_; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!object_) throwEmptyHandle();
        return object_;
    }

private:
    T* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// A handle that does not keep its object, and reads as empty from the moment that the object starts to die.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object), alive_(object ? object->Object::aliveFlag() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& other) : Weak(other.get()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const {
        if (!get()) throwEmptyHandle();
        return object_;
    }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
