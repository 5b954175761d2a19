/*
 * Rolls perks, prices them and keeps the run's perks, the offered perks and the reroll count in
 * step with one saved record. Live perk lists sit beside their serialized twins in m_Data; a
 * change updates both and then saves the whole record. Initialize must register the storage before
 * OnStart loads from it and rebuilds the live lists. Rolling reads the settings and unlocked cards
 * but stores nothing, so callers pass the result to AddPerks or SetPreRolledPerks to keep it.
 */
#include "game/Adventure/PerksService.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/Adventure/RandomKeyOrder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Rewards/PerksSettings.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Adventure
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Settings::Perk;
    using Settings::SerializedPerk;

    namespace
    {
        // Decides which perks merge: faction and buff must both match, while rarity and value play
        // no part.
        bool SameFactionAndBuff(const Perk& left, const Perk& right)
        {
            return Heroes::SameFraction(left.Fraction.get(), right.Fraction.get()) &&
                   Units::SameTemplate(left.BuffTemplate.get(), right.BuffTemplate.get());
        }
    } // namespace

    PerksService::PerksService(std::unique_ptr<Storage> storage, const Settings::PerksSettings* settings)
        : m_DataStorage(std::move(storage)), m_Settings(settings)
    {
        if (m_Settings == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PerksService>().Warning(
                "No perk settings are loaded: no perk can be rolled.");
            m_EmptySettings = std::make_shared<const Settings::PerksSettings>();
            m_Settings = m_EmptySettings.get();
        }
    }

    void PerksService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto* persistence = context.ServiceLocator().Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (persistence == nullptr)
            throw std::invalid_argument("PerksService keeps its record through the persistence manager, and none is "
                                        "registered.");
        m_DataStorage->RegisterToManager(*persistence);
        // May be null when no card service is registered; AllowedFractions then finds nothing
        // unlocked and falls back to all perk factions.
        m_UnitCards = context.ServiceLocator().Get<Cards::Units::IZelvanUnitCardService>();
    }

    void PerksService::OnStart()
    {
        std::shared_ptr<PerksData> loaded;
        // A failed load or a null record starts an empty one, with no perks and a reroll count of
        // 0.
        m_Data = m_DataStorage->TryLoadData(loaded) && loaded != nullptr ? *loaded : PerksData();
        // The live perks are rebuilt against the current settings, so they are new objects, not
        // those shared before the save.
        m_Perks = Restore(m_Data.SerializedPerks);
        m_PreRolledPerks = Restore(m_Data.PreRolledPerks);
    }

    IPerksService::PerkList PerksService::Restore(const std::vector<SerializedPerk>& saved) const
    {
        PerkList perks;
        perks.reserve(saved.size());
        for (const SerializedPerk& perk : saved)
            perks.push_back(std::make_shared<Perk>(perk, *m_Settings));
        return perks;
    }

    std::vector<std::shared_ptr<Heroes::Fraction>> PerksService::AllowedFractions(
        const Settings::PerksSettings& settings, Cards::Units::IZelvanUnitCardService* unitCards,
        const std::vector<std::shared_ptr<Heroes::Fraction>>& restrictedFractions)
    {
        // Collects each unlocked faction id once, however many cards share it. With no card
        // service the list stays empty.
        std::vector<int32_t> unlocked;
        if (unitCards != nullptr)
            for (const auto& card : unitCards->GetUnlockedCards())
                if (std::find(unlocked.begin(), unlocked.end(), card.FractionId()) == unlocked.end())
                    unlocked.push_back(card.FractionId());
        std::vector<std::shared_ptr<Heroes::Fraction>> all;
        std::vector<std::shared_ptr<Heroes::Fraction>> allowed;
        // With perk factions 1, 2, 3, cards unlocked for 1 and 2, and 2 restricted, only 1 is
        // allowed. Restricting 1 as well leaves none, so all three come back, the restricted and
        // the locked included. Links that resolve to nothing are in neither list.
        for (const auto& link : settings.PerkFractions)
        {
            const std::shared_ptr<Heroes::Fraction>& fraction = link.Shared();
            if (fraction == nullptr)
                continue;
            all.push_back(fraction);
            const bool isUnlocked = std::find(unlocked.begin(), unlocked.end(), fraction->Id()) != unlocked.end();
            const bool isRestricted =
                std::any_of(restrictedFractions.begin(), restrictedFractions.end(),
                            [&](const auto& restricted) { return restricted && restricted->Id() == fraction->Id(); });
            if (isUnlocked && !isRestricted)
                allowed.push_back(fraction);
        }
        // Every faction barred or locked: the perk may still come from any of them.
        return allowed.empty() ? all : allowed;
    }

    // Picks a rarity by weight, walking the running sum of the chances until it reaches a random
    // number. The chances are divided by their total, so they need not add up to 1: chances 6, 3
    // and 1 give bounds of 0.6, 0.9 and 1, and a draw of 0.75 lands on the second.
    const Settings::PerkRaritySettings& PerksService::RollRarity() const
    {
        const auto& rarities = m_Settings->PerkRaritySettings;
        if (rarities.empty())
            throw std::out_of_range("The perk settings hold no rarity to roll.");
        float total = 0;
        for (const auto& rarity : rarities)
            total += rarity.Chance;
        const float r = Engine::Random::Value();
        float reached = 0;
        for (const auto& rarity : rarities)
        {
            reached += rarity.Chance / total;
            if (r <= reached)
                return rarity;
        }
        // Rounding left the last sum short of r.
        return rarities.front();
    }

    // Builds a perk from the rarity's value and a random faction and buff. Both lists are checked
    // first because front() on an empty one is undefined.
    std::shared_ptr<Perk> PerksService::RollPerk(const Settings::PerkRaritySettings& rarity,
                                                 const std::vector<std::shared_ptr<Heroes::Fraction>>& fractions) const
    {
        if (fractions.empty())
            throw std::out_of_range("The perk settings hold no faction to roll a perk for.");
        if (m_Settings->PerkBuffTemplates.empty())
            throw std::out_of_range("The perk settings hold no buff to roll a perk of.");
        auto perk = std::make_shared<Perk>();
        // Shuffling the whole list to take its first item costs one draw per item: 3 factions and
        // 5 buffs use 8 draws, on top of the one for the rarity. Picking by a single index would
        // change what a given seed rolls from here on.
        perk->Fraction = OrderByRandomKeys(fractions).front();
        perk->BuffTemplate = OrderByRandomKeys(m_Settings->PerkBuffTemplates).front();
        perk->Value = rarity.Value;
        perk->Rarity = rarity.Rarity.Shared();
        perk->Chance = 0;
        return perk;
    }

    IPerksService::PerkList PerksService::RollPerks(
        const std::vector<std::shared_ptr<Heroes::Fraction>>& restrictedFractions, int32_t count)
    {
        const auto fractions = AllowedFractions(*m_Settings, m_UnitCards, restrictedFractions);
        PerkList rolled;
        // Rarity is drawn before faction and buff, an order that seeded results depend on. Nothing
        // is removed between rolls, so the same perk can come up twice. A count of 0 or less gives
        // an empty list.
        for (int32_t i = 0; i < count; ++i)
        {
            const Settings::PerkRaritySettings& rarity = RollRarity();
            rolled.push_back(RollPerk(rarity, fractions));
        }
        return rolled;
    }

    void PerksService::AddPerks(const PerkList& perks)
    {
        for (const auto& perk : perks)
        {
            if (perk == nullptr)
                continue;
            // Both lists grow together, so the saved order matches the live one. Null perks enter
            // neither.
            m_Perks.push_back(perk);
            m_Data.SerializedPerks.emplace_back(*perk);
        }
        Save();
    }

    IPerksService::PerkList PerksService::GetMergedPerks()
    {
        return MergePerks(m_Perks);
    }

    IPerksService::PerkList PerksService::MergePerks(const PerkList& perks)
    {
        PerkList merged;
        for (const auto& perk : perks)
        {
            if (perk == nullptr)
                continue;
            // A faction and buff already merged was summed over the whole list at its first
            // appearance, so later ones are skipped.
            const bool known = std::any_of(merged.begin(), merged.end(),
                                           [&](const auto& held) { return SameFactionAndBuff(*held, *perk); });
            if (known)
                continue;
            // Summing goes into a new perk because the listed ones are shared with the run. Values
            // 5 for A, 2 for B and 3 for A again give A 8 and B 2.
            auto sum = std::make_shared<Perk>();
            sum->BuffTemplate = perk->BuffTemplate;
            sum->Value = perk->Value;
            sum->Rarity = perk->Rarity;
            sum->Fraction = perk->Fraction;
            for (const auto& other : perks)
                if (other != nullptr && other != perk && SameFactionAndBuff(*other, *perk))
                    sum->Value += other->Value;
            merged.push_back(std::move(sum));
        }
        return merged;
    }

    void PerksService::SetPreRolledPerks(const PerkList& perks)
    {
        // Assigned in place, so a reference obtained from PreRolledPerks stays valid and shows the
        // new offer.
        m_PreRolledPerks = perks;
        m_Data.PreRolledPerks.clear();
        for (const auto& perk : perks)
            if (perk != nullptr)
                m_Data.PreRolledPerks.emplace_back(*perk);
        Save();
    }

    CurrencyChange PerksService::GetPerksRollCost()
    {
        return m_Settings->RollPerksCost;
    }

    CurrencyChange PerksService::GetPerksReRollCost()
    {
        const auto& costs = m_Settings->ReRollPerksBaseCosts;
        // With prices 10, 20, 30, a count of 0 costs 10, and counts of 2 and 5 both cost 30. An
        // empty list makes last -1 and must be refused before the clamp, whose upper bound may not
        // lie below its lower one.
        const int32_t last = static_cast<int32_t>(costs.size()) - 1;
        if (last < 0)
            throw std::out_of_range("The perk settings hold no reroll price.");
        return costs[static_cast<size_t>(std::clamp(m_Data.ReRollCount, 0, last))];
    }

    void PerksService::IncreaseReRollCount()
    {
        // The count may run past the price list, as the clamp is applied when the price is read.
        // Read the price before this call to get that of the current reroll; afterwards it is the
        // next one's.
        ++m_Data.ReRollCount;
        Save();
    }

    void PerksService::Reset()
    {
        // In place: callers holding the offered list see it empty too.
        m_Perks.clear();
        m_PreRolledPerks.clear();
        m_Data.SerializedPerks.clear();
        m_Data.PreRolledPerks.clear();
        Save();
        m_Data.ReRollCount = 0;
        Save();
    }

    void PerksService::Save()
    {
        // Hands the storage its own copy of the record, so later changes to m_Data do not reach it
        // until the next Save.
        m_DataStorage->SaveData(std::make_shared<PerksData>(m_Data));
    }
} // namespace Scripts::Runtime::Adventure
