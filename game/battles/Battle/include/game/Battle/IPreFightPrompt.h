#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Battle/PreFightScreenData.h"

namespace Scripts::Runtime::Battle
{
    // The player's answer to the pre-fight popup. Closing the popup answers neither.
    struct PreFightChoice
    {
        bool GoToFight = false;
        bool Bribe = false;
    };

    // The pre-fight popup as the battle service drives it: shown on top of the screen
    // stack, waited on for the player's choice and closed. The battle service finds it in
    // the service locator.
    class IPreFightPrompt : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPreFightPrompt, Korvel::Framework::Core::IService);

        // Ends once the popup is shown.
        virtual Engine::Task<> Show(const PreFightScreenData& data) = 0;
        virtual Engine::Task<PreFightChoice> WaitForFinished() = 0;
        virtual void Close() = 0;
    };
} // namespace Scripts::Runtime::Battle
