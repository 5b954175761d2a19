/*
 * Builds the templates of the reward views in code and registers them by address. Build makes the
 * frame that the views have in common: a face with name, icon and value, a "New" badge and a back
 * cover. Card adds a rarity stripe to it, the hero builder adds a header, and the other builders
 * use it unchanged. The builders link the parts into the view's fields, so a part added here is of
 * no use to the view until it is linked as well.
 */
#include "game/Screens/Rewards/Views/RewardViewTemplates.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Screens/Rewards/Views/CardRewardPrefab.h"
#include "game/Screens/Rewards/Views/ChestRewardPrefab.h"
#include "game/Screens/Rewards/Views/CurrencyRewardPrefab.h"
#include "game/Screens/Rewards/Views/HeroRewardPrefab.h"
#include "game/Screens/Rewards/Views/ProfileAvatarRewardPrefab.h"
#include "game/Screens/TemplateLayout.h"

namespace Scripts::Runtime::Screens::Rewards
{
    namespace
    {
        using Scripts::Runtime::Rewards::Views::RewardDetail;
        using Scripts::Runtime::Rewards::Views::RewardPrefab;

        // Leaves the text empty and returns the component, so that fixed words are set by the
        // caller and the rest can be filled later.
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

        // Takes no taps, so a reward view does not block what lies behind it. Without anchors it
        // covers its parent.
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
        template <typename View> View* Build(const char* name, Engine::SceneObject*& root)
        {
            // Handed back through the reference, because the registry needs the root while the
            // callers go on working with the view.
            root = Engine::SceneObject::CreateTemplate(name);
            // Both anchors sit at the centre, so the offsets alone give the size: 450 wide and 360
            // high.
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {-225, -180}, {225, 180});
            auto* view = root->AddComponent<View>();
            Engine::UI::Image* face = Panel(root, "MainPanel", {0.22f, 0.27f, 0.38f, 1});
            view->MainPanel = face->Owner();
            auto* detail = Engine::SceneObject::Create("RewardDetail", face->Owner())->AddComponent<RewardDetail>();
            // Fills the face, which makes the fractions of the name, icon and value below
            // fractions of the face too.
            Stretch(detail->Owner());
            detail->RewardName = Label(detail->Owner(), "Name", 24, {0.05f, 0.8f}, {0.95f, 0.97f});
            detail->RewardIcon = Panel(detail->Owner(), "Icon", Engine::Color::White(), {0.2f, 0.3f}, {0.8f, 0.78f});
            detail->RewardValue = Label(detail->Owner(), "Value", 30, {0.05f, 0.04f}, {0.95f, 0.26f});
            view->RewardDetail = detail;
            Engine::UI::Image* badge = Panel(face->Owner(), "NewPanel", {0.85f, 0.3f, 0.2f, 1}, {0.62f, 0.86f}, {1, 1});
            Label(badge->Owner(), "Label", 18, {0, 0}, {1, 1})->SetText("New");
            // Starts hidden, as does the back cover, so a fresh copy shows its face without a
            // badge until something switches them on.
            badge->Owner()->SetActive(false);
            view->NewPanel = badge->Owner();
            Engine::UI::Image* back = Panel(root, "BackCover", {0.45f, 0.3f, 0.15f, 1});
            Label(back->Owner(), "Mark", 90, {0, 0}, {1, 1})->SetText("?");
            back->Owner()->SetActive(false);
            view->BackCover = back->Owner();
            return view;
        }

        template <typename View> Engine::SceneObject* Card(const char* name)
        {
            Engine::SceneObject* root = nullptr;
            View* view = Build<View>(name, root);
            // The stripe runs from 0.27 to 0.29, in the gap between the value, which ends at 0.26,
            // and the icon, which starts at 0.3. It goes into a list, so more coloured parts can
            // be added beside it.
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

        // Build has to come first, since the header hangs on its MainPanel and the extra label on
        // its NewPanel.
        Engine::SceneObject* BuildHero()
        {
            Engine::SceneObject* root = nullptr;
            auto* view = Build<HeroRewardPrefab>("HeroReward", root);
            auto* header = Engine::SceneObject::Create("Header", view->MainPanel.Get())->AddComponent<HeroHeader>();
            // The same box as the shared reward name in Build, so a change to one needs a look at
            // the other.
            Stretch(header->Owner(), {0.05f, 0.8f}, {0.95f, 0.97f});
            // HeroHeader writes the hero's name through this link and skips it when it is not set.
            header->NameText = Label(header->Owner(), "Name", 24, {0, 0}, {1, 1});
            view->Header = header;
            // A child of the badge, so it is hidden and shown together with it.
            view->NewLabel = Label(view->NewPanel.Get(), "NewLabel", 16, {0, 0}, {1, 1});
            return root;
        }

        Engine::SceneObject* BuildChest()
        {
            Engine::SceneObject* root = nullptr;
            Build<ChestRewardPrefab>("ChestReward", root);
            return root;
        }

        Engine::SceneObject* BuildProfileAvatar()
        {
            Engine::SceneObject* root = nullptr;
            Build<ProfileAvatarRewardPrefab>("ProfileAvatarReward", root);
            return root;
        }
    } // namespace

    // Has to run before a reward view is requested by one of these addresses.
    void RewardViewTemplates::Register()
    {
        // Card takes the template's name, so a lambda wraps it into a builder without parameters
        // like the others.
        Engine::TemplateRegistry::Register(UnitCard, [] { return Card<UnitCardRewardPrefab>("UnitCardReward"); });
        Engine::TemplateRegistry::Register(Spell, [] { return Card<SpellRewardPrefab>("SpellReward"); });
        Engine::TemplateRegistry::Register(Currency, &BuildCurrency);
        Engine::TemplateRegistry::Register(Hero, &BuildHero);
        Engine::TemplateRegistry::Register(Chest, &BuildChest);
        Engine::TemplateRegistry::Register(ProfileAvatar, &BuildProfileAvatar);
    }
} // namespace Scripts::Runtime::Screens::Rewards
