/*
 * Writes the level of a card or a rarity into one text; the overload for a rarity goes through the
 * one for a number.
 */
#include "game/CardWidgets/UnitLevelPanel.h"

#include "framework/MetaCards/GameCardRarity.h"
#include "game/Cards/CardLevelUtils.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    void UnitLevelPanel::Show(const Korvel::Framework::MetaCards::IConcreteCard& card)
    {
        // Only this card form respects IsHeroPanel; SetLevel writes on a hero panel as well.
        if (IsHeroPanel)
            return;
        Engine::UI::Text* text = LevelText.Get();
        // Without a state the earlier text stays.
        if (text == nullptr || card.CurrentState() == nullptr)
            return;
        text->SetText(card.IsFullyUpgraded() ? std::string("MAX")
                                             : std::to_string(Scripts::Cards::CardLevelUtils::GetVisualLevel(card)));
    }

    void UnitLevelPanel::SetLevel(int32_t level)
    {
        if (auto* text = LevelText.Get())
            text->SetText(std::to_string(level));
    }

    void UnitLevelPanel::SetLevel(const Korvel::Framework::MetaCards::GameCardRarity* cardRarity)
    {
        if (cardRarity != nullptr)
            SetLevel(cardRarity->Value);
    }
} // namespace Scripts::Runtime::Screens
