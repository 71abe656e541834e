// Weak handles: how one object refers to another that it does not own.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Engine {

// The base of everything that a Ref can point to. Interfaces inherit it virtually.
class Trackable {
 public:
  Trackable() = default;
  // A copy is another object: handles to the original do not follow it.
  Trackable(const Trackable&) {}
  // Copies nothing, so assigning an object to itself is harmless.
  Trackable& operator=(const Trackable&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
  virtual ~Trackable() = default;

  bool IsAlive() const { return _life != nullptr; }

 protected:
  // Makes every handle read null from now on, ahead of the destructor.
  void Expire() { _life.reset(); }

 private:
  template <class T>
  friend class Ref;
  friend class Node;

  std::shared_ptr<char> _life = std::make_shared<char>();
};

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

// Reads null once its object is destroyed. Going through a null handle throws, which the frame loop logs.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object) {
    if (object) _life = static_cast<const Trackable*>(object)->_life;
  }
  Ref(T& object) : Ref(&object) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return _life.expired() ? nullptr : _object; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (_life.expired()) ThrowNullRef(typeid(T*));
    return *_object;
  }

 private:
  T* _object = nullptr;
  std::weak_ptr<char> _life;
};

}  // namespace Engine
