/*
 * Defines the menu interface and turns typed callbacks into key actions. Each typed template wraps
 * the callback and its starting arguments in a shared GenericKeyAction and passes it to the
 * virtual RegisterKeyAction, so an implementation needs no code per argument type. Callbacks
 * without arguments go through a virtual function of their own.
 */
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/DebugService/KeyAction.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::DebugService
{
    // The in-game developer menu: services add named actions and text lines under group names.
    // C++ has no virtual templates, so the typed registrations build their key action here and
    // hand it to RegisterKeyAction; the argument marked dynamic gets an editable value.
    class IDebugService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IDebugService, Korvel::Framework::Core::IService);

        virtual bool IsEnabled() const = 0;
        virtual void ShowScreen() = 0;
        virtual void CloseScreen() = 0;

        // An override of this name hides the templates below, so an implementing class needs a
        // using declaration to keep them callable on its own type.
        virtual void RegisterGenericKey(const std::string& group, const std::string& name,
                                        Engine::Delegate<void()> callback) = 0;

        // T is deduced from both the callback and data1, and the two must agree. A
        // Delegate<void(int32_t)> with 5 compiles, while a Delegate<void(float)> needs 5.0f.
        template <typename T>
        void RegisterGenericKey(const std::string& group, const std::string& name, Engine::Delegate<void(T)> callback,
                                T data1, DynamicArgument dynamic = DynamicArgument::None)
        {
            // The action receives a plain pointer to this menu, which does not keep the menu
            // alive.
            RegisterKeyAction(group, std::make_shared<GenericKeyAction<T>>(this, name, std::move(callback),
                                                                           std::move(data1), dynamic));
        }

        template <typename T, typename K>
        void RegisterGenericKey(const std::string& group, const std::string& name,
                                Engine::Delegate<void(T, K)> callback, T data1, K data2,
                                DynamicArgument dynamic = DynamicArgument::None)
        {
            RegisterKeyAction(group, std::make_shared<GenericKeyAction<T, K>>(
                                         this, name, std::move(callback), std::move(data1), std::move(data2), dynamic));
        }

        // Unlike the shorter forms, this one takes no dynamic argument, so a caller cannot mark
        // one of the three values as editable.
        template <typename T, typename K, typename J>
        void RegisterGenericKey(const std::string& group, const std::string& name,
                                Engine::Delegate<void(T, K, J)> callback, T data1, K data2, J data3)
        {
            RegisterKeyAction(group, std::make_shared<GenericKeyAction<T, K, J>>(this, name, std::move(callback),
                                                                                 std::move(data1), std::move(data2),
                                                                                 std::move(data3)));
        }

        // Where every typed registration ends.
        virtual void RegisterKeyAction(const std::string& group, std::shared_ptr<KeyAction> action) = 0;
        virtual void RegisterLabel(const std::string& group, const std::string& text) = 0;
        virtual void RemoveGroup(const std::string& name) = 0;
    };
} // namespace Scripts::Runtime::DebugService
