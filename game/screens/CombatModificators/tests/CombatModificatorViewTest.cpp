/*
 * Checks how a combat modificator view draws what a modification puts in its context: tint, joined
 * text, icons in the leading and trailing areas, and the render callback. It also covers clearing
 * the view and holding back routines while the view is inactive. Most tests build a headless
 * runtime, then a ViewSetup, and call SetModificator with a fake modification whose Fill writes
 * the context. Frames are run where icons, removals or routines are checked.
 */
#include "ModifierViewsTestSupport.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitConditions.h"

namespace ModifierViewsTests
{
    namespace
    {
        TEST(CombatModificatorView, ABonusTintsWithThePositiveColourAndAPenaltyWithTheNegative)
        {
            Engine::Testing::HeadlessRuntime runtime;
            ViewSetup setup;
            // One view is reused for all three passes, so the last one shows that a penalty tint
            // gives way to a bonus again.
            for (bool bonus : {true, false, true})
            {
                setup.View->SetModificator(*Texts({"x"}, bonus), false);
                const Engine::Color expected = bonus ? ViewSetup::Positive : ViewSetup::Negative;
                EXPECT_EQ(setup.Frame->GetColor(), expected) << bonus;
                EXPECT_EQ(setup.Title->GetColor(), expected) << bonus;
            }
            // After three tints the stored default must still be white. Storing the current colour
            // on every tint would leave a bonus or penalty colour here.
            EXPECT_EQ(setup.View->ColoriseObjects[0].defaultColor, Engine::Color::White())
                << "the colour before the first tint is remembered";
        }

        TEST(CombatModificatorView, TextLinesAreJoinedInOrderWithACommaAndASpace)
        {
            Engine::Testing::HeadlessRuntime runtime;
            ViewSetup setup;
            const struct
            {
                std::vector<std::string> Lines;
                std::string Shown;
            } cases[] = {
                {{"+2 attack"}, "+2 attack"},
                {{"+2 attack", "+1 speed", "shield"}, "+2 attack, +1 speed, shield"},
                {{}, ""},
            };
            // The same view serves every case, so the final empty list also proves that the text
            // of the case before it is overwritten and not left standing.
            for (const auto& c : cases)
            {
                setup.View->SetModificator(*Texts(c.Lines), false);
                EXPECT_EQ(setup.Description->GetText(), c.Shown);
            }
        }

        TEST(CombatModificatorView, LeadingAndTrailingSpritesBecomeIconsAtScaleOneInTheirAreas)
        {
            Engine::Testing::HeadlessRuntime runtime;
            ViewSetup setup;
            const SpritePtr knight = Engine::Render::Sprite::CreatePlaceholder("knight", 4, 4);
            const SpritePtr archer = Engine::Render::Sprite::CreatePlaceholder("archer", 4, 4);
            const SpritePtr shield = Engine::Render::Sprite::CreatePlaceholder("shield", 4, 4);
            FakeModification modification;
            modification.Fill = [&](CombatModificatorViewContext& context)
            {
                // The trailing shield is added between the two leading sprites on purpose: the
                // areas must be filled separately, with knight before archer in the leading one.
                context.WithSprite(knight, PanelPlacement::Begin)
                    .WithSprite(shield, PanelPlacement::End)
                    .WithSprite(archer, PanelPlacement::Begin)
                    .WithText("+2 defense");
            };
            setup.View->SetModificator(modification, true);
            runtime.RunFrames(1);

            const auto begin = ViewSetup::Icons(setup.Begin);
            const auto end = ViewSetup::Icons(setup.End);
            ASSERT_EQ(begin.size(), 2u);
            ASSERT_EQ(end.size(), 1u);
            EXPECT_EQ(begin[0]->GetSprite(), knight);
            EXPECT_EQ(begin[1]->GetSprite(), archer);
            EXPECT_EQ(end[0]->GetSprite(), shield);
            // Icons are created under a parent in the scene, and their local scale has to be one
            // whatever their area.
            for (auto* icon : {begin[0], begin[1], end[0]})
                EXPECT_EQ(icon->Owner()->GetTransform()->LocalScale(), Engine::Vector3::One());
            // The second argument of SetModificator must reach the modification unchanged, and the
            // context must be filled just once per call; a second request would make this list
            // longer.
            EXPECT_EQ(modification.AskedForReplacement, std::vector<bool>{true});
        }

