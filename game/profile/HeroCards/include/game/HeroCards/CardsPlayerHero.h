#pragma once

#include "framework/MetaCards/IGameCard.h"
#include "framework/MetaCards/IGameCardUpgrade.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/Combat/Players/BasePlayerHero.h"
#include "game/Combat/Players/Hero.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitArmy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace Scripts::Cards
{
    // The card side of an owned hero. The hero's own id is text (IPlayerHero) while a card's is an
    // integer (IIdentificable); keeping the card id here lets one object answer both.
    class HeroConcreteCard : public virtual Korvel::Framework::MetaCards::IConcreteCard
    {
    public:
        int32_t Id() const override { return CardId(); }
        // A hero card's id is its definition's: setting it does nothing.
        void SetId(int32_t) override {}
        virtual int32_t CardId() const = 0;
    };

    // An owned hero: the player's hero (level, experience, rank, army, abilities) and a concrete
    // card (copies, upgrade details) at once, so card screens and rewards treat it like the other
    // cards.
    class CardsPlayerHero
        : public External_Assets::HexCombat::Scripts::Core::Players::BasePlayerHero<Runtime::Units::CardUnitStack,
                                                                                    Runtime::Units::UnitCardArmy>,
          public HeroConcreteCard
    {
    public:
        using HeroDefinition = External_Assets::HexCombat::Scripts::Core::Players::Hero;
        using StackPositionMap = std::unordered_map<int, int>;

        // The card state of an owned hero: its id and level are the hero's own.
        class HeroDynamicStats final : public Korvel::Framework::MetaCards::IGameCardDynamicStats
        {
        public:
            explicit HeroDynamicStats(CardsPlayerHero& owner) : m_Owner(&owner) {}
            int32_t Id() const override { return m_Owner->CardId(); }
            void SetId(int32_t) override {}
            int32_t Count() const override { return m_Count; }
            void SetCount(int32_t count) override { m_Count = count; }
            int32_t Level() const override { return m_Owner->Level(); }
            void SetLevel(int32_t level) override { m_Owner->SetLevel(level); }

        private:
            CardsPlayerHero* m_Owner;
            int32_t m_Count = 0;
        };

        explicit CardsPlayerHero(std::shared_ptr<HeroDefinition> hero);

        // Level `atLevel` (1 for -1), rank `atRank` (the hero's starting rank for -1), and empty
        // upgrade details.
        static std::shared_ptr<CardsPlayerHero> Create(std::shared_ptr<HeroDefinition> hero, int atRank, int atLevel);

        // The definition's id; 0 without one.
        int32_t CardId() const override { return hero != nullptr ? hero->Id() : 0; }

        std::string DisplayName() const override;
        std::shared_ptr<Engine::Render::Sprite> Icon() const override;
        const Korvel::Framework::MetaCards::GameCardType* Type() const override;
        std::string Description() const override;
        const Korvel::Framework::MetaCards::GameCardRarity* Rarity() const override;

        int32_t Count() const { return m_CurrentStats.Count(); }
        void SetCount(int32_t count) { m_CurrentStats.SetCount(count); }
        Korvel::Framework::MetaCards::IGameCardDynamicStats* CurrentState() const override
        {
            return const_cast<HeroDynamicStats*>(&m_CurrentStats);
        }

        Korvel::Framework::MetaCards::IGameCardUpgrade* UpgradeDetails() const override
        {
            return m_UpgradeDetails.get();
        }
        const std::shared_ptr<Korvel::Framework::MetaCards::IGameCardUpgrade>& SharedUpgradeDetails() const
        {
            return m_UpgradeDetails;
        }
        void SetUpgradeDetails(std::shared_ptr<Korvel::Framework::MetaCards::IGameCardUpgrade> details)
        {
            m_UpgradeDetails = std::move(details);
        }
        // The details as the game's card upgrade record; null for details of another kind.
        ZelvanCardUpgrade* ZelvanUpgradeDetails() const
        {
            return dynamic_cast<ZelvanCardUpgrade*>(m_UpgradeDetails.get());
        }

        bool IsUpgradable() const override { return m_IsUpgradable; }
        void SetIsUpgradable(bool value) { m_IsUpgradable = value; }
        bool IsFullyUpgraded() const override { return m_IsFullyUpgraded; }
        void SetIsFullyUpgraded(bool value) { m_IsFullyUpgraded = value; }

        // The level cap follows the rank through the upgrade details; false without details.
        bool IsMaxLevel() const override
        {
            return m_UpgradeDetails != nullptr && level >= m_UpgradeDetails->MaxLevel();
        }

        // Unit card id -> the slot of that unit in the hero's army.
        StackPositionMap& StackPositions() { return *m_StackPositions; }
        const StackPositionMap& StackPositions() const { return *m_StackPositions; }
        const std::shared_ptr<StackPositionMap>& SharedStackPositions() const { return m_StackPositions; }
        void SetSharedStackPositions(std::shared_ptr<StackPositionMap> positions)
        {
            m_StackPositions = positions != nullptr ? std::move(positions) : std::make_shared<StackPositionMap>();
        }

        // The first stack of the hero's army with that unit card id, or null.
        std::shared_ptr<Runtime::Units::CardUnitStack> FindStack(int32_t unitCardId) const;

    private:
        std::shared_ptr<StackPositionMap> m_StackPositions = std::make_shared<StackPositionMap>();
        std::shared_ptr<Korvel::Framework::MetaCards::IGameCardUpgrade> m_UpgradeDetails;
        bool m_IsUpgradable = false;
        bool m_IsFullyUpgraded = false;
        HeroDynamicStats m_CurrentStats{*this};
    };
} // namespace Scripts::Cards
