#pragma once

#include <string>

namespace Korvel::Framework::ScreenManager
{
    // The view metadata of a screen class: where its template lives and how it opens.
    // Filed on the class in the type registry (see ScreenManagerHelper::Register).
    struct ViewAttribute
    {
        std::string m_Prefab;
        bool IsPopup = false;
        // Hide the current full screen while this popup is up.
        bool HideScreensUnder = false;
        int LoadOrder = 0;

        ViewAttribute(std::string prefab, bool isPopup = false, bool hideScreensUnder = false, int loadOrder = 0)
            : m_Prefab(std::move(prefab)), IsPopup(isPopup), HideScreensUnder(hideScreensUnder), LoadOrder(loadOrder)
        {
        }

        const std::string& PrefabPath() const { return m_Prefab; }
    };
} // namespace Korvel::Framework::ScreenManager