        TEST(CombatModificatorView, SpriteReferencesAreLoadedOntoIconsAfterTheSprites)
        {
            Engine::Testing::HeadlessRuntime runtime;
            const SpritePtr shooters = Engine::Render::Sprite::CreatePlaceholder("shooters", 4, 4);
            const SpritePtr knight = Engine::Render::Sprite::CreatePlaceholder("knight", 4, 4);
            // The reference is resolved by this catalog name, so the asset is registered before
            // the view is asked to draw it.
            Engine::Catalog::Current().Add("icons/shooters", std::make_shared<Engine::SpriteAsset>(shooters));
            ViewSetup setup;
            FakeModification modification;
            modification.Fill = [&](CombatModificatorViewContext& context)
            {
                // The reference comes before the knight here, yet the knight is expected first,
                // since direct sprites precede loaded ones within an area. The same reference is
                // used in both areas and must give an icon in each.
                context.WithSpriteReference("icons/shooters", PanelPlacement::Begin)
                    .WithSprite(knight, PanelPlacement::Begin)
                    .WithSpriteReference("icons/shooters", PanelPlacement::End);
            };
            setup.View->SetModificator(modification, false);
            // Frames have to pass before the icons are read, because the referenced sprites are
            // loaded onto them.
            runtime.RunFrames(2);

            const auto begin = ViewSetup::Icons(setup.Begin);
            const auto end = ViewSetup::Icons(setup.End);
            ASSERT_EQ(begin.size(), 2u);
            ASSERT_EQ(end.size(), 1u);
            EXPECT_EQ(begin[0]->GetSprite(), knight);
            EXPECT_EQ(begin[1]->GetSprite(), shooters);
            EXPECT_EQ(end[0]->GetSprite(), shooters);
        }

        // A rule on the player's units that takes 1 from their attack, with no text icon for its
        // kind: the penalty colour and its caption, no blank icon. Countered, the same caption
        // shows in the bonus colour and hands the view to its watcher.
        TEST(CombatModificatorView, AnAttackPenaltyRuleShowsItsCaptionInThePenaltyColourAndCounteredInTheBonusOne)
        {
            namespace Core = External_Assets::HexCombat::Scripts::Core;
            Engine::Testing::HeadlessRuntime runtime;
            auto kind = std::make_shared<Scripts::Runtime::Units::UnitBuffTemplate>();
            kind->Name = "Chill";
            kind->m_BuffTypeReference = "AttackBuff";
            // The two captions differ, so the checks below can tell which one was drawn.
            kind->m_Caption = "Attack {0}";
            kind->m_ShortCaption = "Atk {0}";
            auto chill = std::make_shared<Core::UnitBuffCombatModificator>();
            chill->Condition->Conditions.push_back(std::make_shared<Scripts::Runtime::Units::PlayerNumberCondition>(0));
            // The amount of -1 is what makes this rule a penalty and is also the number put into
            // the captions.
            chill->Buffs->push_back({kind, -1});

            ViewSetup setup;
            setup.View->SetModificator(*chill, true);
            runtime.RunFrames(1);
            EXPECT_EQ(setup.Frame->GetColor(), ViewSetup::Negative);
            // With replacement graphics asked for, the short caption is used. It is compared with
            // the template's own result for -1, so the test doesn't fix how the number is written.
            EXPECT_EQ(setup.Description->GetText(), kind->GetShortCaption(-1));
            EXPECT_TRUE(ViewSetup::Icons(setup.End).empty()) << "no picture, no icon";
            // The same view and rule are drawn again without replacement graphics, and the full
            // caption takes over.
            setup.View->SetModificator(*chill, false);
            EXPECT_EQ(setup.Description->GetText(), kind->GetCaption(-1));

            Core::CounterUnitBuffCombatModificator countered;
            // The countering modification wraps the rule itself, so its caption still speaks of -1
            // while the tint turns to the bonus colour.
            countered.CounterBuff = chill;
            std::vector<CombatModificatorView*> watched;
            countered.OnRender = [&](CombatModificatorView& view) { watched.push_back(&view); };
            setup.View->SetModificator(countered, false);
            EXPECT_EQ(setup.Frame->GetColor(), ViewSetup::Positive);
            EXPECT_EQ(setup.Description->GetText(), kind->GetCaption(-1));
            // Comparing the whole list checks both that the watcher got this very view and that it
            // was called exactly once.
            EXPECT_EQ(watched, std::vector<CombatModificatorView*>{setup.View});
        }

