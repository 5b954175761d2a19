/*
 * Checks small battle UI helpers one at a time: sounds started by animation events and states, a
 * sound fader, an object toggler, a mana label, and shorthands for toggles and animators. The
 * audio tests put a component on a fresh scene object, drive it, then read what the silent backend
 * recorded. That record is reached through static calls and grows during a test, so later counts
 * include earlier sounds. The remaining tests read the changed objects directly.
 */
#include "game/BattleTesting/UiTestSupport.h"
#include "game/CombatTesting/BattleSideFakes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/SilentBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/UI/ActiveObjectsToggler.h"
#include "game/UI/AnimationTriggeredSounds.h"
#include "game/UI/HeroMana.h"
#include "game/UI/PlayAnimationSound.h"
#include "game/UI/SoundFader.h"
#include "game/UI/UISetExtensions.h"
#include "game/UI/VeyraAnimatorExtensions.h"

using namespace Scripts::UI;
using Engine::Audio::SoundManager;

namespace UiTests
{
    namespace
    {
        // SoundManager is reached through static calls, so it is reset both before and after a
        // test. A request left over from another test would upset the exact lists that Played is
        // compared with.
        class SmallUtilitiesTest : public UiTest
        {
        protected:
            SmallUtilitiesTest()
            {
                SoundManager::Reset();
                // Loaded after the reset, and it has to name the clips that the tests below ask
                // for by string: roar, step and creak.
                SoundManager::LoadCatalogueText(R"({"clips":[
                    {"name":"roar","length":0.5}, {"name":"step","length":0.1}, {"name":"creak","length":0.2}]})");
            }
            ~SmallUtilitiesTest() override { SoundManager::Reset(); }

            // Turns the backend's requests into clip names, in the order they were made. A request
            // without a clip becomes "?", so it still shows up in a comparison and is not
            // dereferenced.
            static std::vector<std::string> Played()
            {
                std::vector<std::string> names;
                for (const auto& request : SoundManager::Silent()->Played())
                    names.push_back(request.Clip != nullptr ? request.Clip->Name : "?");
                return names;
            }

