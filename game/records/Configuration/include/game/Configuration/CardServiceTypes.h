#pragma once

namespace Scripts::Runtime::Configuration
{
    // Registers what content files may name of the unit and spell cards, their repositories,
    // databases and services, the arena tables and the root configuration, and files the
    // designer assets that are services as what they are.
    void RegisterCardServiceTypes();
} // namespace Scripts::Runtime::Configuration
