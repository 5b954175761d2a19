/*
 * Keeps one view per owned hero, in the order of the list given to Create. Views are matched by
 * card id, created when missing and destroyed when their hero is gone. Lookups by hero go through
 * GetIndex, whose positions refer to the list returned by Cards. Hiding a card with RefreshFilled
 * does not remove it from that list, so indexes stay stable.
 */
#include "game/CardScreens/PlayerHeroesPanel.h"

#include "game/HeroCards/CardsPlayerHero.h"

#include <algorithm>

namespace Scripts::Runtime::CardScreens
{
    void PlayerHeroesPanel::Create(const std::vector<std::shared_ptr<Scripts::Cards::CardsPlayerHero>>& heroes)
    {
        auto& views = *m_Views;
        // References to destroyed views go first, because the search and the cleanup below
        // dereference every remaining entry.
        views.erase(std::remove_if(views.begin(), views.end(), [](const auto& view) { return view.Get() == nullptr; }),
                    views.end());
        Engine::SceneObject* content = PanelContent.Get() != nullptr ? PanelContent.Get() : Owner();
        std::vector<Engine::ObjectRef<HeroCardPrefab>> shown;
        for (const auto& hero : heroes)
        {
            if (hero == nullptr)
                continue;
            const int32_t id = hero->CardId();
            auto same = std::find_if(views.begin(), views.end(), [id](const auto& view) { return view->Id() == id; });
            HeroCardPrefab* view = nullptr;
            if (same != views.end())
            {
                view = same->Get();
                // A matched view leaves the old list, so it cannot be taken twice, and whatever
                // remains after the loop has no hero any more.
                views.erase(same);
            }
            else
            {
                view = Prefab.Get() != nullptr ? Engine::Instantiate(Prefab.Get(), content) : nullptr;
                if (view == nullptr)
                    continue;
                // Only new views subscribe; a reused one still has its handler, and adding it
                // again would report a click twice.
                view->OnCardClick.Add({this, &PlayerHeroesPanel::Clicked});
            }
            view->SetId(id);
            view->Owner()->SetSiblingIndex(static_cast<int>(shown.size()));
            view->SetHeroCard(hero.get());
            // This also brings back a card hidden by RefreshFilled, so the caller has to hide the
            // current hero again after each fill.
            view->Owner()->SetActive(true);
            shown.emplace_back(view);
        }
        for (const auto& left : views)
            Engine::Destroy(left->Owner());
        views = std::move(shown);
    }

    std::vector<PlayerHeroesPanel::HeroCardPrefab*> PlayerHeroesPanel::Cards() const
    {
        std::vector<HeroCardPrefab*> cards;
        for (const auto& entry : *m_Views)
            if (HeroCardPrefab* view = entry.Get())
                cards.push_back(view);
        return cards;
    }

    PlayerHeroesPanel::HeroCardPrefab* PlayerHeroesPanel::Find(const IPlayerHero& hero) const
    {
        const int index = GetIndex(hero);
        // The index is valid for a fresh Cards() list because both calls skip the same dead
        // entries.
        return index >= 0 ? Cards()[static_cast<size_t>(index)] : nullptr;
    }

    int PlayerHeroesPanel::GetIndex(const IPlayerHero& hero) const
    {
        const auto cards = Cards();
        for (size_t i = 0; i < cards.size(); ++i)
            if (cards[i]->Hero() != nullptr && cards[i]->Hero()->Id() == hero.Id())
                return static_cast<int>(i);
        return -1;
    }

    void PlayerHeroesPanel::RefreshFilled(const IPlayerHero& hero, bool filled)
    {
        // Filled means the hero is shown elsewhere, so true hides the list card and false shows it
        // again. A hero without a view is ignored.
        if (HeroCardPrefab* view = Find(hero))
            view->Owner()->SetActive(!filled);
    }

    void PlayerHeroesPanel::Refresh(IPlayerHero* hero)
    {
        if (hero == nullptr)
            return;
        if (HeroCardPrefab* view = Find(*hero))
            view->SetHeroCard(hero);
    }

    void PlayerHeroesPanel::OnDestroy()
    {
        for (const auto& entry : *m_Views)
            if (HeroCardPrefab* view = entry.Get())
                view->OnCardClick.Remove({this, &PlayerHeroesPanel::Clicked});
    }
} // namespace Scripts::Runtime::CardScreens
