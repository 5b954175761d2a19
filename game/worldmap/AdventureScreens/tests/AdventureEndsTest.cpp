// The two ends of a run as the player meets them: the hub's adventure button, the finishing
// object with its popup, and the perk spot on the way.
#include "AdventureStackFixture.h"
#include "game/AdventureScreens/AdventureButton.h"
#include "game/AdventureScreens/FinishAdventureBehaviour.h"
#include "game/AdventureScreens/ReceivePerkBehaviour.h"
#include "game/Interaction/PickupResult.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"

using namespace AdventureScreensTests;
using Scripts::Runtime::AdventureScreens::AdventureButton;
using Scripts::Runtime::AdventureScreens::AdventureFinishedPopup;
using Scripts::Runtime::AdventureScreens::FinishAdventureBehaviour;
using Scripts::Runtime::AdventureScreens::PerkReceivedPopup;
using Scripts::Runtime::AdventureScreens::ReceivePerkBehaviour;

namespace AdventureScreensTests
{
    // A hub of the test's own holding the adventure button with its four looks.
    class HubWithAdventure : public Korvel::Framework::Screens::ScreenView<HubWithAdventure>
    {
    };

    // Stands for the map's screen over the hub.
    class ScreenOverHub : public Korvel::Framework::Screens::ScreenView<ScreenOverHub>
    {
    };

    // The four looks are bare scene objects, because the tests read only whether each is active.
    // The enter button sits on the same object as the adventure button.
    Engine::SceneObject* BuildHub()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Hub");
        root->AddComponent<Engine::UI::LayoutRect>();
        root->AddComponent<HubWithAdventure>();
        Engine::SceneObject* object = Engine::SceneObject::Create("Adventure", root);
        auto* widget = object->AddComponent<AdventureButton>();
        widget->m_EnterButton = object->AddComponent<Engine::UI::Button>();
        widget->m_EnabledVisuals = Engine::SceneObject::Create("Enabled", object);
        widget->m_DisabledVisuals = Engine::SceneObject::Create("Disabled", object);
        widget->m_LockedVisuals = Engine::SceneObject::Create("Locked", object);
        widget->m_UnlockedVisuals = Engine::SceneObject::Create("Unlocked", object);
        return root;
    }
} // namespace AdventureScreensTests

namespace
{
    class AdventureEndsTest : public AdventureStackFixture
    {
    protected:
        AdventureEndsTest()
        {
            // The hub comes from BuildHub because the tests need its button. The screen over it
            // needs no content, only a place on the stack.
            stack.RegisterTemplate<HubWithAdventure>("test/HubWithAdventure", &BuildHub);
            stack.RegisterPlain<AdventureScreensTests::ScreenOverHub>("ScreenOverHub");
            // The fake config is registered in the context, so a test steers the button by writing
            // to remote.Record.
            context.DependencyManager().Register(std::vector<Descriptor>{{&remote}});
            // Counts the announcements, which lets a test tell a run announced once from one
            // announced twice or not at all.
            Korvel::Framework::Core::Messages::Subscribe(ChannelId::Adventure::ADVENTURE_FINISHED,
                                                         Engine::Delegate<void()>([this] { ++finished; }));
        }

        AdventureButton* ShowHub()
        {
            stack.holder->Show(HubWithAdventure::ID, true);
            HubWithAdventure* hub = Top<HubWithAdventure>();
            return hub != nullptr ? hub->Owner()->GetComponentInChildren<AdventureButton>(true) : nullptr;
        }

        static bool Active(const Engine::ObjectRef<Engine::SceneObject>& visuals) { return visuals->ActiveSelf(); }

        Scripts::Testing::FakeRemoteConfig remote;
        int finished = 0;
    };

    class FinishingObjectTest : public AdventureEndsTest
    {
    protected:
        FinishingObjectTest()
        {
            stack.holder->Show(HubWithAdventure::ID, true);
            Top<HubWithAdventure>();
            // Names the test's hub as the main screen. EndAdventure asks for this type and closes
            // nothing when it is null, so the confirming test would find the upper screen still
            // there.
            Scripts::Runtime::Screens::MainScreen::Set(&Engine::TypeInfo::Of<HubWithAdventure>());
            // The map's screen over the hub.
            stack.holder->Show(AdventureScreensTests::ScreenOverHub::ID, true);
            Top<AdventureScreensTests::ScreenOverHub>();
            behaviour =
                Engine::SceneObject::Create("Finish", runtime.MainScene())->AddComponent<FinishAdventureBehaviour>();
            behaviour->Initialize(context);
        }

