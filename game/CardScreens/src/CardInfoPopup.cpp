#include "game/CardScreens/CardInfoPopup.h"

#include "game/Units/CardUnitStack.h"

namespace Scripts::Runtime::Screens
{
    void CardInfoPopup::ResetStaticEvents()
    {
        OnBackClick.Clear();
        OnUpgradeUnitClick.Clear();
    }

    void CardInfoPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        if (auto* upgrade = UpgradeDetails.Get())
            upgrade->Initialize(context);
        if (auto* navigation = Navigation.Get())
            navigation->OnNavigation.Add({this, &CardInfoPopup::Navigated});
    }

    void CardInfoPopup::DeInitialize()
    {
        if (auto* navigation = Navigation.Get())
            navigation->OnNavigation.Remove({this, &CardInfoPopup::Navigated});
    }

    Engine::Task<> CardInfoPopup::OnSetupBeforeShow(CardScreens::CardInfoScreenData data)
    {
        SetCard(data);
        return Engine::Task<>::CompletedTask();
    }

    void CardInfoPopup::OnBeforeHide(bool stayOnStack, bool isOnTop)
    {
        (void)isOnTop;
        if (!stayOnStack)
            OnBackClick.Invoke();
    }

    void CardInfoPopup::SetCard(const CardScreens::CardInfoScreenData& data)
    {
        m_Data = data;
        if (auto* navigation = Navigation.Get())
        {
            if (m_Data.SetNavigation)
                navigation->SetNavigation(m_Data.CardIndex, m_Data.CardsCount, CardScreens::CardDetailType::Unit);
            else
                navigation->DisableNavigation();
        }
        ShowCard();
    }

    void CardInfoPopup::Navigated(const CardScreens::NavigateParams& navigation)
    {
        std::optional<ArmyStackCard> card;
        if (m_Data.NavigationListener != nullptr)
            card = m_Data.NavigationListener->OnIndexChanged(navigation.DetailIndex);
        if (!card.has_value())
        {
            // The shown card stays, and so do the buttons that lead away from it.
            if (auto* panel = Navigation.Get())
                panel->SetNavigation(m_Data.CardIndex, m_Data.CardsCount, CardScreens::CardDetailType::Unit);
            return;
        }
        m_Data.ArmyStackCard = std::move(card);
        m_Data.CardIndex = navigation.DetailIndex;
        ShowCard();
    }

    void CardInfoPopup::ShowCard()
    {
        const ArmyStackCard* owned = m_Data.ArmyStackCard.has_value() ? &*m_Data.ArmyStackCard : nullptr;
        const auto* card = owned != nullptr ? owned->Card.get() : nullptr;
        if (auto* detail = CardDetails.Get())
        {
            if (card != nullptr)
                detail->SetCard(static_cast<const Korvel::Framework::MetaCards::IConcreteCard&>(*card));
            else if (m_Data.HeroUnitCard != nullptr && m_Data.HeroUnitCard->Card() != nullptr)
                detail->SetCard(
                    static_cast<const Korvel::Framework::MetaCards::IGameCard&>(*m_Data.HeroUnitCard->Card()));
        }
        if (auto* upgrade = UpgradeDetails.Get())
        {
            upgrade->Owner()->SetActive(card != nullptr);
            if (card != nullptr)
                upgrade->SetUnit(*card, card->Card() != nullptr && card->Card()->IsVariant());
        }
        if (auto* health = HealthDetails.Get())
        {
            const bool shown = owned != nullptr && owned->Stack != nullptr;
            health->Owner()->SetActive(shown);
            if (shown)
                health->SetUnit(owned->Stack->Count(), owned->Stack->MaxCount());
        }
        if (auto* notice = NotOwnedNotice.Get())
            notice->SetActive(owned == nullptr);
    }
} // namespace Scripts::Runtime::Screens
