/*
 * Registers cheat commands with the developer console and carries them out through the services of
 * the running game. A command reaches a method here, which looks its service up through Service at
 * that moment and does nothing more for that part when it is absent. Work on maps and the profile
 * runs as tasks that the console commands start without waiting. Awake registers and OnDestroy
 * removes; the registrations capture this handler, so removal has to come before it goes away.
 * Journals that answer the connect request are collected for the log command.
 */
#include "game/DebugConsole/ProConsoleCommandHandler.h"

#include "engine/core/Vector3.h"
#include "engine/platform/DevConsole.h"
#include "engine/platform/EmailComposer.h"
#include "engine/text/Culture.h"
#include "engine/text/TimeSpan.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaCards/LevelConfiguartion.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Battle/BattleResult.h"
#include "game/Battle/ShowBattleResultFinishedBehaviour.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BoothstrapCore/IDebugSwitch.h"
#include "game/BoothstrapCore/ITutorialManager.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/BoothstrapCore/RunningGameContext.h"
#include "game/Campaing/ChangeMapBehaviour.h"
#include "game/Combat/GameResult.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/DebugService/IDebugService.h"
#include "game/Events/ChannelId.h"
#include "game/Firebase/FirebaseBoothstrap.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/HeroesSettingCollection.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Interaction/BattleInteractionResult.h"
#include "game/Interaction/Behaviours/ShowMainScreenInteractionBehaviour.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Interaction/InteractionResultsCollection.h"
#include "game/Interaction/PickupResult.h"
#include "game/Map/IMapService.h"
#include "game/Map/Interactables/MapInteractables.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapScreenData.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Map/TileMap/TilemapDataTransfer.h"
#include "game/Map/ZelvanWorldMap.h"
#include "game/OpponentGeneration/IOpponentGeneratorService.h"
#include "game/Player/IPlayerDetails.h"
#include "game/PlayerAccount/PlayerDataService.h"
#include "game/Rewards/IOfferWallRewardService.h"
#include "game/Rewards/ZelvanCurrency.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"
#include "game/Settings/TutorialSettings.h"
#include "game/SetupScreen/SetupScreen.h"
#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/SpellCards/SpellCardsPlayerDatabaseService.h"
#include "game/Timers/ServerTimeService.h"
#include "game/Timers/TimerDebugView.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/UnitCardsPlayerDatabaseService.h"
#include "game/Utils/VeyraRandom.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <stdexcept>

namespace Scripts::Utils
{
    namespace
    {
        using Engine::Platform::DevConsole;
        using Korvel::Framework::Commands::EventJournal;
        using Korvel::Framework::Commands::JournalEventType;
        using Korvel::Framework::Core::Messages;
        using Korvel::Framework::Currencies::GameCurrency;

        // These ids are compared with GameCurrency::Id() in AddCurrency, so they have to agree
        // with the currency settings.
        constexpr int32_t GOLD_ID = 2;
        constexpr int32_t GEMS_ID = 1;

        const char* TypeName(JournalEventType type)
        {
            switch (type)
            {
            case JournalEventType::Command:
                return "Command";
            case JournalEventType::Message:
                return "Message";
            case JournalEventType::Click:
                return "Click";
            }
            // Reached for a value outside the enumerators, which is then printed as a command.
            return "Command";
        }

        // Text passes unchanged and other kinds of value go through the current culture. A new
        // alternative in the variant therefore needs a Format overload that accepts it.
        std::string ValueText(const Korvel::Framework::Commands::EventInfo::Value& value)
        {
            const auto& culture = Engine::Text::Culture::Current();
            return std::visit(
                [&](const auto& v) -> std::string
                {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, std::string>)
                        return v;
                    else
                        return culture.Format(v);
                },
                value);
        }

        // The one list of names: the registrations below follow it.
        const std::vector<std::string> s_Names = {
            "com_log",
            "debug",
            "set_debug",
            "gold",
            "gems",
            "resources",
            "unit_card",
            "hero_card",
            "currency",
            "add_time",
            "clear_time",
            "spell_card",
            "set_arena",
            "set_arena_with_reward",
            "move_arena_amount",
            "move_arena",
            "add_offer",
            "teleport",
            "setup",
            "skip_tutorial",
            "max_out",
            "clearme",
            "map_refresh",
            "map_end",
            "map_battles",
            "map_resources",
            "map_buildings",
            "map_chests",
            "map_fogofwar",
            "map_unlock",
            "clear_cards",
            "add_oferwall_credits",
            "jump",
        };

        using Scripts::Runtime::Interaction::IMapInteractable;

        // Keeps the order and the duplicates of the records. The elements are read as objects, not
        // pointers, which is why the buildings, being pointers, are gathered by hand in
        // ClearMapObjects.
        std::vector<int32_t> IdsOf(const auto& records)
        {
            std::vector<int32_t> ids;
            for (const auto& record : records)
                ids.push_back(record.Id());
            return ids;
        }

        // Every card of the list to one copy past what its top level takes.
        template <typename Database, typename Card>
        void MaxOutCards(Database& database, const std::vector<std::shared_ptr<Card>>& cards)
        {
            auto& rules = database.UpgradeCalculations();
            for (const std::shared_ptr<Card>& card : cards)
            {
                // Null cards, and cards for which the database has no entry or no stats, are
                // passed over without stopping the rest.
                const auto concrete = card != nullptr ? database.GetConcreteCard(card) : nullptr;
                if (concrete == nullptr || concrete->CurrentStats() == nullptr)
                    continue;
                const int32_t needed = rules.GetCardsNeededForLevel(*card, rules.GetCardMaxLevel(*card));
                // Adds the difference, not the full number. If the top level needs 50 copies and
                // 20 are held, 50 - 20 + 1 = 31 are added and the count becomes 51.
                database.AddCard(card, needed - concrete->CurrentStats()->Count() + 1);
            }
        }

