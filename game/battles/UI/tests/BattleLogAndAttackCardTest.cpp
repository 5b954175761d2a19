/*
 * Drives the battle log panel and the attack preview card through their public calls and checks
 * the text, visibility and position of the widgets behind them. The fixtures build on each other:
 * one loads a small English term table and makes attack results, the next adds a hand-wired card.
 * Tests feed results in, run frames for the parts that move, and compare what the widgets then
 * show. The expected strings follow from the loaded terms, so the two have to change together.
 */
#include "game/BattleTesting/UiTestSupport.h"

#include "engine/l10n/Localization.h"
#include "engine/ui/LayoutRect.h"
#include "game/UI/CombatScreen/AttackInfoScript.h"
#include "game/UI/CombatScreen/BattleInfoPanel.h"

using Scripts::UI::CombatScreen::AttackInfoScript;
using Scripts::UI::CombatScreen::BattleInfoPanel;

namespace UiTests
{
    namespace
    {
        class TermsTest : public UiTest
        {
        protected:
            TermsTest()
            {
                auto& l10n = Engine::Localization::Current();
                l10n.Clear();
                // The places {1} and {2} stand side by side, so the critical term brings its own
                // leading space: a critical hit reads "Orc hard for", a plain one "Orc for" with
                // no doubled space.
                l10n.SetTerm("English", "Info/Attack", "{0} hits {1}{2} for {3}.");
                l10n.SetTerm("English", "Info/Damage", "{0} takes {1}.");
                l10n.SetTerm("English", "Info/Critical_hit", " hard");
                l10n.SetTerm("English", "Info/died", "died");
                l10n.SetTerm("English", "Info/Immune", "Immune");
            }
            // The table is reached through a static accessor and outlives the fixture, so these
            // terms are removed before another test can see them.
            ~TermsTest() override { Engine::Localization::Current().Clear(); }

            static Core::AttackResultPtr Result(float damage, int dead, bool critical = false)
            {
                auto result = std::make_shared<Core::AttackResult>();
                result->FullDamage = damage;
                result->StackDead = dead;
                result->IsCriticalHit = critical;
                return result;
            }
        };

        TEST_F(TermsTest, BattleLogWritesAttacksDamageAndDeathsAsRichText)
        {
            auto* knight = army.Add("Knight", 5);
            auto* orc = army.Add("Orc", 7, 1);
            auto* object = Engine::SceneObject::Create("Log");
            auto* text = object->AddComponent<Engine::UI::Text>();
            auto* panel = object->AddComponent<BattleInfoPanel>();
            panel->BattleInfoText = text;
            panel->Initialize();

            // 12.4 is written as 12 and 2.6 as 3, so damage is rounded to the nearest whole
            // number. The deaths part appears only for a count above zero, which is why the second
            // entry ends after its damage.
            panel->UnitAttacked({knight, orc, Result(12.4f, 3, true)});
            panel->UnitAttacked({knight, orc, Result(2.6f, 0)});
            panel->UnitAttacked({nullptr, orc, Result(4, 2)});
            panel->UnitDied(orc);
            EXPECT_EQ(panel->Log(), "\n<b>Knight</b> hits <b>Orc</b> hard for <color=red>12</color>.3 died."
                                    "\n<b>Knight</b> hits <b>Orc</b> for <color=red>3</color>."
                                    "\n<b>Orc</b> takes <color=red>4</color>.2 died"
                                    "\n<b>Orc</b> died.");
            EXPECT_EQ(text->GetText(), "") << "rolled in: entries only go to the log";

            // Opening the panel fills the text with the log gathered so far. While it stays open a
            // new entry reaches log and text together, as the knight's death shows.
            panel->InfoPanelRolloutClick(false);
            EXPECT_TRUE(panel->Visible());
            EXPECT_EQ(text->GetText(), panel->Log());
            panel->UnitDied(knight);
            EXPECT_EQ(text->GetText(), panel->Log());

            panel->Clear();
            EXPECT_FALSE(panel->Visible());
            EXPECT_EQ(panel->Log(), "");
            EXPECT_EQ(text->GetText(), "");
        }

        TEST_F(TermsTest, RollingInBlanksTheTextOnlyWhenItsMoveEnds)
        {
            auto* object = Engine::SceneObject::Create("Log");
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            auto* text = object->AddComponent<Engine::UI::Text>();
            auto* arrow = Engine::SceneObject::Create("Arrow", object)->GetTransform();
            auto* panel = object->AddComponent<BattleInfoPanel>();
            panel->BattleInfoText = text;
            // The log test leaves the rect and the arrow unset and the panel still opens. They are
            // set here because this test watches the movement.
            panel->m_Rect = rect;
            panel->ArrowGraphic = arrow;
            panel->Initialize();
            panel->UnitDied(army.Add("Knight", 1));

            panel->InfoPanelRolloutClick(false);
            // The arrow turns on the click itself, before a frame has run, while the rect needs
            // frames to reach its anchor: 0 when open, 0.85 when rolled in.
            EXPECT_FLOAT_EQ(arrow->LocalScale().y, -1.0f);
            runtime.RunFrames(7);
            EXPECT_FLOAT_EQ(rect->AnchorMin().y, 0.0f);
            panel->InfoPanelRolloutClick(false);
            EXPECT_FLOAT_EQ(arrow->LocalScale().y, 1.0f);
            // The way back is split into 3 and 4 frames to look once in mid-move. Blanking the
            // text on the click would empty the panel while it is still sliding.
            runtime.RunFrames(3);
            EXPECT_EQ(text->GetText(), panel->Log()) << "still rolling in";
            runtime.RunFrames(4);
            EXPECT_FLOAT_EQ(rect->AnchorMin().y, 0.85f);
            EXPECT_EQ(text->GetText(), "");
        }

