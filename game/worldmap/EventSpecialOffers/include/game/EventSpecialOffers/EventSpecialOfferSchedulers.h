#pragma once

// Every event offer scheduler at once, for the start that still registers them through it.
#include "game/EventSpecialOffers/AdventureCompletionBasedSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/AdventureFactionRestrictionBasedSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/AdventureFirstTimeCompletedSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/ArenaSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/DungeonEntryAdventureUnitSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/DungeonSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/EventSpecialOfferTypes.h"
#include "game/EventSpecialOffers/PremiumZoneVisitedSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/PromotionGateSpecialOfferScheduler.h"
