#pragma once

#include "framework/Core/IStarteable.h"
#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "game/Adventure/IPerksService.h"
#include "game/Adventure/PerksData.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Settings
{
    class PerksSettings;
    struct PerkRaritySettings;
} // namespace Scripts::Runtime::Settings

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::Runtime::Adventure
{
    // Keeps the run's perks, the offered perks and the reroll count in "PerksData", rolls perks
    // from the perk settings and merges perks of one faction and buff.
    class PerksService final : public IPerksService,
                               public Boothstrap::IInitializableContext,
                               public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(PerksService, IPerksService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        using Storage = Korvel::Framework::Persistence::DataStorage::BasicDataStorage<std::shared_ptr<PerksData>>;
        static constexpr const char* PersistenceKey = "PerksData";

        // The settings outlive the service; without them an empty set stands in.
        PerksService(std::unique_ptr<Storage> storage, const Settings::PerksSettings* settings);

        // Registers the record; std::invalid_argument without a persistence manager.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        // Loads the record and rebuilds the perks from it.
        void OnStart() override;

        PerkList RollPerks(const std::vector<std::shared_ptr<Heroes::Fraction>>& restrictedFractions,
                           int32_t count) override;
        void AddPerks(const PerkList& perks) override;
        PerkList GetCurrentPerks() override { return m_Perks; }
        PerkList GetMergedPerks() override;
        PerkList& PreRolledPerks() override { return m_PreRolledPerks; }
        void SetPreRolledPerks(const PerkList& perks) override;
        Korvel::Framework::Currencies::CurrencyChange GetPerksRollCost() override;
        // std::out_of_range when the settings list no reroll price.
        Korvel::Framework::Currencies::CurrencyChange GetPerksReRollCost() override;
        void IncreaseReRollCount() override;
        void Reset() override;

        // The saved record as it stands.
        const PerksData& Data() const { return m_Data; }

        // The perk factions, in settings order, of the player's unlocked cards and not restricted;
        // all of them when none is left. The adventure popup's scripted rolls take them too.
        static std::vector<std::shared_ptr<Heroes::Fraction>> AllowedFractions(
            const Settings::PerksSettings& settings, Cards::Units::IZelvanUnitCardService* unitCards,
            const std::vector<std::shared_ptr<Heroes::Fraction>>& restrictedFractions);
        // One new perk per faction and buff of the list, values summed and the first one's rarity
        // kept, in order of first appearance: the run's perks in battle, and offered ones in the
        // army power.
        static PerkList MergePerks(const PerkList& perks);

    private:
        // std::out_of_range for an empty rarity list.
        const Settings::PerkRaritySettings& RollRarity() const;
        std::shared_ptr<Settings::Perk> RollPerk(const Settings::PerkRaritySettings& rarity,
                                                 const std::vector<std::shared_ptr<Heroes::Fraction>>& fractions) const;
        PerkList Restore(const std::vector<Settings::SerializedPerk>& saved) const;
        void Save();

        std::unique_ptr<Storage> m_DataStorage;
        std::shared_ptr<const Settings::PerksSettings> m_EmptySettings;
        const Settings::PerksSettings* m_Settings;
        Cards::Units::IZelvanUnitCardService* m_UnitCards = nullptr;
        PerksData m_Data;
        PerkList m_Perks;
        PerkList m_PreRolledPerks;
    };
} // namespace Scripts::Runtime::Adventure
