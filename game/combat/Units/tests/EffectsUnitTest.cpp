/*
 * Checks how a battle unit shows its state: tile colours, target markers, tints, the pulse of a
 * selected unit, the glow of a defending one and the sound of its death. The fixture builds a unit
 * with plain placeholder parts, hands them to the look component and starts it. The tests then
 * call one mark after another and read the parts' colours, sizes and sprites. Animations advance
 * only when a test runs frames, so their values can be checked at chosen moments.
 */
#include "game/CombatTesting/UnitTestSupport.h"

#include "engine/audio/SilentBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Components/SoundEffect.h"
#include "game/Presentation/ColoredObject.h"
#include "game/Units/EffectsUnit.h"
#include "game/Units/GridGraphics.h"
#include "game/Units/UnitState.h"

#include <gtest/gtest.h>

#include <functional>

namespace UnitsTests
{
    namespace
    {
        namespace Assets = Korvel::Framework::ScriptableAssets;
        using Engine::Audio::SoundManager;

        // Compares colours channel by channel with a tolerance of 0.02. A glow moves in whole
        // frames, so its colour at a given moment lies close to the computed one and seldom
        // exactly on it.
        bool Near(Engine::Color a, Engine::Color b)
        {
            constexpr float e = 0.02f;
            return std::abs(a.r - b.r) < e && std::abs(a.g - b.g) < e && std::abs(a.b - b.b) < e &&
                   std::abs(a.a - b.a) < e;
        }

        // A unit of side 1 with the look component on a child of its object: two tiles, a
        // target marker, a selection marker, a tinted part and a raised part.
        class EffectsUnitTest : public ::testing::Test
        {
        protected:
            // The order counts: the graphics source and the parts have to be in place before
            // OnStart, which colours the banner, raises the head and remembers the body's colour.
            // A part added later would miss that.
            EffectsUnitTest()
            {
                SoundManager::Reset();
                // Names a single clip, which the death sound test looks up by the same name.
                SoundManager::LoadCatalogueText(R"({"clips":[{"name":"death"}]})");
                auto colors = std::make_shared<Assets::IdBasedColor>();
                colors->m_Default = Engine::Color::Black();
                // Side 1 is the side the unit is created on below. The default is black, so a
                // failed lookup would not pass for the side's yellow.
                colors->m_IdColor = {{1, side}};
                auto markers = std::make_shared<Assets::IdBasedGraphic>();
                markers->m_IdGraphics = {{GridGraphics::Enemy, enemyMarker}, {GridGraphics::Friendly, friendMarker}};
                auto graphics = std::make_shared<UnitGraphicsConfiguration>();
                graphics->PlayerColors = colors;
                graphics->GridGraphics = markers;

                unit = battle.AddUnit("Knight", MakeStats(10), 3, battle.Grid.At(1, 1), 1, 1).Self;
                look = Engine::SceneObject::Create("Look", unit->Owner());
                effects = look->AddComponent<EffectsUnit>();
                effects->m_GraphicsSource = graphics;
                for (const char* name : {"Tile", "Tile2"})
                    effects->UnitTile.push_back(Part(name)->AddComponent<Engine::UI::Image>());
                effects->TargetGraphic.push_back(Part("Target")->AddComponent<Engine::UI::Image>());
                selection = Part("Selection");
                effects->ShowOnSelect.push_back(selection);
                effects->PlayerGraphics.push_back(Part("Banner")->AddComponent<Engine::UI::Image>());
                auto* tinted = Part("Body");
                tinted->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color::Green());
                effects->ColorizeGraphic.emplace_back(tinted);
                effects->HeightComponents.push_back(Part("Head")->AddComponent<Engine::UI::LayoutRect>());
                // The same image that serves as the target marker, so marking the unit as a target
                // can be seen in its raycast flag.
                effects->RaycastTargetted.push_back(effects->TargetGraphic.front().Get());
                effects->EffectAffectedTransforms.push_back(Part("Shaken")->AddComponent<Engine::UI::LayoutRect>());
                effects->OnStart(unit);
            }

            // The sound manager is global, so its catalogue and the record of played clips must
            // not reach the next test.
            ~EffectsUnitTest() override { SoundManager::Reset(); }

