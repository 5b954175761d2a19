#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "framework/Commands/EventJournal.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Korvel::Framework::Currencies
{
    class GameCurrency;
}

namespace Korvel::Framework::MetaCards
{
    class LevelConfiguartion;
}

namespace Scripts::Runtime::Settings
{
    class CurrencySettings;
}

namespace Scripts::Runtime::Settings
{
    class MapsSettingsFolder;
}

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

namespace Scripts::Runtime::Interaction
{
    class IMapInteractable;
}

namespace Scripts::Runtime::Map
{
    class ZelvanWorldMap;
}

namespace Scripts::Utils
{
    // The developers' cheat and inspection commands, typed into the developer console. They
    // reach the game's services through the running game context, so the component works in
    // any scene the context lives in. Only a debug build registers them.
    class ProConsoleCommandHandler : public Engine::Behaviour<ProConsoleCommandHandler>
    {
    public:
        static constexpr bool DEVELOPMENT_BUILD =
#ifdef NDEBUG
            false;
#else
            true;
#endif
        // Where com_log mails the journals.
        static constexpr const char* DEVELOPER_LOG_RECIPIENT = "zelvan-developers@localhost";

        // The command names, in registration order.
        static const std::vector<std::string>& CommandNames();

        void Awake() override;
        void OnDestroy() override;

        // Registers the commands (and listens for journals) only when developmentBuild is set.
        void RegisterCommands(bool developmentBuild);
        void UnregisterCommands();

        // The tables the commands read; by default the loaded settings. Tests and tools may give
        // their own.
        void UseSettings(const Scripts::Runtime::Settings::CurrencySettings* currencies,
                         const Korvel::Framework::MetaCards::LevelConfiguartion* heroLevels);
        void UseMaps(const Scripts::Runtime::Settings::MapsSettingsFolder* maps)
        {
            m_Maps = maps;
        }

        // The last step of clearme: clears the cloud profile and every preference, then quits.
        // By default the cloud-save bridge of the running start-up scene.
        std::function<Engine::Task<>()> ClearProfileAndQuit;

        void CommandJournalConnect(Korvel::Framework::Commands::EventJournal* journal);

        // The commands.
        void SentJournals();
        void DebugScreen();
        void SetDebug();
        void AddGold(int32_t gold);
        void AddGems(int32_t gems);
        void AddResources(int32_t count);
        void AddUnitCard(int32_t cardId, int32_t count);
        void AddHero(int32_t heroId, int32_t level);
        void AddCurrency(int32_t currencyId, int32_t count);
        void AddTime(int32_t days, int32_t hours, int32_t minutes);
        void ClearTime();
        void AddSpellCard(int32_t cardId, int32_t count);
        void SetArena(int32_t arena);
        void SetArenaWithReward(int32_t arena);
        void MoveArena(int32_t amount);
        void MoveArena();
        void AddOffer(const std::string& offerId);
        void TeleportToggle();
        void Setup();
        void SkipTutorial();
        void MaxOut();
        void ClearCards();
        void Clear();
        void RefreshMap();
        void EndMap();
        void ClearMapBattles();
        void ClearMapResources();
        void ClearMapBuildings();
        void ClearMapChests();
        void ClearMapFogOfWar();
        void UnlockMaps();
        void AddOferwallCredits(int32_t count);
        void Jump();

        // The asynchronous commands; each task ends when its command is done.
        Engine::Task<> ClearAsync();
        Engine::Task<> RefreshMapAsync();
        Engine::Task<> UnlockMapsAsync();
        Engine::Task<> ClearMapBattlesAsync();
        Engine::Task<> ClearMapResourcesAsync();
        Engine::Task<> ClearMapBuildingsAsync();
        Engine::Task<> ClearMapChestsAsync();

        // Not commands: every configured currency at once.
        void AddAllResources(int32_t count);
        // Adds as AddAllResources does; balances are not set.
        void SetAllResources(int32_t count);
        void AddCurrency(const Korvel::Framework::Currencies::GameCurrency& currency, int32_t count);
        void AddScore(int32_t count);
        // Every tutorial of the tutorial settings recorded as started and completed.
        void CompleteAllTutorials();
        // A won fight handed to the object's after-steps, all but the result popup's.
        Engine::Task<> FinishBattle(Scripts::Runtime::Interaction::IMapInteractable& battle);
        // A pick-up handed to every after-step of the object.
        Engine::Task<> PickupResource(Scripts::Runtime::Interaction::IMapInteractable& resource);

    private:
        Scripts::Runtime::Boothstrap::IZelvanGameContext* Context() const;
        template <typename T> T* Service() const;
        const Scripts::Runtime::Settings::CurrencySettings* Currencies() const;
        void AddAndAnnounce(const Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>& currency,
                            int32_t count);
        const Scripts::Runtime::Settings::MapsSettingsFolder* Maps() const;
        Scripts::Runtime::Map::ZelvanWorldMap* LoadedWorld() const;
        enum class MapObjects
        {
            Battles,
            Resources,
            Chests,
            Buildings,
        };
        Engine::Task<> ClearMapObjects(MapObjects kind);

        std::vector<Korvel::Framework::Commands::EventJournal*> m_EventJournals;
        const Scripts::Runtime::Settings::CurrencySettings* m_Currencies = nullptr;
        const Korvel::Framework::MetaCards::LevelConfiguartion* m_HeroLevels = nullptr;
        const Scripts::Runtime::Settings::MapsSettingsFolder* m_Maps = nullptr;
        bool m_Registered = false;
        bool m_Listening = false;
    };
} // namespace Scripts::Utils
