#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Render
{
    class Sprite;
}
namespace Scripts::Runtime::Settings
{
    class Perk;
}

namespace Scripts::Runtime::AdventureScreens
{
    // The frame a perk card wears for one rarity (the rarity's Value).
    struct PerkRarityBackground
    {
        std::shared_ptr<Engine::Render::Sprite> Background;
        int32_t RarityValue = 0;
    };

    // One adventure perk drawn as a card: the buff's icon, the faction's icon, the rarity's frame
    // and the buff's value.
    class AdventurePerkVisual : public Engine::Behaviour<AdventurePerkVisual>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> m_BuffIcon;
        Engine::ObjectRef<Engine::UI::Image> m_FractionIcon;
        Engine::ObjectRef<Engine::UI::Image> m_RarityIcon;
        Engine::ObjectRef<Engine::UI::Text> m_ValueText;
        std::vector<PerkRarityBackground> m_RarityBackgrounds;

        // A rarity without a frame keeps the frame shown before.
        void Setup(const Settings::Perk& perk);

        // "+{0}%" of the value rounded half to even.
        static std::string ValueText(float value);
    };
} // namespace Scripts::Runtime::AdventureScreens
