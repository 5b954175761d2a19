#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/MetaCards/IGameCardUpgrade.h"
#include "framework/Settings/SettingObject.h"
#include "game/Cards/GameCardReference.h"
#include "game/Cards/ZelvanCardUpgrade.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Scripts::Cards
{
    using Korvel::Framework::Currencies::CurrencyChange;

    struct CardCount
    {
        GameCardReference<> CardReference;
        // The card's maximum level.
        int32_t Count = 0;
    };

    struct CardLevelCount
    {
        GameCardReference<> CardReference;
        // Element i: the copies held in total to reach stored level i + 2.
        std::vector<int32_t> LevelCount;
    };

    struct CurrencyChangeCollection
    {
        std::vector<CurrencyChange> Changes;
    };

    struct CardLevelCost
    {
        GameCardReference<> CardReference;
        // Element i: the price of reaching stored level i + 2.
        std::vector<CurrencyChangeCollection> Costs;
    };

    // One card's upgrade rules, joined from the three lists.
    struct CardAggregate
    {
        struct Step
        {
            int32_t Count = 0;
            std::vector<CurrencyChange> Costs;
        };

        GameCardReference<> CardReference;
        int32_t MaxLevel = 0;
        // Element i: the step to stored level i + 2.
        std::vector<Step> LevelDetails;
    };

    // The per-card upgrade rules of unit and spell cards, a settings asset: each card's maximum
    // level, the copies and the price of every level. A card gets rules only when all three
    // lists name it; one without counts as fully upgraded at level 1. Cards are found by id.
    class ZelvanCardUpgradeDetails : public Korvel::Framework::Settings::SettingObject,
                                     public Korvel::Framework::MetaCards::IGameCardCalculations
    {
    public:
        KORVEL_SETTING(ZelvanCardUpgradeDetails, Korvel::Framework::Settings::SettingObject);

        using IGameCard = Korvel::Framework::MetaCards::IGameCard;

        ZelvanCardUpgradeDetails() = default;
        ZelvanCardUpgradeDetails(const ZelvanCardUpgradeDetails& other);
        ~ZelvanCardUpgradeDetails() override;

        std::vector<CardCount> CardMaxLevel;
        std::vector<CardLevelCount> CardLevelCounts;
        std::vector<CardLevelCost> CardLevelCosts;

        // 1 for a card without rules.
        int32_t GetCardMaxLevel(const IGameCard& card) override;
        // The copies of the step to `cardLevel` (2 and up) while it is within the card's maximum;
        // 0 beyond it and without rules. A step the lists do not give is std::out_of_range.
        int32_t GetCardsNeededForLevel(const IGameCard& card, int32_t cardLevel) override;
        // The amount of currency 2 in that step's price (0 when the price has none).
        int64_t GetCardUpgradeCost(const IGameCard& card, int32_t cardLevel) override;
        // A new ZelvanCardUpgrade for the step after currentLevel.
        std::shared_ptr<Korvel::Framework::MetaCards::IGameCardUpgrade> GetNextLevelUpgradeDetails(
            const IGameCard& card, int32_t currentLevel) override;

        // The rules of the card with the id, or null.
        const CardAggregate* FindCard(int32_t cardId);

    protected:
        // The asset is unloaded: every reference gives back its card, and the rules are dropped.
        void OnDisable() override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ZelvanCardUpgradeDetails>("ZelvanCardUpgradeDetails")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("CardMaxLevel", &ZelvanCardUpgradeDetails::CardMaxLevel)
                .Field("CardLevelCounts", &ZelvanCardUpgradeDetails::CardLevelCounts)
                .Field("CardLevelCosts", &ZelvanCardUpgradeDetails::CardLevelCosts);
        }

        const std::unordered_map<int32_t, CardAggregate>& Cache();
        const CardAggregate::Step& StepOf(const CardAggregate& rules, int32_t cardLevel) const;
        void ReleaseCards();

        std::optional<std::unordered_map<int32_t, CardAggregate>> m_Cache;
    };
} // namespace Scripts::Cards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Cards::CardCount>()
{
    using T = Scripts::Cards::CardCount;
    return Record<T>("CardCount").Field("CardReference", &T::CardReference).Field("Count", &T::Count);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Cards::CardLevelCount>()
{
    using T = Scripts::Cards::CardLevelCount;
    return Record<T>("CardLevelCount").Field("CardReference", &T::CardReference).Field("LevelCount", &T::LevelCount);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Cards::CurrencyChangeCollection>()
{
    using T = Scripts::Cards::CurrencyChangeCollection;
    return Record<T>("CurrencyChangeCollection").Field("Changes", &T::Changes);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Cards::CardLevelCost>()
{
    using T = Scripts::Cards::CardLevelCost;
    return Record<T>("CardLevelCost").Field("CardReference", &T::CardReference).Field("Costs", &T::Costs);
}
