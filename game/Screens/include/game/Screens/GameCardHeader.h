#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Cards/GameCard.h"
#include "game/Screens/AddressableImage.h"

#include <memory>

namespace Scripts::Runtime::Screens
{
    // The head of a card view: the card's name, icon, type label and icon, and rarity name
    // and colour. Every part may be left empty.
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

        void Show(const Scripts::Cards::GameCard* card);

    private:
        Engine::Transient<std::shared_ptr<AddressableImage>> m_TypeIcon;
    };
} // namespace Scripts::Runtime::Screens
