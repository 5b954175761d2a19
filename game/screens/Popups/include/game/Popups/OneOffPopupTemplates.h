#pragma once

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Screens::Popups
{
    // The built-in templates of the popups the start and hub commands show on their own: rating,
    // update notices, holiday gifts, the offer wall's and a promoted app's rewards and the
    // returning account's sign-in notice, each at "ui/screens/<class>".
    Engine::SceneObject* BuildLargeUpdatePopup();
    Engine::SceneObject* BuildMigrationGenericPopup();
    Engine::SceneObject* BuildChristmasRewardPopup();
    Engine::SceneObject* BuildNewYearRewardPopup();
    Engine::SceneObject* BuildOfferwallRewardPopup();

    void RegisterOneOffPopupTemplates();
} // namespace Scripts::Runtime::Screens::Popups
