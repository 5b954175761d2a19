// The currency barrier and the dialogue trigger on a real screen stack: what the player is asked,
// what he pays, and the popups a dialogue shows one after another.
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Interaction/Behaviours/CharacterDialogTriggerBehaviour.h"
#include "game/Interaction/Behaviours/CurrencyBarrierBehaviour.h"
#include "game/Interaction/PickupResult.h"
#include "game/Popups/CharacterDialogDefinition.h"
#include "game/Popups/CharacterDialogPopup.h"
#include "game/Popups/CurrencyConfirmPopup.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using namespace Scripts::Runtime::Interaction;
    using namespace Scripts::Runtime::Interaction::Behaviours;
    using Scripts::Runtime::Screens::Popups::CharacterDialogData;
    using Scripts::Runtime::Screens::Popups::CharacterDialogDefinition;
    using Scripts::Runtime::Screens::Popups::CharacterDialogPopup;
    using Scripts::Runtime::Screens::Popups::CurrencyConfirmPopup;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    using Term = Korvel::Framework::Localization::LocalizedTermId;

    // Common ground for both groups of tests: a screen stack that can show the two popups, with a
    // fake wallet behind it. Tests start an interaction, wait for its popup and answer it as a
    // player would.
    class ScreenStackTest : public ::testing::Test
    {
    protected:
        ScreenStackTest()
        {
            // Templates, holder and services are all set up before the stack starts, so nothing is
            // added to it while it runs.
            stack.RegisterTemplate<CurrencyConfirmPopup>(CurrencyConfirmPopup::TemplateAddress,
                                                         &CurrencyConfirmPopup::BuildTemplate);
            stack.RegisterTemplate<CharacterDialogPopup>(CharacterDialogPopup::TemplateAddress,
                                                         &CharacterDialogPopup::BuildTemplate);
            locator.Holder = stack.holder;
            context.DependencyManager().Register(std::vector<Descriptor>{{&wallet}, {&locator}});
            stack.Start(context, runtime);
        }
        // Stopping happens in the destructor body, while the runtime, context and wallet still
        // exist; the members are destroyed only afterwards, in reverse order of declaration.
        ~ScreenStackTest() override { stack.Stop(); }

        // Runs frames until a popup of the given type is found and reports itself on the stack;
        // being found is not enough, as a popup still on its way in could not be answered yet. The
        // result can be null when none was found, and callers test for that.
        template <typename TPopup> TPopup* WaitForPopup()
        {
            TPopup* popup = nullptr;
            runtime.RunUntil(
                [&]
                {
                    popup = stack.holder->GetOnStack<TPopup>(true);
                    return popup != nullptr && popup->IsScreenOnStack();
                });
            return popup;
        }

        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakeWallet wallet;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        Scripts::Testing::TestScreenStack stack;
    };

    // A barrier that costs 30 of the currency with id 1, the id under which the wallet keeps the
    // balance the tests set. Its two plain texts are what the popup shows unless terms are asked
    // for.
    class CurrencyBarrierTest : public ScreenStackTest
    {
    protected:
        CurrencyBarrierTest()
        {
            gold = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
            gold->SetName("Gold");
            gold->SetId(1);
            barrier =
                Engine::SceneObject::Create("Barrier", runtime.MainScene())->AddComponent<CurrencyBarrierBehaviour>();
            barrier->m_Cost = {{Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gold), 30}};
            barrier->m_Caption = Korvel::Framework::Core::Localization::TextReference::Create("Repair the castle");
            barrier->m_Description = Korvel::Framework::Core::Localization::TextReference::Create("Masons want gold");
            barrier->Initialize(context);
        }

        enum class Answer
        {
            Pay,
            Decline,
        };

        // Runs one interaction, answering the popup; the popup as it was shown, through the result.
        std::shared_ptr<IInteractionResult> Visit(Answer answer, CurrencyConfirmPopup** shown = nullptr)
        {
            // Started but not awaited yet: the interaction cannot finish before the popup is
            // answered, and the answer is given further down in this same method.
            auto running = barrier->OnInteraction(nullptr);
            CurrencyConfirmPopup* popup = WaitForPopup<CurrencyConfirmPopup>();
            // A fatal assertion needs a function returning void, so a missing popup is reported
            // here and the method then leaves with null, which the tests assert against.
            EXPECT_NE(popup, nullptr);
            if (popup == nullptr)
                return nullptr;
            if (shown != nullptr)
                *shown = popup;
            if (answer == Answer::Pay)
                popup->ConfirmClick();
            // Covers two cases: the player declined, or he confirmed and the popup refused and
            // stayed. Closing it lets the interaction end; without this the wait below would have
            // nothing to finish it.
            if (popup->IsScreenOnStack())
                popup->CloseClick();
            return runtime.Await(running);
        }

        // A payment is told by the type of the result. A refusal also yields a result that is
        // neither null nor cancelled, so those two checks cannot tell them apart.
        static bool Paid(const std::shared_ptr<IInteractionResult>& result)
        {
            return std::dynamic_pointer_cast<PickupResult>(result) != nullptr;
        }

        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gold;
        CurrencyBarrierBehaviour* barrier = nullptr;
    };
} // namespace