        FinishAdventureBehaviour* behaviour = nullptr;
    };
} // namespace

TEST_F(AdventureEndsTest, TheButtonsLooksFollowTheSwitchAndTheLock)
{
    struct Case
    {
        bool enabled;
        bool unlocked;
    };
    // The switch and the lock drive separate pairs of looks: {true, false} expects the enabled and
    // the locked look active together.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{true, true}})
    {
        remote.Record.AdventureEnabled = c.enabled;
        adventure.Inner.Unlocked = c.unlocked;
        AdventureButton* button = ShowHub();
        ASSERT_NE(button, nullptr);
        button->RefreshVisuals();
        EXPECT_EQ(Active(button->m_EnabledVisuals), c.enabled);
        EXPECT_EQ(Active(button->m_DisabledVisuals), !c.enabled);
        EXPECT_EQ(Active(button->m_UnlockedVisuals), c.unlocked);
        EXPECT_EQ(Active(button->m_LockedVisuals), !c.unlocked);
        // The enter button follows the lock: with the mode switched on but still locked, it stays
        // off.
        EXPECT_EQ(button->m_EnterButton->Interactable(), c.unlocked);
    }
}

// A tap on the locked button says on a popup what keeps the mode closed; an open one asks nothing.
TEST_F(AdventureEndsTest, ATapOnTheLockedButtonSaysWhatOpensTheMode)
{
    using Scripts::Runtime::Screens::GenericZelvanPopup;
    stack.RegisterPlain<GenericZelvanPopup>("GenericZelvanPopup");
    struct Case
    {
        bool enabled;
        bool unlocked;
        int32_t arena;
        const char* reason;
    };
    // The first row has an arena rank too, yet expects the "closed" text, so the switch outranks
    // the arena. Rank 0 names no arena and falls back to the general wording. A null reason means
    // that no popup may appear.
    for (const Case c : {Case{false, false, 3, "closed for now"}, Case{true, false, 3, "Reach arena 3"},
                         Case{true, false, 0, "its conditions"}, Case{true, true, 0, nullptr}})
    {
        remote.Record.AdventureEnabled = c.enabled;
        adventure.Inner.Unlocked = c.unlocked;
        adventure.Inner.UnlockArenaRank = c.arena;
        AdventureButton* button = ShowHub();
        ASSERT_NE(button, nullptr);
        button->RefreshVisuals();
        Engine::Input::PointerEvent tap;
        button->OnPointerClick(tap);
        runtime.RunFrames(5);
        auto* popup = dynamic_cast<GenericZelvanPopup*>(stack.holder->GetOnStack<GenericZelvanPopup>(true));
        if (c.reason == nullptr)
        {
            EXPECT_EQ(popup, nullptr) << "an open mode answers with its enter button";
            continue;
        }
        ASSERT_NE(popup, nullptr) << c.reason;
        // Looks for a part of the description, so the wording around the reason may change freely.
        EXPECT_NE(popup->Data().Description.find(c.reason), std::string::npos) << popup->Data().Description;
        // Each popup is closed and given frames to leave before the next row. The last row expects
        // no popup on the stack and would fail on a leftover one.
        stack.holder->Close(GenericZelvanPopup::ID);
        runtime.RunFrames(30);
    }
}

TEST_F(AdventureEndsTest, ARolledRunThatWasNeverEnteredOpensThePopupAndAStartedOneItsMap)
{
    adventure.Inner.Unlocked = true;
    // Initialized without InProgress describes a run that was rolled but not entered. The enter
    // button then leads to the popup and the entry count stays at 0.
    adventure.Inner.Initialized = true;
    AdventureButton* button = ShowHub();
    ASSERT_NE(button, nullptr);
    button->m_EnterButton->onClick.Invoke();
    EXPECT_NE(Top<AdventureMainPopup>(), nullptr);
    EXPECT_EQ(adventure.Inner.Entries, 0);
    // The popup has to be gone before the second click, because the final check expects none on
    // the stack.
    stack.holder->Close(Engine::TypeInfo::Of<AdventureMainPopup>());
    runtime.RunFrames(30);

    // The same button now goes straight into the run: one entry, and no popup in between.
    adventure.Inner.InProgress = true;
    button->m_EnterButton->onClick.Invoke();
    runtime.RunFrames(5);
    EXPECT_EQ(adventure.Inner.Entries, 1) << "the run's map opens";
    EXPECT_EQ(stack.holder->GetOnStack<AdventureMainPopup>(false), nullptr) << "without the popup";
}

