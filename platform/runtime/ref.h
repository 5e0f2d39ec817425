#pragma once

#include <cstdlib>
#include <memory>

namespace brimwald {

/// Names an instance without keeping it alive. It turns empty when the instance is destroyed or its screen ends.
template <class T>
class Ref {
 public:
  Ref() = default;
  explicit Ref(T& instance) : instance_(&instance), life_(instance.life()) {}
  template <class Derived>
  Ref(const Ref<Derived>& other) : instance_(other.instance_), life_(other.life_) {}

  T* get() const { return life_.expired() ? nullptr : instance_; }
  explicit operator bool() const { return !life_.expired(); }

  /// Using an empty reference is a bug, and stops the game rather than touch freed memory.
  T& operator*() const {
    if (life_.expired()) std::abort();
    return *instance_;
  }
  T* operator->() const { return &**this; }

 private:
  template <class Other>
  friend class Ref;

  T* instance_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace brimwald