            Engine::SceneObject* Part(const char* name) { return Engine::SceneObject::Create(name, look); }
            // The index is not checked, and the pointer is of no use once the tile has been
            // destroyed or taken off the list.
            Engine::UI::Image* Tile(size_t i = 0) { return effects->UnitTile[i].Get(); }
            float TileScale() { return Tile()->Owner()->GetTransform()->LocalScale().x; }
            // Turns seconds into frames at 60 a second and rounds to the nearest: 0.24 s is 14.4
            // and runs 14 frames, 0.03 s is 1.8 and runs 2.
            void Seconds(double seconds) { battle.Runtime.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

            Battle battle;
            const Engine::Color side = Engine::Color::Yellow();
            std::shared_ptr<Engine::Render::Sprite> enemyMarker =
                Engine::Render::Sprite::CreatePlaceholder("enemy", 4, 4);
            std::shared_ptr<Engine::Render::Sprite> friendMarker =
                Engine::Render::Sprite::CreatePlaceholder("friend", 4, 4);
            Unit* unit = nullptr;
            Engine::SceneObject* look = nullptr;
            Engine::SceneObject* selection = nullptr;
            EffectsUnit* effects = nullptr;
        };

        TEST_F(EffectsUnitTest, TheBattleStartSetsTheUnitsLookUp)
        {
            EXPECT_FLOAT_EQ(look->GetTransform()->Position().z, -0.1f);
            EXPECT_EQ(effects->PlayerGraphics.front().Get()->GetColor(), side);
            EXPECT_FLOAT_EQ(effects->HeightComponents.front().Get()->AnchoredPosition().y, 250.0f);
            EXPECT_EQ(effects->Unit(), unit);

            // Tints remember the colour the part had at the start.
            auto* body = effects->ColorizeGraphic.front().Object.Get();
            effects->ColorizeUnit(Engine::Color::Red());
            EXPECT_EQ(body->GetComponent<Engine::UI::Image>()->GetColor(), Engine::Color::Red());
            // Goes back to the green the body had when OnStart ran, not to white or the side's
            // colour.
            effects->UnColorize();
            EXPECT_EQ(body->GetComponent<Engine::UI::Image>()->GetColor(), Engine::Color::Green());

            auto* shaken = effects->EffectAffectedTransforms.front().Get();
            shaken->SetAnchoredPosition({5.0f, 7.0f});
            shaken->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
            // Sets position and rotation to zero; it does not bring back values set earlier.
            effects->ClearEffectImpacts();
            EXPECT_EQ(shaken->AnchoredPosition(), (Engine::Vector2{0.0f, 0.0f}));
            EXPECT_NEAR(shaken->Rotation().z, 0.0f, 1e-6f);

            auto* target = effects->RaycastTargetted.front().Get();
            effects->MarkAsTarget();
            EXPECT_TRUE(target->RaycastTarget());
            effects->UnMarkAsTarget();
            EXPECT_FALSE(target->RaycastTarget());
        }

        // The glow starts at 0.6 of its strength and loses 0.1 each 0.1 s. After 0.3 s it is at
        // 0.3, which gives green and blue of 0.7 and an alpha of 0.15. After 0.7 s in all it is
        // over and the tile has its side's colour.
        TEST_F(EffectsUnitTest, TheDefendingGlowStartsPartWayAndFadesToTheSideColour)
        {
            effects->MarkAsDefending(nullptr);
            // 0.6 of the way from clear white to (1, 0, 0, 0.5).
            EXPECT_TRUE(Near(Tile()->GetColor(), {1.0f, 0.4f, 0.4f, 0.3f}));
            EXPECT_TRUE(Near(Tile(1)->GetColor(), {1.0f, 0.4f, 0.4f, 0.3f}));
            Seconds(0.3);
            EXPECT_TRUE(Near(Tile()->GetColor(), {1.0f, 0.7f, 0.7f, 0.15f}));
            Seconds(0.4);
            EXPECT_EQ(Tile()->GetColor(), side);
            EXPECT_FALSE(effects->ColorModification.IsRunning());

            // A tile colour set meanwhile ends the glow with that colour.
            effects->MarkAsDefending(nullptr);
            Seconds(0.1);
            effects->SetTileColor(Engine::Color::Blue());
            // Waits well past the glow's full 0.6 s. A fade still running would have put the
            // side's colour over the blue by then.
            Seconds(0.8);
            EXPECT_EQ(Tile()->GetColor(), Engine::Color::Blue());
        }

