#include "game/Prefabs/UnitStackCardPrefab.h"

#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <cmath>
#include <string>

namespace Scripts::UI::Prefabs
{
    void UnitStackCardPrefab::SetStackCard(ArmyStackCard stackCard, float power)
    {
        m_StackCard = std::move(stackCard);
        m_Power = power;
        m_Modifications->clear();
        m_Timer->reset();
        SetDisabled(false);
        SetId(m_StackCard.Id);
        SetCard(m_StackCard.Card);
        if (auto* name = NameText.Get())
            name->SetText(m_StackCard.Card != nullptr && m_StackCard.Card->Card() != nullptr
                              ? m_StackCard.Card->Card()->DisplayName()
                              : std::string());
        if (auto* icon = IconImage.Get())
        {
            auto sprite = m_StackCard.Card != nullptr && m_StackCard.Card->Card() != nullptr
                              ? m_StackCard.Card->Card()->Icon()
                              : nullptr;
            icon->Owner()->SetActive(sprite != nullptr);
            icon->SetSprite(std::move(sprite));
        }
        if (auto* text = PowerText.Get())
            text->SetText(std::to_string(static_cast<int64_t>(std::lround(power))));
        if (auto* count = CountText.Get())
            count->SetText(m_StackCard.Stack != nullptr ? std::to_string(m_StackCard.Stack->Count()) + "/" +
                                                              std::to_string(m_StackCard.Stack->MaxCount())
                                                        : std::string());
        if (auto* healing = HealingText.Get())
            healing->Owner()->SetActive(false);
    }

    void UnitStackCardPrefab::AddCombatModificator(Modification modification)
    {
        if (modification != nullptr)
            m_Modifications->push_back(std::move(modification));
    }

    void UnitStackCardPrefab::SetDisabled(bool disabled)
    {
        m_Disabled = disabled;
        if (auto* overlay = DisabledOverlay.Get())
            overlay->SetActive(disabled);
    }

    void UnitStackCardPrefab::SetHealingTimer(std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> timer)
    {
        *m_Timer = std::move(timer);
        if (auto* healing = HealingText.Get())
        {
            const auto& shown = *m_Timer;
            healing->Owner()->SetActive(shown != nullptr);
            if (shown != nullptr)
            {
                const int64_t seconds = static_cast<int64_t>(shown->TimeRemaining().TotalSeconds());
                healing->SetText(std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") +
                                 std::to_string(seconds % 60));
            }
        }
    }
} // namespace Scripts::UI::Prefabs
