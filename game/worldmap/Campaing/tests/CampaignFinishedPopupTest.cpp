// The campaign finished popup over the campaign service: the campaign's picture held while it
// shows, and the campaign finished once it hides.
#include "CampaignTestSettings.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/AddressableUtils/AssetReferenceAuto.h"
#include "game/Campaing/CampaignFinishedPopupView.h"
#include "game/Campaing/CampaignService.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Screens/TemplateLayout.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace CampaignTesting;
using Scripts::Runtime::Campaing::CampaignFinishedPopupView;
using Scripts::Runtime::Campaing::CampaignService;
using Scripts::Runtime::Campaing::CampaingState;
using Scripts::Runtime::Screens::Popups::CampaingFinishedPopup;

namespace CampaignFinishedTesting
{
    // A full screen that hides the screens under it.
    class Cover : public Korvel::Framework::Screens::ScreenView<Cover>
    {
    };
} // namespace CampaignFinishedTesting

namespace
{
    using CampaignFinishedTesting::Cover;

    // Extra settings for a campaign: the address of its picture, and a text used both as the end
    // of the term id and as the default translation.
    Json Finished(const char* picture, const char* text)
    {
        return Json{
            {"CampaignFinishedImage", picture},
            {"CampaignFinishedTextID", {{"m_TermId", std::string("Campaigns/") + text}, {"m_DefaultValue", text}}}};
    }

    // Runs the popup against the real campaign service, so that dismissing it changes and saves
    // actual campaign state. Pictures are placeholders in the catalog, whose user counts show
    // whether the popup loads and releases them in balance.
    class CampaignFinishedPopupTest : public ::testing::Test
    {
    protected:
        CampaignFinishedPopupTest()
        {
            // The addresses match those in the campaign settings below. The sprite itself is named
            // without the folder, which is why Shown gives "first" and not "pictures/first".
            for (const char* name : {"first", "second"})
                Engine::Catalog::Current().Add(
                    std::string("pictures/") + name,
                    std::make_shared<Engine::SpriteAsset>(Engine::Render::Sprite::CreatePlaceholder(name, 4, 4)));
            stack.RegisterTemplate<CampaingFinishedPopup>(CampaignFinishedPopupView::TemplateAddress,
                                                          &CampaignFinishedPopupView::BuildTemplate);
            stack.RegisterTemplate<Cover>("test/Cover",
                                          []
                                          {
                                              Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Cover");
                                              Scripts::Runtime::Screens::Stretch(root);
                                              root->AddComponent<Cover>();
                                              return root;
                                          });
            locator.Holder = stack.holder;
            // The campaign service starts with the context, before the stack, so it is ready when
            // a popup reports a finished campaign.
            context.Start({&maps, &locator, &campaigns});
            stack.Start(context, runtime);
        }
        // Stopped in the destructor body, while the context and the service that the popup uses
        // are still alive.
        ~CampaignFinishedPopupTest() override { stack.Stop(); }

        const Scripts::Runtime::Settings::CampaignMapSettingsCollection* Settings(int32_t id) const
        {
            return campaigns.GetCampaign(id)->Settings;
        }
        // The number of current holders of a picture in the catalog: 1 while the popup shows it,
        // and 0 once it is given back.
        static int Users(const char* picture) { return Engine::Catalog::Current().UserCount(picture); }
        std::string Shown(const CampaingFinishedPopup& popup) const
        {
            const auto& sprite = popup.m_Image->GetSprite();
            // An image without a sprite gives an empty name instead of a crash.
            return sprite != nullptr ? sprite->Name() : "";
        }

        CampaingFinishedPopup* Show(int32_t campaign)
        {
            // The popup receives the campaign's settings object itself as its data, which lets a
            // test compare the held picture by address.
            return runtime.Await(
                stack.holder->Show(CampaingFinishedPopup::ID, Settings(campaign), true)->WaitForShow());
        }
        void Dismiss(CampaingFinishedPopup& popup)
        {
            // "Continue", the popup's one button.
            popup.Owner()->GetComponentInChildren<Engine::UI::Button>()->Press();
            // Closing takes several frames; waiting until the popup has left the stack means that
            // its hiding has been handled when this returns.
            runtime.RunUntil([&] { return stack.holder->GetOnStack<CampaingFinishedPopup>(false) == nullptr; });
        }
        // Counts writes since the start, so tests compare it with an earlier reading and not with
        // a fixed number.
        int Saves() const { return context.Backend.WriteCount("Campaings_Data"); }

