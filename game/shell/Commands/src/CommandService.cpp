/*
 * Turns game messages, screen changes and start-up calls into command categories and has a command
 * processor run what is registered for them. Initialize builds the locator, fills the processor
 * and subscribes to the messages; it must come before any category is processed. Many handlers
 * first register a command made for the event and then process its category. A category that
 * arrives while something blocking runs waits in m_PendingCategories until the processor reports a
 * freed slot. Screen changes can also process a second category half a second later, guarded by
 * the token of m_Lifetime.
 */
#include "game/Commands/CommandService.h"

#include "ConditionBuilders.h"

#include "engine/async/Awaiters.h"
#include "framework/Commands/Conditions/ConditionOperation.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/SpecialOffers/ISpecialOffersAggregator.h"
#include "game/Analytics/IZelvanCrossPromoService.h"
#include "game/Analytics/IZelvanRateUsService.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Commands/Commands/NoInternetCommand.h"
#include "game/Commands/Commands/ProcessUpdateVersionCommand.h"
#include "game/Commands/Commands/ShowDungeonBossFinish.h"
#include "game/Commands/Commands/UnitPromotionCommand.h"
#include "game/Commands/ICommandServiceHost.h"
#include "game/Commands/ScreenCommands/ShopSpecialOfferCommand.h"
#include "game/Commands/ScreenCommands/ShowCampaignFinishedCommand.h"
#include "game/Commands/ScreenCommands/ShowCompetitionFinishedPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowCurrencyScreenCommand.h"
#include "game/Commands/ScreenCommands/ShowLeagueEndedPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowNewArenaReachedPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowRewardsGainCommand.h"
#include "game/Commands/ScreenCommands/ShowTimedEventPopupCommand.h"
#include "game/Commands/TutorialCommands/StartupCommandList.h"
#include "game/Commands/TutorialCommands/TutorialCommandList.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/GameConditions/BattleProgressConditions.h"
#include "game/GameConditions/ConditionTopScreenView.h"
#include "game/GameConditions/RewardKeyConditions.h"
#include "game/Map/MapScreen.h"
#include "game/Popups/CombatFinishedPopup.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Scripts::Runtime::Commands
{
    using Events::ChannelId;
    using Korvel::Framework::Commands::Command;
    using Korvel::Framework::Commands::CommandProcessor;
    using Korvel::Framework::Core::Messages;
    using RootDescriptor = Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>;

    namespace
    {
        using Categories = std::vector<TutorialCommands::CommandCategories>;

        // The host is a second interface on the same context object, so it is reached by a
        // cross-cast. A context that does not implement it stops the set-up with an exception
        // instead of giving a null host.
        ICommandServiceHost& HostOf(Boothstrap::IZelvanGameContext& context)
        {
            auto* host = dynamic_cast<ICommandServiceHost*>(&context);
            if (host == nullptr)
                throw std::logic_error("The command service needs a game context that hosts it (the no-internet "
                                       "command and the context's own locator entry), and this one does not.");
            return *host;
        }

        // Features whose services this build does not have yet: their commands are left out by
        // design, which is no fault of the running game.
        struct FeatureNotInThisBuild
        {
            std::string_view Name;
            const Engine::TypeInfo& Service;
        };

        // The feature whose missing service made a command's set-up fail, or none.
        const FeatureNotInThisBuild* LaterFeature(std::string_view failure)
        {
            // Static, because LaterFeature returns pointers into this array and the caller goes on
            // using the feature's name.
            static const FeatureNotInThisBuild features[] = {
                {"The rate-us prompt", Engine::TypeInfo::Of<Analytics::IZelvanRateUsService>()},
                {"Cross-promotion", Engine::TypeInfo::Of<Analytics::IZelvanCrossPromoService>()},
            };
            // Recognises the feature by the wording of the exception: the text must contain "
            // needs ", the service's type name and a comma. With a service named X, "Command needs
            // X, which is absent" matches, while "Command needs XY, which is absent" does not,
            // because the comma must follow the name directly. Changing that wording where it is
            // thrown turns the quiet info line into a warning.
            for (const FeatureNotInThisBuild& feature : features)
                if (failure.find(" needs " + std::string(feature.Service.Name()) + ",") != std::string_view::npos)
                    return &feature;
            return nullptr;
        }
    } // namespace

    CommandService::CommandService() = default;

    // Cancels the token first, so a delayed category that wakes up later leaves without touching
    // this object. The flag avoids a second unsubscribe when DeInitialize has already run.
    CommandService::~CommandService()
    {
        m_Lifetime.Cancel();
        if (m_MessagesRegistered)
            SetListening(false);
    }

    // The order matters. The clock is read while the start-up commands are built, the locator is
    // handed to the commands as they are registered, and the special offers must be known before
    // SetListening subscribes to them. Listening comes last, because a message handled earlier
    // would find no processor and ProcessCommands would throw.
    void CommandService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Context = &context;
        m_TimeService = context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>();
        m_SpecialOffers =
            context.ServiceLocator().Get<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersAggregator>();
        m_CurrentRewardProvider = std::make_unique<Boothstrap::Commands::RewardsAcquiredProvider>();
        m_Dependencies = SetupCommandLocator();
        InitializeCommands();
        SetListening(true);
    }

    void CommandService::DeInitialize()
    {
        // Removes the same object and method pair that InitializeCommands added. The processor
        // itself is kept.
        if (m_CommandProcessor)
            m_CommandProcessor->OnRunningCommandSlotFreed.Remove({this, &CommandService::DrainPendingCategories});
        if (m_MessagesRegistered)
            SetListening(false);
    }

    // Copies the descriptors of the registered services into a separate locator for the commands
    // and adds one entry supplied by the host, hence the reserve of one extra place. With 40
    // services it registers 41 entries. No services at all counts as a set-up error.
    std::unique_ptr<Korvel::Framework::Core::DependencyLocator<Engine::RootType>> CommandService::SetupCommandLocator()
    {
        const auto services = m_Context->ServiceLocator().GetAllDescriptors<Korvel::Framework::Core::IService>();
        if (services.empty())
            throw std::logic_error("The command locator is made of the registered services, and none is registered.");
        std::vector<RootDescriptor> entries;
        entries.reserve(services.size() + 1);
        for (const auto& service : services)
            entries.emplace_back(service);
        entries.push_back(HostOf(*m_Context).CommandLocatorEntry());
        // Filed under their bases and interfaces only, as the container files services.
        auto locator = std::make_unique<Korvel::Framework::Core::DependencyLocator<Engine::RootType>>(false);
        locator->Register(entries);
        return locator;
    }

    // Starts with a fresh processor, clearing an earlier one first. The locator, the slot callback
    // and the journal are attached before the commands are registered, and the processor is
    // initialized once both lists are in.
    void CommandService::InitializeCommands()
    {
        if (m_CommandProcessor)
            m_CommandProcessor->Clear();
        m_CommandProcessor = std::make_unique<CommandProcessor>();
        m_CommandProcessor->RegisterDependencyLocator(m_Dependencies.get());
        m_CommandProcessor->OnRunningCommandSlotFreed.Add({this, &CommandService::DrainPendingCategories});
        // Picks up a journal that was set before a processor existed.
        if (m_CommandEventsJournal != nullptr)
            m_CommandProcessor->RegisterEventJournal(m_CommandEventsJournal);
        RegisterListCommands(GetTutorialCommands());
        RegisterListCommands(GetBasicCommands());
        m_CommandProcessor->Initialize();
    }

    // Offers the locator to each command and registers those that accept it. A logic_error, or a
    // type derived from it, drops just that command; other exceptions leave this method and stop
    // the set-up.
    void CommandService::RegisterListCommands(const std::vector<std::shared_ptr<Command>>& commands)
    {
        auto log = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CommandService>();
        // Names of the features already logged in this call, so several commands that lack the
        // same service give one info line. The views stay valid because they point into the static
        // feature table.
        std::set<std::string_view> told;
        for (const auto& command : commands)
        {
            try
            {
                command->SetContexts(*m_Dependencies);
            }
            catch (const std::logic_error& error)
            {
                // A service the command reads is not in this game: the rest of the list still works.
                if (const FeatureNotInThisBuild* feature = LaterFeature(error.what()))
                {
                    if (told.insert(feature->Name).second)
                        log.Info("{0} is not in this build; its commands are left out", feature->Name);
                }
                else
                    log.Warning("{0} is left out: {1}", command->CmdName(), std::string(error.what()));
                // Skips the registration below, so a command with incomplete contexts never
                // reaches the processor.
                continue;
            }
            m_CommandProcessor->RegisterCommand(command, false);
        }
    }

    std::vector<std::shared_ptr<Command>> CommandService::GetTutorialCommands()
    {
        return TutorialCommands::BuildTutorialCommands();
    }

    std::vector<std::shared_ptr<Command>> CommandService::GetBasicCommands()
    {
        // The game's clock when one is registered, else the machine's.
        const Engine::DateTime now = m_TimeService != nullptr ? m_TimeService->Now() : Engine::DateTime::Now();
        // Uses the host's own no-internet command and gives the builder just the year of the
        // current time.
        return TutorialCommands::BuildStartupCommands(HostOf(*m_Context).GetNoInternetCommand(), now.Year());
    }

    void CommandService::BeforeGameStarted()
    {
        ProcessCommands(CommandCategories::PreApplicationStart);
    }

    void CommandService::GameStarted()
    {
        ProcessCommands(CommandCategories::ApplicationStarted);
    }

    // Reacts to the screen that is now on top; the one being left plays no part. The types are
    // compared by address, so a screen derived from one of these does not count as it. A null or
    // other screen processes nothing.
    void CommandService::OnScreenChange(const Engine::TypeInfo* fromScreen, const Engine::TypeInfo* newTopScreen)
    {
        (void)fromScreen;
        if (newTopScreen == &Engine::TypeInfo::Of<Screens::BattleScreen>())
        {
            ProcessCommands(CommandCategories::EnterMainScreen);
            // Started and not awaited, so the screen change does not wait for the delay. The token
            // is passed by value and lives on in the task.
            ProcessDelayedCommandCategory(m_Lifetime.Token(), this, CommandCategories::AfterEnterMainScreen).Forget();
        }
        if (newTopScreen == &Engine::TypeInfo::Of<Screens::MapScreen>())
        {
            ProcessCommands(CommandCategories::EnterMapScreen);
            ProcessDelayedCommandCategory(m_Lifetime.Token(), this, CommandCategories::AfterEnterMapScreen).Forget();
        }
        if (newTopScreen == &Engine::TypeInfo::Of<Screens::CardManagmentScreen>())
            ProcessCommands(CommandCategories::EnterCardScreen);
    }

    // Registers the claim first, so that processing right away can already find it. With
    // processNow false it stays registered until the main screen is entered or the
    // application-started category is processed. Needs an initialized service.
    void CommandService::ClaimDungeonReward(int32_t dungeonId, bool processNow)
    {
        RegisterMessageCommand(std::make_shared<Boothstrap::Commands::ShowDungeonBossFinish>(
            999,
            Categories{CommandCategories::EnterMainScreen, CommandCategories::ApplicationStarted,
                       CommandCategories::DungeonBossFinished},
            nullptr, dungeonId));
        if (processNow)
            ProcessCommands(CommandCategories::DungeonBossFinished);
    }

    // Works like ClaimDungeonReward, but with its own immediate category, PlatinumDungeonFinished.
    void CommandService::ClaimUnitPromotionReward(int32_t mapPromotionId, bool processNow)
    {
        RegisterMessageCommand(std::make_shared<Boothstrap::Commands::UnitPromotionCommand>(
            999,
            Categories{CommandCategories::EnterMainScreen, CommandCategories::ApplicationStarted,
                       CommandCategories::PlatinumDungeonFinished},
            nullptr, mapPromotionId));
        if (processNow)
            ProcessCommands(CommandCategories::PlatinumDungeonFinished);
    }

    // May be called before or after Initialize: the pointer is kept for the next processor and
    // also given to the current one. The journal is not owned here.
    void CommandService::SetEventJournal(Korvel::Framework::Commands::ICommandEventJournal* journal)
    {
        m_CommandEventsJournal = journal;
        if (m_CommandProcessor)
            m_CommandProcessor->RegisterEventJournal(journal);
    }

    // The entry point for categories from outside the drain loop. It either processes at once or,
    // while something blocking runs, remembers the category for later.
    void CommandService::ProcessCommands(CommandCategories category)
    {
        if (!m_CommandProcessor)
            throw std::logic_error("The command service processes categories only once it is initialized.");
        if (m_CommandProcessor->IsSomethingBlockingRunning())
        {
            // A category waits at most once. If BattleFinished arrives twice during a blocking
            // popup, the queue holds one entry and the category is processed once afterwards; its
            // place is that of the first arrival.
            if (std::find(m_PendingCategories.begin(), m_PendingCategories.end(), category) ==
                m_PendingCategories.end())
                m_PendingCategories.push_back(category);
            return;
        }
        Process(category);
    }

    // Goes to the processor without the blocking test, so callers must have made it:
    // ProcessCommands and DrainPendingCategories both do.
    void CommandService::Process(CommandCategories category)
    {
        m_CommandProcessor->Process(TutorialCommands::CategoryKey(category));
    }

    // Called by the processor when a running command frees its slot. Takes waiting categories in
    // order of arrival and tests for blocking again before each one. With A and B waiting, if A
    // starts something blocking, B stays queued.
    void CommandService::DrainPendingCategories()
    {
        // Stops at a category that queues or starts something blocking; the rest waits for the
        // next freed slot.
        while (!m_PendingCategories.empty() && !m_CommandProcessor->IsSomethingBlockingRunning())
        {
            // Copied and removed before processing, so that a nested call during Process neither
            // handles the same category twice nor upsets the front of the queue.
            const CommandCategories category = m_PendingCategories.front();
            m_PendingCategories.pop_front();
            Process(category);
        }
    }

    // Takes the service as a plain pointer beside the token, since the service may be destroyed
    // during the wait.
    Engine::Task<> CommandService::ProcessDelayedCommandCategory(Engine::CancellationToken gone,
                                                                 CommandService* service, CommandCategories category)
    {
        // Scaled game time, and nothing cancels it: a later screen change does not stop it.
        co_await Engine::Delay(0.5);
        // Must stay ahead of any use of service: after the destructor has run, the pointer no
        // longer leads to a live object.
        if (gone.IsCancellationRequested())
            co_return;
        // Goes through ProcessCommands, not Process, because something blocking may have started
        // during the delay; the category is then queued.
        service->ProcessCommands(category);
    }

    // Adds a command while the game runs. It passes true where RegisterListCommands passes false,
    // and unlike that method it does not call SetContexts itself. The processor must already
    // exist.
    void CommandService::RegisterMessageCommand(std::shared_ptr<Command> command)
    {
        m_CommandProcessor->RegisterCommand(command, true);
    }

    // --- messages ---

    namespace
    {
        using namespace ConditionBuilders;

        // Serves both directions with one call, so the object and handler pair given to
        // Unsubscribe is the same as the one given to Subscribe. The channel's payload types must
        // match the handler's parameters, or the call does not compile.
        template <typename Service, typename... Ts>
        void Listen(bool listen, Service* service, const Korvel::Framework::Core::MessageChannel<Ts...>& channel,
                    void (Service::*handler)(Ts...))
        {
            if (listen)
                Messages::Subscribe(channel, {service, handler});
            else
                Messages::Unsubscribe(channel, {service, handler});
        }
    } // namespace

    // Subscribes or unsubscribes the whole set, depending on the flag. A new message belongs in
    // this list, where it gets both halves at once. Calling it twice with true would go through
    // the subscriptions twice; callers use m_MessagesRegistered to avoid a repeated removal.
    void CommandService::SetListening(bool listen)
    {
        m_MessagesRegistered = listen;
        // Subscribed in this order.
        Listen(listen, this, ChannelId::Combat::BATTLE_STARTED, &CommandService::HandleBattleStarted);
        Listen(listen, this, ChannelId::Combat::BATTLE_FINISHED, &CommandService::HandleBattleFinished);
        Listen(listen, this, ChannelId::ARENA_MOVED, &CommandService::HandleArenaChange);
        Listen(listen, this, ChannelId::Leaderboard::LEADERBOARD_FINISHED, &CommandService::HandleLeaderBoardFinished);
        Listen(listen, this, ChannelId::REWARDS_ACQUIRED, &CommandService::HandleRewardsAcquired);
        Listen(listen, this, ChannelId::TimedEvents::EVENT_FINISHED, &CommandService::HandleEventFinished);
        Listen(listen, this, ChannelId::Campaigns::CAMPAIGN_COMPLETED, &CommandService::HandleCampaignCompleted);
        Listen(listen, this, ChannelId::APP_VERSION_UPDATED, &CommandService::HandleNewVersion);
        Listen(listen, this, ChannelId::Shop::CURRENCY_REQUESTED, &CommandService::HandleCurrencyRequested);
        Listen(listen, this, ChannelId::Map::TIRGGER_ENTERED, &CommandService::HandleMapTriggerEntered);
        Listen(listen, this, ChannelId::Map::MAP_PROGRESS_CHANGED, &CommandService::HandleMapInteractableExhausted);
        Listen(listen, this, ChannelId::Dungeons::DUNGEON_DISCOVERED, &CommandService::HandleDungeonDiscovered);
        Listen(listen, this, ChannelId::Map::NO_MOVEMENT_POINTS, &CommandService::HandleNoMovementPoints);
        Listen(listen, this, ChannelId::Map::MAP_LOADED, &CommandService::HandleMapLoaded);
        Listen(listen, this, ChannelId::BUNDLE_DOWNLOADED, &CommandService::HandleBundlesDownloaded);
        Listen(listen, this, ChannelId::NO_INTERNET_AVAILABLE, &CommandService::HandleNoInternetAvailable);
        Listen(listen, this, ChannelId::Competitions::COMPETITION_FINISHED, &CommandService::HandleCompetitionFinished);
        // Special offers report through their own event instead of a message channel, and the
        // aggregator is optional.
        if (m_SpecialOffers != nullptr)
        {
            if (listen)
                m_SpecialOffers->OnOfferAdded().Add({this, &CommandService::HandleSpecialOfferAdded});
            else
                m_SpecialOffers->OnOfferAdded().Remove({this, &CommandService::HandleSpecialOfferAdded});
        }
    }

    // A message that comes without its payload registers no popup; its category is processed all
    // the same.

    void CommandService::HandleBattleStarted(External_Assets::HexCombat::Scripts::Core::BattleContext*)
    {
        ProcessCommands(CommandCategories::BattleStarted);
    }

    void CommandService::HandleBattleFinished(External_Assets::HexCombat::Scripts::Core::CombatEndedArgs)
    {
        ProcessCommands(CommandCategories::BattleFinished);
    }

    // Only a move into a new arena gets a popup; for other moves the category is still processed.
    // The popup needs the battle screen on top, so it is also filed under EnterMainScreen, which
    // gives it another chance when the player returns there.
    void CommandService::HandleArenaChange(Scripts::Events::PlayerMovedArenaArgs* move)
    {
        if (move != nullptr && move->IsNewArena)
            RegisterMessageCommand(std::make_shared<Boothstrap::Commands::ShowNewArenaReachedPopupCommand>(
                50, Categories{CommandCategories::ArenaChanged, CommandCategories::EnterMainScreen},
                Top<Screens::BattleScreen>(), *move));
        ProcessCommands(CommandCategories::ArenaChanged);
    }

    // Registered before the category is processed, so the popup can run in the same pass if the
    // battle screen is on top. Otherwise EnterMainScreen offers it again.
    void CommandService::HandleLeaderBoardFinished(Leaderboard::LeaderboardFinishedArgs* result)
    {
        if (result != nullptr)
            RegisterMessageCommand(std::make_shared<Boothstrap::Commands::ShowLeagueEndedPopupCommand>(
                5, Categories{CommandCategories::LeagueFinished, CommandCategories::EnterMainScreen},
                Top<Screens::BattleScreen>(), *result));
        ProcessCommands(CommandCategories::LeagueFinished);
    }

    void CommandService::HandleRewardsAcquired(Scripts::Events::RewardsAcquiredArgs* rewards)
    {
        if (rewards != nullptr)
        {
            // Replaces the rewards of the previous message, so the provider holds the latest set,
            // while the command below is built from this message's own rewards.
            m_CurrentRewardProvider->Rewards = *rewards;
            // Not over the battle result, which shows a battle's rewards itself.
            RegisterMessageCommand(std::make_shared<Boothstrap::Commands::ShowRewardsGainCommand>(
                1100,
                Categories{CommandCategories::RewardAcquired, CommandCategories::EnterMainScreen,
                           CommandCategories::EnterMapScreen, CommandCategories::EnterCardScreen},
                All({TopNot<Screens::CombatFinishedPopup>()}), *rewards));
        }
        ProcessCommands(CommandCategories::RewardAcquired);
    }

    // Hands the event on as a pointer, where the arena and league handlers pass the dereferenced
    // payload.
    void CommandService::HandleEventFinished(TimedEvents::ITimedEvent* timedEvent)
    {
        if (timedEvent != nullptr)
            RegisterMessageCommand(std::make_shared<Boothstrap::Commands::ShowTimedEventPopupCommand>(
                25, Categories{CommandCategories::EnterMainScreen, CommandCategories::EventGameFinished},
                Top<Screens::BattleScreen>(), timedEvent, false, false, true));
        ProcessCommands(CommandCategories::EventGameFinished);
    }

    // Processes no category itself, so a message without a campaign has no effect here.
    void CommandService::HandleCampaignCompleted(Settings::CampaignMapSettingsCollection* campaign)
    {
        // Shown at a later visit of the hub.
        if (campaign != nullptr)
            RegisterMessageCommand(std::make_shared<ScreenCommands::ShowCampaignFinishedCommand>(
                99, Categories{CommandCategories::EnterMainScreen}, Top<Screens::BattleScreen>(), campaign, false,
                false, true));
    }

    // Also leaves the processing to others: GameStarted is what processes ApplicationStarted, so
    // an update reported before that call is picked up by it.
    void CommandService::HandleNewVersion(Korvel::Tracking::Versions::AppUpdate update)
    {
        // Told once the game has started.
        RegisterMessageCommand(std::make_shared<Boothstrap::ProcessUpdateVersionCommand>(
            1000, Categories{CommandCategories::ApplicationStarted}, update, false, false, true));
    }

    // Unlike most payload handlers it registers the command for a null currency too. The arena
    // condition can still hold the screen back.
    void CommandService::HandleCurrencyRequested(Korvel::Framework::Currencies::GameCurrency* currency)
    {
        // Without a currency the shop opens at its start.
        RegisterMessageCommand(std::make_shared<ScreenCommands::ShowCurrencyScreenCommand>(
            1000, Categories{CommandCategories::CurrencyRequested},
            std::make_shared<Conditions::ArenaReached>(Korvel::Framework::Conditions::ConditionCompare::GREAT, 0),
            currency, false, false, true));
        ProcessCommands(CommandCategories::CurrencyRequested);
    }

    void CommandService::HandleMapTriggerEntered(Interaction::IInteractable*)
    {
        ProcessCommands(CommandCategories::MapTriggerEntered);
    }

    // Listens to the map progress message but processes MapObjectExhausted, whatever the number in
    // the message is.
    void CommandService::HandleMapInteractableExhausted(int32_t)
    {
        ProcessCommands(CommandCategories::MapObjectExhausted);
    }

    void CommandService::HandleDungeonDiscovered(int32_t)
    {
        ProcessCommands(CommandCategories::DungeonDiscovered);
    }

    void CommandService::HandleNoMovementPoints()
    {
        ProcessCommands(CommandCategories::NoMovementPoints);
    }

    void CommandService::HandleMapLoaded(int32_t, Map::MapInstance*)
    {
        ProcessCommands(CommandCategories::MapLoaded);
    }

    void CommandService::HandleBundlesDownloaded()
    {
        ProcessCommands(CommandCategories::BundleDownloaded);
    }

    // Registers nothing: the no-internet command comes from the host and joins the processor with
    // the start-up list.
    void CommandService::HandleNoInternetAvailable()
    {
        ProcessCommands(CommandCategories::NoInternetPopup);
    }

    // Needs no null test, as the payload is not read. Both conditions must hold: a stored
    // CompetitionReward and the battle screen on top. If they fail now, the two other categories
    // give the popup further chances.
    void CommandService::HandleCompetitionFinished(Competitions::CompetitionFinishedData*)
    {
        // The popup reads the saved result, not the message's.
        RegisterMessageCommand(std::make_shared<ScreenCommands::ShowCompetitionFinishedPopupCommand>(
            1000,
            Categories{CommandCategories::EnterMainScreen, CommandCategories::CompetitionRewarded,
                       CommandCategories::ApplicationStarted},
            All({std::make_shared<Conditions::HasRewardCondition>("CompetitionReward"), Top<Screens::BattleScreen>()}),
            false, false, true));
        ProcessCommands(CommandCategories::CompetitionRewarded);
    }

    // Ignores both the sender and the offer. Each added offer registers one more command, so two
    // offers added in a row leave two commands, each making its own pick when it runs.
    void CommandService::HandleSpecialOfferAdded(
        const void*, const std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer>&)
    {
        // The new command picks among the offers not shown yet, not necessarily this one.
        RegisterMessageCommand(std::make_shared<Boothstrap::Commands::ShopSpecialOfferCommand>(
            10, Categories{CommandCategories::NewSpecialOffer, CommandCategories::EnterMainScreen},
            All({Top<Screens::BattleScreen>()}), false, false));
        ProcessCommands(CommandCategories::NewSpecialOffer);
    }
} // namespace Scripts::Runtime::Commands
