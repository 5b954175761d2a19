/*
 * Supplies the random numbers behind decisions. If the current player's brain is a DecisionSource,
 * draws come from that source's own stream and leave the battle's stream untouched; otherwise they
 * fall back to the battle's draws. SeedDecisions restarts the source's stream from the battle seed
 * and the side.
 */
#include "game/AI/Brains/DecisionDraws.h"

#include "game/Combat/BattleContext.h"
#include "game/Combat/BattleDraws.h"
#include "game/Combat/IPlayerBrain.h"
#include "game/Combat/IZelvanPlayer.h"

#include <utility>

namespace Scripts::AI::Brains
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    void DecisionSource::SeedDecisions(const Core::BattleContext& battle, int side)
    {
        // Apart from the battle's own seed, and from the other side's.
        const uint32_t seed = static_cast<uint32_t>(battle.Seed) * 2u + 1u + static_cast<uint32_t>(side & 1);
        // Doubling leaves room for the side bit: battle seed 10 gives 21 for side 0 and 22 for
        // side 1, and battle seed 11 starts at 23. The mask clears the top bit, so the cast to
        // int32_t stays non-negative.
        m_Decisions = Korvel::Framework::Core::Randomization::SeedRandom(static_cast<int32_t>(seed & 0x7fffffffu));
    }

    namespace DecisionDraws
    {
        Korvel::Framework::Core::Randomization::IRandom* Stream(const Core::BattleContext& battle)
        {
            // dynamic_cast of a null brain yields null, so a player without one also falls through
            // to the battle's stream.
            if (battle.CurrentPlayingPlayer != nullptr)
                if (auto* source = dynamic_cast<DecisionSource*>(battle.CurrentPlayingPlayer->PlayerBrain()))
                    return source->Decisions();
            return battle.Random.get();
        }

        float Value(const Core::BattleContext& battle)
        {
            if (battle.CurrentPlayingPlayer != nullptr)
                if (auto* source = dynamic_cast<DecisionSource*>(battle.CurrentPlayingPlayer->PlayerBrain()))
                    return source->Decisions()->Value();
            return Core::BattleDraws::Value(battle);
        }

        int32_t Range(const Core::BattleContext& battle, Korvel::Framework::Core::Randomization::IRandom* fallback,
                      int32_t from, int32_t to)
        {
            if (battle.CurrentPlayingPlayer != nullptr)
                if (auto* source = dynamic_cast<DecisionSource*>(battle.CurrentPlayingPlayer->PlayerBrain()))
                {
                    // Reversed bounds are put in order, so 5 and 2 draw from 2 to 5.
                    if (to < from)
                        std::swap(from, to);
                    return source->Decisions()->Range(from, to);
                }
            return Core::BattleDraws::Range(battle, fallback, from, to);
        }
    } // namespace DecisionDraws
} // namespace Scripts::AI::Brains
