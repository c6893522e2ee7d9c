// Weak handles to objects and components "set in the scene". They read null once their object
// is gone; calling through a null handle throws NullReference, which the runtime logs as an error
// and which ends only the callback that made the call.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/runtime/object.h"

namespace engine {

class NullReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throw_null_reference(const char* what);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) { assign(&target); }
    Ref(T* target) { assign(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : owner_(other.owner()), ptr_(other.get()) {}

    T* get() const { return owner_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    std::weak_ptr<Object> owner() const { return owner_; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    void assign(T* target) {
        ptr_ = target;
        if (!target) return;
        if constexpr (std::is_base_of_v<Object, T>)
            owner_ = target->weak_from_this();
        else
            owner_ = target->object().weak_from_this();
    }
    T* checked() const {
        T* p = get();
        if (!p) throw_null_reference("a reference set in the scene is missing or its object is gone");
        return p;
    }

    std::weak_ptr<Object> owner_;
    T* ptr_ = nullptr;
};

}  // namespace engine
