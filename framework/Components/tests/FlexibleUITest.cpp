/*
 * Checks how a skin styles a button and how an image panel fills its rows. The button tests cover
 * looking a skin up by kind, building a new button from one, and restyling an object put together
 * by hand. Where components are involved, a HeadlessRuntime is created before the scene objects,
 * and frames advance when a test asks for them. Results are read back from the scene, by child
 * names, sprite names and component values.
 */
#include "framework/Components/FlexibleUI/FlexibleUIButton.h"
#include "framework/Components/FlexibleUI/FlexibleUIButtonSkin.h"
#include "framework/Components/Panels/GenericImagePanel.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"

#include <gtest/gtest.h>

using namespace Korvel::Framework::Components::FlexibleUI;
using Assets::FlexibleUIButtonSkin;
using Assets::FlexibleUIData;
using Widgets::FlexibleUIButton;

namespace
{
    // Returns a new skin on each call, so two skins with equal settings still differ by pointer,
    // which is what the lookup test compares. The two sprites carry different names, letting a
    // test tell which one landed where.
    std::shared_ptr<FlexibleUIButtonSkin> Skin(ButtonType type, bool icon, bool text)
    {
        auto skin = std::make_shared<FlexibleUIButtonSkin>();
        skin->Type = type;
        skin->DefaultSprite = Engine::Render::Sprite::CreatePlaceholder("back", 8, 8);
        skin->ButtonSpriteState.pressedSprite = Engine::Render::Sprite::CreatePlaceholder("pressed", 8, 8);
        skin->DefaultColor = Engine::Color(0.2f, 0.4f, 0.6f, 1);
        skin->WithIcon = icon;
        skin->WithText = text;
        skin->DefaultText = "OK";
        return skin;
    }

    // Lists names in child order, so a comparison checks the order of the parts as well as which
    // ones exist.
    std::vector<std::string> ChildNames(const Engine::SceneObject* object)
    {
        std::vector<std::string> names;
        for (size_t i = 0; i < object->ChildCount(); ++i)
            names.push_back(object->GetChild(i)->Name());
        return names;
    }
} // namespace

TEST(FlexibleUITest, TheSkinOfAKindOrElseTheFirst)
{
    FlexibleUIData data;
    // An empty list has no first skin to fall back on, so the answer is null.
    EXPECT_EQ(data.GetButtonSkin(ButtonType::Confirm), nullptr);
    data.ButtonsSkin = {Skin(ButtonType::Default, false, false), Skin(ButtonType::Confirm, false, false)};
    EXPECT_EQ(data.GetButtonSkin(ButtonType::Confirm), data.ButtonsSkin[1]);
    // No skin of kind Icon is listed, so the lookup falls back to index 0.
    EXPECT_EQ(data.GetButtonSkin(ButtonType::Icon), data.ButtonsSkin[0]);
}

TEST(FlexibleUITest, ANewButtonIsNamedAfterItsSkinWithItsParts)
{
    Engine::Testing::HeadlessRuntime runtime;
    auto skin = Skin(ButtonType::Confirm, true, true);
    // The kind passed in differs from the skin's own: the name comes out as ConfirmButton, from
    // the skin's Type, not from the Decline argument.
    FlexibleUIButton* button = skin->Create(ButtonType::Decline);
    Engine::SceneObject* object = button->Owner();
    EXPECT_EQ(object->Name(), "ConfirmButton");
    EXPECT_EQ(ChildNames(object), (std::vector<std::string>{"Background", "Icon", "Text"}));
    auto* icon = dynamic_cast<Engine::UI::LayoutRect*>(object->GetChild(1)->GetTransform());
    EXPECT_EQ(icon->GetRect().width, 50.0f) << "a square of the button's height";
    EXPECT_EQ(object->GetChild(2)->GetComponent<Engine::UI::Text>()->GetText(), "OK");
}

