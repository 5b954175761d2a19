#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine
{
    // A callable with an identity, the way the game compares callbacks: two delegates
    // made from the same method of the same object (or the same free function) are
    // equal; a delegate made from a lambda is equal only to its own copies.
    //
    // When the target owns its lifetime through shared_ptr (engine objects do), the
    // delegate holds it weakly, and a target that is gone or reports IsDestroyed() is
    // skipped instead of being called.
    template <typename Signature> class Delegate;

    namespace detail
    {
        inline uint64_t NextCallableIdentity()
        {
            static std::atomic<uint64_t> s_Next{1};
            return s_Next.fetch_add(1, std::memory_order_relaxed);
        }
    } // namespace detail

    template <typename R, typename... Args> class Delegate<R(Args...)>
    {
    public:
        Delegate() = default;
        Delegate(std::nullptr_t) {}

        Delegate(R (*function)(Args...))
        {
            if (function == nullptr)
                return;
            m_Invoke = function;
            m_Key.Function = reinterpret_cast<void (*)()>(function);
        }

        template <typename T> Delegate(T* target, R (T::*method)(Args...)) { BindMember(target, method); }

        template <typename T> Delegate(const T* target, R (T::*method)(Args...) const) { BindMember(target, method); }

        template <typename T> Delegate(T* target, R (T::*method)(Args...) const)
        {
            BindMember(static_cast<const T*>(target), method);
        }

        // Any other callable (usually a lambda) gets an identity of its own.
        template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
                 !std::is_same_v<std::decay_t<F>, std::nullptr_t> && std::is_invocable_r_v<R, F&, Args...>)
            Delegate(F&& callable)
            : m_Invoke(std::forward<F>(callable))
        {
            m_Key.CallableId = detail::NextCallableIdentity();
        }

        explicit operator bool() const { return static_cast<bool>(m_Invoke); }

        // True when the delegate is set and its target (if tracked) still exists.
        bool IsAlive() const
        {
            if (!m_Invoke)
                return false;
            if (!m_Tracked)
                return true;
            auto locked = m_Liveness.lock();
            return locked && !(m_Destroyed && m_Destroyed(locked.get()));
        }

        R operator()(Args... args) const
        {
            if (!IsAlive())
            {
                if constexpr (std::is_void_v<R>)
                    return;
                else
                    return R{};
            }
            if (m_Tracked)
            {
                // Keep the target alive for the duration of the call.
                auto keep = m_Liveness.lock();
                return m_Invoke(std::forward<Args>(args)...);
            }
            return m_Invoke(std::forward<Args>(args)...);
        }

        const void* Target() const { return m_Key.Target; }

        friend bool operator==(const Delegate& a, const Delegate& b) { return a.m_Key == b.m_Key; }

    private:
        struct Key
        {
            const void* Target = nullptr;
            const std::type_info* MethodType = nullptr;
            unsigned char MethodBytes[2 * sizeof(void*)] = {};
            void (*Function)() = nullptr;
            uint64_t CallableId = 0;

            friend bool operator==(const Key& a, const Key& b)
            {
                if (a.Target != b.Target || a.Function != b.Function || a.CallableId != b.CallableId)
                    return false;
                if ((a.MethodType == nullptr) != (b.MethodType == nullptr))
                    return false;
                if (a.MethodType != nullptr && *a.MethodType != *b.MethodType)
                    return false;
                return std::memcmp(a.MethodBytes, b.MethodBytes, sizeof(MethodBytes)) == 0;
            }
        };

        template <typename T, typename M> void BindMember(T* target, M method)
        {
            static_assert(sizeof(M) <= sizeof(Key::MethodBytes), "member pointer does not fit the delegate key");
            if (target == nullptr || method == nullptr)
                return;
            m_Key.Target = static_cast<const void*>(target);
            m_Key.MethodType = &typeid(M);
            std::memcpy(m_Key.MethodBytes, &method, sizeof(M));
            m_Invoke = [target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); };
            TrackLifetime(target);
        }

        template <typename T> void TrackLifetime(T* target)
        {
            using Plain = std::remove_const_t<T>;
            if constexpr (requires(Plain * t) { t->weak_from_this(); })
            {
                auto weak = const_cast<Plain*>(target)->weak_from_this();
                // An object not (yet) owned by a shared_ptr has no control block; nothing to track then.
                const bool owned = weak.owner_before(std::weak_ptr<void>{}) || std::weak_ptr<void>{}.owner_before(weak);
                if (!owned)
                    return;
                m_Liveness = std::shared_ptr<const void>(weak.lock(), static_cast<const void*>(target));
                m_Tracked = true;
                if constexpr (requires(const Plain* t) {
                                  {
                                      t->IsDestroyed()
                                      } -> std::convertible_to<bool>;
                              })
                {
                    m_Destroyed = [target](const void*) { return target->IsDestroyed(); };
                }
            }
        }

        std::function<R(Args...)> m_Invoke;
        Key m_Key;
        bool m_Tracked = false;
        std::weak_ptr<const void> m_Liveness;
        std::function<bool(const void*)> m_Destroyed;
    };
} // namespace Engine
