/*
 * Checks the small hero and buff widgets by wiring them up by hand, feeding them a faked hero or a
 * unit with buffs, and reading back texts, sprites and scales. The details panel and the buff row
 * show their content as soon as SetHero or Create returns, so their tests run no frames. The
 * avatar header folds and unfolds over time and needs frames before its scale is read. Widget
 * references such as texts and prefabs must be assigned before the call that fills them.
 */
#include "game/BattleTesting/UiTestSupport.h"

#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/UI/BuffIconPanel.h"
#include "game/UI/HeroInfoPanel.h"
#include "game/Units/UnitBuffsCollection.h"

using Scripts::UI::BuffIcon;
using Scripts::UI::BuffIconPanel;
using Scripts::UI::HeroInfoPanel;

namespace UiTests
{
    namespace
    {
        using Core::Players::HeroPropertyType;
        using Core::Players::StaticValueHeroProperty;

        // Only level, mana and the property list hold real values, as these are what the details
        // panel shows. The remaining members satisfy the interface with null, zero or an ignored
        // write, so a test that needs experience or an army cannot use this hero.
        class FakeHero final : public Core::IPlayerHero
        {
        public:
            std::string Id() const override { return {}; }
            Core::Players::Hero* Hero() const override { return nullptr; }
            int Level() const override { return m_Level; }
            void SetLevel(int level) override { m_Level = level; }
            int Rank() const override { return 0; }
            int64_t Experience() const override { return 0; }
            void SetExperience(int64_t) override {}
            int StatsToDistribute() const override { return 0; }
            void SetStatsToDistribute(int) override {}
            int CurrentMana() const override { return m_Mana; }
            void SetCurrentMana(int mana) override { m_Mana = mana; }
            bool IsMaxLevel() const override { return false; }
            Core::Players::HeroProperties& Properties() override { return m_Properties; }
            void AddStat(int) override {}

            void Add(HeroPropertyType type, float value)
            {
                // Adding never replaces: two properties of one type stay side by side in the list,
                // which is what makes the summing testable.
                m_Properties.Add(std::make_shared<StaticValueHeroProperty>(type, value));
            }

        protected:
            Core::IUnitArmyBase* UntypedArmy() override { return nullptr; }

        private:
            int m_Level = 1;
            int m_Mana = 0;
            Core::Players::HeroProperties m_Properties;
        };

        Engine::UI::Text* TextUnder(Engine::SceneObject* parent, const char* name)
        {
            return Engine::SceneObject::Create(name, parent)->AddComponent<Engine::UI::Text>();
        }

        TEST_F(UiTest, HeroDetailsSumThePropertiesAndShowPercentagesOfAtLeastZero)
        {
            auto* object = Engine::SceneObject::Create("HeroInfo");
            auto* panel = object->AddComponent<HeroInfoPanel>();
            panel->Attack = TextUnder(object, "Attack");
            panel->Defense = TextUnder(object, "Defense");
            panel->Critical = TextUnder(object, "Critical");
            panel->Morale = TextUnder(object, "Morale");
            panel->Mana = TextUnder(object, "Mana");
            panel->Level = TextUnder(object, "Level");

            FakeHero hero;
            // The two attack bonuses add up to 2 + 1.5 = 3.5. Defense gets no property at all, to
            // show that a missing type reads as 0 and not as an empty text.
            hero.Add(HeroPropertyType::AttackBonus, 2);
            hero.Add(HeroPropertyType::AttackBonus, 1.5f);
            hero.Add(HeroPropertyType::CriticalChange, 0.125f);
            // A negative sum is raised to zero before it is formatted, so -0.3 shows as 0.0% and
            // not as -30.0%. The critical value 0.125 is multiplied by 100 and keeps one decimal,
            // giving 12.5%.
            hero.Add(HeroPropertyType::Morale, -0.3f);
            hero.SetCurrentMana(1234);
            hero.SetLevel(7);
            // Everything is set on the hero before this call, and the texts are compared right
            // after it.
            panel->SetHero(&hero);

            EXPECT_EQ(panel->Attack.Get()->GetText(), "3.5");
            EXPECT_EQ(panel->Defense.Get()->GetText(), "0");
            EXPECT_EQ(panel->Critical.Get()->GetText(), "12.5%");
            EXPECT_EQ(panel->Morale.Get()->GetText(), "0.0%");
            EXPECT_EQ(panel->Mana.Get()->GetText(), "1234") << "invariant: no grouping";
            EXPECT_EQ(panel->Level.Get()->GetText(), "7");
        }