TEST_F(CurrencyBarrierTest, DeclinedTwiceAndPaidOnceSpendsTheCostOnce)
{
    // Enough for one payment of 30 and not for two: 50 - 30 leaves the 20 checked below. Had a
    // refusal cost anything, the balance or the single log entry would give it away.
    wallet.Balances[1] = 50;
    std::vector<bool> paid;
    CurrencyConfirmPopup* popup = nullptr;
    for (Answer answer : {Answer::Decline, Answer::Decline, Answer::Pay})
    {
        // Every visit overwrites the pointer, so the popup examined at the end is that of the paid
        // visit.
        auto result = Visit(answer, &popup);
        ASSERT_NE(result, nullptr);
        EXPECT_FALSE(result->WasCancelled()) << "the object's after-steps run whatever the answer";
        paid.push_back(Paid(result));
    }
    EXPECT_EQ(paid, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(wallet.Balances[1], 20);
    // The balance alone could hide a charge followed by a refund; one log entry of -30 rules that
    // out.
    ASSERT_EQ(wallet.Log.size(), 1u);
    EXPECT_EQ(wallet.Log[0], (Scripts::Testing::FakeWallet::Entry{"currency_barrier", "<none>", 1, -30}));

    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Data().OverrideTexts);
    EXPECT_EQ(popup->Data().Caption, "Repair the castle");
    EXPECT_EQ(popup->Data().Description, "Masons want gold");
    EXPECT_FALSE(popup->ShopRedirectDisabled());
}

// With the shop turned away the popup lets a short player confirm; the barrier still takes
// nothing and declines. Without it the confirmation is refused until he closes the popup.
TEST_F(CurrencyBarrierTest, APlayerWhoCannotPayIsDeclinedAndKeepsHisGold)
{
    for (bool preventShop : {true, false})
    {
        SCOPED_TRACE(preventShop ? "shop redirect off" : "shop redirect on");
        // 10 against a cost of 30. Balance and log are set again in each pass, so the second is
        // judged on its own.
        wallet.Balances[1] = 10;
        wallet.Log.clear();
        barrier->PreventShopRedirect = preventShop;
        CurrencyConfirmPopup* popup = nullptr;
        // The player tries to pay in both passes. With the shop off his confirmation goes through
        // and the barrier turns him down; with it on the popup stays open and Visit closes it.
        // Either way the result is no payment.
        auto result = Visit(Answer::Pay, &popup);
        ASSERT_NE(result, nullptr);
        EXPECT_FALSE(Paid(result));
        EXPECT_FALSE(result->WasCancelled());
        EXPECT_EQ(wallet.Balances[1], 10);
        EXPECT_TRUE(wallet.Log.empty());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ShopRedirectDisabled(), preventShop);
    }
}

