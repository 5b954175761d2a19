/*
 * Answers the pre-fight question from the player's army alone, without drawing anything. Show
 * works out whether the army can fight and keeps the answer; WaitForFinished turns it into the
 * choice. Show therefore has to come first, as the flag is false until then and would read as an
 * army that cannot fight.
 */
#include "game/Battle/PreFightPromptStandIn.h"

#include "engine/log/Logger.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>

namespace Scripts::Runtime::Battle
{
    namespace
    {
        Engine::Logger& Log()
        {
            static Engine::Logger logger =
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PreFightPromptStandIn>();
            return logger;
        }

        bool CanFight(const PlayerSetup::CardZelvanPlayerSetup* player)
        {
            if (player == nullptr || player->Units == nullptr)
                return false;
            // One living stack is enough: counts 0 and 3 can fight, while 0 and 0, or no stacks at
            // all, cannot.
            return std::any_of(player->Units->begin(), player->Units->end(),
                               [](const auto& stack) { return stack != nullptr && stack->Count() > 0; });
        }

        size_t Stacks(const PlayerSetup::CardZelvanPlayerSetup* side)
        {
            // Counts null and wiped-out entries too, so an army that cannot fight may still be
            // logged with stacks.
            return side != nullptr && side->Units != nullptr ? side->Units->size() : 0;
        }
    } // namespace

    Engine::Task<> PreFightPromptStandIn::Show(const PreFightScreenData& data)
    {
        m_CanFight = CanFight(data.Player.get());
        Log().Debug("The pre-fight popup '{0}' would show {1} stacks against {2}, the opponent's army {3}.",
                    data.Caption, Stacks(data.Player.get()), Stacks(data.Opponent.get()),
                    data.ShowArmy ? "shown" : "hidden");
        return Engine::Task<>::CompletedTask();
    }

    Engine::Task<PreFightChoice> PreFightPromptStandIn::WaitForFinished()
    {
        if (m_CanFight)
            Log().Debug("The pre-fight popup would wait for the fight button: going to the fight.");
        else
            Log().Debug("The pre-fight popup would wait for the player: the army cannot fight, so it closes.");
        PreFightChoice choice;
        choice.GoToFight = m_CanFight;
        co_return choice;
    }

    void PreFightPromptStandIn::Close()
    {
        // m_CanFight keeps its value here; the next Show replaces it.
        Log().Debug("The pre-fight popup would close.");
    }
} // namespace Scripts::Runtime::Battle
