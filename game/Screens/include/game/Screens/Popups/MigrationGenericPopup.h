#pragma once

#include "engine/ui/AlphaGroup.h"
#include "framework/Screens/ScreenView.h"
#include "game/Screens/Popups/MigrationPopupData.h"

#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    // Tells the player about an app update: a caption and a message.
    class MigrationGenericPopup
        : public Korvel::Framework::Screens::ScreenView<MigrationGenericPopup, MigrationPopupData>
    {
    public:
        const MigrationPopupData& Data() const { return m_Data; }

    protected:
        Engine::Task<> OnSetupBeforeShow(MigrationPopupData data) override
        {
            m_Data = std::move(data);
            co_return;
        }

    private:
        MigrationPopupData m_Data;
    };
} // namespace Scripts::Runtime::Screens::Popups
