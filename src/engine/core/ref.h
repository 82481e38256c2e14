#pragma once
// Liveness tracking for scene objects. Every node and component derives from
// Tracked; anything that is not its owner holds a Ref<T>, a weak handle that
// reads false once the object is destroyed and throws when followed then.
// Memory of a destroyed object is kept until the end of the frame, so a Ref
// taken during the frame never dangles.
#include <memory>
#include <stdexcept>
#include <string>

namespace detail {
struct Liveness {
  bool alive = true;
};
}  // namespace detail

class DeadRefError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Tracked {
 public:
  Tracked() : m_Liveness(std::make_shared<detail::Liveness>()) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { m_Liveness->alive = false; }

  bool IsAlive() const { return m_Liveness->alive; }
  const std::shared_ptr<detail::Liveness>& Liveness() const { return m_Liveness; }

 protected:
  // Called when destruction is decided; Refs read false from here on.
  void MarkDead() { m_Liveness->alive = false; }

 private:
  std::shared_ptr<detail::Liveness> m_Liveness;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : m_Object(object), m_Liveness(object ? object->Liveness() : nullptr) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : m_Object(other.Raw()), m_Liveness(other.RawLiveness()) {}

  explicit operator bool() const { return m_Liveness && m_Liveness->alive; }
  bool IsAlive() const { return static_cast<bool>(*this); }

  T* Get() const {
    if (!*this) throw DeadRefError("followed a reference to a destroyed object");
    return m_Object;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  // The object or null, without throwing.
  T* TryGet() const { return *this ? m_Object : nullptr; }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(TryGet()));
  }

  // For comparison and hashing; never dereference.
  T* Raw() const { return m_Object; }
  const std::shared_ptr<detail::Liveness>& RawLiveness() const { return m_Liveness; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.TryGet() == b.TryGet(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  T* m_Object = nullptr;
  std::shared_ptr<detail::Liveness> m_Liveness;
};
