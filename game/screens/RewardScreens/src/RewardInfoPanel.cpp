/*
 * Sums up what a chest may contain: a currency row, a resource row, a card count or range, and
 * icons for the kinds of card. Create sorts each preview by comparing its type with the configured
 * lists, then splits the card previews into those sure to come and those merely possible. Icons
 * are copies of a prefab, recorded in m_Graphics so that the next Create can destroy them before
 * adding new ones.
 */
#include "game/RewardScreens/RewardInfoPanel.h"

#include "framework/MetaRewards/Interfaces/IDecoratedRewardPreview.h"
#include "game/Rewards/CardDecoratedRewardTypePreview.h"

#include <algorithm>
#include <string>

namespace Scripts::Runtime::Screens::Rewards
{
    using Korvel::Framework::MetaRewards::IImageDecorator;
    using Korvel::Framework::MetaRewards::RewardType;
    using Korvel::Framework::MetaRewards::Interfaces::IDecoratedRewardPreview;

    namespace
    {
        bool Listed(const RewardInfoPanel::TypeList& types, const std::shared_ptr<RewardType>& type)
        {
            if (type == nullptr)
                return false;
            // Types are compared through RewardType::Equals and not by address, so a preview need
            // not hold the very object the list links to.
            return std::any_of(types.begin(), types.end(),
                               [&type](const auto& listed) { return RewardType::Equals(listed.Get(), type.get()); });
        }

        // Decorators of one rarity count once, whichever preview brought them.
        bool SameRarity(const IImageDecorator* left, const IImageDecorator* right)
        {
            if (left == right)
                return true;
            // Just the rarity colour decorators can match by content. Decorators of other kinds
            // are the same only when they are the same object.
            const auto* card = dynamic_cast<const Scripts::Runtime::Rewards::CardRarityColorDecorator*>(left);
            return card != nullptr && card->Equals(right);
        }

        // Keeps the first decorator of each kind in the order met. The result borrows raw
        // pointers, so the previews must outlive it.
        std::vector<const IImageDecorator*> DistinctDecorators(
            const std::vector<const IDecoratedRewardPreview*>& previews)
        {
            std::vector<const IImageDecorator*> distinct;
            for (const IDecoratedRewardPreview* preview : previews)
                for (const auto& decorator : preview->Decorators())
                {
                    if (decorator == nullptr)
                        continue;
                    const bool seen =
                        std::any_of(distinct.begin(), distinct.end(),
                                    [&decorator](const auto* kept) { return SameRarity(kept, decorator.get()); });
                    if (!seen)
                        distinct.push_back(decorator.get());
                }
            return distinct;
        }

        void ShowRow(const Engine::ObjectRef<RewardTypeCountRow>& row, bool shown)
        {
            if (RewardTypeCountRow* view = row.Get())
                view->Owner()->SetActive(shown);
        }
    } // namespace

