#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    // Raised on every change of the top screen, with the previous and the new top screen
    // (empty when there is none).
    class IScreenChange
    {
    public:
        virtual ~IScreenChange() = default;
        virtual Engine::Event<const std::string&, const std::string&>& OnScreenChange() = 0;
    };

    class IScreenHolder
    {
    public:
        virtual ~IScreenHolder() = default;
        // Shows a screen with its data; completes once it is shown.
        virtual Engine::Task<> Show(const std::string& id, const void* data, bool addOnTop,
                                    Engine::CancellationToken token) = 0;
    };

    class ZelvanScreenHolder;

    class IScreenHolderLocator : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IScreenHolderLocator, Korvel::Framework::Core::IService);

        // Null while no screen holder is loaded.
        virtual ZelvanScreenHolder* GetScreenHolder() const = 0;
    };
} // namespace Scripts::Runtime::Screens
