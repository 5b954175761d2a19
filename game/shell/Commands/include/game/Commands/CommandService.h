#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "framework/Commands/Command.h"
#include "framework/Commands/CommandProcessor.h"
#include "framework/Core/DependencyLocator.h"
#include "game/BoothstrapCore/ICommandService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"
#include "game/Events/ChannelTypes.h"
#include "game/GameConditions/RewardsAcquiredProvider.h"
#include "game/Tracking/AppUpdate.h"

#include <deque>
#include <memory>
#include <vector>

namespace Korvel::Framework::Shop::SpecialOffers
{
    class ISpecialOffer;
    class ISpecialOffersAggregator;
} // namespace Korvel::Framework::Shop::SpecialOffers
namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::Commands
{
    // The game's one owner of a command processor. It builds the command locator from every
    // registered service and the game context, registers the tutorial and start-up lists, and turns
    // the start of the game, changes of the top screen and the game's messages into the processing
    // of command categories. While something blocking runs (a tutorial), categories wait in order,
    // each once, and are processed as the running command's slot frees. It catches nothing: a
    // condition that throws reaches whoever caused the processing.
    class CommandService final : public ICommandService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CommandService, ICommandService, Boothstrap::IInitializableContext);

        using CommandCategories = TutorialCommands::CommandCategories;

        CommandService();
        ~CommandService() override;
        CommandService(const CommandService&) = delete;
        CommandService& operator=(const CommandService&) = delete;

        // The context must be an ICommandServiceHost and have registered services: std::logic_error
        // otherwise.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Stops listening to the processor and to the messages; the commands stay as they are.
        void DeInitialize() override;

        void GameStarted() override;
        void BeforeGameStarted() override;
        void ClaimDungeonReward(int32_t dungeonId, bool processNow) override;
        void ClaimUnitPromotionReward(int32_t mapPromotionId, bool processNow) override;
        // The main hub processes EnterMainScreen and, 0.5 s of game time later, AfterEnterMainScreen;
        // the map screen EnterMapScreen and AfterEnterMapScreen likewise; the card screen
        // EnterCardScreen. The screen left does not matter.
        void OnScreenChange(const Engine::TypeInfo* fromScreen, const Engine::TypeInfo* newTopScreen) override;
        // Kept, and installed in the processor at once when there is one.
        void SetEventJournal(Korvel::Framework::Commands::ICommandEventJournal* journal) override;

        // Defers the category while something blocking runs or waits, else plans it now.
        void ProcessCommands(CommandCategories category);

        // The processor, for registering further commands; null before Initialize.
        Korvel::Framework::Commands::CommandProcessor* Processor() const { return m_CommandProcessor.get(); }
        const std::deque<CommandCategories>& PendingCategories() const { return m_PendingCategories; }
        // The rewards last announced; null before Initialize.
        const Boothstrap::Commands::RewardsAcquiredProvider* CurrentRewards() const
        {
            return m_CurrentRewardProvider.get();
        }

    private:
        std::unique_ptr<Korvel::Framework::Core::DependencyLocator<Engine::RootType>> SetupCommandLocator();
        void InitializeCommands();
        // Registers the commands in order, leaving out, with a warning logged, each one that reads a
        // service the game does not have.
        void RegisterListCommands(const std::vector<std::shared_ptr<Korvel::Framework::Commands::Command>>& commands);
        std::vector<std::shared_ptr<Korvel::Framework::Commands::Command>> GetTutorialCommands();
        std::vector<std::shared_ptr<Korvel::Framework::Commands::Command>> GetBasicCommands();
        // Subscribes to or unsubscribes from every message the service handles.
        void SetListening(bool listen);
        void DrainPendingCategories();
        // Registers a command one message called for, its contexts set at once.
        void RegisterMessageCommand(std::shared_ptr<Korvel::Framework::Commands::Command> command);
        void Process(CommandCategories category);
        static Engine::Task<> ProcessDelayedCommandCategory(Engine::CancellationToken gone, CommandService* service,
                                                            CommandCategories category);

        void HandleBattleStarted(External_Assets::HexCombat::Scripts::Core::BattleContext* battle);
        void HandleBattleFinished(External_Assets::HexCombat::Scripts::Core::CombatEndedArgs result);
        void HandleArenaChange(Scripts::Events::PlayerMovedArenaArgs* move);
        void HandleLeaderBoardFinished(Leaderboard::LeaderboardFinishedArgs* result);
        void HandleRewardsAcquired(Scripts::Events::RewardsAcquiredArgs* rewards);
        void HandleEventFinished(TimedEvents::ITimedEvent* timedEvent);
        void HandleCampaignCompleted(Settings::CampaignMapSettingsCollection* campaign);
        void HandleNewVersion(Korvel::Tracking::Versions::AppUpdate update);
        void HandleCurrencyRequested(Korvel::Framework::Currencies::GameCurrency* currency);
        void HandleMapTriggerEntered(Interaction::IInteractable* interactable);
        void HandleMapInteractableExhausted(int32_t mapId);
        void HandleDungeonDiscovered(int32_t dungeonId);
        void HandleNoMovementPoints();
        void HandleMapLoaded(int32_t mapId, Map::MapInstance* map);
        void HandleBundlesDownloaded();
        void HandleNoInternetAvailable();
        void HandleCompetitionFinished(Competitions::CompetitionFinishedData* result);
        void HandleSpecialOfferAdded(
            const void* sender, const std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer>& offer);

        Boothstrap::IZelvanGameContext* m_Context = nullptr;
        std::unique_ptr<Korvel::Framework::Commands::CommandProcessor> m_CommandProcessor;
        std::unique_ptr<Korvel::Framework::Core::DependencyLocator<Engine::RootType>> m_Dependencies;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        // Announces each new offer; none in a game without offers.
        Korvel::Framework::Shop::SpecialOffers::ISpecialOffersAggregator* m_SpecialOffers = nullptr;
        std::unique_ptr<Boothstrap::Commands::RewardsAcquiredProvider> m_CurrentRewardProvider;
        Korvel::Framework::Commands::ICommandEventJournal* m_CommandEventsJournal = nullptr;
        std::deque<CommandCategories> m_PendingCategories;
        bool m_MessagesRegistered = false;
        // Delayed categories that outlive the service find it gone through this.
        Engine::CancellationTokenSource m_Lifetime;
    };
} // namespace Scripts::Runtime::Commands
