/*
 * Shows a list of locked cards and reuses its views between fills. Create matches views to cards
 * by id, falls back to hidden views, and instantiates the prefab only when neither is found. Views
 * left over are hidden and kept for later fills, so Cards returns just the active ones. OnDestroy
 * unsubscribes from the hidden views as well.
 */
#include "game/CardScreens/LockedCardsPanel.h"

#include <algorithm>

namespace Scripts::Runtime::CardScreens
{
    void LockedCardsPanel::Create(const std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>>& cards)
    {
        std::vector<Engine::ObjectRef<LockedCardPrefab>> pool;
        for (const auto& entry : *m_Views)
            if (entry.Get() != nullptr)
                pool.push_back(entry);
        std::vector<Engine::ObjectRef<LockedCardPrefab>> shown;
        Engine::SceneObject* content = PanelContent.Get() != nullptr ? PanelContent.Get() : Owner();
        for (const auto& card : cards)
        {
            if (card == nullptr)
                continue;
            const int32_t id = card->Id();
            auto same = std::find_if(pool.begin(), pool.end(), [id](const auto& view) { return view->Id() == id; });
            // Only hidden views may change to another id. With active views 3 and 5 and new cards
            // 5 and 7, card 5 keeps its view, card 7 gets a new one, and view 3 is hidden at the
            // end, free for the next fill.
            if (same == pool.end())
                same = std::find_if(pool.begin(), pool.end(),
                                    [](const auto& view) { return !view->Owner()->ActiveSelf(); });
            LockedCardPrefab* view = nullptr;
            if (same != pool.end())
            {
                view = same->Get();
                pool.erase(same);
            }
            else
            {
                view = Prefab.Get() != nullptr ? Engine::Instantiate(Prefab.Get(), content) : nullptr;
                if (view == nullptr)
                    continue;
                // Subscribing happens only here, so a reused view keeps its one handler. Removing
                // first guards against the handler being on the new view twice.
                view->OnClick.Remove({this, &LockedCardsPanel::Clicked});
                view->OnClick.Add({this, &LockedCardsPanel::Clicked});
            }
            view->SetId(id);
            view->Owner()->SetActive(true);
            // The count of views placed so far gives positions without gaps, even when null cards
            // were skipped.
            view->Owner()->SetSiblingIndex(static_cast<int>(shown.size()));
            view->SetCard(*card);
            view->SetLocked(!card->Unlocked, card->UnlockRank, card->UnlockInCompetitions, card->UnlockInShop);
            shown.emplace_back(view);
        }
        // Leftovers go behind the shown views and stay in m_Views, where the next Create can find
        // them.
        for (const auto& entry : pool)
        {
            entry->Owner()->SetActive(false);
            shown.push_back(entry);
        }
        *m_Views = std::move(shown);
    }

    std::vector<LockedCardPrefab*> LockedCardsPanel::Cards() const
    {
        std::vector<LockedCardPrefab*> views;
        for (const auto& entry : *m_Views)
            if (LockedCardPrefab* view = entry.Get(); view != nullptr && view->Owner()->ActiveSelf())
                views.push_back(view);
        return views;
    }

    void LockedCardsPanel::OnDestroy()
    {
        for (const auto& entry : *m_Views)
            if (LockedCardPrefab* view = entry.Get())
                view->OnClick.Remove({this, &LockedCardsPanel::Clicked});
    }
} // namespace Scripts::Runtime::CardScreens
