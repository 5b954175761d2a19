#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Combat/IUnitBuff.h"
#include "game/Presentation/ColoredObject.h"

#include <memory>
#include <vector>

namespace Scripts::UI
{
    // One buff on a unit: its icon, the turns left and the parts tinted in the buff's colour.
    class BuffIcon : public Engine::Behaviour<BuffIcon>
    {
    public:
        using IUnitBuff = External_Assets::HexCombat::Scripts::Core::IUnitBuff;

        // Every icon's click, with the icon as sender. Shared by all icons for the whole run.
        static Engine::Event<BuffIcon*, IUnitBuff*> OnBuffIconClick;
        // Test fixtures: forget every listener.
        static void ResetStatics() { OnBuffIconClick.Clear(); }

        Engine::ObjectRef<Engine::UI::Image> Icon;
        bool UseMiniIcon = false;
        Engine::ObjectRef<Engine::UI::Text> Duration;
        std::vector<ColoredObject> ColorizedGraphjics;

        void SetBuff(std::shared_ptr<IUnitBuff> buff);
        void Click();
        IUnitBuff* Buff() const { return m_Buff.get(); }

    private:
        std::shared_ptr<IUnitBuff> m_Buff;
    };
} // namespace Scripts::UI
