/*
 * Builds the templates of several one-off popups in code and registers them by address. Small
 * helpers give them the same panel, caption, message and picture style, and one function template
 * serves both holiday popups. Texts that depend on data are left empty here and filled by the
 * popup's own setup.
 */
#include "game/Popups/OneOffPopupTemplates.h"

#include "PopupParts.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/Popups/ChristmasRewardPopup.h"
#include "game/Popups/CrossPromoRewardPopup.h"
#include "game/Popups/LargeUpdatePopup.h"
#include "game/Popups/MigrationGenericPopup.h"
#include "game/Popups/NewYearRewardPopup.h"
#include "game/Popups/OfferwallRewardPopup.h"
#include "game/Popups/RateUsPopup.h"
#include "game/Popups/SignInInfoPopup.h"
#include "game/Screens/TemplateLayout.h"

namespace Scripts::Runtime::Screens::Popups
{
    namespace
    {
        constexpr Engine::Color PanelColor{0.2f, 0.24f, 0.32f, 1};
        constexpr Engine::Color CaptionColor{1, 0.85f, 0.3f, 1};
        constexpr Engine::Color GoColor{0.3f, 0.55f, 0.3f, 1};

        // Takes 84% of the root's width and 40% of its height. Everything placed on the panel uses
        // fractions of the panel, with y growing upwards: captions sit at 0.82 to 0.97 and buttons
        // start at 0.06.
        Engine::SceneObject* Panel(Engine::SceneObject* root)
        {
            return TemplateBox(root, "Panel", {0.08f, 0.3f}, {0.92f, 0.7f}, PanelColor)->Owner();
        }

        // For fixed captions only: it returns nothing, so a popup that changes its caption later
        // must create the label itself.
        void Caption(Engine::SceneObject* panel, const char* text)
        {
            TemplateLabel(panel, "Caption", text, 32, {0.05f, 0.82f}, {0.95f, 0.97f})->SetColor(CaptionColor);
        }

        Engine::UI::Text* Message(Engine::SceneObject* panel, const char* text, Engine::Vector2 low,
                                  Engine::Vector2 high)
        {
            Engine::UI::Text* message = TemplateLabel(panel, "Message", text, 22, low, high);
            // Keeps a long sentence inside its box by breaking it into lines instead of running
            // past the side.
            message->SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Wrap);
            return message;
        }

