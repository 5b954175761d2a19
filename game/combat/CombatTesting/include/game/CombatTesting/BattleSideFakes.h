#pragma once

#include "engine/assets/SpriteAsset.h"
#include "engine/core/Event.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/CombatTesting/GamePlayHeroStub.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// A battle side reduced to what the battle frame reads: a set-up that may show its hero, a
// player, and a hero with a definition (avatar) and properties.
namespace UiTests
{
    namespace Sides = External_Assets::HexCombat::Scripts::Core;

    class FakeHero final : public Scripts::Testing::GamePlayHeroStub
    {
    public:
        FakeHero()
        {
            Definition = std::make_shared<Sides::Players::Hero>();
            HeroRank = 1;
        }
    };

    class FakeSidePlayer final : public Sides::IZelvanPlayer
    {
    public:
        explicit FakeSidePlayer(std::shared_ptr<FakeHero> hero) : m_Hero(std::move(hero)) {}

        void OnUpdate() override {}
        int PlayerNumber() const override { return 0; }
        void SetPlayerNumber(int) override {}
        Sides::IGamePlayHero* PlayerHero() const override { return m_Hero.get(); }
        Sides::IPlayerBrain* PlayerBrain() const override { return nullptr; }
        std::string PlayerName() const override { return "side"; }
        bool SpellCastThisTurn() const override { return false; }
        void SetSpellCastThisTurn(bool) override {}
        bool CanCast() const override { return false; }
        const std::vector<std::shared_ptr<Sides::IHeroAbilityEffect>>& HeroAbilities() const override { return m_None; }
        Engine::Event<IZelvanPlayer*, const ::Scripts::Runtime::Spells::DynamicHeroSpell*>& OnSpellCast() override
        {
            return m_OnSpellCast;
        }
        Engine::Task<void> OnStartCombat(Sides::BattleContext&, Engine::CancellationToken) override { co_return; }
        Engine::Task<void> OnEndCombat(Sides::BattleContext&, Engine::CancellationToken) override { co_return; }
        Engine::Task<void> OnTurnStart(Sides::BattleContext&, Engine::CancellationToken) override { co_return; }
        Engine::Task<void> OnTurnEnd(Sides::BattleContext&, Engine::CancellationToken) override { co_return; }
        Engine::Task<void> OnBeforeUnitPlayAsync(Sides::BattleContext&, Sides::IUnit*,
                                                 Engine::CancellationToken) override
        {
            co_return;
        }
        Engine::Task<void> OnAfterUnitPlayAsync(Sides::BattleContext&, Sides::IUnit*,
                                                Engine::CancellationToken) override
        {
            co_return;
        }
        Engine::Task<void> OnUnitAttackAsync(Sides::BattleContext&, Sides::IUnit*, Sides::IUnit*,
                                             Sides::AttackResultPtr) override
        {
            co_return;
        }
        void OnUnitDied(Sides::BattleContext&, Sides::IUnit*) override {}
        void SpellCast(const ::Scripts::Runtime::Spells::DynamicHeroSpell*) override {}
        void SwapBrain(Sides::BattleContext&, std::shared_ptr<Sides::IPlayerBrain>) override {}
        Engine::Task<void> Play(Sides::BattleContext&, Engine::CancellationToken) override { co_return; }
        void ApplyHeroBuffs(Sides::IUnit*) override {}

    private:
        std::shared_ptr<FakeHero> m_Hero;
        std::vector<std::shared_ptr<Sides::IHeroAbilityEffect>> m_None;
        Engine::Event<IZelvanPlayer*, const ::Scripts::Runtime::Spells::DynamicHeroSpell*> m_OnSpellCast;
    };

    class FakeSideSetup final : public Sides::IPlayerSetup
    {
    public:
        FakeSideSetup(std::shared_ptr<Sides::IZelvanPlayer> player, bool showHero)
            : m_Player(std::move(player)), m_ShowHero(showHero)
        {
        }

        std::shared_ptr<Sides::IZelvanPlayer> Player() const override { return m_Player; }
        int64_t PlayerArmyScore() const override { return 0; }
        int MaxArmySize() const override { return 7; }
        bool PersistLoses() const override { return false; }
        bool ShowHero() const override { return m_ShowHero; }
        int PlayerNumber() const override { return 0; }
        Engine::Transform* SpellOrigin() const override { return nullptr; }
        void SetSpellOrigin(Engine::Transform*) override {}
        std::vector<std::shared_ptr<Sides::IUnitStack>> GetArmy() const override { return {}; }
        int GetUnitLevel(const Sides::IUnitTemplate*) const override { return 1; }
        int GetUnitPosition(const Sides::IUnitTemplate*) const override { return -1; }
        void ChangePlayer(std::shared_ptr<Sides::IZelvanPlayer> player) override { m_Player = std::move(player); }

    private:
        std::shared_ptr<Sides::IZelvanPlayer> m_Player;
        bool m_ShowHero;
    };

    // A side whose hero has `avatar` (none for a hero without one).
    inline std::shared_ptr<FakeSideSetup> Side(bool showHero, std::shared_ptr<Engine::SpriteAsset> avatar,
                                               std::shared_ptr<FakeHero>* heroOut = nullptr)
    {
        auto hero = std::make_shared<FakeHero>();
        hero->Definition->Avatar = Engine::AssetLink<Engine::SpriteAsset>(std::move(avatar));
        if (heroOut != nullptr)
            *heroOut = hero;
        return std::make_shared<FakeSideSetup>(std::make_shared<FakeSidePlayer>(hero), showHero);
    }
} // namespace UiTests