TEST_F(CurrencyBarrierTest, TermsReplaceTheTextsWhenAsked)
{
    barrier->m_UseTermsOverride = true;
    barrier->m_CaptionTerm = Term("Map/barrier_caption", "Toll");
    barrier->m_DescriptionTerm = Term("Map/barrier_text", "Pay the toll");
    barrier->m_DisplayCurrentCurrency = true;
    // The popup's data is taken straight from the barrier, so no popup has to be shown or
    // answered.
    const auto data = barrier->ConfirmData();
    // The expected text goes through the same translation call, so the test holds whether or not a
    // translation is loaded for the term. The comparison with the plain caption then makes sure
    // that the term really replaced it.
    EXPECT_EQ(data.Caption, Term("Map/barrier_caption", "Toll").GetTranslation());
    EXPECT_EQ(data.Description, Term("Map/barrier_text", "Pay the toll").GetTranslation());
    EXPECT_NE(data.Caption, "Repair the castle");
    EXPECT_TRUE(data.DisplayCurrentCurrency);
    ASSERT_EQ(data.Cost.size(), 1u);
    EXPECT_EQ(data.Cost[0].Value, 30);
}

namespace
{
    // Plays dialogues through a trigger component and collects what each popup was given, so the
    // tests can compare the number of popups with the number of lines.
    class DialogTriggerTest : public ScreenStackTest
    {
    protected:
        DialogTriggerTest()
        {
            trigger = Engine::SceneObject::Create("Dialogue", runtime.MainScene())
                          ->AddComponent<CharacterDialogTriggerBehaviour>();
            trigger->Initialize(context);
        }

        // Runs the interaction, reading every popup it shows to its end.
        std::vector<CharacterDialogData> ReadAll()
        {
            std::vector<CharacterDialogData> shown;
            auto running = trigger->OnInteraction(nullptr);
            // One turn of the loop handles one popup. It ends when the interaction completes, or
            // when no further popup turns up, which is also how a dialogue that shows nothing gets
            // through.
            while (!running.IsCompleted())
            {
                CharacterDialogPopup* popup = WaitForPopup<CharacterDialogPopup>();
                if (popup == nullptr)
                    break;
                // The data is copied before the first tap, because the tapping below goes on until
                // the popup has left.
                shown.push_back(popup->Data());
                EXPECT_EQ(stack.holder->GetOnStack<CharacterDialogPopup>(false), popup)
                    << "one dialogue popup at a time";
                // A tap on each line as it waits for one.
                runtime.RunUntil(
                    [&]
                    {
                        // The tap is part of the condition, so it is repeated with every check
                        // until the popup has gone or the interaction is over. A popup with
                        // several lines is thus read through without the test knowing how many
                        // there are.
                        popup->ButtonClicked();
                        return running.IsCompleted() || !popup->IsScreenOnStack();
                    });
                // Gives the interaction time to finish or to open its next popup. Checked at once
                // after the last popup, it could still look unfinished and the loop would wait for
                // one that never comes.
                runtime.RunFrames(2);
            }
            auto result = runtime.Await(running);
            EXPECT_NE(result, nullptr);
            if (result != nullptr)
            {
                EXPECT_FALSE(result->WasCancelled());
            }
            return shown;
        }

        // A dialogue of a single line. The term is the same for all callers, so tests tell their
        // dialogues apart by the default text passed in.
        static CharacterDialogData FixedDialogue(const char* line)
        {
            CharacterDialogData data;
            data.DialogLines.push_back({Term("Dialogue/fixed", line), {}, true});
            return data;
        }

        CharacterDialogTriggerBehaviour* trigger = nullptr;
    };

    using Json = Scripts::Testing::SettingsRegistryLoad::Json;

