/*
 * Runs the weekly and monthly offers of the competition market: it draws them from the settings,
 * keeps them across sessions, replaces them when their period ends and sells them. Initialize
 * fetches the services and registers the storage, and must come before OnStart, which restores or
 * draws the offers; OnUpdate then watches the two reset times. The live offers sit in
 * m_WeeklyOffers and m_MonthlyOffers, while m_Data holds their serialised form and the reset
 * times. A change to an offer therefore goes through StorePeriod into m_Data and through Save into
 * the storage.
 */
#include "game/CompetitionsMarket/CompetitionsMarketService.h"

#include "engine/core/MathCs.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/CurrencyReasons.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Events/CompetitionsShopPurchaseEventArgs.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Player/ProfileAvatarInventoryService.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/RewardServices/ZelvanRewardService.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/ProfileAvatarRewardAmount.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Settings/CompetitionsSettings.h"
#include "game/Settings/CurrencySettings.h"
#include "game/UnitCards/CardUnlocking.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/UnitCardsPlayerDatabaseService.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Competitions
{
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Korvel::Framework::Logging::LoggingConfiguration;
    using Settings::MarketSlotType;

    namespace
    {
        // Returns a random element, or null when there are no candidates. The result points at the
        // pool entry itself and not into the candidates vector, so it stays valid after a
        // temporary vector from All is gone.
        template <typename T> const T* Pick(const std::vector<const T*>& candidates)
        {
            if (candidates.empty())
                return nullptr;
            // The index is valid only because the integer upper bound is exclusive: with 3
            // candidates it is 0, 1 or 2.
            return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
        }

        // Collects the addresses of the pool's entries without copying them; they hold only while
        // the pool vector is neither destroyed nor resized.
        template <typename T> std::vector<const T*> All(const std::vector<T>& pool)
        {
            std::vector<const T*> all;
            for (const T& entry : pool)
                all.push_back(&entry);
            return all;
        }

        // Midnight of the next Monday strictly after the day of `local`.
        Engine::DateTime NextMonday(const Engine::DateTime& local)
        {
            // Sunday counts as 0, so Sunday gives 8 % 7 = 1 day and Wednesday gives 5 % 7 = 5.
            // Monday gives 7 % 7 = 0, which would be today, hence the correction to 7 below.
            int32_t days = (8 - static_cast<int32_t>(local.DayOfWeek())) % 7;
            if (days == 0)
                days = 7;
            return local.Date().AddDays(days);
        }

        // Goes to day 1 before adding the month, so month lengths play no part: 31 January gives 1
        // February, and a day in December gives 1 January of the next year.
        Engine::DateTime FirstOfNextMonth(const Engine::DateTime& local)
        {
            return Engine::DateTime(local.Year(), local.Month(), 1).AddMonths(1);
        }

        // Looks only at the pointer that belongs to the offer's type; a reward set in another
        // field does not count.
        bool HasReward(const CompetitionMarketSlot& offer)
        {
            switch (offer.RewardType)
            {
            case RewardType::Hero:
                return offer.RewardHero != nullptr;
            case RewardType::Unit:
                return offer.RewardUnit != nullptr;
            case RewardType::Currency:
                return offer.RewardCurrency != nullptr;
            case RewardType::Avatar:
                return offer.RewardAvatar != nullptr;
            case RewardType::Chest:
                return offer.RewardChest != nullptr;
            }
            return false;
        }

        // Gives an empty string when the reward is missing. Serialise uses the name as the saved
        // id of avatars and chests, and the purchase event carries it too.
        std::string RewardName(const CompetitionMarketSlot& offer)
        {
            switch (offer.RewardType)
            {
            case RewardType::Hero:
                return offer.RewardHero != nullptr ? offer.RewardHero->Name() : std::string();
            case RewardType::Unit:
                return offer.RewardUnit != nullptr ? offer.RewardUnit->Name() : std::string();
            case RewardType::Currency:
                return offer.RewardCurrency != nullptr ? offer.RewardCurrency->Name() : std::string();
            case RewardType::Avatar:
                return offer.RewardAvatar != nullptr ? offer.RewardAvatar->Name() : std::string();
            case RewardType::Chest:
                return offer.RewardChest != nullptr ? offer.RewardChest->Name() : std::string();
            }
            return {};
        }

    } // namespace

    // The storage is mandatory, while settings and currencies may be null: without settings the
    // draws produce empty lists. Both are held as plain pointers, so the caller must keep them
    // alive as long as the service.
    CompetitionsMarketService::CompetitionsMarketService(std::unique_ptr<Storage> storage,
                                                         const Settings::CompetitionsSettings* settings,
                                                         const Settings::CurrencySettings* currencies)
        : m_DataStorage(std::move(storage)), m_Settings(settings), m_Currencies(currencies)
    {
        // Tests the member, because the storage parameter has already been moved from at this
        // point.
        if (m_DataStorage == nullptr)
            throw std::invalid_argument("CompetitionsMarketService needs its data storage");
    }

    CompetitionsMarketService::~CompetitionsMarketService() = default;

    void CompetitionsMarketService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Configuration = locator.Get<Configuration::IZelvanConfiguration>();
        m_RewardService = locator.Get<Rewards::IZelvanRewardService>();
        m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        m_Inventory = locator.Get<Currencies::ICurrencyInventory>();
        m_UnitCardService = locator.Get<Cards::Units::IZelvanUnitCardService>();
        m_PlayerHeroes = locator.Get<Player::IPlayerHeroes>();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_UnitCardsDatabase = locator.Get<Cards::Units::IUnitCardsPlayerDatabase>();
        // Becomes null when the registered inventory is of another class. Avatars then count as
        // owned only if they are free, and UnlockAvatar is not called.
        m_Avatars =
            dynamic_cast<Player::ProfileAvatarInventoryService*>(locator.Get<Player::IProfileAvatarInventory>());
        // Without persistence the market still runs, but only in memory: OnStart skips loading,
        // Save does nothing, and new offers are drawn at the next start.
        if (auto* persistence = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>())
        {
            m_DataStorage->RegisterToManager(*persistence);
            m_Registered = true;
        }
        else
            LoggingConfiguration::GetLogger<CompetitionsMarketService>().Error(
                "The competitions market is not kept: no persistence manager is registered.");
    }

    // Restores the saved offers where it can and draws the rest. The two periods are handled
    // separately, so an expired or unreadable weekly list leaves the monthly one intact, and the
    // other way round.
    void CompetitionsMarketService::OnStart()
    {
        std::shared_ptr<CompetitionMarketData> saved;
        // Both lists have to be present; a save that lacks either one is treated like no save, and
        // both periods are drawn.
        if (m_Registered && m_DataStorage->TryLoadData(saved) && saved != nullptr && saved->WeeklyItems &&
            saved->MonthlyItems)
        {
            // Has to be set before the lambda runs, since the lambda reads the reset times from it
            // and GenerateWeekly and GenerateMonthly write into it.
            m_Data = saved;
            const Engine::DateTime now = UtcNow();
            bool generated = false;
            const auto load = [&](bool weekly)
            {
                // A reset time equal to now already counts as passed, the same rule as in
                // OnUpdate.
                const bool due = (weekly ? m_Data->NextWeeklyReset : m_Data->NextMonthlyReset).DateTime() <= now;
                if (!due)
                    try
                    {
                        (weekly ? m_WeeklyOffers : m_MonthlyOffers) =
                            RebuildAll(weekly ? *m_Data->WeeklyItems : *m_Data->MonthlyItems);
                        return;
                    }
                    catch (const std::exception& error)
                    {
                        // RebuildAll threw before the assignment took place, so the live list is
                        // unchanged. After logging, control falls out of the catch block into a
                        // new draw, which also resets the remaining amounts of that period.
                        LoggingConfiguration::GetLogger<CompetitionsMarketService>().Error(
                            "Serialization of {} competition market offers failed: {}", weekly ? "weekly" : "monthly",
                            error.what());
                    }
                weekly ? GenerateWeekly() : GenerateMonthly();
                generated = true;
            };
            load(true);
            load(false);
            // Restored offers match what is stored, so writing is needed only after a draw.
            if (generated)
                Save();
            return;
        }
        // The reset times are filled in by the two draws, which need m_Data to exist.
        m_Data = std::make_shared<CompetitionMarketData>();
        GenerateWeekly();
        GenerateMonthly();
        Save();
    }

    // Draws a period again once its reset time has passed. After a long pause one draw is enough,
    // because the next reset is computed from the current time and not from the old reset.
    void CompetitionsMarketService::OnUpdate()
    {
        // OnStart has not run yet, so there are no reset times to compare.
        if (m_Data == nullptr)
            return;
        const Engine::DateTime now = UtcNow();
        bool generated = false;
        if (m_Data->NextWeeklyReset.DateTime() <= now)
        {
            GenerateWeekly();
            generated = true;
        }
        // Not an else branch: when the first of a month is a Monday both periods can end together,
        // and they then share one save.
        if (m_Data->NextMonthlyReset.DateTime() <= now)
        {
            GenerateMonthly();
            generated = true;
        }
        if (generated)
            Save();
    }

    // Time left until the weekly draw, or a zero span before OnStart. It can be zero or negative
    // for a moment, between the reset time and the OnUpdate call that moves it on.
    Engine::TimeSpan CompetitionsMarketService::GetNextWeeklyReset() const
    {
        return m_Data != nullptr ? m_Data->NextWeeklyReset - UtcNow() : Engine::TimeSpan();
    }

    Engine::TimeSpan CompetitionsMarketService::GetNextMonthlyReset() const
    {
        return m_Data != nullptr ? m_Data->NextMonthlyReset - UtcNow() : Engine::TimeSpan();
    }

    // Replaces the weekly offers, sets the next reset, copies the result into m_Data and only then
    // tells the listener, so the listener finds offers and reset time already matching. It does
    // not save; the callers do that once for both periods.
    void CompetitionsMarketService::GenerateWeekly()
    {
        m_WeeklyOffers.clear();
        if (m_Settings != nullptr)
            for (size_t index = 0; index < m_Settings->WeeklyMarketSlots.size(); ++index)
            {
                CompetitionMarketSlot offer;
                // The list under construction is passed along, so a currency slot can see what
                // earlier slots of this draw received. Slots that yield no offer are left out of
                // the list.
                if (CreateCompetitionRewardOffer(m_Settings->WeeklyMarketSlots[index].Type, index, true, m_WeeklyOffers,
                                                 offer))
                    m_WeeklyOffers.push_back(std::move(offer));
            }
        // The wall-clock midnight is compared with UTC; west of UTC it can already lie behind
        // UTC, and the period would then be drawn again every frame until local midnight.
        Engine::DateTime reset = NextMonday(LocalNow());
        // Example for UTC-8: Sunday 18:00 local is Monday 02:00 UTC. The next local Monday is
        // 00:00 of that same Monday, already two hours behind, so the loop moves it on by seven
        // days.
        while (reset <= UtcNow())
            reset = reset.AddDays(7);
        m_Data->NextWeeklyReset = reset;
        StorePeriod(true);
        if (OnWeeklyChange)
            OnWeeklyChange();
    }

    // Works like the weekly draw, with the monthly slots and a reset on the first of the next
    // month.
    void CompetitionsMarketService::GenerateMonthly()
    {
        m_MonthlyOffers.clear();
        if (m_Settings != nullptr)
            for (size_t index = 0; index < m_Settings->MonthlyMarketSlots.size(); ++index)
            {
                CompetitionMarketSlot offer;
                if (CreateCompetitionRewardOffer(m_Settings->MonthlyMarketSlots[index].Type, index, false,
                                                 m_MonthlyOffers, offer))
                    m_MonthlyOffers.push_back(std::move(offer));
            }
        Engine::DateTime reset = FirstOfNextMonth(LocalNow());
        // The same guard as for the weekly reset. Stepping by months is exact here because the
        // date is the first: 1 February 00:00, already passed in UTC, becomes 1 March 00:00.
        while (reset <= UtcNow())
            reset = reset.AddMonths(1);
        m_Data->NextMonthlyReset = reset;
        StorePeriod(false);
        if (OnMonthlyChange)
            OnMonthlyChange();
    }

    // Fills offer from the slot at index. It returns false only for a slot type that no case
    // handles; an empty pool still gives true with a null reward, and BuyCompetitionItem refuses
    // to sell such an offer. The earlier parameter holds the offers already drawn for the same
    // period. m_Settings must not be null.
    bool CompetitionsMarketService::CreateCompetitionRewardOffer(MarketSlotType slotType, size_t index, bool isWeekly,
                                                                 const std::vector<CompetitionMarketSlot>& earlier,
                                                                 CompetitionMarketSlot& offer) const
    {
        const Settings::MarketSlotData& slot =
            isWeekly ? m_Settings->WeeklyMarketSlots[index] : m_Settings->MonthlyMarketSlots[index];
        offer.Price = slot.Price;
        // The slot can be bought this many times until the next reset; Remaining goes down with
        // purchases and Max keeps the starting amount.
        offer.Remaining = offer.Max = slot.AmountPerReset;
        offer.IsWeekly = isWeekly;
        offer.Count = 1;
        // Monthly slots are numbered after the weekly ones, so an index is unique across both
        // lists: with 6 weekly slots, monthly slot 2 becomes 8. It is the position in the settings
        // and not in the offer list, which may have skipped slots.
        offer.SlotIndex = static_cast<int32_t>(isWeekly ? index : index + m_Settings->WeeklyMarketSlots.size());
        // January is 0 and December 11, used as an index into the monthly hero and unit pools. UTC
        // fits the reset check, which also compares with UTC, so a draw at the reset already sees
        // the new month.
        const size_t month = static_cast<size_t>(UtcNow().Month() - 1);
        const auto chestPick = [&](const auto& pool)
        {
            const auto* picked = Pick(All(pool));
            offer.RewardChest = picked != nullptr ? picked->Shared() : nullptr;
            offer.RewardType = RewardType::Chest;
        };
        // Replaces a reward the player already owns with a chest. Price and amount stay those of
        // the slot.
        const auto backup = [&](const auto& chest)
        {
            offer.RewardChest = chest.Shared();
            offer.RewardType = RewardType::Chest;
        };
        switch (slotType)
        {
        case MarketSlotType::Currency:
        {
            const auto& pool = isWeekly ? m_Settings->WeeklyMarketCurrencyPool : m_Settings->MonthlyMarketCurrencyPool;
            // Compared by id, and only within this period: a weekly currency may appear again
            // among the monthly offers.
            std::set<int32_t> taken;
            for (const CompetitionMarketSlot& other : earlier)
                if (other.RewardType == RewardType::Currency && other.RewardCurrency != nullptr)
                    taken.insert(other.RewardCurrency->Id());
            std::vector<const Engine::AssetLink<GameCurrency>*> candidates;
            for (const auto& currency : pool)
                if (currency && !taken.contains(currency->Id()))
                    candidates.push_back(&currency);
            // When the earlier slots have used up the pool, repeats are allowed rather than
            // leaving the slot empty: with two currencies in the pool, a third currency slot draws
            // from both again.
            const auto* picked = candidates.empty() ? Pick(All(pool)) : Pick(candidates);
            offer.RewardType = RewardType::Currency;
            offer.RewardCurrency = picked != nullptr ? picked->Shared() : nullptr;
            // The count is fixed at the draw with the arena rank of that moment; a later change of
            // rank does not alter the offer.
            if (offer.RewardCurrency != nullptr)
                offer.Count = GetCurrencyCount(slot.Price, *offer.RewardCurrency);
            return true;
        }
        case MarketSlotType::ChestUnits:
            chestPick(isWeekly ? m_Settings->WeeklyMarketChestUnitsPool : m_Settings->MonthlyMarketChestUnitsPool);
            return true;
        case MarketSlotType::ChestHeroes:
            chestPick(isWeekly ? m_Settings->WeeklyMarketChestHeroesPool : m_Settings->MonthlyMarketChestHeroesPool);
            return true;
        case MarketSlotType::HeroMonthly:
        {
            const auto& pool = m_Settings->MonthlyMarketHeroPool;
            // The reward follows the calendar and is not random. A pool with 6 entries covers
            // January to June; from July on the index is past the end and the hero stays null.
            auto hero = month < pool.size() ? pool[month].GetHero() : nullptr;
            std::shared_ptr<Scripts::Cards::CardsPlayerHero> owned;
            if (hero != nullptr && m_PlayerHeroes != nullptr && m_PlayerHeroes->TryToGetHero(hero->Id(), owned))
                backup(m_Settings->BackupHeroChest);
            else
            {
                offer.RewardHero = std::move(hero);
                offer.RewardType = RewardType::Hero;
            }
            return true;
        }
        case MarketSlotType::UnitMonthly:
        {
            const auto& pool = m_Settings->MonthlyMarketUnitPool;
            auto unit = month < pool.size() ? pool[month].Asset() : nullptr;
            if (unit != nullptr && m_UnitCardsDatabase != nullptr && m_UnitCardsDatabase->IsInDatabase(unit->Id()))
                backup(m_Settings->BackupUnitChest);
            else
            {
                offer.RewardUnit = std::move(unit);
                offer.RewardType = RewardType::Unit;
                // Count stays 1 for now. The amount is worked out at the sale, because it depends
                // on whether the player has the unit by then.
                offer.RecalculateOnShow = true;
            }
            return true;
        }
        case MarketSlotType::AvatarMonthly:
        {
            const auto* picked = Pick(All(m_Settings->MonthlyMarketProfileAvatarPool));
            auto avatar = picked != nullptr ? picked->Shared() : nullptr;
            // Free avatars count as owned, so they are replaced by the backup chest just like
            // unlocked ones.
            if (avatar != nullptr && (avatar->IsFree || (m_Avatars != nullptr && m_Avatars->IsAvatarUnlocked(*avatar))))
                backup(m_Settings->BackupAvatarChest);
            else
            {
                offer.RewardAvatar = std::move(avatar);
                offer.RewardType = RewardType::Avatar;
            }
            return true;
        }
        }
        return false;
    }

    // Converts a price into an amount of the reward currency: price divided by the divisor, times
    // the value for the arena rank, rounded up. With price 125, divisor 100 and value 3 this is
    // 1.25 * 3 = 3.75, so 4. Missing settings values give 1 and an error in the log.
    int32_t CompetitionsMarketService::GetCurrencyCount(const CurrencyChange& price, const GameCurrency& currency) const
    {
        const Settings::CurrencyValueInCompetition* values = nullptr;
        for (const auto& entry : m_Settings->CurrencyValues)
            if (entry.Currency && entry.Currency->Id() == currency.Id())
            {
                values = &entry;
                break;
            }
        if (values == nullptr || values->ValueByArenaRank.empty())
        {
            LoggingConfiguration::GetLogger<CompetitionsMarketService>().Error(
                "Did not find CurrencyValues for currency: {}", currency.Name());
            return 1;
        }
        const size_t last = values->ValueByArenaRank.size() - 1;
        // Clamps the rank into the table at both ends: a negative rank reads entry 0, and with 5
        // entries rank 7 reads entry 4.
        const float value =
            static_cast<float>(values->ValueByArenaRank[std::min(static_cast<size_t>(std::max(ArenaRank(), 0)), last)]);
        // The null test on the premium currency matters: without it, a price with no currency
        // would equal an unset premium currency and pass as premium.
        const bool premium = m_Currencies != nullptr && m_Currencies->CompetitionsPremiumCurrency.Get() != nullptr &&
                             price.Currency.Get() == m_Currencies->CompetitionsPremiumCurrency.Get();
        const int32_t divisor =
            premium ? m_Settings->CompetitionCurrencyPremiumValue : m_Settings->CompetitionCurrencyBasicValue;
        // A divisor of 0 would make the count infinite.
        if (divisor <= 0)
        {
            LoggingConfiguration::GetLogger<CompetitionsMarketService>().Error(
                "The competition currency value for {} is not set; the offer gives 1.", currency.Name());
            return 1;
        }
        // The cast to float before the division keeps the fraction; whole-number division would
        // turn 125 / 100 into 1.
        return Engine::MathCs::CeilToInt(static_cast<float>(price.Value) / static_cast<float>(divisor) * value);
    }

    // Sells one unit of an offer. The offer must be an element of m_WeeklyOffers or
    // m_MonthlyOffers, because StorePeriod serialises those lists and would miss a change made to
    // a copy. A null result means either that nothing was sold or that a chest was sold, whose
    // contents go to a popup instead.
    CompetitionsMarketService::RewardAmount CompetitionsMarketService::BuyCompetitionItem(
        CompetitionMarketSlot& offer, Korvel::Framework::MetaCards::IConcreteCard* concreteCard)
    {
        const Currencies::Reason reason = std::string(Currencies::CurrencyReasons::CompetitionShopPurchase);
        // A requirement of -1 lets rank 0 and above pass, so offers without a requirement are open
        // from the start.
        if (ArenaRank() < GetArenaLevelRequirement(offer) || m_Inventory == nullptr ||
            offer.Price.Currency.Get() == nullptr || !m_Inventory->HasEnough(offer.Price, reason) ||
            offer.Remaining < 1)
            return nullptr;
        // Nothing is paid for a reward that cannot be given.
        if (!HasReward(offer))
        {
            LoggingConfiguration::GetLogger<CompetitionsMarketService>().Error(
                "A competition market offer without reward was not sold (slot {}).", offer.SlotIndex);
            return nullptr;
        }
        // ShowChestRewards uses these services without null tests, so they are checked here, while
        // refusing the sale still costs the player nothing.
        if (offer.RewardType == RewardType::Chest &&
            (m_Configuration == nullptr || m_Configuration->ChestDefinitions() == nullptr ||
             m_Configuration->ChestDefinitions()->GetByType(*offer.RewardChest) == nullptr ||
             m_RewardService == nullptr || m_ScreenHolderLocator == nullptr ||
             m_ScreenHolderLocator->GetScreenHolder() == nullptr))
        {
            LoggingConfiguration::GetLogger<CompetitionsMarketService>().Error(
                "The chest {} of the competition market cannot be opened; it was not sold.", offer.RewardChest->Name());
            return nullptr;
        }
        // From here on the sale is final: there is no further refusal between paying and handing
        // out the reward.
        m_Inventory->WithReason(reason, std::nullopt)->Spend(offer.Price);
        --offer.Remaining;
        RewardAmount result = GiveReward(offer, concreteCard);

        // Stored after the decrement, so that the lower Remaining reaches the save and a restart
        // does not bring the purchase back.
        StorePeriod(offer.IsWeekly);
        // Picks the callback of the offer's own period and skips it when none is set. The offer is
        // read again after this call, so a listener must not draw the lists anew from within it.
        if (offer.IsWeekly ? static_cast<bool>(OnWeeklyChange) : static_cast<bool>(OnMonthlyChange))
            (offer.IsWeekly ? OnWeeklyChange : OnMonthlyChange)();
        Save();

        // The event data lives on the stack and Price points into the offer, so a subscriber has
        // to copy what it wants to keep beyond the call.
        Events::CompetitionsShopPurchaseEventArgs args;
        args.Price = &offer.Price;
        args.RewardName = RewardName(offer);
        // Chests return no reward amount and are reported as 1.
        args.RewardAmount = result != nullptr ? result->Amount() : 1;
        args.RewardType = offer.RewardType;
        args.SlotIndex = offer.SlotIndex;
        Messages::Publish(Events::ChannelId::Competitions::COMPETITIONS_SHOP_PURCHASED, &args);
        return result;
    }

    // Hands the reward to the service for its type and returns a description of it, or null for a
    // chest. The caller must have made sure that the reward is set, that the inventory exists and,
    // for chests, that the popup can be opened. The card parameter matters only for units.
    CompetitionsMarketService::RewardAmount CompetitionsMarketService::GiveReward(
        CompetitionMarketSlot& offer, Korvel::Framework::MetaCards::IConcreteCard* card)
    {
        switch (offer.RewardType)
        {
        case RewardType::Hero:
            if (m_PlayerHeroes != nullptr)
                m_PlayerHeroes->AddHero(offer.RewardHero->Id(), offer.Count);
            return Rewards::CardRewardAmount::CreateCardRewardAmount(offer.RewardHero, offer.Count);
        case RewardType::Unit:
        {
            // Has to be read before the card is added: GetNewUnitRewardCount asks whether the unit
            // is already in the player's database, and adding it first could change the answer.
            const int32_t amount = offer.RecalculateOnShow ? GetNewUnitRewardCount(offer) : offer.Count;
            if (m_UnitCardService != nullptr)
            {
                if (card != nullptr)
                    m_UnitCardService->AddZelvanCard(*card, amount);
                else
                    m_UnitCardService->AddZelvanCard(offer.RewardUnit->Id(), amount);
            }
            return Rewards::CardRewardAmount::CreateCardRewardAmount(offer.RewardUnit, amount);
        }
        case RewardType::Currency:
        {
            // Booked under its own reason, so the currency gained can be told apart from the
            // currency spent on the offer.
            m_Inventory->WithReason(std::string(Currencies::CurrencyReasons::CompetitionShopReward), std::nullopt)
                ->Add(*offer.RewardCurrency, offer.Count);
            auto amount = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
            amount->Currency = Engine::AssetLink<GameCurrency>(offer.RewardCurrency);
            amount->SetAmount(offer.Count);
            return amount;
        }
        case RewardType::Avatar:
        {
            if (m_Avatars != nullptr)
                m_Avatars->UnlockAvatar(*offer.RewardAvatar);
            auto amount = std::make_shared<Rewards::ProfileAvatarRewardAmount>();
            amount->AvatarSettings = offer.RewardAvatar;
            amount->SetAmount(offer.Count);
            return amount;
        }
        case RewardType::Chest:
            ShowChestRewards(offer);
            return nullptr;
        }
        return nullptr;
    }

    // Determines the chest's contents and opens the reward popup with them. BuyCompetitionItem has
    // already checked the services used here without a null test.
    void CompetitionsMarketService::ShowChestRewards(const CompetitionMarketSlot& offer)
    {
        const Rewards::ZelvanRewardChestReference* reference =
            m_Configuration->ChestDefinitions()->GetByType(*offer.RewardChest);
        Screens::Popups::ChestRewardScreenData data;
        // If the definition has no asset, the popup still opens, with an empty reward list. The
        // contents depend on the highest arena reached, whereas prices and requirements use
        // ArenaRank.
        if (reference != nullptr && reference->Asset() != nullptr)
            data.Rewards = m_RewardService->GetRewards(
                *reference->Asset(), m_BattleProgress != nullptr ? m_BattleProgress->MaxArenaReached() : 0, {});
        // Only a raw pointer is handed over, without a share in the ownership, so the chest has to
        // outlive its use by the popup.
        data.RewardGraphic = offer.RewardChest.get();
        data.DoubleRewardsAvailable = false;
        data.Claimed = false;
        m_ScreenHolderLocator->GetScreenHolder()->Show(Screens::Popups::ChestRewardPopup::ID, std::move(data), true);
    }

    // Arena rank needed to buy the offer, or -1 for none. Only units and heroes have a
    // requirement; currencies, avatars and chests, including backup chests, give -1.
    int32_t CompetitionsMarketService::GetArenaLevelRequirement(const CompetitionMarketSlot& offer) const
    {
        const Scripts::Cards::CardUnlocking* unlocks =
            m_Configuration != nullptr ? m_Configuration->CardUnlocks() : nullptr;
        // The card's own unlock rank wins, and the rarity table is asked only when there is none.
        // A card with rank 3 gives 3 whatever its rarity; one marked NeverUnlocked whose rarity is
        // listed with 5 gives 5; with no matching rarity the result is -1.
        const auto requirement = [&](const Scripts::Cards::GameCard& card, int32_t rank,
                                     const std::vector<Settings::RarityUnlock>& rarityUnlocks)
        {
            if (rank != Scripts::Cards::CardUnlocking::NeverUnlocked)
                return rank;
            for (const Settings::RarityUnlock& entry : rarityUnlocks)
                if (Korvel::Framework::MetaCards::GameCardRarity::Equals(entry.Rarity.Get(), card.Rarity()))
                    return entry.ArenaRank;
            return -1;
        };
        // Without unlock data the rank is passed as NeverUnlocked, which leads straight to the
        // rarity table.
        if (offer.RewardUnit != nullptr)
            return requirement(*offer.RewardUnit,
                               unlocks != nullptr ? unlocks->GetUnlockUnitRank(offer.RewardUnit->Id())
                                                  : Scripts::Cards::CardUnlocking::NeverUnlocked,
                               m_Settings->UnitRarityUnlocks);
        if (offer.RewardHero != nullptr)
            return requirement(*offer.RewardHero,
                               unlocks != nullptr ? unlocks->GetUnlockHeroRank(offer.RewardHero->Id())
                                                  : Scripts::Cards::CardUnlocking::NeverUnlocked,
                               m_Settings->HeroRarityUnlocks);
        return -1;
    }

    // Amount of cards for a unit offer. A unit the player does not have yet gets the reward
    // service's amount for its rarity; a known unit, or a reward service of another class, falls
    // back to the offer's Count. Without a unit database the unit is treated as new.
    int32_t CompetitionsMarketService::GetNewUnitRewardCount(const CompetitionMarketSlot& offer) const
    {
        if (offer.RewardUnit == nullptr ||
            (m_UnitCardsDatabase != nullptr && m_UnitCardsDatabase->IsInDatabase(offer.RewardUnit->Id())))
            return offer.Count;
        if (const auto* rewards = dynamic_cast<const Rewards::ZelvanRewardService*>(m_RewardService))
            return rewards->CalculateCardAmount(offer.RewardUnit->Rarity());
        return offer.Count;
    }

    // Turns an offer into plain values for storage, with the reward reduced to a type number and a
    // text id. Rebuild is the reverse, so a new field has to be added to both.
    CompetitionMarketSlotSerialised CompetitionsMarketService::Serialise(const CompetitionMarketSlot& offer)
    {
        CompetitionMarketSlotSerialised saved;
        saved.Count = offer.Count;
        saved.IsWeekly = offer.IsWeekly;
        saved.Remaining = offer.Remaining;
        saved.Max = offer.Max;
        saved.SlotIndex = offer.SlotIndex;
        saved.RecalculateOnShow = offer.RecalculateOnShow;
        // Stored as a number, so reordering the RewardType values would change the meaning of
        // existing saves.
        saved.RewardType = static_cast<int32_t>(offer.RewardType);
        saved.Price = Settings::CurrencySettings::SerializeCurrencyAmount(offer.Price);
        // Heroes, units and currencies are saved by numeric id, for example 42 as "42"; avatars
        // and chests are saved by name. A missing reward gives an empty id.
        switch (offer.RewardType)
        {
        case RewardType::Hero:
            saved.RewardId = offer.RewardHero != nullptr ? std::to_string(offer.RewardHero->Id()) : "";
            break;
        case RewardType::Unit:
            saved.RewardId = offer.RewardUnit != nullptr ? std::to_string(offer.RewardUnit->Id()) : "";
            break;
        case RewardType::Currency:
            saved.RewardId = offer.RewardCurrency != nullptr ? std::to_string(offer.RewardCurrency->Id()) : "";
            break;
        case RewardType::Avatar:
        case RewardType::Chest:
            saved.RewardId = RewardName(offer);
            break;
        }
        return saved;
    }

    CompetitionMarketSlot CompetitionsMarketService::Rebuild(const CompetitionMarketSlotSerialised& saved) const
    {
        // Checked before the cast, so a damaged number does not become an invalid enum value. The
        // test relies on Hero being the lowest and Chest the highest value.
        if (saved.RewardType < static_cast<int32_t>(RewardType::Hero) ||
            saved.RewardType > static_cast<int32_t>(RewardType::Chest))
            throw std::invalid_argument("unknown reward type " + std::to_string(saved.RewardType));
        CompetitionMarketSlot offer;
        offer.Count = saved.Count;
        offer.IsWeekly = saved.IsWeekly;
        offer.Remaining = saved.Remaining;
        offer.Max = saved.Max;
        offer.SlotIndex = saved.SlotIndex;
        offer.RecalculateOnShow = saved.RecalculateOnShow;
        offer.RewardType = static_cast<RewardType>(saved.RewardType);
        if (m_Currencies != nullptr)
            offer.Price = m_Currencies->DeserializeCurrencyAmount(saved.Price);
        // The reward is looked up again from the saved type and id. Without settings it stays
        // null, and RebuildAll then rejects the offer.
        if (m_Settings != nullptr)
            m_Settings->FillRewardBasedOnType(offer, saved.RewardId);
        return offer;
    }

    // Restores a whole period or nothing: one bad entry throws and drops the offers rebuilt so
    // far. OnStart catches this and draws the period again.
    std::vector<CompetitionMarketSlot> CompetitionsMarketService::RebuildAll(
        const std::vector<CompetitionMarketSlotSerialised>& saved) const
    {
        std::vector<CompetitionMarketSlot> offers;
        for (const CompetitionMarketSlotSerialised& item : saved)
        {
            CompetitionMarketSlot offer = Rebuild(item);
            // An offer whose reward left the settings cannot be sold: its period is drawn anew.
            if (!HasReward(offer))
                throw std::runtime_error("the reward '" + item.RewardId + "' of slot " +
                                         std::to_string(item.SlotIndex) + " is no longer in the settings");
            offers.push_back(std::move(offer));
        }
        return offers;
    }

    // Writes the live offers of one period into m_Data as a complete new list. This changes memory
    // only, so a Save has to follow, and m_Data must already exist.
    void CompetitionsMarketService::StorePeriod(bool weekly)
    {
        std::vector<CompetitionMarketSlotSerialised> saved;
        for (const CompetitionMarketSlot& offer : weekly ? m_WeeklyOffers : m_MonthlyOffers)
            saved.push_back(Serialise(offer));
        (weekly ? m_Data->WeeklyItems : m_Data->MonthlyItems) = std::move(saved);
    }

    // Does nothing without registered persistence, so callers need not check for it.
    void CompetitionsMarketService::Save()
    {
        if (m_Registered && m_Data != nullptr)
            m_DataStorage->SaveData(m_Data);
    }

    // Used for every comparison with a reset time. Falls back to the engine's clock when there is
    // no time service.
    Engine::DateTime CompetitionsMarketService::UtcNow() const
    {
        return m_TimeService != nullptr ? m_TimeService->UtcNow() : Engine::DateTime::UtcNow();
    }

    // Used only to find the local date from which the next reset day is counted.
    Engine::DateTime CompetitionsMarketService::LocalNow() const
    {
        return m_TimeService != nullptr ? m_TimeService->Now() : Engine::DateTime::Now();
    }

    // Without a battle progress service the player counts as rank 0, which reads the first value
    // of a currency table and fails a requirement above 0.
    int32_t CompetitionsMarketService::ArenaRank() const
    {
        return m_BattleProgress != nullptr ? m_BattleProgress->ArenaRank() : 0;
    }
} // namespace Scripts::Runtime::Competitions
