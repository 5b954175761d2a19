#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Screens/AddressableImage.h"

#include <memory>
#include <string>

namespace Scripts::UI
{
    // The details of a side's hero that unfold under its avatar: type icon, attack and
    // defense bonuses, critical chance, morale, mana and level.
    class HeroInfoPanel : public Engine::Behaviour<HeroInfoPanel>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> TypeIcon;
        Engine::ObjectRef<Engine::UI::Text> Attack;
        Engine::ObjectRef<Engine::UI::Text> Defense;
        Engine::ObjectRef<Engine::UI::Text> Critical;
        Engine::ObjectRef<Engine::UI::Text> Morale;
        Engine::ObjectRef<Engine::UI::Text> Mana;
        Engine::ObjectRef<Engine::UI::Text> Level;

        void SetHero(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero);

        // A property value raised to at least 0, as a percentage with one decimal ("P1").
        static std::string PercentText(float value);

    private:
        Engine::Transient<std::shared_ptr<Scripts::Runtime::Screens::AddressableImage>> m_TypeIcon;
    };
} // namespace Scripts::UI
