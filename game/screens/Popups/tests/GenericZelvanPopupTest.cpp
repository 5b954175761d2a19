/*
 * Checks a generic message popup from opening to close: which buttons each type shows, when its
 * action runs, and how its icon is loaded and released. A template built in code stands in for the
 * popup's prefab and wires the buttons to the popup's own click handlers, so pressing a button in
 * a test takes the same path as a player's tap. The fixture registers that template and two icons
 * and then opens the hub, so each test starts with a screen already under the popup. Tests open a
 * popup with Open, act on it, and let Settle run some frames before they look at the stack,
 * because a close is not expected to be finished in the same call.
 */
#include "game/ShellTesting/HolderFixture.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/ScreensTesting/HolderContent.h"

using namespace HolderTesting;
using Korvel::Framework::Screens::GenericPopupType;

namespace
{
    // Makes a child object under root with a layout rect and the wanted component, and returns the
    // component so that the caller can store it straight in a popup field.
    template <typename T> T* Part(Engine::SceneObject* root, const char* name)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, root);
        object->AddComponent<Engine::UI::LayoutRect>();
        return object->AddComponent<T>();
    }

    // Builds the popup object with its fields and click bindings filled in by hand. A part added
    // to the popup needs a line here too, or its field stays unset in these tests.
    Engine::SceneObject* PopupTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("GenericZelvanPopup");
        root->AddComponent<Engine::UI::LayoutRect>();
        auto* popup = root->AddComponent<GenericZelvanPopup>();
        popup->m_CanvasGroup = root->AddComponent<Engine::UI::AlphaGroup>();
        popup->m_IsTransparentScreen = true;
        popup->Caption = Part<Engine::UI::Text>(root, "Caption");
        popup->Description = Part<Engine::UI::Text>(root, "Description");
        popup->Icon = Part<Engine::UI::Image>(root, "Icon");
        popup->YesButton = Part<Engine::UI::Button>(root, "Yes");
        popup->NoButton = Part<Engine::UI::Button>(root, "No");
        popup->ConfirmButton = Part<Engine::UI::Button>(root, "Confirm");
        // Yes and Confirm share one handler, so both run the same action; which of them the player
        // can press depends on the popup type. The bindings name this popup instance as their
        // target.
        popup->YesButton->onClick.Bind(popup, &GenericZelvanPopup::Confirm1ActionClick);
        popup->NoButton->onClick.Bind(popup, &GenericZelvanPopup::DeclineActionClick);
        popup->ConfirmButton->onClick.Bind(popup, &GenericZelvanPopup::Confirm1ActionClick);
        return root;
    }

    // Looks at the part's own active flag, not at its parents, so the answer does not depend on
    // whether the popup itself is active.
    bool Shown(const Engine::Component* part)
    {
        return part->Owner()->ActiveSelf();
    }
} // namespace

class GenericZelvanPopupTest : public HolderFixture
{
protected:
    GenericZelvanPopupTest() : HolderFixture(ScreensTesting::HolderContentRoot())
    {
        // Template and icons have to be registered before a test opens the popup, which finds them
        // by name.
        Engine::TemplateRegistry::Register("test/GenericPopup", PopupTemplate, true);
        auto& catalog = Engine::Catalog::Current();
        catalog.Add("icons/video",
                    std::make_shared<Engine::SpriteAsset>(Engine::Render::Sprite::CreatePlaceholder("video", 8, 8)));
        catalog.Add("icons/gems",
                    std::make_shared<Engine::SpriteAsset>(Engine::Render::Sprite::CreatePlaceholder("gems", 8, 8)));
        ShowHub();
    }

    // Waits until the show has completed and then runs one more frame, so that the popup has had
    // an update before a test reads or presses anything.
    GenericZelvanPopup* Open(GenericZelvanScreenData data)
    {
        auto operation = holder->Show(GenericZelvanPopup::ID, std::move(data));
        GenericZelvanPopup* popup = runtime.Await(operation->WaitForShow());
        runtime.RunFrames(1);
        return popup;
    }

    bool PopupOnStack() const { return holder->GetOnStack<GenericZelvanPopup>(false) != nullptr; }

    // Gives a close, or a click that leads to one, three frames to take effect before the stack is
    // checked.
    void Settle() { runtime.RunFrames(3); }
};

TEST_F(GenericZelvanPopupTest, EachTypeShowsItsButtonsAndTheTexts)
{
    struct Case
    {
        GenericPopupType Type;
        bool YesNo;
        bool Confirm;
    };
    // Confirm has the yes and no pair and Ok the single button. The other three types show no
    // button at all, so a toast, for example, must have all three hidden.
    const Case cases[] = {{GenericPopupType::Confirm, true, false},
                          {GenericPopupType::Ok, false, true},
                          {GenericPopupType::Toast, false, false},
                          {GenericPopupType::RateUs, false, false},
                          {GenericPopupType::TwoActions, false, false}};
    for (const Case& c : cases)
    {
        // Adds the type's number to failure messages, since the cases share the same expectations.
        SCOPED_TRACE(static_cast<int>(c.Type));
        GenericZelvanPopup* popup = Open({c.Type, "Info", "Newer data was found.", nullptr, std::nullopt});
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Type, c.Type);
        EXPECT_EQ(Shown(popup->YesButton.Get()), c.YesNo);
        EXPECT_EQ(Shown(popup->NoButton.Get()), c.YesNo);
        EXPECT_EQ(Shown(popup->ConfirmButton.Get()), c.Confirm);
        EXPECT_TRUE(Shown(popup->Caption.Get()));
        EXPECT_EQ(popup->Caption->GetText(), "Info");
        EXPECT_EQ(popup->Description->GetText(), "Newer data was found.");
        EXPECT_FALSE(Shown(popup->Icon.Get())) << "no icon asked for";
        holder->Close(GenericZelvanPopup::ID);
        Settle();
        // Stops the test if the popup is still there, as the next case would then not start from a
        // closed popup.
        ASSERT_FALSE(PopupOnStack());
    }
}

