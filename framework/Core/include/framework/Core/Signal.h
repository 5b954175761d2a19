#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/TypeInfo.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Korvel::Framework::Core
{
    // The common base of the signal family, so signals of any shape can be kept together.
    class BaseSignal
    {
    public:
        virtual ~BaseSignal() = default;

        // Drops every listener, ordinary and one-shot.
        virtual void RemoveListenerAll() = 0;

        // The payload types in argument order.
        const std::vector<std::type_index>& GetTypes() const { return m_Types(); }

    protected:
        BaseSignal() = default;

        virtual const std::vector<std::type_index>& m_Types() const = 0;

        // Whether an equal callback is in the list (searched from the last entry).
        template <typename Callback>
        static bool IsExisting(const std::vector<Callback>* listeners, const Callback& callback)
        {
            if (listeners == nullptr || listeners->empty())
                return false;
            for (auto it = listeners->rbegin(); it != listeners->rend(); ++it)
                if (*it == callback)
                    return true;
            return false;
        }

        // Diagnostic: reports a callback that would run twice because it sits in both lists.
        // C++ callbacks carry no method name, so the caller names it.
        template <typename Callback>
        static void TestDuplicity(const std::vector<Callback>* listeners, const Callback& callback,
                                  std::string_view methodName)
        {
            if (IsExisting(listeners, callback))
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<BaseSignal>().Error(
                    "Callback {} will called twice on Dispatch()!!!, because it will exists in both Listener and "
                    "OnceListener.",
                    methodName);
        }

        // Whether a callable type is a closure (a lambda or other function object) rather
        // than a function or a member of an object; such callbacks are equal only to
        // themselves, so they cannot be removed by an equal one.
        template <typename F> static constexpr bool IsGeneratedTypes()
        {
            using Plain = std::remove_cvref_t<F>;
            return std::is_class_v<Plain> && !std::is_pointer_v<Plain> && !std::is_member_pointer_v<Plain>;
        }

        template <typename F> static void TestGeneratedTypes()
        {
            if constexpr (IsGeneratedTypes<F>())
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<BaseSignal>().Error(
                    "Callback is compiler generated type! Do not use it in signals!! Type: {} Method: operator()",
                    Engine::DemangledName(typeid(std::remove_cvref_t<F>)));
        }
    };

    // A typed synchronous event with ordinary listeners (kept until removed) and one-shot
    // listeners (dropped once called). Callbacks are Engine::Delegate values: equal when made
    // from the same method of the same object or the same function; a lambda is equal only
    // to copies of its own delegate.
    //
    // Both lists are immutable snapshots replaced on change (compare-and-swap), so a dispatch
    // keeps calling the list it read whatever the callbacks add or remove meanwhile:
    //   - ordinary listeners run first, in the order they were added, then one-shot ones;
    //   - a one-shot listener added during the ordinary step runs in the same dispatch, one
    //     added during the one-shot step runs in the next;
    //   - a callback that throws ends the dispatch; the one-shot list is taken (and emptied)
    //     only when the ordinary step has finished.
    template <typename... Ts>
    requires(sizeof...(Ts) <= 4) class Signal final : public BaseSignal
    {
    public:
        using Callback = Engine::Delegate<void(Ts...)>;

        Signal() = default;
        Signal(const Signal&) = delete;
        Signal& operator=(const Signal&) = delete;

        // Appends the callback unless an equal one is already an ordinary listener.
        void AddListener(Callback callback) { AddUnique(Listener, callback); }

        // Appends the callback unless an equal one is already a one-shot listener.
        void AddOnce(Callback callback) { AddUnique(OnceListener, callback); }

        // Removes the last ordinary listener equal to the callback; one-shot listeners stay.
        void RemoveListener(const Callback& callback)
        {
            if (!callback)
                return;
            Replace(Listener,
                    [&](const ListPtr& current) -> ListPtr
                    {
                        if (current == nullptr)
                            return current;
                        for (size_t i = current->size(); i-- > 0;)
                        {
                            if ((*current)[i] == callback)
                            {
                                auto next = std::make_shared<List>(*current);
                                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                                return next;
                            }
                        }
                        return current;
                    });
        }

        void RemoveListenerAll() override
        {
            Listener.store(nullptr);
            OnceListener.store(nullptr);
        }

        void Dispatch(Ts... values) { DispatchFrom(Listener.load(), values...); }

        // Like Dispatch, but also empties the ordinary list before calling it.
        void DispatchRemoveAll(Ts... values) { DispatchFrom(Listener.exchange(nullptr), values...); }

        friend Signal& operator+(Signal& signal, Callback listener)
        {
            signal.AddListener(std::move(listener));
            return signal;
        }

        friend Signal& operator-(Signal& signal, const Callback& listener)
        {
            signal.RemoveListener(listener);
            return signal;
        }

        Signal& operator+=(Callback listener) { return *this + std::move(listener); }
        Signal& operator-=(const Callback& listener) { return *this - listener; }

    protected:
        const std::vector<std::type_index>& m_Types() const override
        {
            static const std::vector<std::type_index> types{std::type_index(typeid(Ts))...};
            return types;
        }

    private:
        using List = std::vector<Callback>;
        using ListPtr = std::shared_ptr<const List>;

        void AddUnique(std::atomic<ListPtr>& field, const Callback& callback)
        {
            if (!callback)
                return;
            Replace(field,
                    [&](const ListPtr& current) -> ListPtr
                    {
                        if (IsExisting(current.get(), callback))
                            return current;
                        return Appended(current, callback);
                    });
        }

        // Calls the ordinary listeners read by the caller, then takes and calls the one-shot ones.
        void DispatchFrom(const ListPtr& listeners, Ts&... values)
        {
            if (listeners != nullptr)
                for (const auto& callback : *listeners)
                    callback(values...);
            const ListPtr once = OnceListener.exchange(nullptr);
            if (once != nullptr)
                for (const auto& callback : *once)
                    callback(values...);
        }

        static ListPtr Appended(const ListPtr& current, const Callback& callback)
        {
            auto next = current != nullptr ? std::make_shared<List>(*current) : std::make_shared<List>();
            next->push_back(callback);
            return next;
        }

        // Read, build, and store only if nobody replaced the list meanwhile; else again.
        template <typename Build> static void Replace(std::atomic<ListPtr>& field, Build&& build)
        {
            ListPtr current = field.load();
            for (;;)
            {
                ListPtr next = build(current);
                if (next == current)
                    return;
                if (field.compare_exchange_weak(current, next))
                    return;
            }
        }

        // Null stands for the empty list.
        std::atomic<ListPtr> Listener;
        std::atomic<ListPtr> OnceListener;
    };
} // namespace Korvel::Framework::Core
