#pragma once

// The settings classes register in four translation units rather than one: each class's
// reflection code is heavy to compile, and one unit holding every record took minutes and
// gigabytes. Called in this order by SettingsManager::RegisterTypes, which keeps the order the
// classes are listed in (SettingsTypes::DerivedFrom reports them in that order).
namespace Scripts::Runtime::Settings::SettingsTypeGroups
{
    void RegisterProfileAndAdventure();
    void RegisterOffersAndChallenges();
    void RegisterMaps();
    void RegisterRewardsAndScreens();
} // namespace Scripts::Runtime::Settings::SettingsTypeGroups