        // A card with both rows, an icon and a flipped container holding one child.
        class AttackCardTest : public TermsTest
        {
        protected:
            AttackCardTest()
            {
                auto* object = Engine::SceneObject::Create("Card");
                auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
                // The mirroring test counts on this width: half of 100 lies on each side of the
                // position, so the right edge is at x + 50.
                rect->SetSizeDelta({100, 40});
                card = object->AddComponent<AttackInfoScript>();
                auto* panel = Engine::SceneObject::Create("Panel", object)->AddComponent<Engine::UI::LayoutRect>();
                card->InfoPanel = panel;
                damageRow = Engine::SceneObject::Create("DamageRow", object);
                deathRow = Engine::SceneObject::Create("DeathRow", object);
                card->DamageRow = damageRow;
                card->DeathRow = deathRow;
                card->DamageStat = Engine::SceneObject::Create("Damage", damageRow)->AddComponent<Engine::UI::Text>();
                card->DeathStat = Engine::SceneObject::Create("Death", deathRow)->AddComponent<Engine::UI::Text>();
                card->Icon = Engine::SceneObject::Create("Icon", object)->AddComponent<Engine::UI::Image>();
                auto* flipped = Engine::SceneObject::Create("Flipped", object);
                child = Engine::SceneObject::Create("Child", flipped)->AddComponent<Engine::UI::LayoutRect>();
                child->SetLocalPosition({30, 0, 0});
                card->ThingsToFlip = {flipped->GetTransform()};
            }

            static Core::AttackPreview Preview(float minDamage, float maxDamage, int minDead, int maxDead,
                                               float resistance = 0)
            {
                return {Result(minDamage, minDead), Result(maxDamage, maxDead), nullptr, resistance};
            }

            AttackInfoScript* card = nullptr;
            Engine::SceneObject* damageRow = nullptr;
            Engine::SceneObject* deathRow = nullptr;
            Engine::UI::LayoutRect* child = nullptr;
        };

        TEST_F(AttackCardTest, ShowsDamageOrKillsAndTheImmuneLook)
        {
            struct Case
            {
                Core::AttackPreview Preview;
                const char* Damage;
                const char* Kills;
                bool DamageRow;
                bool DeathRow;
                float IconRed;
            };
            // One number or a range is decided before rounding: 12.04 and 12.1 are 0.06 apart and
            // give one number, 12.0 and 12.2 are 0.2 apart and stay a range although both round to
            // 12. A possible kill swaps the damage row for the death row, even with a minimum of
            // 0. With no damage and no kills both rows are off, unless a resistance of 100 brings
            // back the damage row for the immune term.
            const Case cases[] = {
                {Preview(12.04f, 12.1f, 0, 0), "12", "0", true, false, 1.0f},
                {Preview(12.0f, 12.2f, 0, 0), "12 - 12", "0", true, false, 1.0f},
                {Preview(30, 50, 0, 1), "30 - 50", "0 - 1", false, true, 1.0f},
                {Preview(30, 50, 2, 2), "30 - 50", "2", false, true, 1.0f},
                {Preview(0, 0, 0, 0), "0", "0", false, false, 1.0f},
                {Preview(0, 0, 0, 0, 100), "Immune", "Immune", true, false, 0.5f},
            };
            // One card goes through the cases in turn, so each result must also undo the one
            // before: the death row switched on by the fourth case has to be off in the fifth.
            for (const auto& c : cases)
            {
                card->SetAttackResult(c.Preview);
                EXPECT_EQ(card->DamageStat.Get()->GetText(), c.Damage);
                EXPECT_EQ(card->DeathStat.Get()->GetText(), c.Kills);
                EXPECT_EQ(damageRow->ActiveSelf(), c.DamageRow) << c.Damage;
                EXPECT_EQ(deathRow->ActiveSelf(), c.DeathRow) << c.Damage;
                EXPECT_FLOAT_EQ(card->Icon.Get()->GetColor().r, c.IconRed);
            }
        }

        TEST_F(AttackCardTest, MirrorsOnlyPastTheMiddleOfTheScreenAndUndoesItWhenHidden)
        {
            auto* transform = card->Owner()->GetTransform();
            // The right edge exactly on the middle (270 of 540): not mirrored.
            transform->SetPosition({220, 100, 0});
            card->Show();
            EXPECT_TRUE(card->Visible);
            EXPECT_FALSE(card->Offset);
            card->Hide();
            runtime.RunFrames(5);
            EXPECT_FALSE(card->Visible);
            EXPECT_FALSE(card->Owner()->ActiveSelf());

            // One unit further right puts the edge at 221 + 50 = 271, past the middle, so the
            // comparison is strict.
            transform->SetPosition({221, 100, 0});
            card->Show();
            EXPECT_TRUE(card->Offset);
            EXPECT_FLOAT_EQ(child->LocalPosition().x, -30.0f);
            EXPECT_FLOAT_EQ(child->Pivot().x, 1.0f);
            card->Hide();
            card->Show();
            EXPECT_TRUE(card->IsHiding()) << "a show while hiding waits for the hide";
            runtime.RunFrames(5);
            EXPECT_TRUE(card->Visible);
            EXPECT_TRUE(card->Owner()->ActiveSelf());
            EXPECT_TRUE(card->Offset) << "shown again on the right half";
            // Hiding puts the child back at 30 and the new show mirrors it to -30. Mirroring a
            // second time without that undo would leave it at 30.
            EXPECT_FLOAT_EQ(child->LocalPosition().x, -30.0f) << "mirrored back and again";
        }
    } // namespace
} // namespace UiTests
