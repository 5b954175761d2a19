#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "framework/Commands/EventJournal.h"

#include <cstdint>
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

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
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

        // Not commands: every configured currency at once.
        void AddAllResources(int32_t count);
        // Adds as AddAllResources does; balances are not set.
        void SetAllResources(int32_t count);
        void AddCurrency(const Korvel::Framework::Currencies::GameCurrency& currency, int32_t count);
        void AddScore(int32_t count);
        // Every tutorial of the tutorial settings recorded as started and completed.
        void CompleteAllTutorials();

    private:
        Scripts::Runtime::Boothstrap::IZelvanGameContext* Context() const;
        template <typename T> T* Service() const;
        const Scripts::Runtime::Settings::CurrencySettings* Currencies() const;
        void AddAndAnnounce(const Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>& currency,
                            int32_t count);

        std::vector<Korvel::Framework::Commands::EventJournal*> m_EventJournals;
        const Scripts::Runtime::Settings::CurrencySettings* m_Currencies = nullptr;
        const Korvel::Framework::MetaCards::LevelConfiguartion* m_HeroLevels = nullptr;
        bool m_Registered = false;
        bool m_Listening = false;
    };
} // namespace Scripts::Utils
