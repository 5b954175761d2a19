/*
 * Checks how the visual states of a unit change its tile colour, target marker, selection mark,
 * pulse and glow, and what is put back when a state is left. The fixture builds one unit on side 1
 * and gives its effects a colour table, marker sprites and a recording animator. Tests change
 * state through Switch or the unit's own selection calls, then read what the states wrote into the
 * shared effects object. UnitStateAttacking serves as the neutral state: switching to it runs the
 * leaving step of the previous state and writes nothing itself.
 */
#include "game/CombatTesting/UnitTestSupport.h"

#include "game/Units/IUnitAnimator.h"
#include "game/Units/UnitState.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <functional>

namespace UnitsTests
{
    namespace
    {
        namespace Assets = Korvel::Framework::ScriptableAssets;

        // Keeps the pose flags the states set.
        class PoseAnimator final : public IUnitAnimator
        {
        public:
            void Initialize() override {}
            void SetOrienationFlip(bool flip) override { Flipped = flip; }
            void SetRandomSeed() override {}
            AttackAnimationTime AnimateAttack(IUnit*, Engine::Vector3, bool) override { return {}; }
            float GetFlippingLenght() override { return 0.0f; }
            void SetShooting(bool, float) override {}
            void SetDefending(bool, float) override {}
            void SetFlipped(bool, float) override {}
            void Reset() override { ++Resets; }
            void SetMoving(bool, float) override {}
            void SetReady(bool ready) override { Ready = ready; }

            bool Ready = false;
            bool Flipped = false;
            int Resets = 0;
        };

        std::shared_ptr<Engine::Render::Sprite> Marker(const std::string& name)
        {
            return Engine::Render::Sprite::CreatePlaceholder(name, 10, 10);
        }

        class UnitVisualStatesTest : public ::testing::Test
        {
        protected:
            // The markers are filed under ids 1 and 4, where the reachable enemy and friendly
            // states find them, and the colour for side 1 is yellow. The defaults, black and
            // "none", differ from all of these, so a failed lookup cannot pass for a found one.
            UnitVisualStatesTest()
            {
                auto colors = std::make_shared<Assets::IdBasedColor>();
                colors->m_Default = Engine::Color::Black();
                colors->m_IdColor = {{0, Engine::Color::Blue()}, {1, Engine::Color::Yellow()}};
                auto markers = std::make_shared<Assets::IdBasedGraphic>();
                markers->m_Default = Marker("none");
                markers->m_IdGraphics = {{1, enemyMarker}, {4, friendMarker}};
                graphics = std::make_shared<UnitGraphicsConfiguration>();
                graphics->PlayerColors = colors;
                graphics->GridGraphics = markers;

                made = battle.AddUnit("Knight", MakeStats(10), 3, battle.Grid.At(1, 1), 1, 1);
                effects = made.Effects;
                // Graphics and animator are attached after AddUnit returns, so a state entered
                // while joining did not use them.
                effects->Graphics = graphics;
                effects->UnitAnimator = &animator;
                unit = made.Self;
            }

            // Builds a new state object on each call. When the unit is already in a state of that
            // class, the old object stays, together with the values it saved on entering.
            template <typename TState> void Switch() { unit->SetState(MakeState<TState>(unit, effects)); }

            Battle battle;
            std::shared_ptr<Engine::Render::Sprite> enemyMarker = Marker("enemy");
            std::shared_ptr<Engine::Render::Sprite> friendMarker = Marker("friend");
            std::shared_ptr<UnitGraphicsConfiguration> graphics;
            PoseAnimator animator;
            Battle::Made made;
            // These two point at objects made by battle and are not deleted here.
            TestEffects* effects = nullptr;
            Unit* unit = nullptr;
        };

        // Compares the channels exactly. The colours expected in these tests are literals or saved
        // values handed through unchanged, so no tolerance is needed.
        bool Same(Engine::Color a, Engine::Color b)
        {
            return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
        }

