#pragma once

#include "game/Map/IQuestsPopupOpener.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The map screen's way to the quests popup.
    class QuestsPopupOpener final : public Map::IQuestsPopupOpener
    {
    public:
        ENGINE_DECLARE_BASES(QuestsPopupOpener, Map::IQuestsPopupOpener);

        void ShowQuests(Korvel::Framework::Screens::IScreenHolder& holder) override;
    };
} // namespace Scripts::Runtime::Screens::Popups
