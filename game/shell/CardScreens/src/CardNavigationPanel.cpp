/*
 * Pages through a list of cards one step at a time. SetNavigation stores the index, the count and
 * the card type; a click then moves the index through Step, which reports the move to OnNavigation
 * and switches the arrows for the new place. The clicks work from those stored values, so
 * SetNavigation has to come first.
 */
#include "game/CardScreens/CardNavigationPanel.h"

#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::CardScreens
{
    void CardNavigationPanel::Awake()
    {
        if (auto* forward = ForwardButton.Get())
            forward->onClick.AddListener({this, &CardNavigationPanel::ForwardClick});
        if (auto* back = BackwardButton.Get())
            back->onClick.AddListener({this, &CardNavigationPanel::BackwardsClick});
    }

    void CardNavigationPanel::SetNavigation(int index, int cardsCount, CardDetailType type)
    {
        detailIndex = index;
        m_ItemCount = cardsCount;
        selectedType = type;
        RefreshButtons(index, cardsCount);
    }

    void CardNavigationPanel::DisableNavigation()
    {
        if (auto* forward = ForwardButton.Get())
            forward->Owner()->SetActive(false);
        if (auto* back = BackwardButton.Get())
            back->Owner()->SetActive(false);
    }

    // With 3 cards, index 1 shows both arrows and index 2 hides forward; index 0 of an empty list
    // hides both.
    void CardNavigationPanel::RefreshButtons(int index, int cardsCount)
    {
        if (auto* back = BackwardButton.Get())
            back->Owner()->SetActive(index > 0);
        if (auto* forward = ForwardButton.Get())
            forward->Owner()->SetActive(index >= 0 && index < cardsCount - 1);
    }

    void CardNavigationPanel::ForwardClick()
    {
        if (detailIndex + 1 >= m_ItemCount)
            return;
        Step(detailIndex + 1, true);
    }

    void CardNavigationPanel::BackwardsClick()
    {
        if (detailIndex - 1 < 0)
            return;
        Step(detailIndex - 1, false);
    }

    void CardNavigationPanel::Step(int to, bool forward)
    {
        detailIndex = to;
        if (!OnNavigation.Empty())
            OnNavigation.Invoke(NavigateParams{selectedType, forward, to});
        // Uses the fields rather than the argument, so a SetNavigation call made by a listener
        // during Invoke is respected.
        RefreshButtons(detailIndex, m_ItemCount);
    }
} // namespace Scripts::Runtime::CardScreens
