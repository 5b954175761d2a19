#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

namespace Scripts::Runtime::Commands
{
    class ICommandService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICommandService, Korvel::Framework::Core::IService);

        // Runs the commands of the category PreApplicationStart.
        virtual void BeforeGameStarted() = 0;
        // Runs the commands of the category ApplicationStarted.
        virtual void GameStarted() = 0;
        // A change of the top screen (the previous top and the new one).
        virtual void OnScreenChange(const Engine::TypeInfo* fromScreen, const Engine::TypeInfo* newTopScreen) = 0;
    };
} // namespace Scripts::Runtime::Commands
