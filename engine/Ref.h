#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of everything that is shared by counting. Created with `make`, held through `Ref`. Main thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// How many `Ref`s hold this object; a cache that sees 1 knows it is the only user.
    int useCount() const { return m_useCount; }

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class WeakRef;

    void retain() const { ++m_useCount; }
    void release() const;
    std::weak_ptr<void> lifeToken() const;

    /// Starts at one, which `make` adopts, so that a constructor may hand out `this`.
    mutable int m_useCount = 1;
    mutable std::shared_ptr<void> m_lifeToken;
};

/// Shares ownership of an `Object`. Converts from and to a raw pointer; `T` may be incomplete where the
/// reference is only declared, moved or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.m_object, other.m_counted) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get())
    {
    }
    ~Ref()
    {
        if (m_counted)
            m_counted->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }
    void reset() { *this = nullptr; }

private:
    template <class U, class... Args>
    friend Ref<U> make(Args&&... args);

    Ref(T* object, const Object* counted) : m_object(object), m_counted(counted)
    {
        if (m_counted)
            m_counted->retain();
    }

    void swap(Ref& other) noexcept
    {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    const Object* m_counted = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args)
{
    Ref<T> ref;
    ref.m_object = new T(std::forward<Args>(args)...);
    ref.m_counted = ref.m_object;
    return ref;
}

/// Remembers an `Object` without keeping it alive.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : m_object(object)
    {
        if (const Object* counted = object)
            m_lifeToken = counted->lifeToken();
    }
    WeakRef(const Ref<T>& object) : WeakRef(object.get()) {}

    /// The object, or null once it has been freed.
    T* get() const { return m_lifeToken.expired() ? nullptr : m_object; }

private:
    T* m_object = nullptr;
    std::weak_ptr<void> m_lifeToken;
};

} // namespace engine