    // Ayla has a base and no other pose; the segment "intro" has three lines.
    Json Dialogues()
    {
        const auto id = &Scripts::Testing::SettingsRegistryLoad::NewId;
        // Serves as a pattern: the loop changes the text and side, and the array stores a copy
        // each time, so earlier lines keep their own values.
        Json line = {{"_characterKey", {{"Value", "Ayla"}}}, {"Pose", 0}};
        Json lines = Json::array();
        for (const char* text : {"one", "two", "three"})
        {
            line["DialogueLine"] = {{"m_TermId", std::string("Dialogue/") + text}, {"m_DefaultValue", text}};
            // The middle line alone is on the left, which the segment test expects to find again
            // as the single line with IsPlayer set, at index 1.
            line["IsOnLeft"] = std::string(text) == "two";
            lines.push_back(line);
        }
        return {{"$type", "DialogueSettings"},
                {"ID", id()},
                {"Characters",
                 {{{"Name", "Ayla"},
                   {"LocalizedName", {{"m_TermId", "Names/Ayla"}, {"m_DefaultValue", "Ayla"}}},
                   {"_poses", {{{"Type", 0}, {"Visual", "sprites/ayla"}}}}}}},
                {"Dialogues", {{{"Key", "intro"}, {"DialogueData", lines}}}}};
    }
} // namespace

TEST_F(DialogTriggerTest, ASegmentWinsOverTheFixedDialogueAndShowsOnePopupPerLine)
{
    // A named object, so the loaded settings last until the end of the test and are there while
    // the dialogue plays.
    Scripts::Testing::SettingsRegistryLoad settings("DialogueSettings", Dialogues());
    // Both sources are filled on purpose. If the fixed dialogue won, there would be one popup with
    // the term "Dialogue/fixed" instead of three from the segment.
    trigger->m_CharacterDialogData = FixedDialogue("fixed");
    trigger->m_DialogueSegment.Value = "intro";

    const auto shown = ReadAll();
    ASSERT_EQ(shown.size(), 3u);
    const std::vector<std::string> expected{"Dialogue/one", "Dialogue/two", "Dialogue/three"};
    for (size_t i = 0; i < shown.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Three lines become three popups of one line each, in the order of the settings.
        ASSERT_EQ(shown[i].DialogLines.size(), 1u);
        EXPECT_EQ(shown[i].DialogLines[0].DialogLineLoc.GetTerm(), expected[i]);
        EXPECT_EQ(shown[i].DialogLines[0].IsPlayer, i == 1);
        EXPECT_EQ(shown[i].PlayerIcon.Key(), "sprites/ayla") << "the missing pose falls back to the base pose";
        EXPECT_EQ(shown[i].OpponentIcon.Key(), "sprites/ayla");
        EXPECT_EQ(shown[i].PlayerNameLoc.GetTerm(), "Names/Ayla");
    }
}

TEST_F(DialogTriggerTest, AnUnknownSegmentShowsNothing)
{
    Scripts::Testing::SettingsRegistryLoad settings("DialogueSettings", Dialogues());
    // No segment has this key. The interaction must still complete with a result that is not
    // cancelled, which ReadAll checks, so an unknown key does not leave the player stuck.
    trigger->m_DialogueSegment.Value = "nobody";
    EXPECT_TRUE(ReadAll().empty());
}

TEST_F(DialogTriggerTest, TheDefinitionWinsOverTheDialogueOnTheComponent)
{
    // First without a definition, to show that the component's own dialogue is used when nothing
    // outranks it; it then stays set while the definition is added.
    trigger->m_CharacterDialogData = FixedDialogue("on the component");
    auto shown = ReadAll();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].DialogLines[0].DialogLineLoc.GetDefaultValue(), "on the component");

    auto definition = Engine::DataAsset::Create<CharacterDialogDefinition>();
    definition->DialogData = FixedDialogue("from the asset");
    // The second line separates the two ways of showing a dialogue: a definition puts both lines
    // into one popup, where a segment of two lines would open two.
    definition->DialogData.DialogLines.push_back({Term("Dialogue/more", "and more"), {}, false});
    trigger->m_CharacterDialogDefinition = definition;
    shown = ReadAll();
    ASSERT_EQ(shown.size(), 1u) << "one popup reads the whole dialogue";
    ASSERT_EQ(shown[0].DialogLines.size(), 2u);
    EXPECT_EQ(shown[0].DialogLines[0].DialogLineLoc.GetDefaultValue(), "from the asset");
}