TEST_F(FinishingObjectTest, ConfirmingTheEndFinishesTheRunAnnouncesItAndClosesToTheHub)
{
    // Kept as a pending operation. It completes only when the popup hides, so awaiting it before
    // Confirm would wait for an answer that this test has yet to give.
    auto interaction = behaviour->OnInteraction(nullptr);
    AdventureFinishedPopup* popup = Top<AdventureFinishedPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Confirm();
    const auto result = runtime.Await(interaction);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->WasCancelled()) << "the object's after-steps run";
    EXPECT_EQ(adventure.Inner.Finishes, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_NE(Top<HubWithAdventure>(), nullptr) << "back on the hub";
    EXPECT_EQ(stack.holder->GetOnStack<AdventureScreensTests::ScreenOverHub>(false), nullptr);
}

TEST_F(FinishingObjectTest, DecliningTheEndLeavesTheRunGoingAndTheInteractionEndsNormally)
{
    auto interaction = behaviour->OnInteraction(nullptr);
    AdventureFinishedPopup* popup = Top<AdventureFinishedPopup>();
    ASSERT_NE(popup, nullptr);
    // Declining skips the callback, so the run is neither finished nor announced. The interaction
    // still ends uncancelled, just as it does after confirming.
    popup->Decline();
    const auto result = runtime.Await(interaction);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->WasCancelled());
    EXPECT_EQ(adventure.Inner.Finishes, 0);
    EXPECT_EQ(finished, 0);
    EXPECT_NE(Top<AdventureScreensTests::ScreenOverHub>(), nullptr) << "the map stays";
}

TEST_F(AdventureEndsTest, APerkSpotGivesOneAllowedPerkAndShowsItUnlessAGuardStands)
{
    Engine::SceneObject* guard = Engine::SceneObject::Create("Guard", runtime.MainScene());
    auto* spot = Engine::SceneObject::Create("Perk", runtime.MainScene())->AddComponent<ReceivePerkBehaviour>();
    spot->AddGuard(guard);
    spot->Initialize(context);

    // Can be awaited at once, since a guarded spot returns without opening a popup.
    const auto guarded = runtime.Await(spot->OnInteraction(nullptr));
    ASSERT_NE(guarded, nullptr);
    // Both outcomes are uncancelled, so the type of the result is what separates "nothing taken"
    // from a pickup.
    EXPECT_EQ(std::dynamic_pointer_cast<Scripts::Runtime::Interaction::PickupResult>(guarded), nullptr);
    EXPECT_FALSE(guarded->WasCancelled());
    EXPECT_TRUE(perks.Inner.Held.empty()) << "no perk while guarded";

    Engine::Destroy(guard);
    // The next interaction expects the guard to be gone, so a frame runs after the destroy first.
    runtime.RunFrames(1);
    auto interaction = spot->OnInteraction(nullptr);
    PerkReceivedPopup* popup = Top<PerkReceivedPopup>();
    ASSERT_NE(popup, nullptr);
    // The perk is already held while the popup is open, before the player takes it. The assertion
    // also protects the index access that follows.
    ASSERT_EQ(perks.Inner.Held.size(), 1u);
    EXPECT_EQ(perks.Inner.Held[0], perks.Inner.Rolled[0]) << "the first of one rolled perk";
    EXPECT_EQ(popup->ShownPerk(), perks.Inner.Rolled[0]);
    // The first rolled perk is worth 12.5, shown as 12 because a half rounds to the even
    // neighbour.
    EXPECT_EQ(popup->m_AdventurePerkVisual->m_AdventurePerkVisual->m_ValueText->GetText(), "+12%");
    EXPECT_FALSE(interaction.IsCompleted()) << "the perk is shown until the player takes it";
    // Called directly rather than through the button, which stays locked for a moment after the
    // popup opens, so the test need not wait for it.
    popup->OnConfirmButtonClicked();
    const auto received = runtime.Await(interaction);
    EXPECT_NE(std::dynamic_pointer_cast<Scripts::Runtime::Interaction::PickupResult>(received), nullptr);
}