        TEST_F(UnitVisualStatesTest, EachStateColoursTheTileAndShowsItsMarkersAndLeavingRestoresWhatItTook)
        {
            const Engine::Color before{0.1f, 0.2f, 0.3f, 0.4f};
            const auto beforeMarker = Marker("before");
            // tileAfter and markerAfter tell the states apart by what they give back. Normal and
            // finished leave their colour on the tile, while selected, friend and reachable enemy
            // return the tile to before.
            struct Case
            {
                const char* name;
                std::function<void()> enter;
                Engine::Color tile;
                std::shared_ptr<Engine::Render::Sprite> marker;
                bool selected;
                // After switching on to a state that changes nothing.
                Engine::Color tileAfter;
                std::shared_ptr<Engine::Render::Sprite> markerAfter;
            };
            const Engine::Color side = Engine::Color::Yellow();
            const Case cases[] = {
                {"normal", [this] { Switch<UnitStateNormal>(); }, side, beforeMarker, false, side, beforeMarker},
                {"selected for play",
                 [this] { Switch<UnitStateSelectedForPlay>(); },
                 {1, 1, 1, 0.6f},
                 beforeMarker,
                 true,
                 before,
                 beforeMarker},
                {"finished",
                 [this] { Switch<UnitStateFinishedPlay>(); },
                 {0.5f, 0.5f, 0.5f, 0.5f},
                 beforeMarker,
                 false,
                 {0.5f, 0.5f, 0.5f, 0.5f},
                 beforeMarker},
                {"friend",
                 [this] { Switch<UnitStateMarkedAsFriendly>(); },
                 {0.26f, 1, 0.2f, 0.5f},
                 friendMarker,
                 false,
                 before,
                 beforeMarker},
                {"reachable enemy",
                 [this] { Switch<UnitStateMarkedAsReachableEnemy>(); },
                 {1, 0, 0, 0.5f},
                 enemyMarker,
                 false,
                 before,
                 beforeMarker},
            };
            for (const auto& c : cases)
            {
                // Leaves whatever state joining put the unit in before the known values are
                // written; in the other order, that state's leaving step could overwrite them.
                // From the second case on, the unit is already attacking and this changes nothing.
                Switch<UnitStateAttacking>();
                effects->Tile = before;
                effects->Target = beforeMarker;
                effects->TargetShown = true;
                effects->SelectedShown = false;

                c.enter();
                EXPECT_TRUE(Same(effects->Tile, c.tile)) << c.name;
                EXPECT_EQ(effects->Target, c.marker) << c.name;
                EXPECT_EQ(effects->SelectedShown, c.selected) << c.name;
                // The ready pose goes with the selection mark: on for the state selected for play,
                // off for the others and after leaving.
                EXPECT_EQ(animator.Ready, c.selected) << c.name;

                Switch<UnitStateAttacking>();
                EXPECT_TRUE(Same(effects->Tile, c.tileAfter)) << c.name;
                EXPECT_EQ(effects->Target, c.markerAfter) << c.name;
                EXPECT_FALSE(effects->SelectedShown) << c.name;
                EXPECT_FALSE(animator.Ready) << c.name;
            }
            // Only the normal state hides the target marker.
            Switch<UnitStateNormal>();
            EXPECT_FALSE(effects->TargetShown);
        }

        TEST_F(UnitVisualStatesTest, TheSelectedUnitPulsesOnceUntilItIsLeft)
        {
            // Gives the unit a child with an Image, whose scale the end of the test checks.
            auto* picture = Engine::SceneObject::Create("Picture", unit->Owner());
            picture->AddComponent<Engine::UI::Image>();

            unit->OnUnitSelected();
            battle.Runtime.RunFrames(3);
            // Selecting it again is no switch at all.
            unit->OnUnitSelected();
            battle.Runtime.RunFrames(3);
            EXPECT_EQ(effects->Pulses, 1);
            EXPECT_EQ(effects->PulseArguments, (std::vector<float>{0.0f, 1.0f, 0.9f}));
            // The 6 frames run so far give at least one beat each. The exact number is kept so
            // that 3 more frames after deselecting can show that the pulse has stopped.
            const int beats = effects->PulseBeats;
            EXPECT_GE(beats, 6);

            // Left half way through a beat, the picture gets its size back.
            picture->GetTransform()->SetLocalScale({0.9f, 0.9f, 1.0f});
            unit->OnUnitDeselected();
            battle.Runtime.RunFrames(3);
            EXPECT_EQ(effects->PulseBeats, beats);
            EXPECT_EQ(picture->GetTransform()->LocalScale(), Engine::Vector3::One());
            EXPECT_TRUE(Same(effects->Tile, Engine::Color::Yellow()));
        }

