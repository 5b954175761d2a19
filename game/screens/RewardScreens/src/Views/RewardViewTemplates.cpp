/*
 * Builds the reward view templates in code and registers a builder for each under its key. Build
 * makes the frame the views share and wires it to the view's fields; the other builders add their
 * own parts to the main panel and return the root. Positions are mostly given as anchors,
 * fractions of the parent from its lower left corner, so a part follows its parent's size. The
 * view code finds its parts through the fields set here, so a part left unwired is simply skipped
 * by the views that test for null.
 */
#include "game/RewardScreens/Views/RewardViewTemplates.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/RewardScreens/Views/CardRewardPrefab.h"
#include "game/RewardScreens/Views/ChestRewardPrefab.h"
#include "game/RewardScreens/Views/CurrencyRewardPrefab.h"
#include "game/RewardScreens/Views/HeroRewardPrefab.h"
#include "game/RewardScreens/Views/ProfileAvatarRewardPrefab.h"
#include "game/RewardScreens/Views/UpgradeUnitCardRewardPrefab.h"
#include "game/Screens/TemplateLayout.h"

namespace Scripts::Runtime::Screens::Rewards
{
    namespace
    {
        using Scripts::Runtime::Rewards::Views::RewardDetail;
        using Scripts::Runtime::Rewards::Views::RewardPrefab;

