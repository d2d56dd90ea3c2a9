#pragma once
// Base of everything the scene owns, and the weak handle everyone else holds.
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

/// Shared between an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    /// A copy is a new object with a life of its own.
    Object(const Object&) : life_(std::make_shared<LifeToken>()) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { life_->alive = false; }

    /// The token handles watch.
    const std::shared_ptr<LifeToken>& Life() const { return life_; }
    /// False once the object has been destroyed (it may still be in memory until its owner frees it).
    bool IsAlive() const { return life_->alive; }

protected:
    /// Marks the object destroyed: every handle now reads as none.
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
};

/// A weak, checked handle: reads as none once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// From an object, or from an object seen through an interface it implements (a class that is
    /// no Object, so a lower folder can hold a higher one's component): the handle watches the
    /// object's life either way.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U>>>
    Ref(U* p) : ptr_(p), life_(p ? p->Life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.get()), life_(o.get() ? o.life_ : nullptr) {}

    /// The target, or nullptr when there is none or it was destroyed.
    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferenced a none Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }
    operator T*() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { ptr_ = nullptr; life_.reset(); }

    /// The same target seen as another class, or none when it is not one.
    template <class U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

private:
    template <class>
    friend class Ref;
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) { return a.get() == b.get(); }
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) { return a.get() == nullptr; }
template <class T>
bool operator==(const Ref<T>& a, const T* b) { return a.get() == b; }

}  // namespace engine