        // Setting a callback replaces the one before it, and the one that remains runs after the
        // text has been written.
        TEST(CombatModificatorView, OnlyTheLastRenderCallbackRunsAndItSeesTheDrawnView)
        {
            Engine::Testing::HeadlessRuntime runtime;
            ViewSetup setup;
            std::vector<std::string> ran;
            FakeModification modification;
            modification.Fill = [&](CombatModificatorViewContext& context)
            {
                context.WithRenderCallback([&](CombatModificatorView&) { ran.push_back("first"); });
                // The text is added between the two callbacks. The second reads it back from the
                // view, so running the callback before drawing would give a different string.
                context.WithText("+1 morale");
                context.WithRenderCallback([&](CombatModificatorView& view)
                                           { ran.push_back("second " + view.Description.Get()->GetText()); });
            };
            setup.View->SetModificator(modification, false);
            // The callback has run by the time SetModificator returns; no frame is needed.
            EXPECT_EQ(ran, std::vector<std::string>{"second +1 morale"});
        }

        TEST(CombatModificatorView, ClearingPutsTheScaleBackAndEmptiesEverythingButTheTextIcons)
        {
            Engine::Testing::HeadlessRuntime runtime;
            ViewSetup setup;
            const SpritePtr shield = Engine::Render::Sprite::CreatePlaceholder("shield", 4, 4);
            FakeModification modification;
            modification.Fill = [&](CombatModificatorViewContext& context) {
                // The shield goes into both areas so that the clearing can be seen to treat them
                // differently.
                context.WithSprite(shield, PanelPlacement::Begin).WithSprite(shield, PanelPlacement::End).WithText("x");
            };
            setup.View->SetModificator(modification, false);
            // The scale is changed from outside, as an animation might do, so that the return to
            // one is the work of Clear.
            setup.View->Owner()->GetTransform()->SetLocalScale({1.5f, 1.5f, 1});
            setup.View->Clear();
            runtime.RunFrames(1);

            EXPECT_EQ(setup.View->Owner()->GetTransform()->LocalScale(), Engine::Vector3::One());
            EXPECT_TRUE(ViewSetup::Icons(setup.Begin).empty());
            EXPECT_EQ(setup.Overlays->ChildCount(), 0u);
            EXPECT_EQ(setup.Description->GetText(), "");
            // Trailing icons outlive Clear, unlike the leading ones, so code that clears a view
            // must not count on this area being empty.
            EXPECT_EQ(ViewSetup::Icons(setup.End).size(), 1u);

            // Without the optional areas nothing breaks.
            setup.View->GraphicVisuals = {};
            setup.View->Description = {};
            EXPECT_NO_THROW(setup.View->SetModificator(modification, false));
        }

        // Counts how often a routine is begun and how often it is resumed. The loop never ends, so
        // the routine keeps running for as long as something steps it, and both counters must
        // outlive it.
        Engine::Routine CountFrames(int* started, int* steps)
        {
            ++*started;
            while (true)
            {
                ++*steps;
                co_yield Engine::Routine::NextFrame{};
            }
        }

        TEST(CombatModificatorView, RoutinesAskedOfAnInactiveViewWaitUntilItIsEnabledAndStartOnce)
        {
            Engine::Testing::HeadlessRuntime runtime;
            auto* hidden = Engine::SceneObject::Create("Hidden");
            // The parent is switched off before the view is built, so the view has not been active
            // when the routines are asked for.
            hidden->SetActive(false);
            ViewSetup setup(hidden);
            int firstStarted = 0, firstSteps = 0, secondStarted = 0, secondSteps = 0;
            // A function that makes the routine is handed over, not a running routine, so it can
            // be kept until the view is enabled.
            setup.View->ScheduleCoroutine([&] { return CountFrames(&firstStarted, &firstSteps); });
            setup.View->ScheduleCoroutine([&] { return CountFrames(&secondStarted, &secondSteps); });
            runtime.RunFrames(3);
            // Neither counter can be negative, so a sum of zero means that neither routine has
            // started during the three frames.
            EXPECT_EQ(firstStarted + secondStarted, 0);
            EXPECT_EQ(setup.View->ScheduledCount(), 2u);

            hidden->SetActive(true);
            // Enabling the parent starts both routines within the call itself, before another
            // frame is run, and empties the queue.
            EXPECT_EQ(firstStarted, 1);
            EXPECT_EQ(secondStarted, 1);
            EXPECT_EQ(setup.View->ScheduledCount(), 0u);
            runtime.RunFrames(2);
            EXPECT_GT(firstSteps, 1) << "the routine is stepped by the view";

            // Switching the view off and on would start the first routine again if it had stayed
            // in the queue.
            hidden->SetActive(false);
            hidden->SetActive(true);
            EXPECT_EQ(firstStarted, 1) << "a routine starts once";

            int thirdStarted = 0, thirdSteps = 0;
            setup.View->ScheduleCoroutine([&] { return CountFrames(&thirdStarted, &thirdSteps); });
            EXPECT_EQ(thirdStarted, 1) << "an active view starts it at once";
        }
    } // namespace
} // namespace ModifierViewsTests
