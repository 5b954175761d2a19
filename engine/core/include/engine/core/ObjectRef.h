#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine
{
    namespace detail
    {
        // While a hierarchy is being copied, every ObjectRef that is constructed, moved
        // or assigned registers here; when the copy is complete, the references that
        // point into the original hierarchy are re-pointed to the copy.
        class CloneSession
        {
        public:
            using Retarget = void (*)(void* reference, const CloneSession& session);

            CloneSession();
            ~CloneSession();
            CloneSession(const CloneSession&) = delete;
            CloneSession& operator=(const CloneSession&) = delete;

            // The session open on this thread, or null.
            static CloneSession* Active();

            void Track(void* reference, Retarget retarget);
            void Untrack(void* reference);
            void Map(const Object* original, Object* copy);
            // The copy of an original object, or null when it is not in the copied hierarchy.
            Object* CopyOf(const Object* original) const;
            // Re-points every tracked reference and closes the session.
            void Finish();

        private:
            std::unordered_map<void*, Retarget> m_References;
            std::unordered_map<const Object*, Object*> m_Copies;
            CloneSession* m_Outer;
            bool m_Finished = false;
        };
    } // namespace detail

    // A weak reference to an engine object (a scene object, a component, or an
    // interface that one implements). Get() yields null once the target is destroyed,
    // so it is the destroyed test. References inside a copied hierarchy that point into
    // the original are re-pointed to the copy (see Instantiate).
    template <typename T> class ObjectRef
    {
    public:
        ObjectRef() = default;
        ObjectRef(std::nullptr_t) {}

        ObjectRef(T* target) { Bind(target); }

        template <typename U>
        requires std::is_convertible_v<U*, T*> ObjectRef(const std::shared_ptr<U>& target) { Bind(target.get()); }

        template <typename U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) ObjectRef(const ObjectRef<U>& other)
        {
            Bind(other.Get());
        }

        ObjectRef(const ObjectRef& other) : m_Weak(other.m_Weak), m_Object(other.m_Object), m_Pointer(other.m_Pointer)
        {
            TrackIfCloning();
        }

        ObjectRef(ObjectRef&& other) noexcept
            : m_Weak(std::move(other.m_Weak)), m_Object(other.m_Object), m_Pointer(other.m_Pointer)
        {
            other.m_Object = nullptr;
            other.m_Pointer = nullptr;
            TrackIfCloning();
        }

        ObjectRef& operator=(const ObjectRef& other)
        {
            m_Weak = other.m_Weak;
            m_Object = other.m_Object;
            m_Pointer = other.m_Pointer;
            TrackIfCloning();
            return *this;
        }

        ObjectRef& operator=(ObjectRef&& other) noexcept
        {
            if (this != &other)
            {
                m_Weak = std::move(other.m_Weak);
                m_Object = other.m_Object;
                m_Pointer = other.m_Pointer;
                other.m_Object = nullptr;
                other.m_Pointer = nullptr;
            }
            TrackIfCloning();
            return *this;
        }

        ~ObjectRef()
        {
            if (auto* session = detail::CloneSession::Active())
                session->Untrack(this);
        }

        // The target, or null when there is none or it has been destroyed.
        T* Get() const
        {
            if (m_Pointer == nullptr)
                return nullptr;
            auto locked = m_Weak.lock();
            if (!locked || locked->IsDestroyed())
                return nullptr;
            return m_Pointer;
        }

        // A strong reference for the length of a call; null when Get() is.
        std::shared_ptr<T> Lock() const
        {
            T* target = Get();
            return target != nullptr ? std::shared_ptr<T>(m_Weak.lock(), target) : nullptr;
        }

        bool IsNullOrDestroyed() const { return Get() == nullptr; }
        explicit operator bool() const { return Get() != nullptr; }
        T* operator->() const { return Get(); }
        T& operator*() const { return *Get(); }
        void Reset() { *this = ObjectRef(); }

        // Compares the referenced objects (a destroyed target still compares as itself).
        friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.m_Pointer == b.m_Pointer; }
        friend bool operator==(const ObjectRef& a, std::nullptr_t) { return a.Get() == nullptr; }
        friend bool operator==(const ObjectRef& a, const T* b) { return a.m_Pointer == b; }

    private:
        template <typename U> friend class ObjectRef;

        void Bind(T* target)
        {
            if (target == nullptr)
                return;
            Object* object = nullptr;
            if constexpr (std::is_base_of_v<Object, T>)
                object = const_cast<Object*>(static_cast<const Object*>(target));
            else
                object = const_cast<Object*>(dynamic_cast<const Object*>(target));
            if (object == nullptr)
                return;
            m_Weak = object->weak_from_this();
            m_Object = object;
            m_Pointer = target;
        }

        void TrackIfCloning()
        {
            if (auto* session = detail::CloneSession::Active())
                session->Track(this, &ObjectRef::RetargetInto);
        }

        static void RetargetInto(void* reference, const detail::CloneSession& session)
        {
            auto* self = static_cast<ObjectRef*>(reference);
            if (self->m_Object == nullptr)
                return;
            Object* copy = session.CopyOf(self->m_Object);
            if (copy == nullptr)
                return;
            T* retargeted = nullptr;
            if constexpr (std::is_base_of_v<Object, T>)
                retargeted = dynamic_cast<T*>(copy);
            else
                retargeted = dynamic_cast<T*>(copy);
            if (retargeted == nullptr)
                return;
            self->m_Weak = copy->weak_from_this();
            self->m_Object = copy;
            self->m_Pointer = retargeted;
        }

        std::weak_ptr<Object> m_Weak;
        Object* m_Object = nullptr;
        T* m_Pointer = nullptr;
    };

    template <typename T> bool IsNullOrDestroyed(const ObjectRef<T>& reference)
    {
        return reference.IsNullOrDestroyed();
    }

    template <typename T> void Destroy(const ObjectRef<T>& reference)
    {
        if (T* target = reference.Get())
            Destroy(const_cast<Object*>(dynamic_cast<const Object*>(target)));
    }
} // namespace Engine