        // A row whose icon template has an icon image, a duration text and a tinted part.
        class BuffRowTest : public UiTest
        {
        protected:
            BuffRowTest()
            {
                // The icon is built as a template, and the row makes its instances from it. The
                // parts must hang below the template object so that each instance gets its own
                // text and frame.
                auto* iconTemplate = Engine::SceneObject::CreateTemplate("BuffIcon");
                auto* icon = iconTemplate->AddComponent<BuffIcon>();
                icon->Icon = iconTemplate->AddComponent<Engine::UI::Image>();
                icon->Duration = TextUnder(iconTemplate, "Turns");
                auto* tinted = Engine::SceneObject::Create("Frame", iconTemplate);
                tinted->AddComponent<Engine::UI::Image>();
                icon->ColorizedGraphjics.emplace_back(tinted);
                auto* rowObject = Engine::SceneObject::Create("Buffs");
                row = rowObject->AddComponent<BuffIconPanel>();
                row->Prefab = icon;
                // The row's own object serves as the parent for the icons, so no separate content
                // object is needed.
                row->PanelContent = rowObject;
                unit = army.Add("Knight", 3);
            }

            void Give(int duration, Engine::Color color)
            {
                // The template carries the colour and the sprites, while the buff itself carries
                // the turns left. Calls add up on the same unit, so a test gathers its buffs one
                // by one.
                auto buff = std::make_shared<FakeBuff>(duration, BuffTemplate(Units::UnitStatType::Attack, color));
                unit->BuffsCollection()->ApplyBuff(buff);
            }

            BuffIconPanel* row = nullptr;
            Units::Unit* unit = nullptr;
        };

        TEST_F(BuffRowTest, ShowsBuffsWithTurnsLeftAndClearsWithoutAnActiveOne)
        {
            // A buff with no turns left is on the unit but must not get an icon, so the row stays
            // empty although the collection is not.
            Give(0, Engine::Color{1, 0, 0, 1});
            row->Create(*unit->BuffsCollection());
            EXPECT_TRUE(row->Instances().empty()) << "only a buff of duration 0";

            Give(2, Engine::Color{0, 1, 0, 1});
            // A negative duration is left out like zero. Of the four buffs now on the unit, with
            // 0, 2, -1 and 4 turns, only those with 2 and 4 are shown, in the order they were
            // given.
            Give(-1, Engine::Color{0, 0, 1, 1});
            Give(4, Engine::Color{0, 0, 1, 1});
            row->Create(*unit->BuffsCollection());
            ASSERT_EQ(row->Instances().size(), 2u);
            const BuffIcon* first = row->Instances()[0].Get();
            EXPECT_EQ(first->Duration.Get()->GetText(), "2");
            EXPECT_EQ(first->Icon.Get()->GetSprite(), first->Buff()->Template()->Icon);
            // The green buff has to colour the tinted part. The skipped buff before it was red, so
            // a colour taken from the wrong buff would give 0 here.
            EXPECT_FLOAT_EQ(first->ColorizedGraphjics[0].GetColor().g, 1.0f);
            EXPECT_EQ(row->Instances()[1].Get()->Duration.Get()->GetText(), "4");
        }

