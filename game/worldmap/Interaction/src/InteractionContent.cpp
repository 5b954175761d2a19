/*
 * Fills interaction components from the entries of a scene document. RegisterInteractionContent
 * ties component names to readers, which copy an entry's fields into the component; ReadCondition,
 * ReadGuards and ReadDialogue are shared by classes with common fields. Plain values are read at
 * once, while assets given to LoadAsset by address are fetched in work handed to AfterReferences.
 * That work may run after the reader has returned, so it captures addresses by value and the
 * component by reference, and the component must still exist then.
 */
#include "game/Interaction/InteractionContent.h"

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/SceneDocument.h"
#include "framework/Animation/AnimationBasic.h"
#include "game/Interaction/Behaviours/CampfireInteractionBehaviour.h"
#include "game/Interaction/Behaviours/CardPickupBehaviour.h"
#include "game/Interaction/Behaviours/CardRewardTriggerBehaviour.h"
#include "game/Interaction/Behaviours/CastleRepairedAfterBehaviour.h"
#include "game/Interaction/Behaviours/CharacterDialogAfterBehaviour.h"
#include "game/Interaction/Behaviours/CharacterDialogTriggerBehaviour.h"
#include "game/Interaction/Behaviours/CurrencyBarrierBehaviour.h"
#include "game/Interaction/Behaviours/DelayInteractionBehaviour.h"
#include "game/Interaction/Behaviours/DestroyObjectAfterBehaviour.h"
#include "game/Interaction/Behaviours/DisableInteractionAfterBehaviour.h"
#include "game/Interaction/Behaviours/EnterTriggerMessageInteractionBehaviour.h"
#include "game/Interaction/Behaviours/ExhaustObjectAfterBehaviour.h"
#include "game/Interaction/Behaviours/IncreaseAdventureCastleDefeatedStatisticsAfterBehaviour.h"
#include "game/Interaction/Behaviours/MapBasicAnimationBehaviour.h"
#include "game/Interaction/Behaviours/MapTeleportBehaviour.h"
#include "game/Interaction/Behaviours/OpenChestBehaviour.h"
#include "game/Interaction/Behaviours/PlayVideoOnInteraction.h"
#include "game/Interaction/Behaviours/ShowMainScreenInteractionBehaviour.h"
#include "game/Interaction/Behaviours/TriggerPickupEventPickupBehaviour.h"
#include "game/Interaction/Behaviours/TutorialCastleReclaimedAfterBattleWon.h"
#include "game/Interaction/CurrencyPickableItemType.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Interaction/MapInteractableTrigger.h"
#include "game/Popups/CharacterDialogDefinition.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Scripts::Runtime::Interaction
{
    namespace
    {
        using Engine::SceneFields;
        using Json = Engine::Reflect::Json::Any;

        // The asset of the class at the address. Thrown from the work after the references, a
        // missing asset or one of another class fails the document naming its file, the entry
        // and the field.
        template <typename T>
        std::shared_ptr<T> LoadAsset(const std::string& key, const std::string& field, const char* kind)
        {
            // Throws instead of returning null, so callers can store the result without a test.
            // The field text leads the message: for the field Items[0].Type and a key x that does
            // not load, it starts with Items[0].Type: 'x' cannot be loaded, followed by the
            // catalog's reason in brackets.
            std::string error;
            std::shared_ptr<Engine::Object> loaded = Engine::Catalog::Current().LoadPinned(key, &error);
            if (loaded == nullptr)
                throw std::invalid_argument(field + ": '" + key + "' cannot be loaded (" + error + ")");
            // The typed pointer shares ownership with loaded. It is null when the asset is neither
            // a T nor derived from T; kind serves only as the wording of the message.
            auto typed = std::dynamic_pointer_cast<T>(loaded);
            if (typed == nullptr)
                throw std::invalid_argument(field + ": '" + key + "' is no " + kind);
            return typed;
        }

        void ReadMapObject(MapInteractableObject& object, SceneFields& fields)
        {
            // The keys are plain strings, separate from the member names: when a member is
            // renamed, its key has to stay as the documents spell it.
            fields.Read("m_Id", object.m_Id);
            fields.Read("m_Graphic", object.m_Graphic);
            fields.Read("m_InteractionRadius", object.m_InteractionRadius);
            fields.Read("m_InteractionPoint", object.m_InteractionPoint);
        }

        // "Items": [ { "Type": address of a pick-up item type, "Count": n } ].
        void ReadPickup(Behaviours::PickupInteractionBehaviour& pickup, SceneFields& fields)
        {
            fields.Read("m_OverridesGraphic", pickup.m_OverridesGraphic);
            // Without the key the component keeps the items it has; an empty list, in contrast,
            // clears them.
            if (!fields.Has("Items"))
                return;
            // The capture copies the JSON list, since fields may be gone by the time the work
            // runs.
            fields.AfterReferences(
                [&pickup, items = fields.Entry()["Items"]]
                {
                    if (!items.is_array())
                        throw std::invalid_argument("Items is a list of { \"Type\": address, \"Count\": n }");
                    pickup.Items.clear();
                    for (size_t i = 0; i < items.size(); ++i)
                    {
                        // Positions count from 0, so a mistake in the second entry is reported as
                        // Items[1].
                        const std::string where = "Items[" + std::to_string(i) + "]";
                        const Json& item = items[i];
                        // The object test comes first because value() needs an object. A missing
                        // key gives the default empty Json, which is neither a string nor an
                        // integer, so it fails in the same way as a wrong type; a Count of 2.5 or
                        // of "2" fails too.
                        if (!item.is_object() || !item.value("Type", Json()).is_string() ||
                            !item.value("Count", Json()).is_number_integer())
                            throw std::invalid_argument(where + " is { \"Type\": address, \"Count\": n }");
                        pickup.Items.emplace_back(LoadAsset<PickableItemType>(item["Type"].get<std::string>(),
                                                                              where + ".Type", "pick-up item type"),
                                                  item["Count"].get<int32_t>());
                    }
                });
        }

        // "m_Guards": the armies that must be beaten first ("#/path" of their objects).
        void ReadGuards(Behaviours::GuardableBaseInteractionBehaviour& guarded, SceneFields& fields)
        {
            // GuardableBaseInteractionBehaviour is the base that chests and card piles share, so
            // both of their readers pass the component here.
            fields.Read("m_Guards", guarded.m_Guards);
        }

        void ReadChest(Behaviours::OpenChestBehaviour& chest, SceneFields& fields)
        {
            ReadGuards(chest, fields);
            fields.Read("m_IsPartOfTotalProgress", chest.m_IsPartOfTotalProgress);
            fields.Read("m_OverrideGraphic", chest.m_OverrideGraphic);
            fields.Read("m_RewardRankSource", chest.m_RewardRankSource);
            std::string address;
            // A missing or empty address is allowed: PickupChest keeps its value and nothing is
            // loaded. Any other address has to lead to a chest, or LoadAsset throws.
            if (fields.Read("PickupChest", address) && !address.empty())
                fields.AfterReferences(
                    [&chest, address]
                    { chest.PickupChest = LoadAsset<Rewards::ZelvanRewardChest>(address, "PickupChest", "chest"); });
        }

        // "m_PickableItemType": address of a pick-up item type; "m_Rewards": { "CardRewards": [
        // { "CardReference": address, "Count": n } ] }.
        void ReadCardPile(Behaviours::CardPickupBehaviour& pile, SceneFields& fields)
        {
            ReadGuards(pile, fields);
            fields.Read("m_Rewards", pile.m_Rewards);
            std::string address;
            // The string is local to this reader, so the work captures a copy; a reference to it
            // would dangle after the return.
            if (fields.Read("m_PickableItemType", address) && !address.empty())
                fields.AfterReferences(
                    [&pile, address] {
                        pile.m_PickableItemType =
                            LoadAsset<PickableItemType>(address, "m_PickableItemType", "pick-up item type");
                    });
        }

        // "m_Priority", "m_Rewards": { "CardRewards": [ { "CardReference": address, "Count": n } ] }.
        void ReadCardTrigger(Behaviours::CardRewardTriggerBehaviour& step, SceneFields& fields)
        {
            fields.Read("m_Priority", step.m_Priority);
            fields.Read("m_Rewards", step.m_Rewards);
        }

        void ReadDelay(Behaviours::DelayInteractionBehaviour& delay, SceneFields& fields)
        {
            fields.Read("m_Delay", delay.m_Delay);
        }

        // "OtherTeleport": the partner's component, "m_SpawnPoint": where arrivals stand.
        void ReadTeleport(Behaviours::MapTeleportBehaviour& teleport, SceneFields& fields)
        {
            fields.Read("OtherTeleport", teleport.OtherTeleport);
            fields.Read("m_SpawnPoint", teleport.m_SpawnPoint);
        }

        // "m_Caption", "m_Description": texts; "m_CaptionTerm", "m_DescriptionTerm": { "m_TermId": term,
        // "m_DefaultValue": text } used instead with "m_UseTermsOverride"; "m_Cost": [ { "Currency":
        // address, "Value": n } ].
        void ReadCurrencyBarrier(Behaviours::CurrencyBarrierBehaviour& barrier, SceneFields& fields)
        {
            // One string serves both fields, which works because Create is called only when Read
            // returns true. Without that test, a barrier with a caption but no description could
            // get the caption as its description.
            std::string text;
            if (fields.Read("m_Caption", text))
                barrier.m_Caption = Korvel::Framework::Core::Localization::TextReference::Create(text);
            if (fields.Read("m_Description", text))
                barrier.m_Description = Korvel::Framework::Core::Localization::TextReference::Create(text);
            // The plain texts and the terms are both read, whatever m_UseTermsOverride says; the
            // choice between them is left to the barrier.
            fields.Read("m_CaptionTerm", barrier.m_CaptionTerm);
            fields.Read("m_DescriptionTerm", barrier.m_DescriptionTerm);
            fields.Read("m_UseTermsOverride", barrier.m_UseTermsOverride);
            fields.Read("m_DisplayCurrentCurrency", barrier.m_DisplayCurrentCurrency);
            fields.Read("m_Cost", barrier.m_Cost);
            fields.Read("PreventShopRedirect", barrier.PreventShopRedirect);
        }

        // "m_DialogueSegment": a segment key of the dialogue settings; "m_CharacterDialogDefinition":
        // address of a dialogue asset; "m_CharacterDialogData": the dialogue written in place.
        template <typename TDialogue> void ReadDialogue(TDialogue& dialogue, SceneFields& fields)
        {
            // As a template this serves two dialogue behaviours that need the same member names
            // but no common base. The three sources are read independently: none is preferred
            // here, and giving more than one is no error.
            fields.Read("m_DialogueSegment", dialogue.m_DialogueSegment.Value);
            fields.Read("m_CharacterDialogData", dialogue.m_CharacterDialogData);
            std::string address;
            // An empty address counts as none, so the present definition stays and LoadAsset is
            // not called.
            if (fields.Read("m_CharacterDialogDefinition", address) && !address.empty())
                fields.AfterReferences(
                    [&dialogue, address]
                    {
                        dialogue.m_CharacterDialogDefinition = LoadAsset<Screens::Popups::CharacterDialogDefinition>(
                            address, "m_CharacterDialogDefinition", "dialogue definition");
                    });
        }

        void ReadDialogTrigger(Behaviours::CharacterDialogTriggerBehaviour& trigger, SceneFields& fields)
        {
            // Only the dialogue fields are read; CharacterDialogAfterBehaviour, registered below,
            // takes the condition fields as well.
            ReadDialogue(trigger, fields);
        }

        // "m_Segments": [ { "Name": term, "DialogueSegments": [ { "Value": segment key } ] } ].
        void ReadCampfire(Behaviours::CampfireInteractionBehaviour& campfire, SceneFields& fields)
        {
            fields.Read("m_Segments", campfire.m_Segments);
        }

        // "m_FinishVideo": the video's address; "m_Subtitles": [ { "Text", "StartAfter", "EndAfter" } ].
        void ReadVideo(Behaviours::PlayVideoOnInteraction& video, SceneFields& fields)
        {
            // The address does not pass through LoadAsset, so this reader does not check that it
            // leads to a video.
            fields.Read("m_FinishVideo", video.m_FinishVideo);
            fields.Read("m_Subtitles", video.m_Subtitles);
        }

        void ReadCondition(Behaviours::ConditionalAfterBehaviour& step, SceneFields& fields)
        {
            // Shared by the steps that derive from ConditionalAfterBehaviour. Readers of steps
            // with more fields call it first and then add their own; a step without more fields is
            // registered with this one alone.
            fields.Read("m_Priority", step.m_Priority);
            fields.Read("TriggerCondition", step.TriggerCondition);
        }

        // "OnTrigger": the listeners called as the object is used up.
        void ReadExhaust(Behaviours::ExhaustObjectAfterBehaviour& step, SceneFields& fields)
        {
            ReadCondition(step, fields);
            // This flag is read step by step and not in ReadCondition, because the castle and
            // dialogue steps are not read for it.
            fields.Read("m_IsPartOfTotalProgress", step.m_IsPartOfTotalProgress);
            fields.Read("OnTrigger", step.OnTrigger);
        }

        void ReadDestroy(Behaviours::DestroyObjectAfterBehaviour& step, SceneFields& fields)
        {
            ReadCondition(step, fields);
            fields.Read("m_Objects", step.m_Objects);
            fields.Read("m_IsPartOfTotalProgress", step.m_IsPartOfTotalProgress);
            fields.Read("m_DontLoadFromProgress", step.m_DontLoadFromProgress);
        }

        // "OnTriggerDisable": the listeners called as the object's interaction is switched off.
        void ReadDisable(Behaviours::DisableInteractionAfterBehaviour& step, SceneFields& fields)
        {
            ReadCondition(step, fields);
            fields.Read("m_IsPartOfTotalProgress", step.m_IsPartOfTotalProgress);
            fields.Read("OnTriggerDisable", step.OnTriggerDisable);
        }

        // "ReplacmenetObject": the map object that takes the castle's place ("#/path:MapInteractableObject").
        void ReadCastleReclaimed(Behaviours::TutorialCastleReclaimedAfterBattleWon& step, SceneFields& fields)
        {
            ReadCondition(step, fields);
            fields.Read("ReplacmenetObject", step.ReplacmenetObject);
        }

        void ReadTriggerMessage(Behaviours::EnterTriggerMessageInteractionBehaviour& step, SceneFields& fields)
        {
            // This step does not go through ReadCondition, so a TriggerCondition in its entry is
            // not read.
            fields.Read("m_Priority", step.m_Priority);
        }

        // "m_Controller": address of the animator controller holding the clips; "Animations": the
        // names of its clips to play, in index order; "StartIndex": the one Play starts.
        void ReadAnimation(Korvel::Framework::Animation::AnimationBasic& animation, SceneFields& fields)
        {
            // StartIndex counts in the order of Animations: with the names idle and open, 1 stands
            // for open. It is read even when no clips are named.
            fields.Read("StartIndex", animation.StartIndex);
            std::string address;
            std::vector<std::string> names;
            fields.Read("m_Controller", address);
            fields.Read("Animations", names);
            // Without names there are no clips to fetch: the present Animations stay, and an
            // m_Controller given alone has no effect.
            if (names.empty())
                return;
            // This mistake shows in the entry alone, so it is thrown at once and not from the
            // later work.
            if (address.empty())
                throw std::invalid_argument("Animations: clips need the m_Controller that holds them");
            fields.AfterReferences(
                [&animation, address, names]
                {
                    // Loaded as const, since the controller is only searched for clips and is not
                    // changed here.
                    auto controller =
                        LoadAsset<const Engine::AnimatorController>(address, "m_Controller", "animator controller");
                    // Cleared so that the clip at an index belongs to the name at that index,
                    // whatever the component held before. A name listed twice gives two separate
                    // copies.
                    animation.Animations.clear();
                    for (const std::string& name : names)
                    {
                        auto clip = controller->FindClip(name);
                        if (clip == nullptr)
                            throw std::invalid_argument("Animations: '" + address + "' has no clip '" + name + "'");
                        // The player marks the clip it plays: each animation plays its own copy.
                        animation.Animations.push_back(std::make_shared<Engine::AnimationClip>(*clip));
                    }
                });
        }

        void ReadMapAnimation(Behaviours::MapBasicAnimationBehaviour& step, SceneFields& fields)
        {
            fields.Read("Animation", step.Animation);
        }

        void ReadMapTrigger(MapInteractableTrigger& trigger, SceneFields& fields)
        {
            // Only the id is read, while the reader of MapInteractableObject also takes a graphic,
            // a radius and a point.
            fields.Read("m_Id", trigger.m_Id);
        }

        // The reader has to take exactly T. A pointer to a function that takes a base class
        // reference does not convert, even though a T would bind to that reference, which is why
        // readers of base classes are wrapped in lambdas below.
        template <typename T> void Register(const char* name, void (*read)(T&, SceneFields&))
        {
            Engine::SceneDocument::RegisterComponent<T>(name, std::function<void(T&, SceneFields&)>(read));
        }
    } // namespace

    // Call this before loading a scene document that names one of these components. The string is
    // the name under which the class is registered, so it has to stay the same when the class is
    // renamed.
    void RegisterInteractionContent()
    {
        // These are asset classes, not components. LoadAsset casts to PickableItemType for
        // pick-ups and card piles, and to CharacterDialogDefinition for dialogues.
        Engine::DataAssetTypes::RegisterOnce<PickableItemType>("PickableItemType");
        Engine::DataAssetTypes::RegisterOnce<CurrencyPickableItemType>("CurrencyPickableItemType");
        Screens::Popups::CharacterDialogDefinition::RegisterType();
        Register<MapInteractableObject>("MapInteractableObject", &ReadMapObject);
        // The lambda is needed because ReadPickup takes the base class. The unary plus turns it
        // into a plain function pointer, which works only as long as it captures nothing.
        Register<Behaviours::TriggerPickupEventPickupBehaviour>(
            "TriggerPickupEventPickupBehaviour", +[](Behaviours::TriggerPickupEventPickupBehaviour& pickup,
                                                     SceneFields& fields) { ReadPickup(pickup, fields); });
        Register<Behaviours::OpenChestBehaviour>("OpenChestBehaviour", &ReadChest);
        Register<Behaviours::CardPickupBehaviour>("CardPickupBehaviour", &ReadCardPile);
        Register<Behaviours::CardRewardTriggerBehaviour>("CardRewardTriggerBehaviour", &ReadCardTrigger);
        Register<Behaviours::DelayInteractionBehaviour>("DelayInteractionBehaviour", &ReadDelay);
        Register<Behaviours::MapTeleportBehaviour>("MapTeleportBehaviour", &ReadTeleport);
        Register<Behaviours::CurrencyBarrierBehaviour>("CurrencyBarrierBehaviour", &ReadCurrencyBarrier);
        Register<Behaviours::CharacterDialogTriggerBehaviour>("CharacterDialogTriggerBehaviour", &ReadDialogTrigger);
        // Joins two readers, since this step has the condition fields of an after step and the
        // dialogue fields of the trigger.
        Register<Behaviours::CharacterDialogAfterBehaviour>(
            "CharacterDialogAfterBehaviour",
            +[](Behaviours::CharacterDialogAfterBehaviour& step, SceneFields& fields)
            {
                ReadCondition(step, fields);
                ReadDialogue(step, fields);
            });
        Register<Behaviours::CampfireInteractionBehaviour>("CampfireInteractionBehaviour", &ReadCampfire);
        Register<Behaviours::PlayVideoOnInteraction>("PlayVideoOnInteraction", &ReadVideo);
        Register<Behaviours::ExhaustObjectAfterBehaviour>("ExhaustObjectAfterBehaviour", &ReadExhaust);
        Register<Behaviours::DestroyObjectAfterBehaviour>("DestroyObjectAfterBehaviour", &ReadDestroy);
        Register<Behaviours::DisableInteractionAfterBehaviour>("DisableInteractionAfterBehaviour", &ReadDisable);
        Register<MapInteractableTrigger>("MapInteractableTrigger", &ReadMapTrigger);
        Register<Korvel::Framework::Animation::AnimationBasic>("AnimationBasic", &ReadAnimation);
        Register<Behaviours::MapBasicAnimationBehaviour>("MapBasicAnimationBehaviour", &ReadMapAnimation);
        Register<Behaviours::EnterTriggerMessageInteractionBehaviour>("EnterTriggerMessageInteractionBehaviour",
                                                                      &ReadTriggerMessage);
        Register<Behaviours::TutorialCastleReclaimedAfterBattleWon>("TutorialCastleReclaimedAfterBattleWon",
                                                                    &ReadCastleReclaimed);
        // It has no fields beyond the condition ones; the lambda only adapts ReadCondition to the
        // exact class.
        Register<Behaviours::CastleRepairedAfterBehaviour>(
            "CastleRepairedAfterBehaviour",
            +[](Behaviours::CastleRepairedAfterBehaviour& step, SceneFields& fields) { ReadCondition(step, fields); });
        // No field is read for this component, but it still has to be registered to be found by
        // name. Register requires a reader, so it gets an empty one.
        Register<Behaviours::ShowMainScreenInteractionBehaviour>(
            "ShowMainScreenInteractionBehaviour",
            +[](Behaviours::ShowMainScreenInteractionBehaviour&, SceneFields&) {});
        Register<Behaviours::IncreaseAdventureCastleDefeatedStatisticsAfterBehaviour>(
            "IncreaseAdventureCastleDefeatedStatisticsAfterBehaviour",
            +[](Behaviours::IncreaseAdventureCastleDefeatedStatisticsAfterBehaviour& step, SceneFields& fields)
            { ReadCondition(step, fields); });
    }
} // namespace Scripts::Runtime::Interaction
