/*
 * Writes a card's visual level, or MAX once it is fully upgraded, into the panel's text.
 */
#include "game/Screens/UnitLevelPanel.h"

#include "game/Cards/CardLevelUtils.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    void UnitLevelPanel::Show(const Korvel::Framework::MetaCards::IConcreteCard& card)
    {
        if (IsHeroPanel)
            return;
        Engine::UI::Text* text = LevelText.Get();
        // Without a text or a card state the panel keeps whatever it showed before.
        if (text == nullptr || card.CurrentState() == nullptr)
            return;
        text->SetText(card.IsFullyUpgraded() ? std::string("MAX")
                                             : std::to_string(Scripts::Cards::CardLevelUtils::GetVisualLevel(card)));
    }
} // namespace Scripts::Runtime::Screens