TEST(FlexibleUITest, RestylingSwapsSpritesAndAddsOrRemovesParts)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* object = Engine::SceneObject::Create("Button");
    object->AddComponent<Engine::UI::LayoutRect>()->SetSizeDelta({150, 50});
    auto* image = object->AddComponent<Engine::UI::Image>();
    auto* button = object->AddComponent<Engine::UI::Button>();
    // The object starts with an icon and no label, while the skin below asks for the reverse, so
    // one restyle has to remove a child and add another.
    Engine::SceneObject::Create("Icon", object);
    auto* flexible = object->AddComponent<FlexibleUIButton>();
    flexible->m_ButtonType = ButtonType::Text;
    flexible->SkinData = std::make_shared<FlexibleUIData>();
    flexible->SkinData->ButtonsSkin = {Skin(ButtonType::Text, false, true)};

    runtime.RunFrames(2);
    EXPECT_EQ(image->GetSprite(), nullptr) << "the game never restyles";

    flexible->OnSkinUI();
    EXPECT_EQ(button->GetTransition(), Engine::UI::Transition::SpriteSwap);
    EXPECT_EQ(image->GetSprite()->Name(), "back");
    EXPECT_EQ(image->GetType(), Engine::UI::Image::Type::Sliced);
    EXPECT_EQ(image->GetColor(), Engine::Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(button->GetSpriteState().pressedSprite->Name(), "pressed");
    EXPECT_EQ(ChildNames(object), (std::vector<std::string>{"Text"}));

    // With this flag set, a restyle leaves the image's colour alone; without it the white set next
    // would turn back into the skin's 0.2, 0.4, 0.6.
    flexible->OwerideColor = true;
    image->SetColor(Engine::Color::White());
    flexible->OnSkinUI();
    EXPECT_EQ(image->GetColor(), Engine::Color::White());
    EXPECT_EQ(ChildNames(object), (std::vector<std::string>{"Text"})) << "an existing label is kept";
}

TEST(FlexibleUITest, ImagePanelRowsShowTheTemplateSprite)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("Images");
    auto* panel = root->AddComponent<Korvel::Framework::Components::Panels::GenericImagePanel>();
    // The template is itself a child of the panel's content, so the rows are counted through
    // Instances() and not through the children of root.
    auto* templateImage = Engine::SceneObject::Create("Image", root)->AddComponent<Engine::UI::Image>();
    templateImage->SetSprite(Engine::Render::Sprite::CreatePlaceholder("star", 8, 8));
    panel->Prefab = templateImage;
    panel->PanelContent = root;
    panel->Create(2);
    ASSERT_EQ(panel->Instances().size(), 2u);
    EXPECT_EQ(panel->Instances()[1]->GetSprite()->Name(), "star");
}

TEST(FlexibleUITest, ImagePanelRowsTakeTheGivenSpritesAndKeepTheirOwnPastTheList)
{
    using Engine::Render::Sprite;
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("Images");
    auto* panel = root->AddComponent<Korvel::Framework::Components::Panels::GenericImagePanel>();
    auto* templateImage = Engine::SceneObject::Create("Image", root)->AddComponent<Engine::UI::Image>();
    templateImage->SetSprite(Sprite::CreatePlaceholder("star", 8, 8));
    panel->Prefab = templateImage;
    panel->PanelContent = root;

    panel->Create({Sprite::CreatePlaceholder("sword", 8, 8), Sprite::CreatePlaceholder("shield", 8, 8)});
    // Reads the rows afresh at each call, so the same lambda serves before and after the second
    // Create.
    const auto names = [panel]
    {
        std::vector<std::string> shown;
        for (auto* image : panel->Instances())
            shown.push_back(image->GetSprite()->Name());
        return shown;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"sword", "shield"}));

    // More rows than sprites: the first take the list again, the new one keeps the template's.
    panel->Create(3);
    ASSERT_EQ(panel->Instances().size(), 3u);
    EXPECT_EQ(names(), (std::vector<std::string>{"sword", "shield", "star"}));
}
