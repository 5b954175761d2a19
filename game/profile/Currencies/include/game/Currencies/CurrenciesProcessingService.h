#pragma once

#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Currencies/IHeroExperienceReceiver.h"
#include "game/Currencies/PersistentCurrency.h"
#include "game/Player/IPlayerDetails.h"
#include "game/Settings/CurrencySettings.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Scripts::Runtime::Currencies
{
    using Player::IPlayerDetails;
    using Settings::CurrencyLink;
    using Settings::CurrencyPersistenceKey;
    using Settings::CurrencySettings;

    // The wallet: one saved balance per currency the settings give a save key, changed by add,
    // spend and set and announced on the bus after every change (CURRENCY_CHANGE always;
    // CURRENCY_CHANGE_UI for a loss; CURRENCY_TRANSACTION for any non-zero change). The arena
    // score and the account experience go to the player details instead, hero experience to the
    // player's heroes.
    class CurrenciesProcessingService final : public ICurrencyInventory, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CurrenciesProcessingService, ICurrencyInventory, Boothstrap::IInitializableContext);

        // Takes the settings from the registry (or `settings` when given, for tests and tools).
        explicit CurrenciesProcessingService(const CurrencySettings* settings = nullptr) : m_Currencies(settings) {}

        // Loads every stored balance; two entries of one currency throw.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        int32_t operator[](const GameCurrency& currency) const override;
        bool HasEnough(const GameCurrency& currency, int32_t transactionValue, const Reason& checkSource) override;
        bool HasEnough(const CurrencyChange& change, const Reason& checkSource) override;
        bool HasEnough(const std::vector<CurrencyChange>& cost, const GameCurrency*& notEnough,
                       const Reason& checkSource) override;
        void Spend(const GameCurrency& currency, int32_t cost) override { Spend(currency, cost, {}, {}); }
        void Spend(const CurrencyChange& change) override;
        void Spend(const std::vector<CurrencyChange>& cost) override;
        bool TrySpend(const GameCurrency& currency, int32_t cost) override { return TrySpend(currency, cost, {}, {}); }
        bool TrySpend(const CurrencyChange& change) override;
        void Add(const CurrencyChange& change) override;
        void Add(const GameCurrency& currency, int32_t amount) override { Add(currency, amount, {}, {}); }
        void Set(const GameCurrency& currency, int32_t value) override { Set(currency, value, {}, {}); }
        std::unique_ptr<ICurrencyTransaction> WithReason(const Reason& reason, const Reason& subreason) override;
        InsufficientEvent& OnInsufficientCurrency() override { return m_OnInsufficientCurrency; }

        // The same with a reason and a subreason.
        void Add(const GameCurrency& currency, int32_t amount, const Reason& reason, const Reason& subreason);
        void Spend(const GameCurrency& currency, int32_t cost, const Reason& reason, const Reason& subreason);
        bool TrySpend(const GameCurrency& currency, int32_t cost, const Reason& reason, const Reason& subreason);
        void Set(const GameCurrency& currency, int32_t value, const Reason& reason, const Reason& subreason);

    private:
        class CurrencyTransaction;

        PersistentCurrency* Find(const GameCurrency& currency) const;
        static void LogMissing(const GameCurrency& currency);

        std::map<int32_t, std::unique_ptr<PersistentCurrency>> m_CurrencyValues;
        const CurrencySettings* m_Currencies = nullptr;
        IPlayerDetails* m_PlayerAccount = nullptr;
        IHeroExperienceReceiver* m_HeroExperience = nullptr;
        InsufficientEvent m_OnInsufficientCurrency;
    };
} // namespace Scripts::Runtime::Currencies
