#pragma once

#include "engine/async/Task.h"
#include "game/Battle/BattleClosing.h"
#include "game/Battle/BattlePreparation.h"
#include "game/Battle/BattleRewards.h"
#include "game/Battle/BattleStart.h"
#include "game/Battle/IBattleService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::AI::Opponents
{
    class IOpponentGeneratorService;
}

namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Runtime::Rewards
{
    class IZelvanRewardService;
}

namespace Scripts::Runtime::Battle
{
    class CombatScreenRunner;
    class BattleScreens;

    // The one entry of every battle, over the preparation, start and closing steps, and the
    // target that grants a battle's rewards. Installed with the other services, it fetches its
    // neighbours when initialised; one that is missing then is looked for again when a battle
    // is asked for, and a battle without it fails with a clear error while the rest of the
    // game runs on. Of the reward neighbours only the wallet is needed: without the others
    // a battle earns less (see BattleRewards), never a made-up reward.
    class BattleService final : public IBattleService
    {
    public:
        ENGINE_DECLARE_BASES(BattleService, IBattleService);

        using ArenaForRank = std::function<std::shared_ptr<BattleEnvironmentSetup>(int)>;

        // What the steps work with; a test hands over fakes.
        struct Neighbours
        {
            PlayerSetup::IPlayerSetupFactory* SetupFactory = nullptr;
            AI::Opponents::IOpponentGeneratorService* Opponents = nullptr;
            Arena::IBattleProgressService* Progress = nullptr;
            UI::IBattleGroundService* BattleGround = nullptr;
            Currencies::ICurrencyInventory* Currencies = nullptr;
            UI::IScreenEffects* Effects = nullptr;
            Player::IPlayerHeroes* Heroes = nullptr;
            AI::Power::IPowerCalculatorService* Power = nullptr;
            IPreFightPrompt* Prompt = nullptr;
            ICombatScreenRunner* Combat = nullptr;
            IBattleScreens* Screens = nullptr;
            ArenaForRank Arenas;
            BattlePreparation::Bribe Bribe;
            BattlePreparation::Caption Caption;
            // The rewards; Progress and the wallet above serve them too.
            BattleRewards::Neighbours Rewards;
            // Rolls the chests that open at once; without it no chest is given.
            Rewards::IZelvanRewardService* ChestRolls = nullptr;
            // The current map, for where a map battle's chest comes from.
            Map::IMapService* Maps = nullptr;
        };

        // For the services installer: the neighbours come with Initialize.
        BattleService();
        explicit BattleService(Neighbours neighbours);
        ~BattleService() override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        Engine::Task<> ArenaCombat() override;
        // The result carries what the battle earned.
        Engine::Task<std::shared_ptr<BattleResult>> StartCombat(std::shared_ptr<CombatSetup> setup,
                                                                std::shared_ptr<BattleSourceData> source) override;
        // Remembers the battle's source and rank for the chests it opens, then grants.
        Engine::Task<> ProcessBattleRewards(std::shared_ptr<BattleResult> result) override;
        void CloseCombat(const BattleResult& result) override;
        Engine::Task<> CloseCombatAndShowResult(std::shared_ptr<BattleResult> result) override;
        // Side 1 is the nameless army of the map's set-up.
        std::shared_ptr<CombatSetup> CreateCombatSetup(const Runtime::Interaction::BattleSetup& setup,
                                                       const Runtime::Interaction::HeroSetup& heroSetup,
                                                       std::shared_ptr<BattleEnvironmentSetup> battleArena) override;
        // The opponent's army is shown in the popup.
        Engine::Task<std::shared_ptr<CombatSetup>> PrepareCombat(
            const Runtime::Interaction::BattleSetup& setup, const Runtime::Interaction::HeroSetup& heroSetup,
            std::shared_ptr<BattleEnvironmentSetup> battleArena,
            std::shared_ptr<BattleSourceData> battleSource) override;
        Engine::Task<std::shared_ptr<CombatSetup>> PrepareCombat(
            const AI::Opponents::GeneratedOpponent& opponent, std::shared_ptr<BattleEnvironmentSetup> battleArena,
            std::shared_ptr<BattleSourceData> battleSource) override;

        // Each line into the wallet with the reason "battle_reward".
        void SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards) override;
        // A slot chest goes to the chest slots (CHEST_ACQUIRED); any other is rolled at the rank
        // (-1: the last battle's) and opened at once (REWARDS_ACQUIRED, then CHEST_OPENED).
        void SetChestReward(const std::shared_ptr<Rewards::ZelvanRewardChest>& chest, int32_t rank) override;
        // Published on REWARDS_ACQUIRED for the services that grant them.
        void SetCardRewards(const std::vector<std::shared_ptr<Rewards::CardRewardAmount>>& rewards) override;

        // The neighbours not found yet, by interface name; empty once battles can run.
        std::vector<std::string> Missing();

    private:
        void Resolve();
        // Builds the steps once every neighbour is there; std::logic_error naming the missing.
        void EnsureReady();

        Boothstrap::IZelvanGameContext* m_Context = nullptr;
        Neighbours m_Neighbours;
        std::unique_ptr<CombatScreenRunner> m_OwnCombat;
        std::unique_ptr<BattleScreens> m_OwnScreens;
        std::unique_ptr<BattlePreparation> m_Preparation;
        std::unique_ptr<BattleStart> m_Start;
        std::unique_ptr<BattleClosing> m_Closing;
        std::unique_ptr<BattleRewards> m_Rewards;
        // The battle whose rewards were processed last: one battle at a time.
        std::shared_ptr<BattleSourceData> m_LastBattleSource;
        int32_t m_LastBattleRank = 0;
    };
} // namespace Scripts::Runtime::Battle
