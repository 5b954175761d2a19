#pragma once

#include "engine/async/Task.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Battle/IPreFightPrompt.h"
#include "game/Combat/CombatSetup.h"
#include "game/OpponentGeneration/GeneratedOpponent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Scripts::UI
{
    class IBattleGroundService;
}

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::PlayerSetup
{
    class IPlayerSetupFactory;
}

namespace Scripts::Runtime::Battle
{
    // The battle service's way into a fight: the two sides, the pre-fight popup when one
    // is wanted, the preloaded battleground and the bought-off fight.
    class BattlePreparation
    {
    public:
        using CombatSetup = External_Assets::HexCombat::Scripts::Core::CombatSetup;
        using BattleSourceData = External_Assets::HexCombat::Scripts::Core::BattleSourceData;
        using BattleEnvironmentSetup = External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup;
        using CardZelvanPlayerSetup = PlayerSetup::CardZelvanPlayerSetup;

        struct Bribe
        {
            const Korvel::Framework::Currencies::GameCurrency* Gems = nullptr;
            int32_t GemCost = 0;
        };

        // Read for every popup, so a language change shows.
        using Caption = std::function<std::string()>;

        BattlePreparation(PlayerSetup::IPlayerSetupFactory& setupFactory, UI::IBattleGroundService& battleGround,
                          Currencies::ICurrencyInventory& currencies, IPreFightPrompt& prompt, Bribe bribe,
                          Caption caption);

        // Null when the player leaves the popup, or when a bribe's gem spend is refused.
        Engine::Task<std::shared_ptr<CombatSetup>> PrepareCombat(const AI::Opponents::GeneratedOpponent& opponent,
                                                                 std::shared_ptr<BattleEnvironmentSetup> battleArena,
                                                                 std::shared_ptr<BattleSourceData> battleSource);

        // The arena's way in: side 1 a freshly generated opponent with a random name; the
        // popup (with the opponent's army hidden) only for an empty or injured army, else the
        // set-up at once with the battleground preloaded. Null when the player backs out.
        Engine::Task<std::shared_ptr<CombatSetup>> PrepareArenaCombat(const AI::Opponents::GeneratedOpponent& opponent,
                                                                      std::shared_ptr<BattleEnvironmentSetup> arena,
                                                                      std::shared_ptr<BattleSourceData> source);

        // battleRewards (may be none) is shown as what winning may pay.
        Engine::Task<std::shared_ptr<CombatSetup>> PrepareFight(
            std::shared_ptr<CardZelvanPlayerSetup> player, std::shared_ptr<CardZelvanPlayerSetup> opponent,
            std::shared_ptr<BattleEnvironmentSetup> battleArena, std::shared_ptr<BattleSourceData> battleSource,
            std::shared_ptr<const Rewards::RewardsSetupCollection> battleRewards, bool showArmy);

    private:
        PlayerSetup::IPlayerSetupFactory& m_SetupFactory;
        UI::IBattleGroundService& m_BattleGround;
        Currencies::ICurrencyInventory& m_Currencies;
        IPreFightPrompt& m_Prompt;
        Bribe m_Bribe;
        Caption m_Caption;
    };
} // namespace Scripts::Runtime::Battle
