/*
 * Keeps the player's heroes in two forms: live CardsPlayerHero objects that the game works with,
 * and a plain HeroCardsData record that is loaded and saved. Loading or a migration supplies the
 * record, OnStart builds the live heroes from it, and FlushData carries their state back before a
 * save. Initialize has to come first, because the start and the hero operations depend on the
 * services it receives. DeInitialize ends the subscriptions to the heroes' stat changes.
 */
#pragma once

#include "framework/Core/Interfaces/IPrioritizedStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Combat/Players/BasePlayerHero.h"
#include "game/Currencies/IHeroExperienceReceiver.h"
#include "game/Firebase/PersistentObjectBase.h"
#include "game/HeroCards/HeroCardsData.h"
#include "game/HeroCards/IPlayerHeroes.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
    class HeroConfigurations;
} // namespace Scripts::Runtime::Configuration
namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}
namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}
namespace Scripts::Cards
{
    class IHeroCardsService;
    class HeroesSettingCollection;
} // namespace Scripts::Cards

namespace Scripts::Runtime::Player
{
    // The player's heroes, saved under "Player_Hero_Cards" and built at start (priority 1, after
    // the player army whose stacks the hero armies share). The wallet hands it the hero experience
    // battles pay.
    class PlayerHeroesService final : public IPlayerHeroes,
                                      public Currencies::IHeroExperienceReceiver,
                                      public Boothstrap::IInitializableContext,
                                      public Korvel::Framework::Core::Interfaces::IPrioritizedStarteable,
                                      public Firebase::PersistentObjectBase<std::shared_ptr<HeroCardsData>>
    {
    public:
        // PersistentObjectBase is inherited but not listed here, so the declared bases cover the
        // service interfaces and leave out the persistence side.
        ENGINE_DECLARE_BASES(PlayerHeroesService, IPlayerHeroes, Currencies::IHeroExperienceReceiver,
                             Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::Interfaces::IPrioritizedStarteable);

        // Existing saves are filed under this exact text; with a different value they would no
        // longer be found.
        static constexpr const char* PersistenceKey = "Player_Hero_Cards";

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Everything comes in by reference, so no argument can be left out. The service fields are
        // plain pointers that own nothing, so the objects passed in must outlive this service.
        void Initialize(Korvel::Framework::Persistence::IPersistenceManager& manager,
                        const Arena::IBattleProgressService& progress,
                        const Configuration::IZelvanConfiguration& configuration,
                        Scripts::Cards::IHeroCardsService& heroCards, Cards::Units::IZelvanUnitCardService& unitCards,
                        IPlayerArmy& army, Currencies::ICurrencyInventory& currencies,
                        const Scripts::Cards::HeroesSettingCollection& heroSettings);
        // Stops listening to every hero's stat points.
        void DeInitialize() override;
        int32_t Priority() const override { return 1; }
        // Loads the record and builds the heroes (the default heroes when nothing usable is saved).
        void OnStart() override;

        int32_t HeroUnitSlots() const override;
        // Hands out a pointer without ownership: it is null while no hero is selected, and it does
        // not keep the hero alive for the caller.
        CardsPlayerHero* PlayerHero() const override { return m_PlayerHero.get(); }
        // This is the live list, not a copy. A hero that joins through AddHero can make the vector
        // reallocate, so don't hold iterators across that call.
        const std::vector<std::shared_ptr<CardsPlayerHero>>& PlayerHeroes() const override { return m_PlayerHeroes; }
        void AddUnitToHero(int32_t unitId, int32_t slotIndex) override;
        void RemoveUnitFromHero(int32_t unitId) override;
        void AddHeroExperience(int32_t experience) override;
        void AddHeroExperience(CardsPlayerHero& hero, int64_t experience) override;
        // The result is a running total, not the amount still missing. If the next level starts at
        // 500 and the hero has 420, the hero needs 80 more.
        int64_t GetNextLevelExperience(const CardsPlayerHero& hero) const override;
        void ChangeHero(IPlayerHero* hero) override;
        std::vector<ArmyStackCard> GetHeroCardArmy() override;
        // Check the returned bool before using found. On success the caller shares ownership of
        // the hero, unlike with the plain pointer from PlayerHero.
        bool TryToGetHero(const Hero& hero, std::shared_ptr<CardsPlayerHero>& found) const override;
        bool TryToGetHero(int32_t heroId, std::shared_ptr<CardsPlayerHero>& found) const override;
        void AddHero(int32_t heroId, int32_t count) override;
        // Test for -1 before passing the result to AddUnitToHero, which takes the slot without
        // checking it.
        int32_t GetFreeSlotPosition() const override;
        bool CanUpgradeHeroRank(IPlayerHero* hero) const override;
        bool HaveEnoughCurrencyForUpgrade(Korvel::Framework::MetaCards::IConcreteCard& hero,
                                          const std::optional<std::string>& checkSource) override;
        void UpgradeHeroRank(IPlayerHero* hero, bool freeUpdate) override;
        void UpgradeAbility(HeroAbility& ability, int32_t levelSetupLevel, bool isFree) override;
        std::vector<CurrencyChange> GetAbilityUpgradeCost(const HeroAbility& ability,
                                                          int32_t levelSetupLevel) const override;
        bool CanUpgradeAbility(const HeroAbility& ability, int32_t level, int32_t heroRank) const override;
        int32_t GetRequiredRankForAbilityLevel(const HeroAbility& ability, int32_t level) const override;
        bool HaveAbilityUpgradeCost(const HeroAbility& ability, int32_t level) override;
        std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> GetZelvanCard(int32_t heroCardId) const override;

        // A record made by a migration before the start: the start builds it instead of the
        // default heroes. Saved at once.
        void PlaceMigratedRecord(std::shared_ptr<HeroCardsData> record);
        // Shows the record, not the live heroes, so it can lag behind them until FlushData has
        // run.
        const HeroCardsData& Data() const { return *m_Data; }
        // The pointer behind this is null until Initialize has run, so calling it earlier is
        // undefined behaviour.
        const Scripts::Cards::HeroesSettingCollection& HeroSettings() const { return *m_HeroSettings; }

        // The heroes and the selected hero into the record, then saved.
        void FlushData();

        std::string Key() const override { return PersistenceKey; }
        void OnLoadSuccessful(std::shared_ptr<HeroCardsData> loadedData) override;
        void OnLoadUnSuccessful() override;
        // Returns the record itself and gathers nothing from the live heroes. A change to a hero
        // is saved only if it was written into the record beforehand.
        std::shared_ptr<HeroCardsData> OnSave() override { return m_Data; }

    private:
        using PlayerHeroChange = External_Assets::HexCombat::Scripts::Core::Players::PlayerHeroChange;

        const Configuration::HeroConfigurations& HeroConfig() const;
        void SetupDefaultHeroes();
        void BuildHeroes();
        void FixExperience();
        // The upgrade details of the hero's rank and the flags that follow from them.
        void SetupUpgradeDetails(CardsPlayerHero& hero) const;
        // The saved list is a pointer so that a hero without saved abilities can be passed as
        // null.
        void SetupAbilities(CardsPlayerHero& hero, const std::vector<AbilityData>* saved) const;
        void RecountStatPoints(CardsPlayerHero& hero) const;
        int HeroMaxRank(const CardsPlayerHero& hero) const;
        void Listen(CardsPlayerHero& hero);
        void OnHeroStatsChanged(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                                const PlayerHeroChange& change);
        void PublishCardChange(const CardsPlayerHero& hero, int32_t countChange, bool isNew, int32_t levelChange) const;
        // A reference cannot stand for "no hero", so this is for paths that need a selected hero;
        // PlayerHero is the form that can answer null.
        CardsPlayerHero& Selected() const;

        // Shares ownership with the list below instead of copying, so a change made through either
        // one is seen by both.
        std::shared_ptr<CardsPlayerHero> m_PlayerHero;
        std::vector<std::shared_ptr<CardsPlayerHero>> m_PlayerHeroes;
        // These pointers do not keep the heroes alive. Subscriptions must end while the heroes
        // still exist, or the entries would dangle.
        std::vector<CardsPlayerHero*> m_Listened;
        const Arena::IBattleProgressService* m_BattleProgress = nullptr;
        const Configuration::IZelvanConfiguration* m_Configuration = nullptr;
        Scripts::Cards::IHeroCardsService* m_HeroCards = nullptr;
        Cards::Units::IZelvanUnitCardService* m_UnitCardService = nullptr;
        IPlayerArmy* m_PlayerArmy = nullptr;
        Currencies::ICurrencyInventory* m_Currencies = nullptr;
        const Scripts::Cards::HeroesSettingCollection* m_HeroSettings = nullptr;
        // Starts as an empty record instead of null, so Data and OnSave have an object to return
        // before anything is loaded.
        std::shared_ptr<HeroCardsData> m_Data = std::make_shared<HeroCardsData>();
        bool m_RecordLoaded = false;
        bool m_RecordPlaced = false;
    };
} // namespace Scripts::Runtime::Player
