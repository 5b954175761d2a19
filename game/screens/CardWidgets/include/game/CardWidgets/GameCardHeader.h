#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MetaCards/IGameCard.h"
#include "game/CardWidgets/RarityBasedComponents.h"
#include "game/Cards/GameCard.h"
#include "game/Screens/AddressableImage.h"

#include <memory>

namespace Scripts::Runtime::Screens
{
    // The head of a card view: the card's name, icon, type label and icon, rarity name and
    // colour, and the player's level and copies when given. Every part may be left empty.
    class GameCardHeader : public Engine::Behaviour<GameCardHeader>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> NameText;
        Engine::ObjectRef<Engine::UI::Image> Icon;
        Engine::ObjectRef<Engine::UI::Text> TypeText;
        Engine::ObjectRef<Engine::UI::Image> TypeIcon;
        Engine::ObjectRef<Engine::UI::Text> RarityText;
        // Images tinted in the rarity's colour.
        Engine::ObjectRef<Engine::UI::Image> RarityColored;
        Engine::ObjectRef<RarityBasedComponents> RarityComponents;
        Engine::ObjectRef<Engine::UI::Text> CardLevel;
        Engine::ObjectRef<Engine::UI::Text> CardCount;

        void Show(const Scripts::Cards::GameCard* card);
        // Stats may be null: the level and count texts stay as they are.
        void Show(const Korvel::Framework::MetaCards::IGameCard& card,
                  const Korvel::Framework::MetaCards::IGameCardDynamicStats* stats);

    private:
        Engine::Transient<std::shared_ptr<AddressableImage>> m_TypeIcon;
    };
} // namespace Scripts::Runtime::Screens
