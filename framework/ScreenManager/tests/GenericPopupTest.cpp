#include "framework/ScreenManager/GenericPopup.h"
#include "framework/ScreenManager/ScreenManager.h"
#include "framework/ScreenManager/ScreenManagerHelper.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    using namespace Korvel::Framework::ScreenManager;
    using GenericPopup::GenericPopupType;
    using Popup = GenericPopup::GenericPopup;
    using Engine::SceneObject;

    // A button named after its role, with a caption text as its child.
    Engine::UI::Button* AddButton(SceneObject* parent, const std::string& name, Engine::UI::Text** caption)
    {
        auto* object = SceneObject::Create(name, parent);
        auto* button = object->AddComponent<Engine::UI::Button>();
        *caption = SceneObject::Create(name + "Caption", object)->AddComponent<Engine::UI::Text>();
        return button;
    }

    class OlderGenericPopupTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime runtime;
        ScreenManager* manager = nullptr;

        OlderGenericPopupTest()
        {
            Engine::Reflect::TypeRegistry::Reset();
            Engine::TemplateRegistry::Reset();
            ScreenManagerHelper::Register<Popup>("GenericPopup", ViewAttribute("ui/Generic", true));
            // With buttons and captions, but no caption, description or icon objects.
            Engine::TemplateRegistry::Register("resources/ui/Generic",
                                               []
                                               {
                                                   auto* root = SceneObject::CreateTemplate("Generic");
                                                   root->AddComponent<Engine::UI::Image>();
                                                   auto* popup = root->AddComponent<Popup>();
                                                   Engine::UI::Text* text = nullptr;
                                                   popup->YesButton = AddButton(root, "Yes", &text);
                                                   popup->YesButtonButtonCaption = text;
                                                   popup->NoButton = AddButton(root, "No", &text);
                                                   popup->NoButtonButtonCaption = text;
                                                   popup->ConfirmButton = AddButton(root, "Confirm", &text);
                                                   popup->ConfirmButtonCaption = text;
                                                   return root;
                                               });
            auto* canvas = SceneObject::Create("Canvas");
            canvas->AddComponent<Engine::UI::Canvas>();
            manager = canvas->AddComponent<ScreenManager>();
            runtime.RunFrames(1);
        }

        ~OlderGenericPopupTest() override
        {
            Engine::Reflect::TypeRegistry::Reset();
            Engine::TemplateRegistry::Reset();
        }

        Popup* Open()
        {
            auto* popup = manager->ShowScreen<Popup>();
            runtime.RunFrames(60); // past the scale-in
            return popup;
        }
    };

    TEST_F(OlderGenericPopupTest, TheLayoutDecidesTheButtonsAndWhereTheConfirmCaptionGoes)
    {
        auto* popup = Open();
        struct Case
        {
            GenericPopupType Type;
            bool Yes, No, Confirm;
            std::string YesCaption, ConfirmCaption;
        };
        for (const Case& c : {Case{GenericPopupType::Confirm, true, true, false, "Sure", "-"},
                              Case{GenericPopupType::Toast, false, false, false, "-", "Sure"},
                              Case{GenericPopupType::Ok, false, false, true, "-", "Sure"},
                              Case{GenericPopupType::TwoActions, false, false, true, "-", "Sure"}})
        {
            popup->YesButtonButtonCaption.Get()->SetText("-");
            popup->ConfirmButtonCaption.Get()->SetText("-");
            // The texts and icon this popup lacks are skipped, not dereferenced.
            popup->SetType(c.Type).SetCaption("Title").SetDescription("Body").SetIcon(nullptr);
            popup->SetConfirmButtonCaption("Sure");
            EXPECT_EQ(popup->YesButton.Get()->Owner()->ActiveSelf(), c.Yes);
            EXPECT_EQ(popup->NoButton.Get()->Owner()->ActiveSelf(), c.No);
            EXPECT_EQ(popup->ConfirmButton.Get()->Owner()->ActiveSelf(), c.Confirm);
            EXPECT_EQ(popup->YesButtonButtonCaption.Get()->GetText(), c.YesCaption);
            EXPECT_EQ(popup->ConfirmButtonCaption.Get()->GetText(), c.ConfirmCaption);
        }
    }

    TEST_F(OlderGenericPopupTest, ConfirmClosesOnlyWhenAskedAndDeclineAlwaysCloses)
    {
        auto* popup = Open();
        std::vector<std::string> ran;
        popup->SetType(GenericPopupType::Confirm)
            .SetConfirmClose(false)
            .SetConfirmAction([&ran] { ran.push_back("confirm"); })
            .SetDeclineAction([&ran] { ran.push_back("decline"); });
        int closed = 0;
        popup->WhenClosed([&closed](BasePopupScreen*) { ++closed; });
        popup->WaitForClose();

        popup->YesButton.Get()->Press();
        runtime.RunFrames(60);
        EXPECT_EQ(manager->OpenPopups().size(), 1u);
        EXPECT_TRUE(popup->Opened());

        popup->NoButton.Get()->Press();
        runtime.RunFrames(60);
        EXPECT_EQ(ran, (std::vector<std::string>{"confirm", "decline"}));
        EXPECT_TRUE(manager->OpenPopups().empty());
        EXPECT_FALSE(popup->Owner()->ActiveSelf());
        EXPECT_FALSE(popup->Opened());
        EXPECT_EQ(closed, 1);

        // Open again: the close callback was one-shot.
        EXPECT_EQ(Open(), popup);
        manager->NavigationBackClicked(); // Back runs the decline and closes
        runtime.RunFrames(60);
        EXPECT_EQ(ran.back(), "decline");
        EXPECT_EQ(ran.size(), 3u);
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(manager->OpenPopups().empty());
    }
} // namespace
