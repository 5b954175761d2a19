/*
 * Checks two combat screen panels on real scene objects: one shows the figures of a single unit,
 * the other puts damage cards over targeted units. Each fixture wires by hand the texts, images
 * and prefabs its panel reads, then the tests drive the panel and compare what the widgets show.
 * The first panel gets its unit through SetUnit and must follow each change of unit. The second
 * hears about targets through unit events, so its cards depend on StartCombat, EndCombat and
 * UnitSummoned having hooked or unhooked those events.
 */
#include "game/BattleTesting/UiTestSupport.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRect.h"
#include "game/CardWidgets/UnitStatsPanel.h"
#include "game/SidesTesting/FakePowerCalculator.h"
#include "game/UI/CombatScreen/UnitInfoPanel.h"
#include "game/UI/CombatScreen/UnitTargettingPanel.h"
#include "game/Units/UnitBuffsCollection.h"

using namespace Scripts::UI::CombatScreen;

namespace UiTests
{
    namespace
    {
        Engine::UI::Text* TextUnder(Engine::SceneObject* parent, const char* name)
        {
            return Engine::SceneObject::Create(name, parent)->AddComponent<Engine::UI::Text>();
        }

        // Holds an info panel that is wired and initialised but has no unit and is not shown yet.
        // Tests add units to the army and pass them to SetUnit.
        class UnitInfoTest : public UiTest
        {
        protected:
            UnitInfoTest()
            {
                context.DependencyManager().Register(&power);
                auto* object = Engine::SceneObject::Create("UnitInfo");
                info = object->AddComponent<UnitInfoPanel>();
                auto* details = Engine::SceneObject::Create("Details", object)->AddComponent<UnitDetailsPanel>();
                details->NameText = TextUnder(details->Owner(), "Name");
                auto* stats = Engine::SceneObject::Create("Stats", details->Owner())
                                  ->AddComponent<Scripts::Runtime::Screens::UnitStatsPanel>();
                stats->DamageText = TextUnder(stats->Owner(), "Damage");
                details->StatsPanel = stats;
                info->UnitDetails = details;
                info->HealthText = TextUnder(object, "Health");
                info->StackText = TextUnder(object, "Stack");
                info->HealthFill = Engine::SceneObject::Create("Fill", object)->AddComponent<Engine::UI::Image>();
                attackLabel = TextUnder(object, "Attack");
                attackLabel->SetColor(Engine::Color::White());
                // Only the attack statistic gets a coloring entry, tied to the label's object, so
                // a buff on another statistic has no label to tint here.
                StatColoredObject attack;
                attack.Stat = Units::UnitStatType::Attack;
                attack.Objects.emplace_back(attackLabel->Owner());
                info->StatColorings.push_back(attack);

                auto* iconTemplate = Engine::SceneObject::CreateTemplate("BuffIcon");
                auto* icon = iconTemplate->AddComponent<Scripts::UI::BuffIcon>();
                auto* row = Engine::SceneObject::Create("Buffs", object)->AddComponent<Scripts::UI::BuffIconPanel>();
                row->Prefab = icon;
                row->PanelContent = row->Owner();
                info->BuffIconPanel = row;
                auto* abilityTemplate = Engine::SceneObject::CreateTemplate("Ability");
                auto* ability = abilityTemplate->AddComponent<Scripts::Runtime::Screens::AbilityPrefab>();
                auto* abilities = Engine::SceneObject::Create("Abilities", object)
                                      ->AddComponent<Scripts::Runtime::Screens::AbilitiesPanel>();
                abilities->Prefab = ability;
                abilities->PanelContent = abilities->Owner();
                info->Abilities = abilities;
                // Comes after the wiring and after the calculator is registered, so the panel is
                // initialised with all its parts in place.
                info->Initialize(context);
            }

            std::string DamageShown() const
            {
                return info->UnitDetails.Get()->StatsPanel.Get()->DamageText.Get()->GetText();
            }

            // Declared before the context, which is given its address: members are destroyed in
            // reverse order, so the calculator outlives the context.
            Scripts::Testing::FakePowerCalculator power;
            FakeGameContext context;
            UnitInfoPanel* info = nullptr;
            Engine::UI::Text* attackLabel = nullptr;
        };

