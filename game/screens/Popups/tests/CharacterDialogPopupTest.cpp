// The character dialogue popup on a real screen stack: which side shows, when the first line lets
// the player go on, each line's voice, and the close after the last line.
#include "game/Popups/CharacterDialogPopup.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/audio/SilentBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    using Scripts::Runtime::Screens::Popups::CharacterDialogData;
    using Scripts::Runtime::Screens::Popups::CharacterDialogLine;
    using Scripts::Runtime::Screens::Popups::CharacterDialogPopup;
    using Term = Korvel::Framework::Localization::LocalizedTermId;
    using SoundManager = Engine::Audio::SoundManager;

    // The text serves twice, as the tail of the term id and as the second argument of the term, so
    // "one" gives Term("Dialogue/one", "one"), the same term the tests build to look up the
    // expected translation.
    CharacterDialogLine Line(const char* text, bool isPlayer, const char* clip = "")
    {
        return {Term(std::string("Dialogue/") + text, text), Engine::AssetRef(clip), isPlayer};
    }

    // Keeps the operation of the latest showing in shown, so a test can first wait for the popup
    // to appear and later for that same showing to hide. Call Show before touching shown, which is
    // null until then.
    class CharacterDialogPopupTest : public ::testing::Test
    {
    protected:
        CharacterDialogPopupTest()
        {
            // The sound manager is reached through static calls and so outlives a fixture. It is
            // reset here and again in the destructor, so that the effects counted by one test do
            // not include those of another.
            SoundManager::Reset();
            for (const char* sprite : {"sprites/player", "sprites/opponent"})
                Engine::Catalog::Current().Add(sprite, std::make_shared<Engine::SpriteAsset>(
                                                           Engine::Render::Sprite::CreatePlaceholder(sprite, 4, 4)));
            stack.RegisterTemplate<CharacterDialogPopup>(CharacterDialogPopup::TemplateAddress,
                                                         &CharacterDialogPopup::BuildTemplate);
            stack.Start(context, runtime);
        }
        ~CharacterDialogPopupTest() override
        {
            // Stopped in the destructor body, while the context and the runtime handed to Start
            // are still alive.
            stack.Stop();
            SoundManager::Reset();
        }

        // Returns once the popup is shown. By then the first line has started and its voice has
        // been requested, but the popup does not yet ask for the tap unless its delay is zero.
        CharacterDialogPopup* Show(CharacterDialogData data)
        {
            shown = stack.holder->Show(CharacterDialogPopup::ID, std::move(data), true);
            return runtime.Await(shown->WaitForShow());
        }

        // All three conditions are needed: the button and the hint must be on, and the blocker
        // that swallows taps must be off. A popup halfway through the switch therefore does not
        // count as asking.
        static bool Asks(const CharacterDialogPopup& popup)
        {
            return popup.m_ContinueButton->Owner()->ActiveSelf() && popup.m_TapToContinueText->ActiveSelf() &&
                   !popup.m_InputBlocker->ActiveSelf();
        }

        // Game time from now until the popup asks for the tap.
        double SecondsUntilAsked(const CharacterDialogPopup& popup)
        {
            // Measured on the scaled game clock that the frames advance, not on the wall clock, so
            // the result does not depend on how fast the machine runs the test.
            const double start = Engine::Time::ScaledTimeAsDouble();
            runtime.RunUntil([&] { return Asks(popup); });
            return Engine::Time::ScaledTimeAsDouble() - start;
        }

        void TapWhenAsked(CharacterDialogPopup& popup)
        {
            // A fatal assertion leaves only this helper, and for that it must return void. On a
            // timeout nothing is pressed, and the calling test goes on to its next check.
            ASSERT_TRUE(runtime.RunUntil([&] { return Asks(popup); }));
            popup.m_ContinueButton->Press();
            // One frame gives the popup the chance to react, so that after this call the next line
            // is in place, or the close has begun.
            runtime.RunFrames(1);
        }

        std::vector<std::string> Voices() const
        {
            std::vector<std::string> names;
            // Names come out in the order played. A request without a clip is kept as "?" so that
            // it still counts as an entry and makes a comparison fail instead of vanishing.
            for (const Engine::Audio::EffectRequest& played : SoundManager::Silent()->Played())
                names.push_back(played.Clip != nullptr ? played.Clip->Name : "?");
            return names;
        }

        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::TestScreenStack stack;
        std::shared_ptr<Korvel::Framework::Screens::IScreenOperation<CharacterDialogPopup>> shown;
    };
} // namespace

