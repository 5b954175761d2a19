/*
 * Applies a rarity to a card's look: label, tints, pictures and objects tied to a rarity. Pictures
 * are looked up by the rarity's number, while objects are matched by its name, so both must fit
 * the rarity being shown.
 */
#include "game/CardWidgets/RarityBasedComponents.h"

namespace Scripts::Runtime::Screens
{
    namespace
    {
        // A missing table clears the picture, so no sprite from an earlier rarity remains.
        void ShowGraphic(Engine::UI::Image* image, const RarityBasedComponents::IdBasedGraphic* graphics, int32_t value)
        {
            if (image == nullptr)
                return;
            // No table, no picture.
            image->SetSprite(graphics != nullptr ? graphics->GetGraphic(value) : nullptr);
        }
    } // namespace

    void RarityBasedComponents::SetCardRarity(const Korvel::Framework::MetaCards::GameCardRarity* cardRarity)
    {
        // Null keeps the current look instead of resetting it.
        if (cardRarity == nullptr)
            return;
        SetCardRarity(cardRarity->Name(), cardRarity->DisplayName(), cardRarity->Color, cardRarity->Value);
    }

    void RarityBasedComponents::SetCardRarity(const std::string& name, const std::string& label, Engine::Color color,
                                              int32_t value)
    {
        if (auto* text = RarityLabel.Get())
        {
            text->SetText(label);
            // The label's colour changes just when this flag is set; its text is replaced either
            // way.
            if (RarityTextColor)
                text->SetColor(color);
        }
        for (const auto& entry : RarityColored)
            if (auto* image = entry.Get())
                image->SetColor(color);
        ShowGraphic(RarityPanel.Get(), RarityPanelGraphics, value);
        ShowGraphic(RarityPanel2.Get(), RarityPanel2Graphics, value);
        ShowGraphic(RarityLevel.Get(), RarityLevelGraphics, value);
        // Entries of other rarities are switched off in the same pass, and several entries may
        // share one rarity. An entry without a rarity keeps its state.
        for (const RarityComponent& entry : RarityComponents)
            if (entry.Rarity != nullptr)
                if (auto* object = entry.Component.Get())
                    object->SetActive(entry.Rarity->Name() == name);
    }
} // namespace Scripts::Runtime::Screens
