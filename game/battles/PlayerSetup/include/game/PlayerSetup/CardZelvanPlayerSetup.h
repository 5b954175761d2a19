#pragma once

#include "game/Combat/Players/BasePlayerSetup.h"
#include "game/Units/CardUnitStack.h"

namespace Scripts::Runtime::PlayerSetup
{
    // A battle side over card armies: a stack starts in the army slot its side's hero keeps for
    // the stack's card.
    class CardZelvanPlayerSetup : public External_Assets::HexCombat::Scripts::Core::Players::BasePlayerSetup<
                                      Scripts::Runtime::Units::CardUnitStack>
    {
    public:
        using IZelvanPlayer = External_Assets::HexCombat::Scripts::Core::IZelvanPlayer;
        using IUnitTemplate = External_Assets::HexCombat::Scripts::Core::IUnitTemplate;

        // The hero's slot for the template's card; -1 without a hero or a slot for it.
        int GetUnitPosition(const IUnitTemplate* unit) const override;
        void ChangePlayer(std::shared_ptr<IZelvanPlayer> player) override { SetPlayer(std::move(player)); }
    };
} // namespace Scripts::Runtime::PlayerSetup