TEST_F(CharacterDialogPopupTest, AnEmptyDialogueClosesRightAfterItsSetUp)
{
    CharacterDialogData data;
    data.PlayerIcon = Engine::AssetRef("sprites/player");
    Show(std::move(data));
    // No tap is given, so the popup has to hide by itself within the 500 millisecond limit.
    runtime.Await(shown->WaitForHide(), std::chrono::milliseconds(500));
    EXPECT_EQ(stack.holder->GetOnStack<CharacterDialogPopup>(false), nullptr);
}

TEST_F(CharacterDialogPopupTest, OnlyTheFirstLineHoldsTheContinueButtonBackAndTheLastTapCloses)
{
    CharacterDialogData data;
    data.DialogLines = {Line("one", false), Line("two", true), Line("three", false)};
    CharacterDialogPopup* popup = Show(std::move(data));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Asks(*popup));
    EXPECT_TRUE(popup->m_InputBlocker->ActiveSelf()) << "taps are swallowed while the line starts";
    runtime.RunFrames(30);
    // Pressed during the wait on purpose. The press must neither skip the line nor restart its
    // delay: about 0.5 of the 1 second delay is still left afterwards, and the first line's text
    // still stands.
    popup->m_ContinueButton->Press();
    EXPECT_FALSE(Asks(*popup)) << "half a second in, the button is not there to press";
    EXPECT_NEAR(SecondsUntilAsked(*popup), 0.5, 0.05);
    EXPECT_EQ(popup->m_EnemyText->GetText(), Term("Dialogue/one", "one").GetTranslation());

    popup->m_ContinueButton->Press();
    // A single frame is enough here because lines after the first have no delay. With one, the
    // check below would fail.
    runtime.RunFrames(1);
    EXPECT_TRUE(Asks(*popup)) << "the second line asks at once";
    EXPECT_EQ(popup->m_PlayerText->GetText(), Term("Dialogue/two", "two").GetTranslation());
    EXPECT_EQ(popup->m_EnemyText->GetText(), Term("Dialogue/one", "one").GetTranslation())
        << "the other side keeps its line";
    TapWhenAsked(*popup);
    EXPECT_EQ(popup->m_EnemyText->GetText(), Term("Dialogue/three", "three").GetTranslation());
    EXPECT_FALSE(shown->WaitForHide().IsCompleted()) << "the last line waits for its tap too";
    TapWhenAsked(*popup);
    runtime.Await(shown->WaitForHide(), std::chrono::milliseconds(500));
    EXPECT_EQ(stack.holder->GetOnStack<CharacterDialogPopup>(false), nullptr);
}

// The delay is cut down to whole seconds, not rounded: 0.99 waits 0 seconds and 1.5 waits 1, where
// rounding would give 1 and 2.
TEST_F(CharacterDialogPopupTest, TheFirstLineWaitsItsDelayInWholeSeconds)
{
    struct Case
    {
        float Delay;
        double Waited;
    };
    const Case cases[] = {{0.5f, 0}, {0.99f, 0}, {1.5f, 1}, {2, 2}};
    // The stack keeps the popup it loaded; an empty dialogue brings it in.
    CharacterDialogPopup* popup = Show({});
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->m_LineDelay, 1) << "the asset's delay";
    runtime.Await(shown->WaitForHide(), std::chrono::milliseconds(500));
    for (const Case& c : cases)
    {
        // Set on the live popup before the next showing. This only works because the same instance
        // is used again, which the assertion on Show's result confirms for each case.
        popup->m_LineDelay = c.Delay;
        CharacterDialogData data;
        data.DialogLines = {Line("one", true)};
        ASSERT_EQ(Show(std::move(data)), popup);
        EXPECT_NEAR(SecondsUntilAsked(*popup), c.Waited, 0.05) << c.Delay;
        TapWhenAsked(*popup);
        // The showing must be over before the next case starts, or its delay would be changed
        // under a popup still in use.
        runtime.Await(shown->WaitForHide(), std::chrono::milliseconds(500));
    }
}