        Engine::SceneObject* ObjectOf(const IMapInteractable& interactable)
        {
            // An interactable need not have a component behind it, so callers have to expect null.
            Engine::Component* component = interactable.MonoObject();
            return component != nullptr ? component->Owner() : nullptr;
        }
    } // namespace

    const std::vector<std::string>& ProConsoleCommandHandler::CommandNames()
    {
        // UnregisterCommands goes through this same list. A command registered under a name that
        // is not in it would stay in the console, still calling a handler that may be gone.
        return s_Names;
    }

    void ProConsoleCommandHandler::Awake()
    {
        RegisterCommands(DEVELOPMENT_BUILD);
    }

    void ProConsoleCommandHandler::OnDestroy()
    {
        UnregisterCommands();
    }

    // A second call while registered does nothing, so the names are not added twice and the
    // journal channel gets one subscription. After UnregisterCommands the commands can be
    // registered again.
    void ProConsoleCommandHandler::RegisterCommands(bool developmentBuild)
    {
        // Cheats stay closed in a release build.
        if (!developmentBuild || m_Registered)
            return;
        m_Registered = true;
        DevConsole& console = DevConsole::Current();
        console.AddCommand<>("com_log", "sent command pipeline process", [this] { SentJournals(); });
        console.AddCommand<>("debug", "Start debug overview", [this] { DebugScreen(); });
        console.AddCommand<>("set_debug", "Start debug overview", [this] { SetDebug(); });
        // The template arguments are the types of the values typed after the name, and they have
        // to match the parameters of the lambda.
        console.AddCommand<int32_t>("gold", "Command which adds x gold", [this](int32_t gold) { AddGold(gold); });
        console.AddCommand<int32_t>("gems", "Command which adds x gems", [this](int32_t gems) { AddGems(gems); });
        console.AddCommand<int32_t>("resources", "Command which adds x resource currencies",
                                    [this](int32_t count) { AddResources(count); });
        console.AddCommand<int32_t, int32_t>("unit_card", "Command which adds x unit cards",
                                             [this](int32_t id, int32_t count) { AddUnitCard(id, count); });
        console.AddCommand<int32_t, int32_t>("hero_card", "Command which adds hero card with level",
                                             [this](int32_t id, int32_t level) { AddHero(id, level); });
        console.AddCommand<int32_t, int32_t>("currency", "Command which adds x currency",
                                             [this](int32_t id, int32_t count) { AddCurrency(id, count); });
        console.AddCommand<int32_t, int32_t, int32_t>("add_time", "Command which adds time interval",
                                                      [this](int32_t days, int32_t hours, int32_t minutes)
                                                      { AddTime(days, hours, minutes); });
        console.AddCommand<>("clear_time", "Command which clear time interval", [this] { ClearTime(); });
        console.AddCommand<int32_t, int32_t>("spell_card", "Command which adds x spell cards",
                                             [this](int32_t id, int32_t count) { AddSpellCard(id, count); });
        console.AddCommand<int32_t>("set_arena", "Command which moves to a given arena level.",
                                    [this](int32_t arena) { SetArena(arena); });
        // This goes through the trophy score and so brings the rewards with it, whereas set_arena
        // writes the rank itself.
        console.AddCommand<int32_t>("set_arena_with_reward",
                                    "Moves to a given arena level the normal way (walks the ranks), granting the "
                                    "per-rank rewards and popups along the way.",
                                    [this](int32_t arena) { SetArenaWithReward(arena); });
        console.AddCommand<int32_t>("move_arena_amount", "Command which moves the arena level by given amount.",
                                    [this](int32_t amount) { MoveArena(amount); });
        // The form without an argument moves one arena up; move_arena_amount takes the number of
        // steps.
        console.AddCommand<>("move_arena", "Command which moves the arena to next level.", [this] { MoveArena(); });
        console.AddCommand<std::string>("add_offer", "Command to add offer",
                                        [this](std::string offerId) { AddOffer(offerId); });
        console.AddCommand<>("teleport", "Command which lets me to teleport", [this] { TeleportToggle(); });
        console.AddCommand<>("setup", "Command to setup custom fight", [this] { Setup(); });
        console.AddCommand<>("skip_tutorial", "Command which skips", [this] { SkipTutorial(); });
        console.AddCommand<>("max_out", "Command which max all units and spells", [this] { MaxOut(); });
        console.AddCommand<>("clearme", "Command to clear user data", [this] { Clear(); });
        console.AddCommand<>("map_refresh", "Command which refresh state of current map", [this] { RefreshMap(); });
        console.AddCommand<>("map_end", "Command which gets me to the end of map", [this] { EndMap(); });
        console.AddCommand<>("map_battles", "Command which gets me to the end of map", [this] { ClearMapBattles(); });
        console.AddCommand<>("map_resources", "Command which gets me to the end of map",
                             [this] { ClearMapResources(); });
        console.AddCommand<>("map_buildings", "Command which finish all buildings", [this] { ClearMapBuildings(); });
        console.AddCommand<>("map_chests", "Command which gets me to the end of map", [this] { ClearMapChests(); });
        console.AddCommand<>("map_fogofwar", "Command which clear the sky", [this] { ClearMapFogOfWar(); });
        console.AddCommand<>("map_unlock", "Command which unlocks all maps", [this] { UnlockMaps(); });
        console.AddCommand<>("clear_cards", "Command which refresh state of card library", [this] { ClearCards(); });
        console.AddCommand<int32_t>("add_oferwall_credits", "Command to add ofer wall credits",
                                    [this](int32_t count) { AddOferwallCredits(count); });
        console.AddCommand<>("jump", "Command which skips game to arena 4", [this] { Jump(); });

        // Subscribed before the request is published, so that a journal which answers during the
        // publish is already heard.
        Messages::Subscribe(EventJournal::CHANNEL_JOURNAL_CONNECT,
                            {this, &ProConsoleCommandHandler::CommandJournalConnect});
        m_Listening = true;
        Messages::Publish(EventJournal::CHANNEL_JOURNAL_REQUEST_CONNECT);
    }

    // Can be called at any time, also twice or without a registration: the two flags make sure
    // that only what was set up is taken down.
    void ProConsoleCommandHandler::UnregisterCommands()
    {
        if (m_Registered)
            for (const std::string& name : s_Names)
                DevConsole::Current().RemoveCommand(name);
        m_Registered = false;
        // Names the same object and method as the subscription, which is how the two are matched.
        if (m_Listening)
            Messages::Unsubscribe(EventJournal::CHANNEL_JOURNAL_CONNECT,
                                  {this, &ProConsoleCommandHandler::CommandJournalConnect});
        m_Listening = false;
    }

    // Puts given tables in place of those from SettingsManager. Null for either one brings the
    // SettingsManager lookup back. The pointers are kept and not copied, so the tables have to
    // outlive the handler's use of them.
    void ProConsoleCommandHandler::UseSettings(const Scripts::Runtime::Settings::CurrencySettings* currencies,
                                               const Korvel::Framework::MetaCards::LevelConfiguartion* heroLevels)
    {
        m_Currencies = currencies;
        m_HeroLevels = heroLevels;
    }

    // Called for a journal that announces itself. One that announces itself again, for example
    // after a repeated request, is not listed twice, so its events appear once in the log.
    void ProConsoleCommandHandler::CommandJournalConnect(EventJournal* journal)
    {
        if (journal != nullptr &&
            std::find(m_EventJournals.begin(), m_EventJournals.end(), journal) == m_EventJournals.end())
            m_EventJournals.push_back(journal);
    }

    Scripts::Runtime::Boothstrap::IZelvanGameContext* ProConsoleCommandHandler::Context() const
    {
        // Looked up on each call and not stored, so a command works on the context that is running
        // when it is typed.
        return Scripts::Runtime::Boothstrap::RunningGameContext::Get();
    }

    // A missing context and a missing service look the same to the caller: null, with a warning
    // naming the type. Callers therefore check for null and log nothing themselves. The template
    // is defined in this source, so it can be used for new types here without further
    // declarations.
    template <typename T> T* ProConsoleCommandHandler::Service() const
    {
        auto* context = Context();
        T* service = context != nullptr ? context->ServiceLocator().template Get<T>() : nullptr;
        if (service == nullptr)
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ProConsoleCommandHandler>().Warning(
                "The console command needs {}, which is not registered.", Engine::DemangledName(typeid(T)));
        return service;
    }

    // The table from UseSettings comes first. Otherwise the cast gives null when SettingsManager
    // holds none or holds one of another type.
    const Scripts::Runtime::Settings::CurrencySettings* ProConsoleCommandHandler::Currencies() const
    {
        if (m_Currencies != nullptr)
            return m_Currencies;
        return dynamic_cast<const Scripts::Runtime::Settings::CurrencySettings*>(
            Scripts::Runtime::Settings::SettingsManager::CurrencySettings());
    }

    // Writes the collected journals into one text, logs it and opens an email with it. An event
    // named Buy of type Click that took 12 ms gives a line starting "Buy Click : dur 12", followed
    // by one "key - value" line for each piece of data. With no journals the email is still
    // composed, with an empty body. The journals are held as plain pointers and have to be alive
    // here.
    void ProConsoleCommandHandler::SentJournals()
    {
        std::string text;
        for (const EventJournal* journal : m_EventJournals)
        {
            text += "EventJournal\n";
            for (const auto* info : journal->GetEventInfos())
            {
                text += info->Name + " " + TypeName(info->Type) + " : dur " +
                        Engine::Text::Culture::Current().Format(info->DurationMs) + "-----------------------------\n";
                for (const auto& [key, value] : info->Data)
                    text += key + " - " + ValueText(value) + "\n";
            }
        }
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ProConsoleCommandHandler>().Debug("{}", text);
        Engine::Platform::EmailComposer::Compose(DEVELOPER_LOG_RECIPIENT, "Command log", text);
    }

    void ProConsoleCommandHandler::DebugScreen()
    {
        if (auto* debug = Service<Scripts::Runtime::DebugService::IDebugService>())
            debug->ShowScreen();
    }

    // Switches the debug flag on; there is no command here that switches it off. The cast is
    // needed because the flag belongs to IDebugSwitch, which a game state may or may not
    // implement.
    void ProConsoleCommandHandler::SetDebug()
    {
        auto* context = Context();
        auto* gameState = context != nullptr
                              ? dynamic_cast<Scripts::Runtime::Boothstrap::IDebugSwitch*>(context->GameState())
                              : nullptr;
        if (gameState == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ProConsoleCommandHandler>().Warning(
                "No game state takes the debug flag.");
            return;
        }
        gameState->SetDebug(true);
    }

    void ProConsoleCommandHandler::Setup()
    {
        auto* locator = Service<Scripts::Runtime::Screens::IScreenHolderLocator>();
        // The locator may exist while it has no screen holder to give, so the two are checked
        // separately.
        auto* holder = locator != nullptr ? locator->GetScreenHolder() : nullptr;
        if (holder != nullptr)
            holder->Show(Scripts::UI::SetupScreen::SetupScreen::ID, true);
    }

    // Marks the tutorials in the settings as complete by name. Both the manager and the settings
    // are needed; without either, nothing is completed and the calling command carries on with its
    // next step.
    void ProConsoleCommandHandler::CompleteAllTutorials()
    {
        auto* tutorials = Service<Scripts::Runtime::Tutorials::ITutorialManager>();
        auto* settings = dynamic_cast<Scripts::Runtime::Settings::TutorialSettings*>(
            Scripts::Runtime::Settings::SettingsManager::TutorialSettings());
        if (tutorials == nullptr || settings == nullptr)
            return;
        for (Scripts::Runtime::Tutorials::ZelvanTutorialDefinition* definition : *settings)
            if (definition != nullptr)
                tutorials->CompleteTutorial(definition->Name());
    }

    // Brings the player to the state after the tutorial: tutorials complete, arena started and
    // unlocked, and a fixed set of cards and gold. The parts do not depend on one another's
    // success, so a missing service costs only its own part.
    void ProConsoleCommandHandler::SkipTutorial()
    {
        CompleteAllTutorials();
        if (auto* progress = Service<Scripts::Runtime::Arena::IBattleProgressService>())
        {
            progress->StartArena();
            progress->UnlockArena();
        }
        // The first number is the card id and the second the count, so this is three copies of
        // unit card 2.
        AddUnitCard(2, 3);
        AddUnitCard(1, 5);
        AddUnitCard(3, 2);
        AddSpellCard(6, 2);
        AddCurrency(GOLD_ID, 100);
    }

    void ProConsoleCommandHandler::AddGold(int32_t gold)
    {
        AddCurrency(GOLD_ID, gold);
    }

    void ProConsoleCommandHandler::AddGems(int32_t gems)
    {
        AddCurrency(GEMS_ID, gems);
    }

    // The one path here that both changes the wallet and tells the interface about it. A currency
    // link that resolves to nothing is skipped silently.
    void ProConsoleCommandHandler::AddAndAnnounce(const Engine::AssetLink<GameCurrency>& currency, int32_t count)
    {
        auto* wallet = Service<Scripts::Runtime::Currencies::ICurrencyInventory>();
        if (wallet == nullptr || currency.Get() == nullptr)
            return;
        // The wallet changes before the message goes out, so a listener that reads the balance
        // finds the new one.
        wallet->Add(*currency.Get(), count);
        Korvel::Framework::Currencies::CurrencyChange change;
        change.Currency = currency;
        change.Value = count;
        // The change is a local passed by address, so a listener may read it during the call but
        // must not keep the pointer.
        Messages::Publish(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI, &change, Engine::Vector3{});
    }

    // Finds the currency by id in the settings and adds to the first match; later entries with the
    // same id are not touched. The warning also appears when there are no currency settings at
    // all.
    void ProConsoleCommandHandler::AddCurrency(int32_t currencyId, int32_t count)
    {
        const auto* settings = Currencies();
        if (settings != nullptr)
            for (const auto& entry : settings->CurrencyPersistenceKeys)
            {
                const GameCurrency* currency = entry.Currency.Get();
                if (currency != nullptr && currency->Id() == currencyId)
                {
                    AddAndAnnounce(entry.Currency, count);
                    return;
                }
            }
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ProConsoleCommandHandler>().Warning(
            "No configured currency has the id {}; nothing added.", currencyId);
    }

    void ProConsoleCommandHandler::AddResources(int32_t count)
    {
        const auto* settings = Currencies();
        if (settings == nullptr)
            return;
        // Selected by type: entries that are a ZelvanCurrency receive the count, and other
        // currencies are left out. AddAllResources is the form without this filter.
        for (const auto& entry : settings->CurrencyPersistenceKeys)
            if (dynamic_cast<const Scripts::Runtime::Currencies::ZelvanCurrency*>(entry.Currency.Get()) != nullptr)
                AddAndAnnounce(entry.Currency, count);
    }

    void ProConsoleCommandHandler::AddAllResources(int32_t count)
    {
        const auto* settings = Currencies();
        if (settings == nullptr)
            return;
        for (const auto& entry : settings->CurrencyPersistenceKeys)
            AddAndAnnounce(entry.Currency, count);
    }

    void ProConsoleCommandHandler::SetAllResources(int32_t count)
    {
        // The count is added to what is already held, exactly as in AddAllResources.
        AddAllResources(count);
    }

    // Changes the wallet without publishing CURRENCY_CHANGE_UI, unlike the overload that takes an
    // id.
    void ProConsoleCommandHandler::AddCurrency(const GameCurrency& currency, int32_t count)
    {
        if (auto* wallet = Service<Scripts::Runtime::Currencies::ICurrencyInventory>())
            wallet->Add(currency, count);
    }

    void ProConsoleCommandHandler::AddUnitCard(int32_t cardId, int32_t count)
    {
        if (auto* cards = Service<Scripts::Runtime::Cards::Units::IZelvanUnitCardService>())
            cards->AddZelvanCard(cardId, count);
    }

    void ProConsoleCommandHandler::AddSpellCard(int32_t cardId, int32_t count)
    {
        if (auto* cards = Service<Scripts::Runtime::Spells::IZelvanSpellCardService>())
            cards->AddZelvanCard(cardId, count);
    }

    // Adds the hero with a fixed 1 and then gives the experience the level table lists for the
    // requested level. The steps after adding can stop early, in which case the hero stays with
    // the experience it has.
    void ProConsoleCommandHandler::AddHero(int32_t heroId, int32_t level)
    {
        auto* heroes = Service<Scripts::Runtime::Player::IPlayerHeroes>();
        if (heroes == nullptr)
            return;
        try
        {
            // An id the service does not know is reported as out_of_range. It is caught here so
            // that a mistyped number ends in a warning and does not leave the command as an
            // exception.
            heroes->AddHero(heroId, 1);
        }
        catch (const std::out_of_range& error)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ProConsoleCommandHandler>().Warning(
                "Hero {} was not added ({}).", heroId, error.what());
            return;
        }
        std::shared_ptr<Scripts::Cards::CardsPlayerHero> hero;
        // Adding gives no hero back, so it is looked up again; the experience call needs the
        // object itself.
        if (!heroes->TryToGetHero(heroId, hero) || hero == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ProConsoleCommandHandler>().Warning(
                "Hero {} was not added; no experience given.", heroId);
            return;
        }
        // A table from UseSettings wins; the one in the hero settings is used only when none was
        // given.
        const Korvel::Framework::MetaCards::LevelConfiguartion* levels = m_HeroLevels;
        if (levels == nullptr)
            if (const auto* settings = dynamic_cast<const Scripts::Cards::HeroesSettingCollection*>(
                    Scripts::Runtime::Settings::SettingsManager::HeroesSettingsCollection()))
                levels = settings->HeroLevelsConfig;
        if (levels == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ProConsoleCommandHandler>().Warning(
                "No hero level table; hero {} keeps its experience.", heroId);
            return;
        }
        // Experience is added on top of what the hero has, not set to the level's value.
        heroes->AddHeroExperience(*hero, levels->GetLevelExperience(level));
    }

    void ProConsoleCommandHandler::AddTime(int32_t days, int32_t hours, int32_t minutes)
    {
        // The service is registered under its interface, but the time warp belongs to
        // ServerTimeService. With another clock the cast gives null and the command does nothing.
        auto* clock = dynamic_cast<Scripts::Runtime::Timers::ServerTimeService*>(
            Service<Korvel::Framework::Core::ITimeService>());
        if (clock == nullptr)
            return;
        // The fourth value is the seconds, so 1, 2 and 30 move the clock by one day, two hours and
        // thirty minutes.
        clock->AddTimeWarp(Engine::TimeSpan(days, hours, minutes, 0));
        // An existing timer view is kept, so repeated commands do not stack several of them.
        if (Scripts::Runtime::Timers::TimerDebugView::Find() == nullptr)
            Scripts::Runtime::Timers::TimerDebugView::Show(clock);
    }

    void ProConsoleCommandHandler::ClearTime()
    {
        if (auto* clock = dynamic_cast<Scripts::Runtime::Timers::ServerTimeService*>(
                Service<Korvel::Framework::Core::ITimeService>()))
            clock->ClearTimeWarp();
        // The view is hidden, not destroyed, and this happens even when the clock could not be
        // reached.
        if (auto* view = Scripts::Runtime::Timers::TimerDebugView::Find())
            view->Owner()->SetActive(false);
    }

    // Writes the rank straight into the progress and then moves the score to the start of that
    // rank's range. SetArenaWithReward differs in leaving the rank to the score.
    void ProConsoleCommandHandler::SetArena(int32_t arena)
    {
        auto* configuration = Service<Scripts::Runtime::Configuration::IZelvanConfiguration>();
        auto* progress = Service<Scripts::Runtime::Arena::IBattleProgressService>();
        auto* details = Service<Scripts::Runtime::Player::IPlayerDetails>();
        if (configuration == nullptr || progress == nullptr || details == nullptr ||
            configuration->ArenaConfig() == nullptr || configuration->ArenaConfig()->RankConfiguration() == nullptr)
            return;
        const auto& definition = configuration->ArenaConfig()->RankConfiguration()->GetRange(arena);
        auto& ranks = progress->Progress().ArenaProgres;
        ranks.ArenaRank = definition.Rank;
        // The highest arena only ever rises here: with 5 reached, setting arena 3 makes the rank 3
        // and leaves the maximum at 5.
        if (ranks.MaxArenaReached < definition.Rank)
            ranks.MaxArenaReached = definition.Rank;
        // AddScore takes a difference. With a range starting at 400 and a score of 650 it receives
        // -250, which lands on 400.
        details->AddScore(definition.TrophiesFrom - details->Score());
    }

    // Moves the score to the upper end of the range before the wanted arena. For arena 4 it reads
    // range 3; if that ends at 900 and the score is 650, 250 trophies are added. The rank in the
    // progress is not written here.
    void ProConsoleCommandHandler::SetArenaWithReward(int32_t arena)
    {
        auto* configuration = Service<Scripts::Runtime::Configuration::IZelvanConfiguration>();
        auto* details = Service<Scripts::Runtime::Player::IPlayerDetails>();
        if (configuration == nullptr || details == nullptr || configuration->ArenaConfig() == nullptr ||
            configuration->ArenaConfig()->RankConfiguration() == nullptr)
            return;
        const auto& definition = configuration->ArenaConfig()->RankConfiguration()->GetRange(arena - 1);
        // The score walks the ranks, with their rewards, as a trophy gain does.
        details->AddScore(definition.TrophiesTo - details->Score());
    }

    void ProConsoleCommandHandler::MoveArena(int32_t amount)
    {
        // Counts from the current rank: at rank 3 an amount of 1 asks for arena 4, and a negative
        // amount asks for a lower one.
        if (auto* progress = Service<Scripts::Runtime::Arena::IBattleProgressService>())
            SetArenaWithReward(amount + progress->ArenaRank());
    }

    void ProConsoleCommandHandler::MoveArena()
    {
        MoveArena(1);
    }

    void ProConsoleCommandHandler::AddOffer(const std::string&) {}

    void ProConsoleCommandHandler::TeleportToggle() {}

    void ProConsoleCommandHandler::AddScore(int32_t count)
    {
        if (auto* details = Service<Scripts::Runtime::Player::IPlayerDetails>())
            details->AddScore(count);
    }

    // Maps set on the handler come first, then those of SettingsManager. The result is null if
    // neither has a folder of this type.
    const Scripts::Runtime::Settings::MapsSettingsFolder* ProConsoleCommandHandler::Maps() const
    {
        if (m_Maps != nullptr)
            return m_Maps;
        return dynamic_cast<const Scripts::Runtime::Settings::MapsSettingsFolder*>(
            Scripts::Runtime::Settings::SettingsManager::MapsSettings());
    }

    // Null when there is no map service, no loaded map, or a map of another kind. The pointer
    // belongs to the map service, so it is fetched anew by each command and not stored.
    Scripts::Runtime::Map::ZelvanWorldMap* ProConsoleCommandHandler::LoadedWorld() const
    {
        auto* maps = Service<Scripts::Runtime::Map::IMapService>();
        return maps != nullptr ? dynamic_cast<Scripts::Runtime::Map::ZelvanWorldMap*>(maps->LoadedMap()) : nullptr;
    }

    // Makes the map treat a fight as won without playing it. It builds a result in which player
    // one wins and passes it to the behaviours on the object that react to a finished interaction.
    Engine::Task<> ProConsoleCommandHandler::FinishBattle(IMapInteractable& battle)
    {
        Engine::SceneObject* object = ObjectOf(battle);
        if (object == nullptr)
            co_return;
        auto stats = std::make_shared<Scripts::Runtime::Analytics::BattleStatistics>();
        stats->PlayerOneResult = std::make_shared<External_Assets::HexCombat::Scripts::Core::PlayerResult>();
        // The win is set on the statistics before the battle result is made from them, so that the
        // result is built on the final values.
        stats->PlayerOneResult->Win = true;
        auto result = std::make_shared<External_Assets::HexCombat::Scripts::Core::BattleResult>(stats);
        const Scripts::Runtime::Interaction::InteractionResultsCollection collection(
            {std::make_shared<Scripts::Runtime::Interaction::BattleInteractionResult>(result, true)});
        // Kept as references: a step may destroy the object or its neighbours.
        std::vector<Engine::ObjectRef<Scripts::Runtime::Interaction::IInteractionFinishedBehaviour>> steps;
        for (auto* step : object->GetComponents<Scripts::Runtime::Interaction::IInteractionFinishedBehaviour>())
            // No result popup for a fight that did not happen.
            if (dynamic_cast<Scripts::Runtime::Interaction::Behaviours::ShowBattleResultFinishedBehaviour*>(step) ==
                nullptr)
                steps.emplace_back(step);
        for (const auto& step : steps)
            if (auto* live = step.Get())
                co_await live->OnInteractionFinished(collection, &battle);
    }

    // Like FinishBattle, but with a pickup as the result and with no behaviour left out.
    Engine::Task<> ProConsoleCommandHandler::PickupResource(IMapInteractable& resource)
    {
        Engine::SceneObject* object = ObjectOf(resource);
        if (object == nullptr)
            co_return;
        const Scripts::Runtime::Interaction::InteractionResultsCollection collection(
            {std::make_shared<Scripts::Runtime::Interaction::PickupResult>()});
        std::vector<Engine::ObjectRef<Scripts::Runtime::Interaction::IInteractionFinishedBehaviour>> steps;
        // References again, since a step may remove the object that the remaining steps belong to.
        for (auto* step : object->GetComponents<Scripts::Runtime::Interaction::IInteractionFinishedBehaviour>())
            steps.emplace_back(step);
        for (const auto& step : steps)
            if (auto* live = step.Get())
                co_await live->OnInteractionFinished(collection, &resource);
    }

    // Finishes the objects of one kind on the loaded map in three stages: gather the ids of that
    // kind from the settings, find the map's objects with those ids, and run the matching
    // after-steps on them in turn.
    Engine::Task<> ProConsoleCommandHandler::ClearMapObjects(MapObjects kind)
    {
        Scripts::Runtime::Map::ZelvanWorldMap* world = LoadedWorld();
        auto* objects = world != nullptr ? world->m_Interactables.Get() : nullptr;
        const auto* settings = objects != nullptr ? objects->InteractableSettings() : nullptr;
        // This one check covers a missing world, a missing object list and missing settings, since
        // each pointer above is null when the one before it was.
        if (settings == nullptr)
            co_return;
        // Gathered for every kind, because the other kinds need the building ids in order to leave
        // them out.
        std::set<int32_t> buildings;
        for (const auto& building : settings->Buildings)
            if (building != nullptr)
                buildings.insert(building->Id());
        std::vector<int32_t> listed;
        switch (kind)
        {
        case MapObjects::Battles:
            listed = IdsOf(settings->Battles);
            break;
        case MapObjects::Resources:
            listed = IdsOf(settings->Resources);
            break;
        case MapObjects::Chests:
            listed = IdsOf(settings->Chests);
            break;
        case MapObjects::Buildings:
            listed.assign(buildings.begin(), buildings.end());
            break;
        }
        // A building listed as a fight too is the building command's.
        std::set<int32_t> wanted(listed.begin(), listed.end());
        if (kind != MapObjects::Buildings)
            for (int32_t building : buildings)
                wanted.erase(building);
        // The map's order; the after-steps may remove objects while the walk runs.
        std::vector<Engine::ObjectRef<Engine::Component>> targets;
        // Several objects on the map may carry the same id, and each of them becomes a target.
        for (IMapInteractable* interactable : objects->Interactables())
            if (interactable != nullptr && wanted.contains(interactable->Id()))
                targets.emplace_back(interactable->MonoObject());
        for (const auto& target : targets)
        {
            // Resolved again just before use. A target removed by an earlier one gives null here
            // and is passed over.
            auto* interactable = dynamic_cast<IMapInteractable*>(target.Get());
            if (interactable == nullptr)
                continue;
            switch (kind)
            {
            case MapObjects::Battles:
                co_await FinishBattle(*interactable);
                break;
            case MapObjects::Resources:
            case MapObjects::Chests:
                // Chests are taken the same way as resources; the two kinds differ only in the ids
                // they select.
                co_await PickupResource(*interactable);
                break;
            case MapObjects::Buildings:
                co_await PickupResource(*interactable);
                // The pickup may have removed the building, which would leave the interactable
                // reference pointing at nothing, so the component is checked again before the
                // fight is finished.
                if (target.Get() != nullptr)
                    co_await FinishBattle(*interactable);
                break;
            }
        }
    }

    // The Async forms return the task so that a caller can wait for the map to be done; the forms
    // without the suffix serve the console and do not wait.
    Engine::Task<> ProConsoleCommandHandler::ClearMapBattlesAsync()
    {
        return ClearMapObjects(MapObjects::Battles);
    }

    Engine::Task<> ProConsoleCommandHandler::ClearMapResourcesAsync()
    {
        return ClearMapObjects(MapObjects::Resources);
    }

    Engine::Task<> ProConsoleCommandHandler::ClearMapBuildingsAsync()
    {
        return ClearMapObjects(MapObjects::Buildings);
    }

    Engine::Task<> ProConsoleCommandHandler::ClearMapChestsAsync()
    {
        return ClearMapObjects(MapObjects::Chests);
    }

    void ProConsoleCommandHandler::ClearMapBattles()
    {
        // Lets the task run on by itself. It uses this handler again after its waits, so the
        // handler has to stay alive until it ends.
        ClearMapBattlesAsync().Forget();
    }

    void ProConsoleCommandHandler::ClearMapResources()
    {
        ClearMapResourcesAsync().Forget();
    }

    void ProConsoleCommandHandler::ClearMapBuildings()
    {
        ClearMapBuildingsAsync().Forget();
    }

    void ProConsoleCommandHandler::ClearMapChests()
    {
        ClearMapChestsAsync().Forget();
    }

    void ProConsoleCommandHandler::ClearMapFogOfWar()
    {
        Scripts::Runtime::Map::ZelvanWorldMap* world = LoadedWorld();
        // The revealed area is fixed in these numbers and does not follow the size of the loaded
        // map.
        if (auto* fog = world != nullptr ? world->FogOfWarMapService() : nullptr)
            fog->Reveal(Engine::Vector3{}, Engine::Vector2{500, 500});
    }

    // Moves the player to the map's way out. An object that shows the main screen is preferred.
    // Failing that, the exits are tried in id order: one that leads to another map, then one with
    // "end" in its name, then the one with the highest id.
    void ProConsoleCommandHandler::EndMap()
    {
        Scripts::Runtime::Map::ZelvanWorldMap* world = LoadedWorld();
        auto* objects = world != nullptr ? world->Interactables() : nullptr;
        if (objects == nullptr)
            return;
        std::vector<std::pair<IMapInteractable*, Scripts::Runtime::Campaing::ChangeMapBehaviour*>> exits;
        IMapInteractable* target = nullptr;
        for (IMapInteractable* interactable : objects->Interactables())
        {
            Engine::SceneObject* object = interactable != nullptr ? ObjectOf(*interactable) : nullptr;
            // Objects without a scene object are dropped here, so the later ObjectOf calls on a
            // chosen target do not give null.
            if (object == nullptr)
                continue;
            if (auto* exit = object->GetComponent<Scripts::Runtime::Campaing::ChangeMapBehaviour>())
                exits.emplace_back(interactable, exit);
            if (target == nullptr &&
                object->GetComponent<Scripts::Runtime::Interaction::Behaviours::ShowMainScreenInteractionBehaviour>() !=
                    nullptr)
                target = interactable;
        }
        // Ordered by id so that the choice does not depend on where the exits stand in the map's
        // list; exits with equal ids keep that list's order.
        std::stable_sort(exits.begin(), exits.end(),
                         [](const auto& a, const auto& b) { return a.first->Id() < b.first->Id(); });
        if (target == nullptr && !exits.empty())
        {
            auto* maps = Service<Scripts::Runtime::Map::IMapService>();
            // Without a map service the id is -1, and the first exit with a different map id is
            // taken.
            const int32_t loaded = maps != nullptr ? maps->LoadedMapId() : -1;
            for (const auto& [interactable, exit] : exits)
                if (exit->MapId() != loaded)
                {
                    target = interactable;
                    break;
                }
            // Reached when the exits lead back to the loaded map. With exit 9 named MapStart and
            // exit 12 named Map_End, the lower-cased "map_end" matches and 12 is chosen.
            for (size_t i = 0; target == nullptr && i < exits.size(); ++i)
            {
                std::string name = ObjectOf(*exits[i].first)->Name();
                // The character goes in as unsigned because std::tolower is undefined for negative
                // values, which a plain char outside ASCII may have.
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                if (name.find("end") != std::string::npos)
                    target = exits[i].first;
            }
            if (target == nullptr)
                target = exits.back().first;
        }
        // The world cannot be null here, since the object list checked above was obtained from it.
        Engine::SceneObject* player = world->Player.Get();
        if (target == nullptr || player == nullptr)
            return;
        // Stopped before the move, so that a walk in progress does not go on steering the player
        // from the new place.
        if (auto* navigation = player->GetComponent<Scripts::Runtime::Map::PlayerMapNavigation>())
            navigation->Stop();
        player->GetTransform()->SetPosition(ObjectOf(*target)->GetTransform()->Position());
    }

    void ProConsoleCommandHandler::RefreshMap()
    {
        RefreshMapAsync().Forget();
    }

    // Resets the loaded map and opens the map screen on it again. The definition is looked up
    // before the clearing, so an unknown id ends with a warning and leaves the map's state alone.
    Engine::Task<> ProConsoleCommandHandler::RefreshMapAsync()
    {
        auto* maps = Service<Scripts::Runtime::Map::IMapService>();
        if (maps == nullptr)
            co_return;
        const int32_t mapId = maps->LoadedMapId();
        Scripts::Runtime::Map::MapDefinition* map = nullptr;
        const auto* folder = Maps();
        if (folder == nullptr || !folder->TryGetMap(mapId, map))
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ProConsoleCommandHandler>().Warning(
                "No map has the id {}; nothing refreshed.", mapId);
            co_return;
        }
        Scripts::Runtime::Screens::MapScreenData data;
        data.MapSetup.Map = map;
        // Asks the map screen to load the map again, so that it shows the state after clearing.
        data.ForceMapReload = true;
        co_await maps->ClearMapAsync(mapId, Engine::CancellationToken::None());
        auto* locator = Service<Scripts::Runtime::Screens::IScreenHolderLocator>();
        auto* holder = locator != nullptr ? locator->GetScreenHolder() : nullptr;
        // By now the map has been cleared; without a holder only the reopening is left out.
        if (holder == nullptr)
            co_return;
        // Closed and then shown with new data, so the screen starts afresh from the definition
        // stored above.
        holder->Close(Scripts::Runtime::Screens::MapScreen::ID);
        holder->Show(Scripts::Runtime::Screens::MapScreen::ID, std::move(data), true);
    }

    void ProConsoleCommandHandler::UnlockMaps()
    {
        UnlockMapsAsync().Forget();
    }

    // Closes the screens above the battle screen, unlocks the maps that are not playable, and
    // loads the map that was current at the start once more.
    Engine::Task<> ProConsoleCommandHandler::UnlockMapsAsync()
    {
        auto* locator = Service<Scripts::Runtime::Screens::IScreenHolderLocator>();
        if (auto* holder = locator != nullptr ? locator->GetScreenHolder() : nullptr)
            co_await holder->CloseUntil(Scripts::Runtime::Screens::BattleScreen::ID, true)->WaitForFinish();
        auto* maps = Service<Scripts::Runtime::Map::IMapService>();
        const auto* folder = Maps();
        if (maps == nullptr || folder == nullptr)
            co_return;
        Scripts::Runtime::Map::MapDefinition* current = nullptr;
        // Remembered before the unlocking begins. If the lookup gives no definition, the load at
        // the end is skipped.
        folder->TryGetMap(maps->LoadedMapId(), current);
        // The ids are gathered first and unlocked afterwards, so the states are not being walked
        // while the unlocking changes them.
        std::vector<int32_t> locked;
        for (const Scripts::Runtime::Map::MapState& state : maps->GetMaps(folder->AllMaps(), -1))
            if (!state.IsPlayable)
                locked.push_back(state.Id());
        // Awaited one at a time, so no two unlocks run together.
        for (int32_t mapId : locked)
            co_await maps->UnlockMapAsync(mapId, Engine::CancellationToken::None());
        if (current != nullptr)
        {
            Scripts::Runtime::Map::MapLoadSetup setup;
            setup.Map = current;
            co_await maps->LoadMapAsync(setup, Engine::CancellationToken::None());
        }
    }

    void ProConsoleCommandHandler::Clear()
    {
        ClearAsync().Forget();
    }

    Engine::Task<> ProConsoleCommandHandler::ClearAsync()
    {
        // The maps' own files go first: the clear below quits the game.
        auto* locator = Service<Scripts::Runtime::Screens::IScreenHolderLocator>();
        // Screens close first, so that a map screen is not open over data that is being deleted.
        // Without a holder the clearing goes ahead anyway.
        if (auto* holder = locator != nullptr ? locator->GetScreenHolder() : nullptr)
            co_await holder->CloseUntil(Scripts::Runtime::Screens::BattleScreen::ID, true)->WaitForFinish();
        auto* maps = Service<Scripts::Runtime::Map::IMapService>();
        const auto* folder = Maps();
        if (maps != nullptr && folder != nullptr)
        {
            // Copied out first, so there is no waiting on a clear while the map states are still
            // being walked.
            std::vector<int32_t> ids;
            for (const Scripts::Runtime::Map::MapState& state : maps->GetMaps(folder->AllMaps(), -1))
                ids.push_back(state.Id());
            for (int32_t mapId : ids)
                co_await maps->ClearMapAsync(mapId, Engine::CancellationToken::None());
        }
        // Runs even when the map service or the folder is missing, as it needs neither.
        Scripts::Runtime::TileMap::TilemapDataTransfer::DeleteMapAlterations();
        // A function set here takes the place of the cloud-save bridge completely; the bridge is
        // used only when none is set.
        if (ClearProfileAndQuit)
        {
            co_await ClearProfileAndQuit();
            co_return;
        }
        if (auto* bridge = Scripts::Runtime::Firebase::FirebaseBoothstrap::Instance())
            co_await bridge->ClearData(true);
        else
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ProConsoleCommandHandler>().Warning(
                "No cloud-save bridge is running; the profile was not cleared.");
    }

    void ProConsoleCommandHandler::AddOferwallCredits(int32_t count)
    {
        if (auto* offerwall = Service<Scripts::Runtime::Rewards::IOfferWallRewardService>())
            offerwall->SetCreditsToAdd(count);
    }

    // Puts the player at arena 4 with something to play: tutorials complete, trophies and rewards
    // up to that arena, then the army, spells and hero of a generated opponent, and finally gold
    // and gems.
    void ProConsoleCommandHandler::Jump()
    {
        constexpr int32_t ARENA = 4;
        CompleteAllTutorials();
        SetArenaWithReward(ARENA);
        auto* configuration = Service<Scripts::Runtime::Configuration::IZelvanConfiguration>();
        auto* opponents = Service<Scripts::AI::Opponents::IOpponentGeneratorService>();
        if (configuration == nullptr || opponents == nullptr || configuration->ArenaConfig() == nullptr ||
            configuration->ArenaConfig()->RankConfiguration() == nullptr)
            return;
        Scripts::Runtime::Utils::VeyraRandom random;
        Scripts::AI::Opponents::OpponentGenerationSetup setup;
        // Takes the x value of arena 4's own range, whereas SetArenaWithReward above reads the
        // range before it.
        setup.ArmyPower = configuration->ArenaConfig()->RankConfiguration()->GetRange(ARENA).OponentRange.x;
        setup.ArmySlots = random.Range(5, 8);
        setup.HeroLevel = {3, 3};
        const Scripts::AI::Opponents::GeneratedOpponent opponent = opponents->GetMeOpponent(setup, &random, nullptr);
        // An opponent without a hero gives no cards, but the gold and gems below are still added.
        if (const auto& hero = opponent.OpponentHero)
        {
            if (hero->CardsPlayerHero::Units != nullptr)
                for (const auto& stack : hero->CardsPlayerHero::Units->Army())
                    if (stack != nullptr && stack->UnitTemplate() != nullptr)
                        AddUnitCard(stack->UnitTemplate()->Id(), stack->Count());
            for (const auto& spell : hero->Spells()->Spells())
                if (spell != nullptr)
                    AddSpellCard(spell->CardId(), spell->Level() * 3);
            AddHero(hero->CardId(), random.Range(3, 6));
        }
        AddCurrency(GOLD_ID, 6000);
        AddCurrency(GEMS_ID, 200);
    }

    // Handles units and spells separately, each needing its card service for the list and its
    // database for the counts. If one pair is missing, the other is still done.
    void ProConsoleCommandHandler::MaxOut()
    {
        auto* unitCards = Service<Scripts::Runtime::Cards::Units::IZelvanUnitCardService>();
        auto* unitDatabase = Service<Scripts::Runtime::Cards::Units::IUnitCardsPlayerDatabase>();
        if (unitCards != nullptr && unitDatabase != nullptr)
        {
            std::vector<std::shared_ptr<Scripts::Cards::UnitCard>> cards;
            for (const auto& reference : unitCards->GetAllUnitCards())
                cards.push_back(reference.Asset());
            MaxOutCards(*unitDatabase, cards);
        }
        auto* spellCards = Service<Scripts::Runtime::Spells::IZelvanSpellCardService>();
        auto* spellDatabase = Service<Scripts::Runtime::Spells::ISpellCardsPlayerDatabase>();
        if (spellCards != nullptr && spellDatabase != nullptr)
            MaxOutCards(*spellDatabase, spellCards->GetAllCards());
    }

    void ProConsoleCommandHandler::ClearCards()
    {
        // The reset a missing save gives; nothing is saved here.
        if (auto* units = dynamic_cast<Scripts::Runtime::Cards::Units::UnitCardsDatabaseBase*>(
                Service<Scripts::Runtime::Cards::Units::IUnitCardsPlayerDatabase>()))
            units->OnLoadUnSuccessful();
        if (auto* spells = dynamic_cast<Scripts::Runtime::Spells::SpellCardsDatabaseBase*>(
                Service<Scripts::Runtime::Spells::ISpellCardsPlayerDatabase>()))
            spells->OnLoadUnSuccessful();
        // The three resets are independent: a service that is missing or of another type is passed
        // over and the others still run.
        if (auto* player = dynamic_cast<Scripts::Runtime::Player::PlayerDataService*>(
                Service<Scripts::Runtime::Player::IPlayerDataService>()))
            player->OnLoadUnSuccessful();
    }
} // namespace Scripts::Utils
