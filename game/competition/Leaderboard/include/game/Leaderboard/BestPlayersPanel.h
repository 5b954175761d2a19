#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

#include <string>

namespace Scripts::Runtime::Leaderboard
{
    // The names of the best players: the best score, the most battles, the most kills.
    class BestPlayersPanel : public Engine::Behaviour<BestPlayersPanel>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> BestScore;
        Engine::ObjectRef<Engine::UI::Text> MostBattles;
        Engine::ObjectRef<Engine::UI::Text> MostKills;

        void SetPlayers(const std::string& best, const std::string& mostBattles, const std::string& mostKills)
        {
            if (Engine::UI::Text* text = BestScore.Get())
                text->SetText(best);
            if (Engine::UI::Text* text = MostBattles.Get())
                text->SetText(mostBattles);
            if (Engine::UI::Text* text = MostKills.Get())
                text->SetText(mostKills);
        }
    };
} // namespace Scripts::Runtime::Leaderboard