    void RewardInfoPanel::Create(const std::vector<std::shared_ptr<Preview>>& previews)
    {
        // Both rows start hidden and come back when a matching preview turns up, so nothing stays
        // visible from an earlier call.
        ShowRow(CurrencyRewardRow, false);
        ShowRow(ResourceRewardRow, false);

        int minimum = 0;
        int maximum = 0;
        std::vector<const IDecoratedRewardPreview*> cards;
        for (const auto& preview : previews)
        {
            if (preview == nullptr)
                continue;
            const std::shared_ptr<RewardType> type = preview->Type();
            // The three list checks are independent, so a type that stands in two lists is handled
            // under both.
            if (Listed(CurrencyRewards, type))
            {
                ShowRow(CurrencyRewardRow, true);
                if (RewardTypeCountRow* row = CurrencyRewardRow.Get())
                    row->SetRewardCount(*preview);
            }
            if (Listed(ResourceRewards, type))
            {
                ShowRow(ResourceRewardRow, true);
                if (RewardTypeCountRow* row = ResourceRewardRow.Get())
                    row->SetRewardCount(*preview);
            }
            if (Listed(CardRewards, type))
            {
                // Amounts add up across previews: ranges of 1 to 1 and 0 to 2 give a minimum of 1
                // and a maximum of 3.
                minimum += preview->PossibleAmounts().x;
                maximum += preview->PossibleAmounts().y;
                // A card preview without decorators support still counts in the totals but brings
                // no icon.
                if (const auto* decorated = dynamic_cast<const IDecoratedRewardPreview*>(preview.get()))
                    cards.push_back(decorated);
            }
        }

        if (Engine::UI::Text* label = CardsLabel.Get())
        {
            // Equal bounds show a single number, such as "3", while 1 and 3 show "1 - 3".
            label->SetText(minimum == maximum ? std::to_string(maximum)
                                              : std::to_string(minimum) + " - " + std::to_string(maximum));
            // A chest without cards has no cards line, rather than a bare 0.
            label->Owner()->SetActive(maximum > 0);
        }

        ClearTypes();

        std::vector<const IDecoratedRewardPreview*> sure;
        // A minimum above zero means the chest holds at least one of this card.
        for (const IDecoratedRewardPreview* card : cards)
            if (card->PossibleAmounts().x > 0)
                sure.push_back(card);
        for (const IImageDecorator* decorator : DistinctDecorators(sure))
            AddIcon(SureCardTypesPanel.Get(), *decorator, false);

        // A reward already sure is not offered again as a possibility.
        std::vector<const IDecoratedRewardPreview*> possible;
        for (const IDecoratedRewardPreview* card : cards)
        {
            if (card->PossibleAmounts().x != 0)
                continue;
            // The match is by reward id, not by rarity. If one id has a preview of 1 to 1 and
            // another of 0 to 2, it appears among the sure cards alone, yet a different card of
            // the same rarity can still put that colour in the possible panel.
            const bool alsoSure = std::any_of(sure.begin(), sure.end(),
                                              [card](const IDecoratedRewardPreview* kept)
                                              { return kept->RewardId() == card->RewardId(); });
            if (!alsoSure)
                possible.push_back(card);
        }
        const std::vector<const IImageDecorator*> possibleDecorators = DistinctDecorators(possible);
        for (const IImageDecorator* decorator : possibleDecorators)
            AddIcon(PossibleCardTypesPanel.Get(), *decorator, true);
        // An empty panel is switched off, and switched on again when a later call has icons for
        // it.
        if (Engine::Transform* panel = PossibleCardTypesPanel.Get())
            panel->Owner()->SetActive(!possibleDecorators.empty());
    }

    void RewardInfoPanel::AddIcon(Engine::Transform* parent, const IImageDecorator& decorator, bool opaque)
    {
        Engine::UI::Image* prefab = CarTypePrefab.Get();
        if (prefab == nullptr)
            return;
        Engine::SceneObject* copy = Engine::Instantiate(prefab->Owner(), parent != nullptr ? parent->Owner() : nullptr);
        // The prefab may be an inactive object, as the one from BuildRewardInfoPanel is, and its
        // copies would then start hidden.
        copy->SetActive(true);
        if (auto* image = copy->GetComponent<Engine::UI::Image>())
        {
            decorator.Decorate(*image);
            if (opaque)
            {
                // Has to follow Decorate, which may set a colour of its own. Only the alpha is
                // changed, so the decorator's tint stays.
                Engine::Color color = image->GetColor();
                color.a = 1.0f;
                image->SetColor(color);
            }
        }
        m_Graphics->emplace_back(copy);
    }

    // Clearing the list along with the objects keeps a later call from destroying the same icons
    // twice.
    void RewardInfoPanel::ClearTypes()
    {
        for (const auto& graphic : *m_Graphics)
            Engine::Destroy(graphic);
        m_Graphics->clear();
    }
} // namespace Scripts::Runtime::Screens::Rewards
