/*
 * Gives one hero header three sides in turn and checks which sprite its avatar shows and whether
 * the avatar's object is active. ArmySetup hands over the hero through its player and the
 * creatures through GetArmy, and each creature's picture comes from a PicturedTemplate. The header
 * is shared by the cases, so each SetHero call has to replace what the one before it left.
 */
#include "game/BattleTesting/UiTestSupport.h"
#include "game/CombatTesting/BattleSideFakes.h"

#include "engine/render/Sprite.h"
#include "game/UI/HeroAvatarHeader.h"
#include "game/Units/UnitStack.h"
#include "game/Units/UnitTemplate.h"

namespace UiTests
{
    namespace
    {
        // A card whose icon is the picture given.
        class PicturedTemplate final : public Scripts::Runtime::Units::UnitTemplate
        {
        public:
            // The picture may be null, which makes a creature without one.
            PicturedTemplate(std::string name, std::shared_ptr<Engine::Render::Sprite> picture)
                : UnitTemplate(std::move(name)), m_Picture(std::move(picture))
            {
            }
            std::shared_ptr<Engine::Render::Sprite> Icon() const override { return m_Picture; }

        private:
            std::shared_ptr<Engine::Render::Sprite> m_Picture;
        };

        // A side with a hero (pictured or not) and an army.
        class ArmySetup final : public Sides::IPlayerSetup
        {
        public:
            ArmySetup(std::shared_ptr<Sides::IZelvanPlayer> player,
                      std::vector<std::shared_ptr<Sides::IUnitStack>> army)
                : m_Player(std::move(player)), m_Army(std::move(army))
            {
            }
            std::shared_ptr<Sides::IZelvanPlayer> Player() const override { return m_Player; }
            // From here on the interface is mostly met with fixed answers; the cases differ only
            // in the player and the army they pass in.
            int64_t PlayerArmyScore() const override { return 0; }
            int MaxArmySize() const override { return 7; }
            bool PersistLoses() const override { return false; }
            bool ShowHero() const override { return false; }
            int PlayerNumber() const override { return 1; }
            Engine::Transform* SpellOrigin() const override { return nullptr; }
            void SetSpellOrigin(Engine::Transform*) override {}
            // Returns a copy of the list, but the stacks in it are shared with this set-up.
            std::vector<std::shared_ptr<Sides::IUnitStack>> GetArmy() const override { return m_Army; }
            int GetUnitLevel(const Sides::IUnitTemplate*) const override { return 1; }
            int GetUnitPosition(const Sides::IUnitTemplate*) const override { return -1; }
            void ChangePlayer(std::shared_ptr<Sides::IZelvanPlayer> player) override { m_Player = std::move(player); }

        private:
            std::shared_ptr<Sides::IZelvanPlayer> m_Player;
            std::vector<std::shared_ptr<Sides::IUnitStack>> m_Army;
        };

        // A stack of five creatures; the count plays no part in the checks, and a null icon gives
        // a creature with no picture.
        std::shared_ptr<Sides::IUnitStack> Stack(const std::string& name, std::shared_ptr<Engine::Render::Sprite> icon)
        {
            return std::make_shared<Scripts::Runtime::Units::UnitStack>(
                std::make_shared<PicturedTemplate>(name, std::move(icon)), 5);
        }

        // A side's header shows its hero's portrait; a side whose hero has none (a map's guards)
        // shows the first creature of its army that has a picture; with neither it shows none.
        TEST_F(UiTest, ASideWithoutAHerosPortraitIsPicturedByTheCreatureLeadingItsArmy)
        {
            auto* object = Engine::SceneObject::Create("Header1");
            auto* header = object->AddComponent<Scripts::UI::HeroAvatarHeader>();
            // The avatar sits on a child object of its own, so its active state can be checked
            // apart from the header's.
            auto* avatarObject = Engine::SceneObject::Create("Avatar", object);
            header->Avatar = avatarObject->AddComponent<Engine::UI::Image>();

            // A hero links to a sprite asset while a creature hands out the sprite itself, so only
            // the portrait is wrapped, and the first case expects the sprite inside it.
            const auto portrait =
                std::make_shared<Engine::SpriteAsset>(Engine::Render::Sprite::CreatePlaceholder("portrait", 8, 8));
            const auto knight = Engine::Render::Sprite::CreatePlaceholder("knight", 8, 8);
            struct Case
            {
                const char* What;
                std::shared_ptr<Engine::SpriteAsset> HeroPortrait;
                std::vector<std::shared_ptr<Sides::IUnitStack>> Army;
                std::shared_ptr<Engine::Render::Sprite> Shown;
            };
            // The first side has both pictures, which shows that the hero's wins. The second puts
            // the Ghost without a picture ahead of the Knight, so the search must go past the
            // first stack. The third comes after a side that was pictured, so the avatar has to be
            // switched off again.
            const Case cases[] = {
                {"the hero's portrait first", portrait, {Stack("Knight", knight)}, portrait->Sprite()},
                {"the first pictured creature", nullptr, {Stack("Ghost", nullptr), Stack("Knight", knight)}, knight},
                {"nothing to show", nullptr, {Stack("Ghost", nullptr)}, nullptr},
            };
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.What);
                // A new hero for each case keeps the portrait of one from reaching the next; a
                // null portrait makes an empty link.
                auto hero = std::make_shared<FakeHero>();
                hero->Definition->Avatar = Engine::AssetLink<Engine::SpriteAsset>(c.HeroPortrait);
                const ArmySetup side(std::make_shared<FakeSidePlayer>(hero), c.Army);
                header->SetHero(&side);
                EXPECT_EQ(avatarObject->ActiveSelf(), c.Shown != nullptr);
                // With nothing to show, only the inactive object counts and the sprite is not
                // looked at. Otherwise the very same sprite object is expected, not just one that
                // looks alike.
                EXPECT_TRUE(c.Shown == nullptr || header->Avatar->GetSprite() == c.Shown);
            }
        }
    } // namespace
} // namespace UiTests
