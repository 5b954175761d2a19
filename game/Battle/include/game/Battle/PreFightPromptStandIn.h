#pragma once

#include "game/Battle/IPreFightPrompt.h"

namespace Scripts::Runtime::Battle
{
    // The pre-fight popup until it is built: it shows nothing and answers at once as the fight
    // button would, going to the fight when the army can fight (a living stack) and closing
    // otherwise; it never bribes. Each step writes a debug line of what the popup would do.
    class PreFightPromptStandIn final : public IPreFightPrompt
    {
    public:
        Engine::Task<> Show(const PreFightScreenData& data) override;
        Engine::Task<PreFightChoice> WaitForFinished() override;
        void Close() override;

    private:
        bool m_CanFight = false;
    };
} // namespace Scripts::Runtime::Battle