        TEST_F(UnitVisualStatesTest, WithoutGraphicsSettingsTheNormalStateLeavesTheTileAlone)
        {
            effects->Graphics = nullptr;
            Switch<UnitStateAttacking>();
            effects->Tile = Engine::Color::Red();
            // Without graphics there is no side colour to look up, so the red survives.
            Switch<UnitStateNormal>();
            EXPECT_TRUE(Same(effects->Tile, Engine::Color::Red()));
            // The friendly state still replaces the marker, but with null, so code that reads
            // Target must allow for that.
            Switch<UnitStateMarkedAsFriendly>();
            EXPECT_EQ(effects->Target, nullptr);
        }
        TEST_F(UnitVisualStatesTest, TheCombatCoreStatesSetUpResetMarkAndGlow)
        {
            // Battle start: the effects' set-up and the facing, then the normal look.
            const int started = effects->Started;
            const int resets = animator.Resets;
            const int cleared = effects->Cleared;
            Switch<UnitStateCombatStart>();
            EXPECT_EQ(effects->Started, started + 1);
            EXPECT_TRUE(animator.Flipped) << "side 1 faces left";
            // The start state moves the unit on to normal by itself, so the current state is
            // already normal when the switch returns.
            EXPECT_EQ(unit->State()->Type(), Engine::TypeInfo::Of<UnitStateNormal>());

            // Passed, then normal: the side colour comes back.
            Switch<UnitStatePassed>();
            EXPECT_TRUE(Same(effects->Tile, {0.5f, 0.5f, 0.5f, 0.5f}));
            Switch<UnitStateNormal>();
            EXPECT_TRUE(Same(effects->Tile, Engine::Color::Yellow()));

            // Marked as a target twice: the second mark is no switch, so leaving gives the
            // colour and marker from before the first.
            const auto marker = Marker("own");
            effects->Tile = Engine::Color::Green();
            effects->Target = marker;
            Switch<UnitStateMarkAsTarget>();
            EXPECT_TRUE(effects->Targetable);
            // If the second mark saved values again, red and enemyMarker would come back on
            // leaving instead of green and marker.
            effects->Tile = Engine::Color::Red();
            effects->Target = enemyMarker;
            Switch<UnitStateMarkAsTarget>();
            Switch<UnitStateAttacking>();
            EXPECT_FALSE(effects->Targetable);
            EXPECT_TRUE(Same(effects->Tile, Engine::Color::Green()));
            EXPECT_EQ(effects->Target, marker);

            // Defending: a glow on the unit's component while alive, stopped on leaving.
            Switch<UnitStateDefending>();
            EXPECT_EQ(effects->Glows, 1);
            EXPECT_TRUE(Same(effects->Tile, {1.0f, 0.0f, 0.0f, 0.5f}));
            battle.Runtime.RunFrames(3);
            Switch<UnitStateAttacking>();
            // Read after leaving: any beat in the next 3 frames would mean that the glow outlived
            // its state.
            const int beats = effects->GlowBeats;
            battle.Runtime.RunFrames(3);
            EXPECT_EQ(effects->GlowBeats, beats);

            // Battle end: animator reset, effects cleared, then the normal look.
            Switch<UnitStateCombatFinish>();
            EXPECT_EQ(animator.Resets, resets + 1);
            EXPECT_EQ(effects->Cleared, cleared + 1);
            EXPECT_EQ(unit->State()->Type(), Engine::TypeInfo::Of<UnitStateNormal>());

            // A dead unit does not glow.
            unit->Stack()->SetCount(0);
            ASSERT_FALSE(unit->Alive());
            Switch<UnitStateDefending>();
            EXPECT_EQ(effects->Glows, 1);
        }
    } // namespace
} // namespace UnitsTests
