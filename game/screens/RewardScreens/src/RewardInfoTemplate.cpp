/*
 * Builds a reward info panel in code: background, two count rows, the card count, two icon strips
 * and the hidden prefab for their icons. It then links these parts and the reward type lists to
 * the RewardInfoPanel component, whose Create relies on them to sort and show previews. Texts
 * start empty, as Create fills them in.
 */
#include "game/RewardScreens/RewardInfoTemplate.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/RewardScreens/RewardTypeCountRow.h"
#include "game/Screens/TemplateLayout.h"

namespace Scripts::Runtime::Screens::Rewards
{
    RewardInfoPanel* BuildRewardInfoPanel(Engine::SceneObject* parent, Engine::Vector2 anchorMin,
                                          Engine::Vector2 anchorMax, Engine::Color background)
    {
        using Link = Engine::AssetLink<Korvel::Framework::MetaRewards::RewardType>;
        Engine::UI::Image* body = TemplateBox(parent, "RewardInfo", anchorMin, anchorMax, background);
        // The images here do not take pointer input, so the panel does not block what lies behind
        // it.
        body->SetRaycastTarget(false);
        auto* info = body->Owner()->AddComponent<RewardInfoPanel>();
        // Makes one row, with the icon in the left 30 percent and the label in the rest. Positions
        // are fractions of the panel.
        const auto row = [&](const char* name, Engine::Vector2 min, Engine::Vector2 max)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, body->Owner());
            Stretch(object, min, max);
            auto* view = object->AddComponent<RewardTypeCountRow>();
            Engine::UI::Image* icon = TemplateBox(object, "Icon", {0, 0.05f}, {0.3f, 0.95f}, Engine::Color::White());
            icon->SetPreserveAspect(true);
            icon->SetRaycastTarget(false);
            view->TypeIcon = icon;
            view->Label = TemplateLabel(object, "Label", "", 20, {0.3f, 0}, {1, 1});
            return view;
        };
        info->CurrencyRewardRow = row("CurrencyRow", {0.05f, 0.68f}, {0.95f, 0.95f});
        info->ResourceRewardRow = row("ResourceRow", {0.05f, 0.4f}, {0.95f, 0.67f});
        info->CardsLabel = TemplateLabel(body->Owner(), "Cards", "", 20, {0.05f, 0.2f}, {0.4f, 0.4f});
        // Makes an icon strip. The layout controls the width of its children without stretching
        // them, so each icon keeps its preferred width, while the height fills the strip.
        const auto icons = [&](const char* name, Engine::Vector2 min, Engine::Vector2 max)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, body->Owner());
            Stretch(object, min, max);
            auto* layout = object->AddComponent<Engine::UI::HorizontalLayout>();
            layout->SetSpacing(4);
            layout->SetChildControlWidth(true);
            layout->SetChildControlHeight(true);
            layout->SetChildForceExpandWidth(false);
            layout->SetChildForceExpandHeight(true);
            return object->GetTransform();
        };
        // The sure icons share a band with the card count, which ends at 0.4 where they begin. The
        // possible icons lie in the band below.
        info->SureCardTypesPanel = icons("SureCardTypes", {0.4f, 0.2f}, {0.95f, 0.4f});
        info->PossibleCardTypesPanel = icons("PossibleCardTypes", {0.4f, 0.02f}, {0.95f, 0.2f});
        Engine::UI::Image* rarity =
            TemplateBox(body->Owner(), "CardType", {0, 0}, {0.1f, 0.1f}, Engine::Color::White());
        // This width is what the strips read. Three icons with a spacing of 4 take 3 * 24 + 2 * 4
        // = 80, given enough room.
        rarity->Owner()->AddComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(24);
        rarity->SetRaycastTarget(false);
        // The prefab sits inside the panel itself, so it is kept inactive and AddIcon activates
        // the copies.
        rarity->Owner()->SetActive(false);
        info->CarTypePrefab = rarity;
        // These lists decide where a preview shows up. A type in none of them is left out of the
        // panel.
        info->CurrencyRewards = {Link("assets/rewards/types/GoldReward"), Link("assets/rewards/types/GemsReward")};
        info->ResourceRewards = {Link("assets/rewards/types/ResourceRewardType")};
        // Spell and hero rewards stand beside unit cards here, so they count towards the same card
        // total and icons.
        info->CardRewards = {Link("assets/rewards/types/UnitCardReward"), Link("assets/rewards/types/SpellCardReward"),
                             Link("assets/rewards/types/HeroReward"), Link("assets/rewards/types/CardRewardType")};
        return info;
    }
} // namespace Scripts::Runtime::Screens::Rewards
