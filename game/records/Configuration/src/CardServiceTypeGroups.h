#pragma once

// The card services' types register in three translation units rather than one: each type's
// reflection code is heavy to compile, and one unit holding all of them took a minute. Called by
// RegisterCardServiceTypes, the types of each group first and then their services, in the order
// one list gave them.
namespace Scripts::Runtime::Configuration::CardServiceTypeGroups
{
    void RegisterUnitCardTypes();
    void RegisterSpellCardTypes();
    void RegisterHeroAndArenaTypes();

    void RegisterUnitCardServices();
    void RegisterSpellCardServices();
    void RegisterHeroAndArenaServices();
} // namespace Scripts::Runtime::Configuration::CardServiceTypeGroups
