#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "game/CardScreens/CardDetailType.h"

namespace Scripts::Runtime::CardScreens
{
    struct NavigateParams
    {
        CardDetailType Type = CardDetailType::Unit;
        bool Forward = false;
        // The index now to be shown.
        int DetailIndex = 0;
    };

    // The back and forward buttons that step through the cards of a list inside a detail popup;
    // the popup shows the card at the announced index.
    class CardNavigationPanel : public Engine::Behaviour<CardNavigationPanel>
    {
    public:
        Engine::ObjectRef<Engine::UI::Button> ForwardButton;
        Engine::ObjectRef<Engine::UI::Button> BackwardButton;

        Engine::Event<const NavigateParams&> OnNavigation;

        void SetNavigation(int index, int cardsCount, CardDetailType type);
        // A single card: no buttons.
        void DisableNavigation();
        void RefreshButtons(int index, int cardsCount);
        void ForwardClick();
        void BackwardsClick();

        int DetailIndex() const { return detailIndex; }

    protected:
        void Awake() override;

    private:
        void Step(int to, bool forward);

        CardDetailType selectedType = CardDetailType::Unit;
        int detailIndex = 0;
        int m_ItemCount = 0;
    };
} // namespace Scripts::Runtime::CardScreens