        TEST_F(UnitInfoTest, ShowsTheDamageOfTheWholeStackHealthAndCount)
        {
            // Twelve knights dealing 3 to 5 each give a stack maximum of 12 * 5 = 60, while the
            // range in front stays that of one knight.
            auto* knight = army.Add("Knight", 12, 0, 2000, {3, 5});
            // The bar fills to 1234 / 2000 = 0.617, and the label groups thousands with a space.
            knight->SetHealth(1234);
            info->SetUnit(knight);
            EXPECT_EQ(DamageShown(), "3 - 5, <color=green>max(60)</color>");
            EXPECT_EQ(info->HealthText.Get()->GetText(), "1 234/2 000");
            EXPECT_FLOAT_EQ(info->HealthFill.Get()->FillAmount(), 0.617f);
            EXPECT_EQ(info->StackText.Get()->GetText(), "12");
            EXPECT_EQ(info->UnitDetails.Get()->NameText.Get()->GetText(), "Knight");

            EXPECT_TRUE(info->Abilities.Get()->Instances().empty());
            auto* horde = army.Add("Goblin", 2500, 1, 5, {3, 5});
            // The panel takes abilities from the unit's template, so the template is cast to its
            // concrete type and filled before SetUnit builds the icons.
            auto goblin = std::dynamic_pointer_cast<Units::UnitTemplate>(horde->Template());
            goblin->Stats.Abilities = {Units::UnitAbilityStats{nullptr, 25, 2, 1},
                                       Units::UnitAbilityStats{nullptr, 0, 3, 1}};
            info->SetUnit(horde);
            // 2500 * 5 = 12500, shortened to 12.5k here, while the stack label writes its count in
            // full.
            EXPECT_EQ(DamageShown(), "3 - 5, <color=green>max(12.5k)</color>");
            EXPECT_EQ(info->StackText.Get()->GetText(), "2 500");
            ASSERT_EQ(info->Abilities.Get()->Instances().size(), 2u) << "one icon per ability of the template";
            EXPECT_FALSE(info->Abilities.Get()->Instances()[0].Get()->Ability().Locked);
        }

        TEST_F(UnitInfoTest, TintsTheStatisticABuffChangesAndRestoresItLater)
        {
            auto* knight = army.Add("Knight", 3);
            const Engine::Color red{1, 0, 0, 1};
            knight->BuffsCollection()->ApplyBuff(
                std::make_shared<FakeBuff>(2, BuffTemplate(Units::UnitStatType::Attack, red)));
            knight->BuffsCollection()->ApplyBuff(
                std::make_shared<FakeBuff>(2, BuffTemplate(Units::UnitStatType::Defense, {0, 0, 1, 1})));
            info->SetUnit(knight);
            EXPECT_EQ(info->BuffIconPanel.Get()->Instances().size(), 2u);
            EXPECT_FLOAT_EQ(attackLabel->GetColor().g, 0.0f);

            // The orc has no buffs, so setting it must undo the knight's tint: the label's green
            // goes from red's 0 back to white's 1.
            info->SetUnit(army.Add("Orc", 3));
            EXPECT_FLOAT_EQ(attackLabel->GetColor().g, 1.0f);
        }

        TEST_F(UnitInfoTest, PassesBuffIconClicksOnAndHidesOnlyWhenShown)
        {
            runtime.RunFrames(1);
            auto* knight = army.Add("Knight", 3);
            knight->BuffsCollection()->ApplyBuff(
                std::make_shared<FakeBuff>(2, BuffTemplate(Units::UnitStatType::Attack, {1, 0, 0, 1})));
            info->SetUnit(knight);
            int clicks = 0;
            info->OnBuffClick.Add(
                Engine::Delegate<void(Scripts::UI::BuffIcon*, Core::IUnitBuff*)>([&](auto*, auto*) { ++clicks; }));
            info->BuffIconPanel.Get()->Instances()[0].Get()->Click();
            EXPECT_EQ(clicks, 1);
            // DeInitialize cuts the path from icon to OnBuffClick but leaves the icon instances
            // alive, so the second click happens and the count stays at 1.
            info->DeInitialize();
            info->BuffIconPanel.Get()->Instances()[0].Get()->Click();
            EXPECT_EQ(clicks, 1);

            // The panel has not been shown yet, so Hide has to return without starting a tween.
            info->Hide();
            EXPECT_EQ(Engine::Tweens::ActiveCount(), 0u) << "hiding a hidden panel plays nothing";
            info->Show();
            EXPECT_TRUE(info->Visible());
            runtime.RunFrames(10);
            // Visible() turns false at once, ahead of the animation: the hiding tween is still
            // running when both are checked.
            info->Hide();
            EXPECT_FALSE(info->Visible());
            EXPECT_GT(Engine::Tweens::ActiveCount(), 0u);
        }