        Engine::Testing::HeadlessRuntime runtime;
        // Declared before the campaign service, whose initialiser reads the loaded folder.
        Scripts::Testing::SettingsRegistryLoad registry{
            "Maps", FolderOf({CampaignOf(1, {{1, 0}}, Finished("pictures/first", "First campaign done")),
                              CampaignOf(2, {{2, 1}}, Finished("pictures/second", "Second campaign done"))})};
        Scripts::Testing::TestScreenStack stack;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        Scripts::Testing::MapServiceStub maps;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        CampaignService campaigns{LoadedFolder()};
    };
} // namespace

TEST_F(CampaignFinishedPopupTest, ShowsTheCampaignsPictureAndTextAndDismissedFinishesTheCampaignAndGivesThePictureBack)
{
    // Brings campaign 1 to Completed first, so that the later step to Finished can be told apart
    // from it.
    campaigns.CompleteCurrentCampaign();
    CampaingFinishedPopup* popup = Show(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(*popup), "first");
    EXPECT_EQ(popup->m_Text->GetText(), Settings(1)->CampaignFinishedTextID.GetTranslation());
    EXPECT_EQ(Users("pictures/first"), 1);
    // Compares addresses: the popup holds the reference inside the settings, not a copy, so
    // releasing it lowers the count checked at the end.
    EXPECT_EQ(popup->HeldPicture(), &Settings(1)->CampaignFinishedImage);
    EXPECT_EQ(campaigns.GetCampaign(1)->State, CampaingState::Completed) << "shown, not yet dismissed";
    // Taken after the completion and the show, so the difference of one belongs to the dismissal.
    const int saves = Saves();

    Dismiss(*popup);
    EXPECT_EQ(campaigns.GetCampaign(1)->State, CampaingState::Finished);
    EXPECT_EQ(Saves(), saves + 1) << "the finish is saved";
    EXPECT_EQ(Users("pictures/first"), 0);
    EXPECT_EQ(popup->HeldPicture(), nullptr);
    EXPECT_EQ(Settings(1)->CampaignFinishedImage.References(), 0);
    EXPECT_EQ(campaigns.GetCampaign(2)->State, CampaingState::Locked) << "only the shown campaign";
}

TEST_F(CampaignFinishedPopupTest, TwoCampaignsOneAfterTheOtherLoadAndGiveBackEachPictureOnce)
{
    // The campaign is not completed beforehand, so here the dismissal by itself takes it to
    // Finished.
    CampaingFinishedPopup* popup = Show(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Users("pictures/first"), 1);
    Dismiss(*popup);
    ASSERT_EQ(Show(2), popup) << "the stack keeps the one popup";
    EXPECT_EQ(Shown(*popup), "second");
    // The reused popup must not load the first picture again or keep holding it next to the
    // second.
    EXPECT_EQ(Users("pictures/first"), 0);
    EXPECT_EQ(Users("pictures/second"), 1);
    EXPECT_EQ(popup->HeldPicture(), &Settings(2)->CampaignFinishedImage);
    Dismiss(*popup);
    EXPECT_EQ(Users("pictures/second"), 0);
    for (int32_t campaign : {1, 2})
    {
        EXPECT_EQ(campaigns.GetCampaign(campaign)->State, CampaingState::Finished) << campaign;
        // Checked after both dismissals, so that a release missed when switching from one picture
        // to the other would show up here.
        EXPECT_EQ(Settings(campaign)->CampaignFinishedImage.References(), 0) << campaign;
        EXPECT_FALSE(Settings(campaign)->CampaignFinishedImage.HasLoadedItself()) << campaign;
    }
}

// A screen that covers the popup hides it as a close would: the campaign counts as finished.
TEST_F(CampaignFinishedPopupTest, AScreenCoveringThePopupAlsoGivesThePictureBackAndFinishesTheCampaign)
{
    CampaingFinishedPopup* popup = Show(1);
    ASSERT_NE(popup, nullptr);
    // Nothing is pressed or closed; the popup is hidden just by the screen on top of it.
    runtime.Await(stack.holder->Show(Cover::ID, true)->WaitForShow());
    // Proves that the popup was not removed, so the release and the finish checked below come from
    // the hiding itself.
    EXPECT_NE(stack.holder->GetOnStack<CampaingFinishedPopup>(false), nullptr) << "still on the stack";
    EXPECT_EQ(Users("pictures/first"), 0);
    EXPECT_EQ(popup->HeldPicture(), nullptr);
    EXPECT_EQ(campaigns.GetCampaign(1)->State, CampaingState::Finished);
}