TEST_F(CharacterDialogPopupTest, OnlyTheSpeakingSidesPortraitShows)
{
    struct Case
    {
        bool IsPlayer;
        bool PlayerShown;
        bool OpponentShown;
    };
    // One showing per speaker. Icons and names are filled in for both sides each time, so a hidden
    // portrait is due to who speaks and not to missing data.
    for (const Case c : {Case{true, true, false}, Case{false, false, true}})
    {
        CharacterDialogData data;
        data.DialogLines = {Line("line", c.IsPlayer)};
        data.PlayerIcon = Engine::AssetRef("sprites/player");
        data.PlayerNameLoc = Term("Names/Player", "Player");
        data.OpponentIcon = Engine::AssetRef("sprites/opponent");
        data.OpponentNameLoc = Term("Names/Opponent", "Opponent");
        CharacterDialogPopup* popup = Show(std::move(data));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_PlayerIconContainer->ActiveSelf(), c.PlayerShown) << c.IsPlayer;
        EXPECT_EQ(popup->m_OpponentIconContainer->ActiveSelf(), c.OpponentShown) << c.IsPlayer;
        EXPECT_EQ(popup->m_PlayerNameText->GetText(), Term("Names/Player", "Player").GetTranslation());
        EXPECT_EQ(popup->m_OpponentNameText->GetText(), Term("Names/Opponent", "Opponent").GetTranslation());
        TapWhenAsked(*popup);
        runtime.Await(shown->WaitForHide(), std::chrono::milliseconds(500));
    }
}

TEST_F(CharacterDialogPopupTest, ALinesVoicePlaysOnceAsItStartsAndALineWithoutOneIsSilent)
{
    // Both clips are added before Show, since the first voice is already requested by the time
    // Show returns.
    SoundManager::AddClip({"voice_a", "voice/a.wav", "", 0.5f});
    SoundManager::AddClip({"voice_b", "voice/b.wav", "", 0.5f});
    CharacterDialogData data;
    data.DialogLines = {Line("one", false, "voice_a"), Line("two", true), Line("three", false, "voice_b")};
    CharacterDialogPopup* popup = Show(std::move(data));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Voices(), std::vector<std::string>{"voice_a"}) << "as the first line starts, before its delay";
    const Engine::Audio::EffectRequest& voice = SoundManager::Silent()->Played().at(0);
    EXPECT_FALSE(voice.Loop);
    EXPECT_EQ(voice.Delay, 0);
    EXPECT_EQ(voice.Volume, SoundManager::DefaultVolume);
    EXPECT_EQ(voice.Pitch, SoundManager::DefaultPitch);
    // This tap starts the line without a voice. An unchanged list shows both that the line is
    // silent and that the first voice is not repeated.
    TapWhenAsked(*popup);
    EXPECT_EQ(Voices(), std::vector<std::string>{"voice_a"});
    TapWhenAsked(*popup);
    EXPECT_EQ(Voices(), (std::vector<std::string>{"voice_a", "voice_b"}));
    TapWhenAsked(*popup);
    runtime.Await(shown->WaitForHide(), std::chrono::milliseconds(500));
    // The last tap closes the popup and must not add a third request.
    EXPECT_EQ(Voices().size(), 2u);
}
