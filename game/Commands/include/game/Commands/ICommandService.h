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
    };
} // namespace Scripts::Runtime::Commands