TEST_F(GenericZelvanPopupTest, ConfirmRunsTheActionAndClosesYesWithoutOneOnlyClosesAndNoLeavesItAlone)
{
    // One counter runs through the whole test: 1 after yes, still 1 after no and after the yes
    // without an action, and 2 after the Ok button. The lambdas hold it by reference, so it has to
    // outlive the popups.
    int confirmed = 0;
    GenericZelvanPopup* popup = Open({GenericPopupType::Confirm, "Leave", "Sure?", [&] { ++confirmed; }, std::nullopt});
    popup->YesButton->Press();
    Settle();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(PopupOnStack());

    popup = Open({GenericPopupType::Confirm, "Leave", "Sure?", [&] { ++confirmed; }, std::nullopt});
    popup->NoButton->Press();
    Settle();
    EXPECT_EQ(confirmed, 1) << "no runs no confirm action";
    EXPECT_FALSE(PopupOnStack());

    popup = Open({GenericPopupType::Confirm, "Leave", "Sure?", nullptr, std::nullopt});
    popup->YesButton->Press();
    Settle();
    EXPECT_FALSE(PopupOnStack()) << "yes without an action just closes";

    popup = Open({GenericPopupType::Ok, "Video", "No video is available.", [&] { ++confirmed; }, std::nullopt});
    popup->ConfirmButton->Press();
    Settle();
    EXPECT_EQ(confirmed, 2);
    EXPECT_FALSE(PopupOnStack());
}

TEST_F(GenericZelvanPopupTest, TheBackKeyClosesThePopupWithoutAnyAction)
{
    int confirmed = 0;
    Open({GenericPopupType::Confirm, "Leave", "Sure?", [&] { ++confirmed; }, std::nullopt});

    Engine::Input::InputInjector keys;
    keys.PressKey(Engine::Input::Key::Escape);
    // One frame has to pass between press and release, so that the popup gets an update in which
    // the key is down.
    runtime.RunFrames(1);
    keys.ReleaseKey(Engine::Input::Key::Escape);
    Settle();

    EXPECT_FALSE(PopupOnStack());
    EXPECT_EQ(confirmed, 0);
    // The screen below must survive: one press of the key takes one popup off the stack, not two
    // screens.
    EXPECT_NE(holder->GetOnStack<BattleScreen>(true), nullptr);
}

TEST_F(GenericZelvanPopupTest, NothingOfAnEarlierShowingRemains)
{
    int first = 0;
    // The first showing fills in everything the second one leaves out: an action, an icon and the
    // yes and no buttons.
    GenericZelvanPopup* popup =
        Open({GenericPopupType::Confirm, "Leave", "Sure?", [&] { ++first; }, Engine::AssetRef("icons/video")});
    holder->Close(GenericZelvanPopup::ID);
    Settle();

    popup = Open({GenericPopupType::Toast, "Saved", "", nullptr, std::nullopt});
    EXPECT_FALSE(Shown(popup->YesButton.Get()));
    EXPECT_FALSE(Shown(popup->NoButton.Get()));
    EXPECT_FALSE(Shown(popup->Icon.Get()));
    EXPECT_EQ(popup->Icon->GetSprite(), nullptr);
    EXPECT_FALSE(static_cast<bool>(popup->Confirm)) << "the earlier action is gone";
    // The handler is called directly because a toast has no visible button. With an empty action
    // it must neither fail nor run the one from the earlier showing, so first stays 0.
    popup->Confirm1ActionClick();
    Settle();
    EXPECT_EQ(first, 0);
}

TEST_F(GenericZelvanPopupTest, TheIconIsLoadedBeforeTheShowAndReleasedAtHide)
{
    auto& catalog = Engine::Catalog::Current();
    // With two frames of delay the icon cannot be there at once, so a show that did not wait for
    // the load would be caught here.
    catalog.SetSimulatedLatencyFrames(2);
    GenericZelvanPopup* popup =
        Open({GenericPopupType::Ok, "Video", "No video.", nullptr, Engine::AssetRef("icons/video")});
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->Icon.Get()));
    ASSERT_NE(popup->LoadedIconSprite(), nullptr) << "the show waited for the load";
    EXPECT_EQ(popup->Icon->GetSprite(), popup->LoadedIconSprite()->Sprite());
    // The count of users proves ownership: the popup holds the icon exactly once while shown, and
    // a second load without a release would give 2.
    EXPECT_EQ(catalog.UserCount("icons/video"), 1);

    holder->Close(GenericZelvanPopup::ID);
    Settle();
    EXPECT_EQ(catalog.UserCount("icons/video"), 0) << "released at hide";
    // Read through the pointer from before the close, so this relies on the popup object outliving
    // its hide.
    EXPECT_EQ(popup->LoadedIconSprite(), nullptr);
    EXPECT_EQ(popup->Icon->GetSprite(), nullptr);

    // A second icon after the first shows that the popup can load again after a release, and that
    // showing the gems does not bring back a user of the video icon.
    popup = Open({GenericPopupType::Ok, "Gems", "", nullptr, Engine::AssetRef("icons/gems")});
    EXPECT_EQ(catalog.UserCount("icons/gems"), 1);
    EXPECT_EQ(catalog.UserCount("icons/video"), 0);
    EXPECT_EQ(popup->Icon->GetSprite(), popup->LoadedIconSprite()->Sprite());
    holder->Close(GenericZelvanPopup::ID);
    Settle();
    EXPECT_EQ(catalog.UserCount("icons/gems"), 0);
}
