/*
 * Builds a strip of two currency counters between the given anchors of a parent, gold on the left
 * and gems on the right. Each counter is a box with an icon and a count text, both wired into a
 * CurrencyDisplay, and one CurrencyPanel on the strip gathers the displays. The stat that a
 * display follows is taken from the currency settings while the strip is being built.
 */
#include "game/BattleHub/CurrencyBar.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Components/TextAditionAnimationScript.h"
#include "game/CardWidgets/CurrencyDisplay.h"
#include "game/CardWidgets/CurrencyPanel.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"

#include <string>
#include <utility>

namespace Scripts::Runtime::Screens
{
    void BuildCurrencyBar(Engine::SceneObject* parent, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax)
    {
        Engine::SceneObject* bar = Engine::SceneObject::Create("Currencies", parent);
        Stretch(bar, anchorMin, anchorMax);
        auto* panel = bar->AddComponent<CurrencyPanel>();
        // The cast gives null both for missing settings and for settings of another type; the
        // counters are then still built, only without a stat.
        const auto* settings =
            dynamic_cast<const Settings::CurrencySettings*>(Settings::SettingsManager::CurrencySettings());
        // Named apart from the screens' own "Gold" and "Gems" sections.
        const std::pair<const char*, float> counters[] = {{"GoldCounter", 0}, {"GemsCounter", 0.52f}};
        for (const auto& [name, left] : counters)
        {
            // With a width of 0.48 the gold box spans 0 to 0.48 and the gems box 0.52 to 1, which
            // leaves a gap of 0.04 between them.
            Engine::UI::Image* back = TemplateBox(bar, name, {left, 0}, {left + 0.48f, 1}, {0.1f, 0.12f, 0.17f, 1});
            back->SetRaycastTarget(false);
            auto* display = back->Owner()->AddComponent<CurrencyDisplay>();
            // The name is a plain char pointer, so it is wrapped in a std::string to compare text
            // instead of addresses. Any name other than GoldCounter gets the gems stat, so a third
            // counter would need a case of its own.
            if (settings != nullptr)
                display->_Stat = std::string(name) == "GoldCounter" ? settings->Gold.Shared() : settings->Gems.Shared();
            Engine::UI::Image* icon =
                TemplateBox(back->Owner(), "Icon", {0.04f, 0.1f}, {0.36f, 0.9f}, Engine::Color::White());
            icon->SetPreserveAspect(true);
            icon->SetRaycastTarget(false);
            display->_StatIcon = icon;
            Engine::SceneObject* countObject = Engine::SceneObject::Create("Count", back->Owner());
            Stretch(countObject, {0.38f, 0}, {1, 1});
            auto* count = countObject->AddComponent<Engine::UI::Text>();
            count->SetFontSize(18);
            count->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
            count->SetRaycastTarget(false);
            auto* counter = countObject->AddComponent<Korvel::Framework::Components::TextAditionAnimationScript>();
            counter->CountLabel = count;
            display->StatCount = counter;
            panel->CurrencuDisplays.emplace_back(display);
        }
    }
} // namespace Scripts::Runtime::Screens
