#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "framework/MetaCards/IGameCard.h"
#include "game/CardWidgets/GameCardHeader.h"
#include "game/CardWidgets/UnitLevelPanel.h"

namespace Scripts::Runtime::Screens
{
    // One card in full: its header, its level and its description.
    class CardDetail : public Engine::Behaviour<CardDetail>
    {
    public:
        Engine::ObjectRef<GameCardHeader> CardHeader;
        Engine::ObjectRef<UnitLevelPanel> LevelPanel;
        Engine::ObjectRef<Engine::UI::Text> Description;

        // An owned card: its level and copies held.
        void SetCard(const Korvel::Framework::MetaCards::IConcreteCard& card);
        // A card without the player's state: the level of a new card of its rarity.
        void SetCard(const Korvel::Framework::MetaCards::IGameCard& card);
    };
} // namespace Scripts::Runtime::Screens
