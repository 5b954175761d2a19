#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Cards
{
    enum class CardType : int32_t
    {
        Unit = 0,
        Hero = 1,
        Spell = 2,
    };

    // One card as an unlock list shows it: its name, icon, rarity colour and kind.
    class Card
    {
    public:
        std::string Name;
        std::shared_ptr<Engine::Render::Sprite> Icon;
        Engine::Color Color;
        CardType Type = CardType::Unit;
    };
} // namespace Scripts::Cards
