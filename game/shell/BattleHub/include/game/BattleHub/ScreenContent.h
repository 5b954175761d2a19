#pragma once

#include <functional>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Screens
{
    // The screen templates that exist so far (the battle hub and the battle result popup).
    void RegisterScreenContent();
    // Adds a step to the hub's registered template: each build runs `extend` on the tree it made
    // (the screens above the hub add their tabs and buttons so). Nothing without a hub template.
    void ExtendBattleScreenTemplate(std::function<void(Engine::SceneObject*)> extend);
    // Lays the hub bar's tabs out side by side in equal slots, in the bar's order (shop, map,
    // battle, competitions, cards): each screen that adds a tab calls it, whichever came first.
    void SpreadHubTabs(Engine::SceneObject* bar);
} // namespace Scripts::Runtime::Screens