        TEST_F(BuffRowTest, MiniIconsAndTheSharedClick)
        {
            // Set on the prefab before Create, because the instances take the choice over from it.
            // Changing it later would not be covered by this check.
            row->Prefab.Get()->UseMiniIcon = true;
            Give(1, Engine::Color{1, 1, 1, 1});
            row->Create(*unit->BuffsCollection());
            BuffIcon* icon = row->Instances()[0].Get();
            EXPECT_EQ(icon->Icon.Get()->GetSprite(), icon->Buff()->Template()->MiniIcon);

            // The first click happens while this test has not added a listener yet; it must pass
            // without trouble and is not recorded.
            icon->Click();
            std::vector<std::pair<BuffIcon*, Core::IUnitBuff*>> clicks;
            Engine::Delegate<void(BuffIcon*, Core::IUnitBuff*)> listener([&](BuffIcon* sender, Core::IUnitBuff* buff)
                                                                         { clicks.emplace_back(sender, buff); });
            // The event belongs to the class and not to one icon, so a single listener hears every
            // icon and needs the sender to tell which one was clicked.
            BuffIcon::OnBuffIconClick.Add(listener);
            icon->Click();
            ASSERT_EQ(clicks.size(), 1u);
            EXPECT_EQ(clicks[0].first, icon);
            EXPECT_EQ(clicks[0].second, icon->Buff());
        }
    } // namespace
} // namespace UiTests

#include "game/Combat/Players/Hero.h"
#include "game/CombatTesting/GamePlayHeroStub.h"
#include "game/UI/HeroAvatarHeader.h"

namespace UiTests
{
    namespace
    {
        TEST_F(UiTest, AvatarHeaderFoldsItsDetailsAndOpensThemOnlyForACardHero)
        {
            auto* object = Engine::SceneObject::Create("Avatar");
            auto* header = object->AddComponent<Scripts::UI::HeroAvatarHeader>();
            auto* details = Engine::SceneObject::Create("Details", object);
            header->HeroInfo = details->AddComponent<HeroInfoPanel>();
            header->SetHero(nullptr);
            runtime.RunFrames(3);
            // Folding squeezes the height only: y goes to 0 while x stays at 1.
            EXPECT_FLOAT_EQ(details->GetTransform()->LocalScale().y, 0.0f);
            EXPECT_FLOAT_EQ(details->GetTransform()->LocalScale().x, 1.0f);
            header->ShowDetail();
            // The same number of frames as above, so an unfolding that had begun by mistake would
            // already show as a height above 0.
            runtime.RunFrames(3);
            EXPECT_FLOAT_EQ(details->GetTransform()->LocalScale().y, 0.0f) << "no hero, nothing to unfold";
        }

        TEST_F(UiTest, AvatarHeaderOpensTheDetailsOfAHeroWithACardIdAndClosesThemAtOnceForANewHero)
        {
            auto* object = Engine::SceneObject::Create("Avatar");
            auto* header = object->AddComponent<Scripts::UI::HeroAvatarHeader>();
            auto* details = Engine::SceneObject::Create("Details", object);
            header->HeroInfo = details->AddComponent<HeroInfoPanel>();
            auto* name = Engine::SceneObject::Create("Name", object)->AddComponent<Engine::UI::Text>();
            // The header part and its name text are wired up here because this test hands over a
            // real hero, unlike the one above, which passes null only.
            header->Header = object->AddComponent<Scripts::Runtime::Screens::HeroHeader>();
            header->Header->NameText = name;

            struct Case
            {
                // The id decides whether the details may open: with 0 they stay at height 0 even
                // after ShowDetail, with 7 they unfold to 1.
                int32_t DefinitionId;
                float Opened;
            };
            for (const Case& c : {Case{0, 0.0f}, Case{7, 1.0f}})
            {
                Scripts::Testing::GamePlayHeroStub hero;
                hero.Definition = std::make_shared<Core::Players::Hero>();
                hero.Definition->SetId(c.DefinitionId);
                header->SetHero(&hero, 1);
                // Two frames are enough here, since a new hero closes the details without the slow
                // folding.
                runtime.RunFrames(2);
                EXPECT_FLOAT_EQ(details->GetTransform()->LocalScale().y, 0.0f) << "closed at once";
                EXPECT_EQ(header->Hero(), &hero);
                EXPECT_EQ(header->PlayerNumber(), 1);
                header->ShowDetail();
                // Unfolding takes time, so more frames run before the final height is read.
                runtime.RunFrames(20);
                EXPECT_FLOAT_EQ(details->GetTransform()->LocalScale().y, c.Opened) << c.DefinitionId;
                // The hero lives only inside this loop pass and the header keeps a pointer to it,
                // so it is let go before the hero is destroyed.
                header->SetHero(nullptr);
            }
        }
    } // namespace
} // namespace UiTests