            // Each sound sits on its own scene object with a single clip in its event list, so the
            // name in Played tells which component was triggered.
            Korvel::Framework::Components::SoundEffect* Sound(const std::string& clip)
            {
                auto* sound = Engine::SceneObject::Create("Sound " + clip)
                                  ->AddComponent<Korvel::Framework::Components::SoundEffect>();
                sound->OnEventSounds = {clip};
                return sound;
            }
        };

        TEST_F(SmallUtilitiesTest, AnimationSoundsPlayByIndexAndAnIdOutsideTheListIsLogged)
        {
            auto* sounds = Engine::SceneObject::Create("Dragon")->AddComponent<AnimationTriggeredSounds>();
            // Index 0 holds a sound and index 1 an empty reference. Index 1 is therefore inside
            // the list but has nothing to play, which is a different case from an id outside the
            // list.
            sounds->Sounds = {Engine::ObjectRef<Korvel::Framework::Components::SoundEffect>(Sound("roar")),
                              Engine::ObjectRef<Korvel::Framework::Components::SoundEffect>()};
            sounds->PlaySoundEffect(0);
            sounds->PlaySoundEffect(1);
            EXPECT_EQ(Played(), (std::vector<std::string>{"roar"})) << "a missing entry plays nothing";

            struct Case
            {
                int Id;
                const char* Message;
            };
            // With two entries the valid ids are 0 and 1, so 2 is the first id past the end and -1
            // the first one below the start. The message reports the id and the length.
            for (const Case c : {Case{2, "id of PlaySoundEffect is out of bounds -> ID: 2 , array length == 2"},
                                 Case{-1, "id of PlaySoundEffect is out of bounds -> ID: -1 , array length == 2"}})
            {
                // A new capture for each case keeps the expected count at one error, whatever the
                // case before it logged.
                Engine::Log::ScopedCapture capture;
                sounds->PlaySoundEffect(c.Id);
                EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u) << c.Id;
                EXPECT_TRUE(capture.Contains(c.Message)) << c.Id;
            }
            // Still the one roar from the call with id 0: neither rejected id reached the backend.
            EXPECT_EQ(Played().size(), 1u);

            // Bound to the animation event of that name.
            auto* animator = sounds->Owner()->AddComponent<Engine::Animator>();
            // The event carries the method's name and an integer that becomes the index. Index 0
            // plays roar again, which brings the running total from 1 to 2.
            EXPECT_EQ(animator->SendEvent(Engine::AnimationEvent::WithInt("PlaySoundEffect", 0)), 1u);
            EXPECT_EQ(Played().size(), 2u);
        }

        TEST_F(SmallUtilitiesTest, StateSoundsPlayOnceEachOnEnterAndOnExit)
        {
            auto* animator = Engine::SceneObject::Create("Chest")->AddComponent<Engine::Animator>();
            auto sounds = std::make_shared<PlayAnimationSound>();
            // Two clips on enter and one on exit, with different names, so the recorded order
            // shows both which list was played and in what sequence.
            sounds->OnEnter = {SoundManager::LoadClip("creak"), SoundManager::LoadClip("roar")};
            sounds->OnExit = {SoundManager::LoadClip("step")};
            animator->AddStateBehaviour("Open", sounds);
            animator->Play("Open");
            EXPECT_EQ(Played(), (std::vector<std::string>{"creak", "roar"}));
            // Nothing is attached to Idle, so the one new request can only come from leaving Open.
            animator->Play("Idle");
            EXPECT_EQ(Played(), (std::vector<std::string>{"creak", "roar", "step"}));
            // The clips must go out with neutral settings: no loop, no delay, default volume and
            // pitch, and no ducking. This covers the enter and the exit requests alike.
            for (const auto& request : SoundManager::Silent()->Played())
            {
                EXPECT_FALSE(request.Loop);
                EXPECT_EQ(request.Delay, 0.0f);
                EXPECT_EQ(request.Volume, SoundManager::DefaultVolume);
                EXPECT_EQ(request.Pitch, SoundManager::DefaultPitch);
                EXPECT_EQ(request.Duck.Setting, 0.0f);
                EXPECT_EQ(request.Duck.DuckPitch, 1.0f);
            }
        }

        TEST_F(SmallUtilitiesTest, TheFaderPlaysItsConnectionOnTopAndFallsBackToTheFirstDefault)
        {
            auto* fader = Engine::SceneObject::Create("Map")->AddComponent<SoundFader>();
            // Show is called through the ScreenWidget base, and its argument says whether the
            // widget is on top. Only a widget on top asks the backend for its connection.
            auto& widget = static_cast<Korvel::Framework::Screens::ScreenWidget&>(*fader);
            widget.Show(false);
            EXPECT_TRUE(SoundManager::Silent()->Connections().empty()) << "not on top";
            // This is the first recorded request. It goes out before any SetConnection call, so it
            // carries the name the fader starts with, Default.
            widget.Show(true);

            fader->SetConnection("");
            EXPECT_EQ(fader->Connection, "Default") << "nothing remembered yet";
            fader->SetConnection("Forest");
            widget.Show(true);
            // Desert is replaced before the next Show, so it never reaches the backend.
            // SetConnection changes the stored name, while Show is what sends it, which is why
            // three calls of Show(true) leave exactly three requests.
            fader->SetConnection("Desert");
            fader->SetConnection("");
            EXPECT_EQ(fader->Connection, "Default") << "the first default is kept";
            widget.Show(true);

            const auto& asked = SoundManager::Silent()->Connections();
            // A fatal check, because the lines below index the list up to 2.
            ASSERT_EQ(asked.size(), 3u);
            EXPECT_EQ(asked[0].Name, "Default");
            EXPECT_EQ(asked[1].Name, "Forest");
            EXPECT_EQ(asked[2].Name, "Default");
            EXPECT_TRUE(asked[1].Synchronised);
            EXPECT_EQ(asked[1].TrackIndex, 0);
        }

        TEST_F(SmallUtilitiesTest, TogglerSwapsSetsAndInvertsItsObjects)
        {
            auto* toggler = Engine::SceneObject::Create("Toggler")->AddComponent<ActiveObjectsToggler>();
            auto* on = Engine::SceneObject::Create("On");
            auto* off = Engine::SceneObject::Create("Off");
            off->SetActive(false);
            // The empty reference stands between the two objects on purpose: if the toggler
            // stopped at it, the object after it would keep its old state and the checks on that
            // object would fail.
            toggler->ThingsToToggle = {Engine::ObjectRef<Engine::SceneObject>(on),
                                       Engine::ObjectRef<Engine::SceneObject>(),
                                       Engine::ObjectRef<Engine::SceneObject>(off)};
            // Toggle flips each object from its own state, so the active one goes off and the
            // inactive one comes on.
            toggler->Toggle();
            EXPECT_FALSE(on->ActiveSelf());
            EXPECT_TRUE(off->ActiveSelf());
            // Unlike Toggle, this gives both objects the same state whatever they had before. The
            // inverted form below writes the opposite of its argument, so true switches both off.
            toggler->SetActivation(true);
            EXPECT_TRUE(on->ActiveSelf());
            EXPECT_TRUE(off->ActiveSelf());
            toggler->SetActivationInverted(true);
            EXPECT_FALSE(on->ActiveSelf());
            EXPECT_FALSE(off->ActiveSelf());
        }

        TEST_F(SmallUtilitiesTest, HeroManaShowsTheMaxManaPropertyInTheInvariantCulture)
        {
            namespace Players = External_Assets::HexCombat::Scripts::Core::Players;
            auto* mana = Engine::SceneObject::Create("Mana")->AddComponent<HeroMana>();
            mana->ManaCount = Engine::SceneObject::Create("Count")->AddComponent<Engine::UI::Text>();
            FakeHero hero;
            hero.HeroProperties.Add(
                std::make_shared<Players::StaticValueHeroProperty>(Players::HeroPropertyType::MaxMana, 10.0f));
            hero.HeroProperties.Add(
                std::make_shared<Players::StaticValueHeroProperty>(Players::HeroPropertyType::MaxMana, 2.0f));
            // Morale must be left out of the sum: 10 + 2 gives the expected 12, while counting it
            // would give 17.
            hero.HeroProperties.Add(
                std::make_shared<Players::StaticValueHeroProperty>(Players::HeroPropertyType::Morale, 5.0f));
            mana->SetMana(hero);
            EXPECT_EQ(mana->ManaCount.Get()->GetText(), "12");
            hero.HeroProperties.Add(
                std::make_shared<Players::StaticValueHeroProperty>(Players::HeroPropertyType::MaxMana, 0.5f));
            // SetMana is called again because the new property was added after the first call. The
            // sum of 12.5 is written with a point, and the earlier 12 had no decimals at all.
            mana->SetMana(hero);
            EXPECT_EQ(mana->ManaCount.Get()->GetText(), "12.5");
        }

        TEST_F(SmallUtilitiesTest, TheToggleSetTellsItsListenersOnlyWhenAsked)
        {
            auto* toggle = Engine::SceneObject::Create("AutoFight")->AddComponent<Engine::UI::Toggle>();
            std::vector<bool> heard;
            toggle->onValueChanged.AddListener([&](bool value) { heard.push_back(value); });
            // The third argument decides whether listeners hear of the change; the toggle itself
            // switches in both cases.
            UISetExtensions::Set(toggle, true, false);
            EXPECT_TRUE(toggle->IsOn());
            EXPECT_TRUE(heard.empty());
            UISetExtensions::Set(toggle, false, true);
            EXPECT_FALSE(toggle->IsOn());
            EXPECT_EQ(heard, (std::vector<bool>{false}));
            // A null toggle must be tolerated even when listeners are to be told. There is nothing
            // to compare here: returning normally is the result.
            UISetExtensions::Set(nullptr, true, true);
        }

        TEST_F(SmallUtilitiesTest, AnimatorShorthandsGoStraightToTheAnimator)
        {
            auto* animator = Engine::SceneObject::Create("Chest")->AddComponent<Engine::Animator>();
            auto controller = std::make_shared<Engine::AnimatorController>("Chest");
            // One parameter of each kind, because the shorthands below address them by name or by
            // the hash of that name.
            controller->AddParameter("Open", Engine::AnimatorParameterKind::Bool);
            controller->AddParameter("Speed", Engine::AnimatorParameterKind::Float);
            controller->AddParameter("Stage", Engine::AnimatorParameterKind::Int);
            controller->AddParameter("Shake", Engine::AnimatorParameterKind::Trigger);
            animator->SetController(controller);
            using namespace VeyraAnimatorExtensions;
            // Names and hashes alternate here and are swapped in the second round, so each
            // shorthand is called once with a name and once with a hash. The second round also
            // uses new values, so one left from the first would be noticed.
            SetBoolSafe(*animator, "Open", true);
            SetFloatSafe(*animator, Engine::Animator::StringToHash("Speed"), 1.5f);
            SetIntegerSafe(*animator, "Stage", 3);
            SetTriggerSafe(*animator, Engine::Animator::StringToHash("Shake"));
            EXPECT_TRUE(animator->GetBool("Open"));
            EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
            EXPECT_EQ(animator->GetInteger("Stage"), 3);
            EXPECT_TRUE(animator->IsTriggerSet("Shake"));
            SetBoolSafe(*animator, Engine::Animator::StringToHash("Open"), false);
            SetFloatSafe(*animator, "Speed", 2.0f);
            SetIntegerSafe(*animator, Engine::Animator::StringToHash("Stage"), 4);
            // Open was declared as a Bool, not a Trigger. The check below still finds it false,
            // the value just written through its hash.
            SetTriggerSafe(*animator, "Open");
            EXPECT_FALSE(animator->GetBool("Open"));
            EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.0f);
            EXPECT_EQ(animator->GetInteger("Stage"), 4);
        }
    } // namespace
} // namespace UiTests