        // Holds a targeting panel with two pooled cards and three units competing for them; the
        // battle is prepared but not started.
        class TargetingTest : public UiTest
        {
        protected:
            TargetingTest()
            {
                auto* object = Engine::SceneObject::Create("Targeting");
                object->AddComponent<Engine::UI::LayoutRect>();
                panel = object->AddComponent<UnitTargettingPanel>();
                auto* cardObject = Engine::SceneObject::Create("Card", object);
                cardObject->AddComponent<Engine::UI::LayoutRect>();
                auto* card = cardObject->AddComponent<AttackInfoScript>();
                card->DamageStat = TextUnder(cardObject, "Damage");
                panel->TargetedInfoPrefab = card;
                // Set before the first frame runs. After that frame the pool is filled, even
                // though no combat has started.
                panel->InfoPoolSize = 2;
                runtime.RunFrames(1);
                for (const char* name : {"A", "B", "C"})
                    units.push_back(army.Add(name, 3, 1));
                // The same three units are passed in all three arguments, yet the panel must hook
                // each of them only once.
                battle = Battle(units, units, units);
            }

            // One result fills both slots of the preview, so the two damages are equal and the
            // card prints a single number, such as 9.
            static Core::TargetPreviewArgs Args(Core::IUnit* target, float damage)
            {
                auto result = std::make_shared<Core::AttackResult>();
                result->FullDamage = damage;
                return {target, {result, result, nullptr, 0}};
            }

            // Raises the unit's own event instead of calling the panel, so the panel reacts only
            // while it is hooked to that unit.
            void Target(Core::IUnit* unit, float damage) { unit->UnitTargeted().Invoke(unit, Args(unit, damage)); }

            UnitTargettingPanel* panel = nullptr;
            std::vector<Core::IUnit*> units;
            Core::BattleContext battle;
        };

        TEST_F(TargetingTest, OneCardPerTargetWhileThePoolLasts)
        {
            EXPECT_EQ(panel->FreeCards(), 2u);
            panel->StartCombat(battle);
            // The second call for the same unit reuses its card and changes 7 to 9. The next unit
            // takes the last card, and the third finds none.
            Target(units[0], 7);
            Target(units[0], 9);
            EXPECT_EQ(panel->ShownCards(), 1u);
            EXPECT_EQ(panel->CardOver(units[0])->DamageStat.Get()->GetText(), "9") << "updated in place";
            Target(units[1], 3);
            Target(units[2], 3);
            EXPECT_EQ(panel->ShownCards(), 2u);
            EXPECT_EQ(panel->CardOver(units[2]), nullptr) << "the pool ran out";

            // Untargeting gives one of the two cards back, and the unit that was refused gets it
            // once it is targeted again.
            units[0]->UnitUnTargeted().Invoke(units[0]);
            EXPECT_EQ(panel->FreeCards(), 1u);
            Target(units[2], 3);
            EXPECT_NE(panel->CardOver(units[2]), nullptr);
        }

        TEST_F(TargetingTest, EndingTheBattleReturnsEveryCardAndUnhooksEveryUnit)
        {
            const size_t before = units[0]->UnitTargeted().Count();
            panel->StartCombat(battle);
            panel->StartCombat(battle);
            EXPECT_EQ(units[0]->UnitTargeted().Count(), before + 1) << "hooked once";
            Target(units[0], 1);
            Target(units[1], 1);
            panel->EndCombat(battle);
            EXPECT_EQ(panel->ShownCards(), 0u);
            EXPECT_EQ(panel->FreeCards(), 2u);
            EXPECT_EQ(units[0]->UnitTargeted().Count(), before);
            Target(units[0], 1);
            EXPECT_EQ(panel->ShownCards(), 0u);

            auto* summoned = army.Add("Wolf", 1);
            // The wolf was not among the battle's units. UnitSummoned hooks it on its own, and
            // this works even after EndCombat.
            panel->UnitSummoned(summoned);
            Target(summoned, 1);
            EXPECT_EQ(panel->ShownCards(), 1u);
        }
    } // namespace
} // namespace UiTests
