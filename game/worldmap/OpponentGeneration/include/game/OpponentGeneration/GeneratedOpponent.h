#pragma once

#include "game/Combat/IPlayerBrain.h"
#include "game/HeroCards/GamePlayHero.h"

#include <memory>
#include <string>

namespace Scripts::AI::Opponents
{
    // The computer side of a battle.
    struct GeneratedOpponent
    {
        // The hero with its army and spell book.
        std::shared_ptr<Scripts::Cards::GamePlayHero> OpponentHero;
        bool ShowHero = true;
        // None lets the side's set-up give it the default auto-fight brain.
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> PlayingBrain;
        float ArmyPower = 0.0f;
        // The name of the archetype used.
        std::string Type;
    };
} // namespace Scripts::AI::Opponents
