/*
 * Builds battle sides for user interface tests through Side(), which links a set-up to a player,
 * the player to a hero and the hero's definition to an avatar. The set-up shares ownership of the
 * player and the player of the hero, so keeping the set-up keeps the hero. The show flag is just
 * reported by the set-up: with false, the hero can still be reached through the player.
 */
#pragma once

#include "engine/assets/SpriteAsset.h"
#include "engine/core/Event.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/CombatTesting/BattleSideStub.h"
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
            // Side() writes the avatar through this pointer, so it must be set here. Each hero
            // gets its own definition, so an avatar given to one doesn't show up on another.
            Definition = std::make_shared<Sides::Players::Hero>();
            HeroRank = 1;
        }
    };

    class FakeSidePlayer final : public Scripts::Testing::BattleSideStub
    {
    public:
        explicit FakeSidePlayer(std::shared_ptr<FakeHero> hero) : m_Hero(std::move(hero)) {}

        // A plain pointer, valid as long as this player lives or something else shares the hero.
        Sides::IGamePlayHero* PlayerHero() const override { return m_Hero.get(); }
        // Replaces the stub's numbered name, so two of these sides have the same name.
        std::string PlayerName() const override { return "side"; }

    private:
        std::shared_ptr<FakeHero> m_Hero;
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
        // Fixed at 0, whatever number the player carries.
        int PlayerNumber() const override { return 0; }
        Engine::Transform* SpellOrigin() const override { return nullptr; }
        // The origin is dropped, so SpellOrigin still gives null afterwards.
        void SetSpellOrigin(Engine::Transform*) override {}
        std::vector<std::shared_ptr<Sides::IUnitStack>> GetArmy() const override { return {}; }
        int GetUnitLevel(const Sides::IUnitTemplate*) const override { return 1; }
        int GetUnitPosition(const Sides::IUnitTemplate*) const override { return -1; }
        // Gives up this set-up's share of the old player. A plain hero pointer taken from that
        // player may dangle afterwards unless something else holds the hero.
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
        // The caller gets the same hero the side uses, so changes made through it later are seen
        // by the side too.
        if (heroOut != nullptr)
            *heroOut = hero;
        return std::make_shared<FakeSideSetup>(std::make_shared<FakeSidePlayer>(hero), showHero);
    }
} // namespace UiTests
