/*
 * Teaches the scene loader how to fill the gate components from a scene document. Each component
 * type is registered under a name together with a small reader that copies named fields into the
 * component. Most readers only copy; the dungeon entrance also resolves a settings ID, which it
 * puts off until the document's references are done.
 */
#include "game/MapGates/MapGatesContent.h"

#include "engine/assets/SceneDocument.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "framework/Settings/SettingsID.h"
#include "game/Dungeons/Interaction/ShowDungeonScreenBehaviour.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/MapGates/DungeonEntranceInteractionBehaviour.h"
#include "game/MapGates/PromotionGateBehaviour.h"
#include "game/MapGates/QuestGateBehaviour.h"
#include "game/MapGates/VipGateBehaviour.h"
#include "game/MapGates/VipZoneRevealTriggerBehaviour.h"
#include "game/Settings/DungeonSettings.h"

#include <functional>
#include <stdexcept>

namespace Scripts::Runtime::MapGates
{
    namespace
    {
        using Engine::SceneFields;
        namespace Behaviours = Interaction::Behaviours;

        // The gate keeps just the promotion's ID; nothing is looked up here, so an unknown ID
        // raises no error at this point.
        void ReadPromotionGate(Behaviours::PromotionGateBehaviour& gate, SceneFields& fields)
        {
            fields.Read("MapPromotionId", gate.MapPromotionId);
        }

        // "m_QuestInteractables": the objects to use up ("#/path:MapInteractableObject");
        // "m_QuestCountText": an optional "#/path:Text".
        void ReadQuestGate(Behaviours::QuestGateBehaviour& gate, SceneFields& fields)
        {
            fields.Read("m_QuestInteractables", gate.m_QuestInteractables);
            fields.Read("m_QuestCountText", gate.m_QuestCountText);
        }

        // "m_Cost": [ { "Currency": address, "Value": n } ]; "m_ZoneContent": the zone's objects;
        // "m_VipZoneRevealTrigger": "#/path:VipZoneRevealTriggerBehaviour"; the terms of the
        // plain confirmation; "m_PremiumZoneGateVariant", "m_ZoneContentUnits", "m_IsHighVariant".
        void ReadVipGate(Behaviours::VipGateBehaviour& gate, SceneFields& fields)
        {
            // The field names are the keys used in scene documents. Renaming one here without
            // changing the documents would cut the gate off from its data.
            fields.Read("m_Cost", gate.m_Cost);
            fields.Read("m_PremiumZoneGateVariant", gate.m_PremiumZoneGateVariant);
            fields.Read("m_ZoneContent", gate.m_ZoneContent);
            fields.Read("m_VipZoneRevealTrigger", gate.m_VipZoneRevealTrigger);
            fields.Read("m_CaptionTerm", gate.m_CaptionTerm);
            fields.Read("m_DescriptionTerm", gate.m_DescriptionTerm);
            fields.Read("m_ZoneContentUnits", gate.m_ZoneContentUnits);
            fields.Read("m_IsHighVariant", gate.m_IsHighVariant);
        }

        void ReadReveal(Behaviours::VipZoneRevealTriggerBehaviour& reveal, SceneFields& fields)
        {
            fields.Read("m_RevealSize", reveal.m_RevealSize);
        }

        // "Dungeon": the ID of the dungeon's settings (the settings are loaded before any map);
        // "ClassSetup": [ { "Class": n, "Graphics": [ "#/path", ... ] } ], the looks per class.
        void ReadDungeonEntrance(Behaviours::DungeonEntranceInteractionBehaviour& entrance, SceneFields& fields)
        {
            // Read before the early return below, so an entrance without a "Dungeon" field still
            // gets its looks.
            fields.Read("ClassSetup", entrance.ClassSetup);
            Korvel::Framework::Settings::StructSettingsID<Miskana::Settings::DungeonSettings> id;
            // A missing field leaves entrance.Dungeon untouched, whereas an empty ID sets it to
            // null further down.
            if (!fields.Read("Dungeon", id))
                return;
            // The callback runs after this function has returned. It therefore copies the local
            // id, but holds the entrance by reference, so the component must still exist at that
            // time.
            fields.AfterReferences(
                [&entrance, id]
                {
                    entrance.Dungeon =
                        id.GetID().IsEmpty()
                            ? nullptr
                            : Korvel::Framework::Settings::BaseSettingsManager::Get<Miskana::Settings::DungeonSettings>(
                                  id.GetID());
                    // An empty ID is a valid way to say "no dungeon". An ID that is filled in but
                    // unknown is treated as a content error and stops with an exception that
                    // quotes it.
                    if (entrance.Dungeon == nullptr && !id.GetID().IsEmpty())
                        throw std::invalid_argument("Dungeon: no dungeon has the ID '" + id.I + "'");
                });
        }

        // T must match the reader's first parameter, which lets the compiler reject a reader
        // registered for the wrong component.
        template <typename T> void Register(const char* name, void (*read)(T&, SceneFields&))
        {
            Engine::SceneDocument::RegisterComponent<T>(name, std::function<void(T&, SceneFields&)>(read));
        }
    } // namespace

    // Has to run before a scene document that uses these names is read.
    void RegisterMapGatesContent()
    {
        Register<Behaviours::PromotionGateBehaviour>("PromotionGateBehaviour", &ReadPromotionGate);
        Register<Behaviours::QuestGateBehaviour>("QuestGateBehaviour", &ReadQuestGate);
        Register<Behaviours::VipGateBehaviour>("VipGateBehaviour", &ReadVipGate);
        Register<Behaviours::VipZoneRevealTriggerBehaviour>("VipZoneRevealTriggerBehaviour", &ReadReveal);
        // The dungeon doors: a dungeon's entrance and the dungeon hub's door.
        Register<Behaviours::DungeonEntranceInteractionBehaviour>("DungeonEntranceInteractionBehaviour",
                                                                  &ReadDungeonEntrance);
        // This component has no fields to read, yet it still needs a registration to be known by
        // name. The plus sign turns the empty lambda into the plain function pointer that Register
        // takes.
        Register<Behaviours::ShowDungeonScreenBehaviour>(
            "ShowDungeonScreenBehaviour", +[](Behaviours::ShowDungeonScreenBehaviour&, SceneFields&) {});
    }
} // namespace Scripts::Runtime::MapGates
