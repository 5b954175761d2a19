#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Combat/IPlayerBrain.h"
#include "game/OpponentGeneration/GeneratedOpponent.h"
#include "game/PlayerSetup/CardZelvanPlayerSetup.h"
#include "game/Players/ZelvanPlayer.h"

#include <memory>
#include <optional>
#include <string>

namespace Scripts::Runtime::PlayerSetup
{
    // Builds the sides of an ordinary battle and the brains a side can switch to. Every call
    // builds new set-ups, participants and brains.
    class IPlayerSetupFactory : public Korvel::Framework::Core::IService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(IPlayerSetupFactory, Korvel::Framework::Core::IService, Boothstrap::IInitializableContext);

        using IPlayerBrain = External_Assets::HexCombat::Scripts::Core::IPlayerBrain;
        using ZelvanPlayer = External_Assets::HexCombat::Scripts::Core::Players::ZelvanPlayer;
        using GeneratedOpponent = Scripts::AI::Opponents::GeneratedOpponent;

        // The player's side from the current hero, its army and the player's spells.
        virtual std::shared_ptr<CardZelvanPlayerSetup> ConstructDefaultPlayerSetup(int playerNumber) = 0;
        // The opponent's side; no name takes a random leaderboard name, an empty one stays empty.
        virtual std::shared_ptr<CardZelvanPlayerSetup> ConstructDefaultOpponent(
            int playerNumber, const GeneratedOpponent& opponent, std::optional<std::string> opponentName) = 0;
        // A human-played participant with the current hero, under the account's name.
        virtual std::shared_ptr<ZelvanPlayer> ConstructDefaultZelvanPlayer(int playerNumber) = 0;
        // A new AI brain of the auto-fight set-up; none without one.
        virtual std::shared_ptr<IPlayerBrain> GetDefaultAutoFightBrain() = 0;
        // A new human-input brain for player 0.
        virtual std::shared_ptr<IPlayerBrain> GetDefaultHumanBrain() = 0;
    };
} // namespace Scripts::Runtime::PlayerSetup