        Engine::UI::Image* Picture(Engine::SceneObject* parent, const char* name, Engine::Vector2 low,
                                   Engine::Vector2 high)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Stretch(object, low, high);
            auto* image = object->AddComponent<Engine::UI::Image>();
            // A picture is only decoration, so it must not catch clicks meant for what lies behind
            // it.
            image->SetRaycastTarget(false);
            return image;
        }

        // TPopup must have a Chest field and derive from HolidayRewardPopup of itself. The parts
        // are stacked without overlap: the button ends at 0.24, the chest takes 0.3 to 0.66 and
        // the message starts at 0.68.
        template <typename TPopup> Engine::SceneObject* HolidayPopup(const char* name, const char* caption)
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate(name);
            auto* popup = AddPopupOverCanvas<TPopup>(root);
            Engine::SceneObject* panel = Panel(root);
            Caption(panel, caption);
            Message(panel, "A gift chest is waiting for you.", {0.06f, 0.68f}, {0.94f, 0.82f});
            popup->Chest = Picture(panel, "Chest", {0.3f, 0.3f}, {0.7f, 0.66f});
            // Back belongs to the base template, so the popup is cast to that base to make the
            // object and the method pointer name the same class.
            PopupButton(panel, "Open", "Open", {0.3f, 0.06f}, {0.7f, 0.24f}, GoColor)
                ->onClick.Bind(static_cast<HolidayRewardPopup<TPopup>*>(popup), &HolidayRewardPopup<TPopup>::Back);
            return root;
        }
    } // namespace

    Engine::SceneObject* BuildLargeUpdatePopup()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("LargeUpdatePopup");
        auto* popup = AddPopupOverCanvas<LargeUpdatePopup>(root);
        Engine::SceneObject* panel = Panel(root);
        Caption(panel, "A big update!");
        // Its lower edge at 0.32 leaves a gap of 0.06 above the button, which ends at 0.26.
        Message(panel, "New lands, new foes and new rewards wait for you in this version.", {0.06f, 0.32f},
                {0.94f, 0.78f});
        // The popup binds its own continue button.
        popup->m_ContinueButton = PopupButton(panel, "Continue", "Continue", {0.3f, 0.06f}, {0.7f, 0.26f}, GoColor);
        return root;
    }

    Engine::SceneObject* BuildMigrationGenericPopup()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("MigrationGenericPopup");
        auto* popup = AddPopupOverCanvas<MigrationGenericPopup>(root);
        Engine::SceneObject* panel = Panel(root);
        // Made directly and not through the Caption helper, since the popup has to keep the label
        // to write the caption from its data. The colour is then set by hand to match the other
        // popups.
        popup->Caption = TemplateLabel(panel, "Caption", "", 32, {0.05f, 0.82f}, {0.95f, 0.97f});
        popup->Caption->SetColor(CaptionColor);
        popup->Description = Message(panel, "", {0.06f, 0.32f}, {0.94f, 0.8f});
        PopupButton(panel, "Close", "OK", {0.3f, 0.06f}, {0.7f, 0.26f}, GoColor)
            ->onClick.Bind(popup, &MigrationGenericPopup::Close);
        return root;
    }

    Engine::SceneObject* BuildChristmasRewardPopup()
    {
        return HolidayPopup<ChristmasRewardPopup>("ChristmasRewardPopup", "Merry Christmas!");
    }

    Engine::SceneObject* BuildNewYearRewardPopup()
    {
        return HolidayPopup<NewYearRewardPopup>("NewYearRewardPopup", "Happy New Year!");
    }

    Engine::SceneObject* BuildOfferwallRewardPopup()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("OfferwallRewardPopup");
        auto* popup = AddPopupOverCanvas<OfferwallRewardPopup>(root);
        popup->m_IsTransparentScreen = true;
        // Setup reads this link both for the currency it pays and for the icon it shows, so
        // changing the path changes the two together.
        popup->RewardCurrency =
            Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>("assets/currencies/Gems");
        Engine::SceneObject* panel = Panel(root);
        Caption(panel, "Offers completed");
        Message(panel, "Your reward for the offers:", {0.06f, 0.66f}, {0.94f, 0.8f});
        // The picture gets its sprite at setup, and its position is also sent with the currency
        // message. It shares the height band 0.32 to 0.64 with the amount, which begins to its
        // right at 0.44.
        popup->RewardIcon = Picture(panel, "RewardIcon", {0.2f, 0.32f}, {0.4f, 0.64f});
        popup->RewardAmount = TemplateLabel(panel, "Amount", "", 30, {0.44f, 0.32f}, {0.8f, 0.64f});
        PopupButton(panel, "Claim", "Claim", {0.3f, 0.06f}, {0.7f, 0.26f}, GoColor)
            ->onClick.Bind(popup, &OfferwallRewardPopup::Claim);
        return root;
    }

    // Popups that build their own template bring their address as a constant, while the five built
    // here have theirs spelled out. A new popup of this kind needs both a builder and a line here.
    // The builders are passed as functions and not called at this point.
    void RegisterOneOffPopupTemplates()
    {
        Engine::TemplateRegistry::Register(RateUsPopup::TemplateAddress, &RateUsPopup::BuildTemplate, true);
        Engine::TemplateRegistry::Register("ui/screens/LargeUpdatePopup", &BuildLargeUpdatePopup, true);
        Engine::TemplateRegistry::Register("ui/screens/MigrationGenericPopup", &BuildMigrationGenericPopup, true);
        Engine::TemplateRegistry::Register("ui/screens/ChristmasRewardPopup", &BuildChristmasRewardPopup, true);
        Engine::TemplateRegistry::Register("ui/screens/NewYearRewardPopup", &BuildNewYearRewardPopup, true);
        Engine::TemplateRegistry::Register("ui/screens/OfferwallRewardPopup", &BuildOfferwallRewardPopup, true);
        Engine::TemplateRegistry::Register(CrossPromoRewardPopup::TemplateAddress,
                                           &CrossPromoRewardPopup::BuildTemplate, true);
        Engine::TemplateRegistry::Register(SignInInfoPopup::TemplateAddress, &SignInInfoPopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens::Popups