        // Makes a centred white text filling the given part of its parent. Raycasts are off so
        // that the text does not catch taps meant for what lies beneath it.
        Engine::UI::Text* Label(Engine::SceneObject* parent, const char* name, int size, Engine::Vector2 anchorMin,
                                Engine::Vector2 anchorMax)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax);
            auto* label = object->AddComponent<Engine::UI::Text>();
            label->SetFontSize(size);
            label->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
            label->SetColor(Engine::Color::White());
            label->SetRaycastTarget(false);
            return label;
        }

        // Makes a flat coloured image, by default over the whole parent. Like Label it takes no
        // raycasts, so an image that must be tapped cannot come from here unchanged.
        Engine::UI::Image* Panel(Engine::SceneObject* parent, const char* name, Engine::Color colour,
                                 Engine::Vector2 anchorMin = {0, 0}, Engine::Vector2 anchorMax = {1, 1})
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax);
            auto* image = object->AddComponent<Engine::UI::Image>();
            image->SetColor(colour);
            image->SetRaycastTarget(false);
            return image;
        }

        // The parts every view shares; the view's own parts go on the returned face.
        template <typename View> View* Build(const char* name, Engine::SceneObject*& root, bool withDetail = true)
        {
            // The root goes back through the reference because callers need both it, to return,
            // and the typed view, to wire more parts.
            root = Engine::SceneObject::CreateTemplate(name);
            // Both anchors sit at the centre, so the offsets alone give the size: 225 to either
            // side and 180 up and down make 450 by 360.
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {-225, -180}, {225, 180});
            auto* view = root->AddComponent<View>();
            Engine::UI::Image* face = Panel(root, "MainPanel", {0.22f, 0.27f, 0.38f, 1});
            // The view's own parts belong under this panel, not under the root, where they would
            // stay visible if the panel were hidden.
            view->MainPanel = face->Owner();
            // A view that passes false gets no RewardDetail and must show its reward through parts
            // of its own.
            if (withDetail)
            {
                auto* detail = Engine::SceneObject::Create("RewardDetail", face->Owner())->AddComponent<RewardDetail>();
                Stretch(detail->Owner());
                // Name, icon and value stack from top to bottom with small gaps: the name starts
                // at 0.8 above an icon ending at 0.78, and the value ends at 0.26 below an icon
                // starting at 0.3.
                detail->RewardName = Label(detail->Owner(), "Name", 24, {0.05f, 0.8f}, {0.95f, 0.97f});
                detail->RewardIcon =
                    Panel(detail->Owner(), "Icon", Engine::Color::White(), {0.2f, 0.3f}, {0.8f, 0.78f});
                detail->RewardValue = Label(detail->Owner(), "Value", 30, {0.05f, 0.04f}, {0.95f, 0.26f});
                view->RewardDetail = detail;
            }
            // The badge takes the upper right corner of the face, from 0.62 across and 0.86 up:
            // about 171 by 50 at the template's size.
            Engine::UI::Image* badge = Panel(face->Owner(), "NewPanel", {0.85f, 0.3f, 0.2f, 1}, {0.62f, 0.86f}, {1, 1});
            Label(badge->Owner(), "Label", 18, {0, 0}, {1, 1})->SetText("New");
            // Starts hidden; the view switches it on through NewPanel.
            badge->Owner()->SetActive(false);
            view->NewPanel = badge->Owner();
            // Sits beside the main panel under the root and covers the same full area, so the two
            // can be switched independently. It also starts hidden.
            Engine::UI::Image* back = Panel(root, "BackCover", {0.45f, 0.3f, 0.15f, 1});
            Label(back->Owner(), "Mark", 90, {0, 0}, {1, 1})->SetText("?");
            back->Owner()->SetActive(false);
            view->BackCover = back->Owner();
            return view;
        }

        // Builds a view for a reward with a rarity. View must have a Rarity member besides the
        // fields Build fills.
        template <typename View> Engine::SceneObject* Card(const char* name)
        {
            Engine::SceneObject* root = nullptr;
            View* view = Build<View>(name, root);
            // The stripe lies in the gap between value and icon, from 0.27 to 0.29 of the height,
            // which is 7.2 of 360. It starts white and takes the rarity's colour when
            // RarityColouring is applied.
            view->Rarity.Raritycoloured.emplace_back(
                Panel(view->MainPanel.Get(), "RarityStripe", Engine::Color::White(), {0, 0.27f}, {1, 0.29f}));
            return root;
        }

        Engine::SceneObject* BuildCurrency()
        {
            Engine::SceneObject* root = nullptr;
            Build<CurrencyRewardPrefab>("CurrencyReward", root);
            return root;
        }

        Engine::SceneObject* BuildHero()
        {
            Engine::SceneObject* root = nullptr;
            auto* view = Build<HeroRewardPrefab>("HeroReward", root);
            // The header covers the same band as the detail's name. A hero amount fills the header
            // and a preview fills the detail, so one of the two carries the name.
            auto* header = Engine::SceneObject::Create("Header", view->MainPanel.Get())->AddComponent<HeroHeader>();
            Stretch(header->Owner(), {0.05f, 0.8f}, {0.95f, 0.97f});
            header->NameText = Label(header->Owner(), "Name", 24, {0, 0}, {1, 1});
            view->Header = header;
            // A label apart from the one Build adds, because HeroRewardPrefab rewrites it through
            // NewLabel for each reward.
            view->NewLabel = Label(view->NewPanel.Get(), "NewLabel", 16, {0, 0}, {1, 1});
            return root;
        }

        Engine::SceneObject* BuildChest()
        {
            Engine::SceneObject* root = nullptr;
            Build<ChestRewardPrefab>("ChestReward", root);
            return root;
        }

        // A card's name over its picture.
        GameCardHeader* CardHeader(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                                   Engine::Vector2 anchorMax)
        {
            // The name takes the lower 0.3 of the header and the picture the rest, so both scale
            // with the area the caller gives.
            auto* header = Engine::SceneObject::Create(name, parent)->AddComponent<GameCardHeader>();
            Stretch(header->Owner(), anchorMin, anchorMax);
            header->NameText = Label(header->Owner(), "Name", 18, {0, 0}, {1, 0.3f});
            header->Icon = Panel(header->Owner(), "Icon", Engine::Color::White(), {0.25f, 0.32f}, {0.75f, 1});
            // Keeps the picture from being stretched to the shape of its area.
            header->Icon->SetPreserveAspect(true);
            return header;
        }

        // The card and its promoted form side by side, a row per number that grows, then the
        // abilities that become stronger.
        Engine::SceneObject* BuildUpgradeUnitCard()
        {
            Engine::SceneObject* root = nullptr;
            // Built without the shared detail, as two card headers, the stats and the abilities
            // take its place.
            auto* view = Build<UpgradeUnitCardRewardPrefab>("UpgradeUnitCardReward", root, false);
            Engine::SceneObject* face = view->MainPanel.Get();
            Label(face, "Title", 22, {0.05f, 0.88f}, {0.95f, 0.98f})->SetText("Promotion");
            // From ends at 0.45 and To starts at 0.55, which leaves the tenth between them for the
            // arrow.
            view->From = CardHeader(face, "From", {0.03f, 0.6f}, {0.45f, 0.87f});
            Label(face, "Arrow", 30, {0.45f, 0.68f}, {0.55f, 0.8f})->SetText(">");
            view->To = CardHeader(face, "To", {0.55f, 0.6f}, {0.97f, 0.87f});

            Engine::SceneObject* statsObject = Engine::SceneObject::Create("Stats", face);
            // The list is 0.39 of the face's height, about 140 of 360, which holds six rows of 22,
            // 132 in all, if none is hidden.
            Stretch(statsObject, {0.05f, 0.2f}, {0.95f, 0.59f});
            auto* stats = statsObject->AddComponent<UnitPromotionStatsPanel>();
            auto* list = statsObject->AddComponent<Engine::UI::VerticalLayout>();
            // Rows take the full width but keep their preferred height; with forced height the
            // visible rows would spread over the whole list.
            list->SetChildControlWidth(true);
            list->SetChildControlHeight(true);
            list->SetChildForceExpandWidth(true);
            list->SetChildForceExpandHeight(false);
            // Adds one row and hands its object and its value text to the panel through the two
            // references. The name serves as both object name and caption.
            const auto row = [statsObject](const char* name, Engine::ObjectRef<Engine::SceneObject>& rowRef,
                                           Engine::ObjectRef<Engine::UI::Text>& textRef)
            {
                Engine::SceneObject* line = Engine::SceneObject::Create(name, statsObject);
                line->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(22);
                Label(line, "Name", 16, {0, 0}, {0.45f, 1})->SetText(name);
                textRef = Label(line, "Value", 16, {0.45f, 0}, {1, 1});
                rowRef = line;
                // Rows start hidden, so a number that does not change need not leave an empty
                // line. The panel holds rowRef to switch a row on.
                line->SetActive(false);
            };
            row("Damage", stats->m_DamageRow, stats->m_DamageText);
            row("Health", stats->m_HealthRow, stats->m_HealthText);
            row("Movement", stats->m_MovementRow, stats->m_MovementText);
            row("Attack", stats->m_AttackRow, stats->m_AttackText);
            row("Defense", stats->m_DefenseRow, stats->m_DefenseText);
            row("Power", stats->m_PowerRow, stats->m_PowerText);
            view->StatsPanel = stats;

            Engine::SceneObject* abilitiesObject = Engine::SceneObject::Create("Abilities", face);
            Stretch(abilitiesObject, {0.05f, 0.03f}, {0.95f, 0.18f});
            auto* abilities = abilitiesObject->AddComponent<PromotionUpgradedAbilitiesPanel>();
            auto* icons = abilitiesObject->AddComponent<Engine::UI::HorizontalLayout>();
            icons->SetSpacing(8);
            icons->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
            // The layout only places the icons and leaves their size alone, so they keep the 46 by
            // 46 set on the icon template.
            icons->SetChildControlWidth(false);
            icons->SetChildControlHeight(false);
            icons->SetChildForceExpandWidth(false);
            icons->SetChildForceExpandHeight(false);
            // The strip is the parent for the icons as well as the owner of the panel.
            abilities->m_ContentParent = abilitiesObject;
            // A template of its own rather than a child of the strip, so the strip starts empty
            // and the panel copies the icon as needed.
            Engine::SceneObject* icon = Engine::SceneObject::CreateTemplate("AbilityIcon");
            // With both anchors at one point, the size delta is the icon's whole size. The strip
            // is 0.15 of 360, or 54 high, so 46 fits.
            Stretch(icon, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta({46, 46});
            auto* ability = icon->AddComponent<AbilityPrefab>();
            // Added directly and not through Panel, which would turn off the raycasts the button
            // relies on.
            icon->AddComponent<Engine::UI::Image>()->SetColor({0.35f, 0.3f, 0.5f, 1});
            ability->Icon = Panel(icon, "Icon", Engine::Color::White(), {0.1f, 0.1f}, {0.9f, 0.9f});
            auto* tap = icon->AddComponent<Engine::UI::Button>();
            tap->onClick.Bind(ability, &AbilityPrefab::Click);
            ability->Button = tap;
            abilities->m_Prefab = ability;
            view->AbilitiesPanel = abilities;
            return root;
        }

        Engine::SceneObject* BuildProfileAvatar()
        {
            Engine::SceneObject* root = nullptr;
            Build<ProfileAvatarRewardPrefab>("ProfileAvatarReward", root);
            return root;
        }
    } // namespace

    void RewardViewTemplates::Register()
    {
        // The registry takes builders without arguments, so the lambdas supply Card with its view
        // type and name.
        Engine::TemplateRegistry::Register(UnitCard, [] { return Card<UnitCardRewardPrefab>("UnitCardReward"); });
        Engine::TemplateRegistry::Register(Spell, [] { return Card<SpellRewardPrefab>("SpellReward"); });
        Engine::TemplateRegistry::Register(Currency, &BuildCurrency);
        Engine::TemplateRegistry::Register(Hero, &BuildHero);
        Engine::TemplateRegistry::Register(Chest, &BuildChest);
        Engine::TemplateRegistry::Register(ProfileAvatar, &BuildProfileAvatar);
        Engine::TemplateRegistry::Register(UpgradeUnitCard, &BuildUpgradeUnitCard);
    }
} // namespace Scripts::Runtime::Screens::Rewards
