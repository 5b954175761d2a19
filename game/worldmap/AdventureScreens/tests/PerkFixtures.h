/*
 * Builds in memory the parts a perk is made of, so that a test can put together a perk with just
 * the value, faction, buff and rarity it wants to check. MakePerk ties the parts from Faction,
 * Buff and Rarity into one perk, and the names and placeholder sprites derive from the id or name
 * passed in. CardController is the exception: it reads a real content file from the source tree.
 */
#pragma once

// Perks for the adventure screens' tests: factions, rarities and buffs with icons of their own,
// and the card template as the game builds it.
#include "engine/anim/AnimatorController.h"
#include "engine/assets/DataAsset.h"
#include "engine/render/Sprite.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Heroes/Fraction.h"
#include "game/Rewards/Perk.h"
#include "game/Units/UnitBuffTemplate.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace AdventureScreensTests
{
    inline std::shared_ptr<Scripts::Runtime::Heroes::Fraction> Faction(int32_t id)
    {
        auto faction = Engine::DataAsset::Create<Scripts::Runtime::Heroes::Fraction>();
        faction->SetName("Faction" + std::to_string(id));
        faction->m_Id = id;
        faction->m_CachedIcon = Engine::Render::Sprite::CreatePlaceholder("faction" + std::to_string(id), 8, 8);
        return faction;
    }

    inline std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity> Rarity(int32_t value)
    {
        auto rarity = Engine::DataAsset::Create<Korvel::Framework::MetaCards::GameCardRarity>();
        rarity->SetName("Rarity" + std::to_string(value));
        rarity->Value = value;
        return rarity;
    }

    inline std::shared_ptr<Scripts::Runtime::Units::UnitBuffTemplate> Buff(const std::string& name)
    {
        auto buff = std::make_shared<Scripts::Runtime::Units::UnitBuffTemplate>();
        buff->Name = name;
        buff->MiniIcon = Engine::Render::Sprite::CreatePlaceholder(name, 4, 4);
        return buff;
    }

    inline std::shared_ptr<Scripts::Runtime::Settings::Perk> MakePerk(
        float value, std::shared_ptr<Scripts::Runtime::Heroes::Fraction> faction,
        std::shared_ptr<Scripts::Runtime::Units::UnitBuffTemplate> buff,
        std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity> rarity)
    {
        auto perk = std::make_shared<Scripts::Runtime::Settings::Perk>();
        perk->Value = value;
        // The perk shares these parts with the caller instead of copying them, so a test that
        // keeps its own pointer can compare a card's sprite with the part's sprite by identity.
        perk->Fraction = std::move(faction);
        perk->BuffTemplate = std::move(buff);
        perk->Rarity = std::move(rarity);
        return perk;
    }

    // The shipped card controller.
    inline std::shared_ptr<const Engine::AnimatorController> CardController()
    {
        // The path starts at the source directory, so the working directory of the test run does
        // not matter. If the file cannot be opened, the text stays empty and FromJson is given an
        // empty string.
        std::ifstream file(std::string(ZELVAN_SOURCE_DIR) + "/content/animators/PerkCard.controller.json");
        std::stringstream text;
        text << file.rdbuf();
        return Engine::AnimatorController::FromJson(text.str(), "PerkCard");
    }
} // namespace AdventureScreensTests