        // The scale falls from 0.95 to 0.9 in the first half second, jumps back to 0.95 and grows
        // to 1.0 in the second. The waits add up to 0.25, 0.49, 0.52 and 0.98 s, so the samples
        // lie on both sides of the jump and near the end of the round.
        TEST_F(EffectsUnitTest, TheSelectionPulseShrinksAndGrowsInHalfSecondsUntilDeselected)
        {
            effects->MarkAsSelected();
            EXPECT_EQ(Tile()->GetColor(), (Engine::Color{1.0f, 1.0f, 1.0f, 0.6f}));
            EXPECT_TRUE(selection->ActiveSelf());
            EXPECT_NEAR(TileScale(), 0.95f, 0.005f);
            Seconds(0.25);
            EXPECT_NEAR(TileScale(), 0.925f, 0.005f);
            Seconds(0.24);
            EXPECT_NEAR(TileScale(), 0.9f, 0.005f);
            Seconds(0.03);
            EXPECT_NEAR(TileScale(), 0.95f, 0.01f) << "the growing half starts half way";
            Seconds(0.46);
            EXPECT_NEAR(TileScale(), 1.0f, 0.005f);
            Seconds(2.3);
            EXPECT_LT(TileScale(), 0.99f) << "it never ends by itself";

            effects->OnUnitDeselected();
            EXPECT_FALSE(effects->PulseCoroutine.IsRunning());
            EXPECT_EQ(TileScale(), 1.0f);
            EXPECT_EQ(Tile()->GetColor(), side);
            EXPECT_FALSE(selection->ActiveSelf());
            // Runs on after the deselection to show that no leftover step of the pulse changes the
            // scale again.
            Seconds(0.3);
            EXPECT_EQ(TileScale(), 1.0f);
        }

        TEST_F(EffectsUnitTest, TheMarksShowTheirOwnTileColoursAndSprites)
        {
            struct Case
            {
                const char* name;
                std::function<void()> mark;
                Engine::Color tile;
                std::shared_ptr<Engine::Render::Sprite> sprite;
            };
            const Case cases[] = {
                {"friendly", [this] { effects->MarkAsFriendly(); }, {0.26f, 1.0f, 0.2f, 0.5f}, friendMarker},
                {"reachable enemy", [this] { effects->MarkAsReachableEnemy(); }, {1.0f, 0.0f, 0.0f, 0.5f}, enemyMarker},
                {"finished", [this] { effects->MarkAsFinished(); }, {0.5f, 0.5f, 0.5f, 0.5f}, nullptr},
                {"passed", [this] { effects->MarkAsPassed(); }, {0.5f, 0.5f, 0.5f, 0.5f}, nullptr},
            };
            for (const auto& c : cases)
            {
                // Clears the marker before each case. Finished and passed expect no sprite, and
                // one left by the case before would make them fail.
                effects->SetTargetGraphic(nullptr);
                c.mark();
                EXPECT_EQ(Tile()->GetColor(), c.tile) << c.name;
                EXPECT_EQ(effects->GetTargetGraphic(), c.sprite) << c.name;
            }
            // Takes back the tile's colour and also switches the marker's object off, which the
            // marks above are not checked for.
            effects->UnMark();
            EXPECT_EQ(Tile()->GetColor(), side);
            EXPECT_FALSE(effects->TargetGraphic.front().Get()->Owner()->ActiveSelf());
        }

        // A look may lack its sound or lose its parts. The calls must then pass over what is gone
        // and still serve what remains.
        TEST_F(EffectsUnitTest, MissingPartsAreSkippedAndTheDeathSoundPlaysWhenThereIsOne)
        {
            effects->OnUnitDied();
            EXPECT_TRUE(SoundManager::Silent()->Played().empty()) << "no sound set: silent";

            auto* sound = Part("Death")->AddComponent<Korvel::Framework::Components::SoundEffect>();
            sound->OnEventSounds = {"death"};
            effects->DeathSoundEffect = sound;
            effects->OnUnitDied();
            ASSERT_EQ(SoundManager::Silent()->Played().size(), 1u);
            EXPECT_EQ(SoundManager::Silent()->Played().front().Clip->Name, "death");

            // Destroys the objects but leaves their entries in the component's lists, so the next
            // two calls meet references to objects that no longer exist.
            Engine::DestroyNow(Tile()->Owner());
            Engine::DestroyNow(selection);
            effects->SetTileColor(Engine::Color::Red());
            effects->ActivateSelectedGraphic(true);
            EXPECT_EQ(effects->GetTileColor(), Engine::Color::Red()) << "the second tile answers";
            // With no tile left to ask, the colour is all zeros. The fixture's Tile() cannot be
            // used from here on, because it indexes this list.
            effects->UnitTile.clear();
            EXPECT_EQ(effects->GetTileColor(), (Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));
        }
    } // namespace
} // namespace UnitsTests
