/*
 * Builds the entries of a debug group: an action stores a listener together with the arguments it
 * will be called with, and Dispatch fires it with whatever those arguments hold at that moment. An
 * entry with one or two arguments can bind an IDynamicParameter to one of them, so text typed by a
 * tester goes through the setter into the stored field and reaches the listener on the next
 * Dispatch. Every listener call goes through DispatchGuarded, which ties a failure back to the
 * debug service. The parameter points into its action, so the action must stay in place and
 * outlive any use of it.
 */
#pragma once

#include "engine/core/Delegate.h"
#include "framework/Core/Signal.h"
#include "game/DebugService/DynamicParameter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Scripts::Runtime::DebugService
{
    class IDebugService;

    // Which stored argument of a key action the tester may edit. There is one editable slot:
    // with both marked, the second wins.
    enum class DynamicArgument : uint8_t
    {
        None = 0,
        First = 1,
        Second = 2,
        Both = 3,
    };

    // True when the two values share a bit: Both (3) contains Second, as 3 & 2 = 2, while First
    // does not, as 1 & 2 = 0. Asking for None gives false for any value.
    constexpr bool HasFlag(DynamicArgument value, DynamicArgument flag)
    {
        return (static_cast<uint8_t>(value) & static_cast<uint8_t>(flag)) != 0;
    }

    // One entry of a debug group: a button, or a text line (KeyLabel).
    class KeyAction
    {
    public:
        virtual ~KeyAction() = default;
        // A copy's parameter would still write to the fields of the original. Deleting the copy
        // constructor rules out moves as well, so actions are handled through pointers.
        KeyAction(const KeyAction&) = delete;
        KeyAction& operator=(const KeyAction&) = delete;

        std::string ActionName;
        virtual void Dispatch() {}

    protected:
        KeyAction(IDebugService* debugService, std::string name)
            : ActionName(std::move(name)), m_DebugService(debugService)
        {
        }

        // A listener that throws closes the screen and the exception goes on to the caller.
        template <typename Call> void DispatchGuarded(Call&& call)
        {
            try
            {
                call();
            }
            catch (...)
            {
                // The close comes first because nothing after the throw runs. The bare throw
                // passes on the same exception object, so its type survives even when it is not a
                // std::exception.
                CloseDebugScreen();
                throw;
            }
        }

        // Not owned. May be null, as it is for labels; a failing listener is then rethrown without
        // closing a screen.
        IDebugService* m_DebugService = nullptr;

    private:
        // Defined in the source file, since IDebugService is only forward-declared here and the
        // call needs its full type.
        void CloseDebugScreen();
    };

    // Lets a caller that holds an action find out whether it has something to edit without knowing
    // the argument types.
    class IParametrisedDynamicAction
    {
    public:
        virtual ~IParametrisedDynamicAction() = default;
        virtual bool HasDynamicParameter() const = 0;
        // Null when nothing is editable. The action keeps ownership, so the caller must not delete
        // the result.
        virtual IDynamicParameter* Parameter() const = 0;
    };

    class KeyLabel final : public KeyAction
    {
    public:
        explicit KeyLabel(std::string text) : KeyAction(nullptr, std::move(text)) {}
    };

    // Declared without a body: the specialisations below cover zero to three arguments, and a
    // fourth fails to compile.
    template <typename... Ts> class GenericKeyAction;

    template <> class GenericKeyAction<> final : public KeyAction
    {
    public:
        GenericKeyAction(IDebugService* debugService, std::string name, Engine::Delegate<void()> callback)
            : KeyAction(debugService, std::move(name))
        {
            m_Signal.AddListener(std::move(callback));
        }

        void Dispatch() override
        {
            DispatchGuarded([this] { m_Signal.Dispatch(); });
        }

    private:
        Korvel::Framework::Core::Signal<> m_Signal;
    };

    template <typename T> class GenericKeyAction<T> final : public KeyAction, public IParametrisedDynamicAction
    {
    public:
        // Second alone leaves this action without a parameter, while Both acts like First, as
        // there is one argument to bind.
        GenericKeyAction(IDebugService* debugService, std::string name, Engine::Delegate<void(T)> callback, T data1,
                         DynamicArgument dynamic = DynamicArgument::None)
            : KeyAction(debugService, std::move(name)), m_Data1(std::move(data1))
        {
            m_Signal.AddListener(std::move(callback));
            // Binds to the member, not to the data1 argument, which has been moved from and ends
            // with the constructor call.
            if (HasFlag(dynamic, DynamicArgument::First))
                m_DynamicParameter = BindParameter(m_Data1);
        }

        void Dispatch() override
        {
            // Reads the field at call time, so the listener gets the latest edit.
            DispatchGuarded([this] { m_Signal.Dispatch(m_Data1); });
        }

        bool HasDynamicParameter() const override { return m_DynamicParameter != nullptr; }
        IDynamicParameter* Parameter() const override { return m_DynamicParameter.get(); }

    private:
        // The lambdas hold a reference to the field: the setter overwrites it in place and the
        // getter returns a copy of its current value.
        template <typename V> static std::unique_ptr<IDynamicParameter> BindParameter(V& data)
        {
            auto parameter = std::make_unique<DynamicParameter<V>>();
            parameter->Setter = [&data](V value) { data = std::move(value); };
            parameter->Getter = [&data] { return data; };
            return parameter;
        }

        Korvel::Framework::Core::Signal<T> m_Signal;
        T m_Data1;
        std::unique_ptr<IDynamicParameter> m_DynamicParameter;
    };

    template <typename T, typename K>
    class GenericKeyAction<T, K> final : public KeyAction, public IParametrisedDynamicAction
    {
    public:
        GenericKeyAction(IDebugService* debugService, std::string name, Engine::Delegate<void(T, K)> callback, T data1,
                         K data2, DynamicArgument dynamic = DynamicArgument::None)
            : KeyAction(debugService, std::move(name)), m_Data1(std::move(data1)), m_Data2(std::move(data2))
        {
            m_Signal.AddListener(std::move(callback));
            if (HasFlag(dynamic, DynamicArgument::First))
                m_DynamicParameter = BindParameter(m_Data1);
            // Runs after the check for First so that Both ends on the second argument: the
            // assignment frees the parameter just bound to m_Data1 and keeps the one for m_Data2.
            if (HasFlag(dynamic, DynamicArgument::Second))
                m_DynamicParameter = BindParameter(m_Data2);
        }

        void Dispatch() override
        {
            DispatchGuarded([this] { m_Signal.Dispatch(m_Data1, m_Data2); });
        }

        bool HasDynamicParameter() const override { return m_DynamicParameter != nullptr; }
        IDynamicParameter* Parameter() const override { return m_DynamicParameter.get(); }

    private:
        template <typename V> static std::unique_ptr<IDynamicParameter> BindParameter(V& data)
        {
            auto parameter = std::make_unique<DynamicParameter<V>>();
            parameter->Setter = [&data](V value) { data = std::move(value); };
            parameter->Getter = [&data] { return data; };
            return parameter;
        }

        Korvel::Framework::Core::Signal<T, K> m_Signal;
        T m_Data1;
        K m_Data2;
        std::unique_ptr<IDynamicParameter> m_DynamicParameter;
    };

    // Three stored arguments; none of them editable.
    template <typename T, typename K, typename J> class GenericKeyAction<T, K, J> final : public KeyAction
    {
    public:
        GenericKeyAction(IDebugService* debugService, std::string name, Engine::Delegate<void(T, K, J)> callback,
                         T data1, K data2, J data3)
            : KeyAction(debugService, std::move(name)), m_Data1(std::move(data1)), m_Data2(std::move(data2)),
              m_Data3(std::move(data3))
        {
            m_Signal.AddListener(std::move(callback));
        }

        void Dispatch() override
        {
            DispatchGuarded([this] { m_Signal.Dispatch(m_Data1, m_Data2, m_Data3); });
        }

    private:
        Korvel::Framework::Core::Signal<T, K, J> m_Signal;
        T m_Data1;
        K m_Data2;
        J m_Data3;
    };
} // namespace Scripts::Runtime::DebugService
