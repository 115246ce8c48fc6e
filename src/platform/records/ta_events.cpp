/*
 * Turns event objects into JSON and hands them to the analytics SDK. The events about a deal start
 * from DealEvent::Fields() and add their own, so a field added there reaches each of them.
 */
#include "platform/records/ta_events.h"

#include "platform/analytics/sdk_ta.h"
#include "platform/records/ta_data.h"
#include "profile/game_info.h"

JsonObject TAEvent::app_launch::Fields() const { return {{"is_first_launch", is_first_launch}}; }

JsonObject TAEvent::DealEvent::Fields() const {
  return {{"stage_id", stage_id},
          {"game_mode", game_mode},
          {"game_id", game_id},
          {"game_type", game_type}};
}

JsonObject TAEvent::game_finish::Fields() const {
  return DealEvent::Fields().Set("is_clear", is_clear).Set("is_die", is_die);
}

JsonObject TAEvent::pile_collection::Fields() const {
  return DealEvent::Fields().Set("piles", piles);
}

JsonObject TAEvent::button::Fields() const { return {{"button_id", button_id}}; }

JsonObject TAEvent::panel::Fields() const { return {{"panel_id", panel_id}}; }

void TAEvent::Send(const BaseEvent& event) {
  // Leaving here also keeps a dropped event from touching the shared frame rates.
  if (event.IsDropped()) return;
  const GameInfo& info = DataMgr::S().gameInfo();
  TAData::Common& commons = DataMgr::S().taData().Commons();
  // Both rates must be set before Track, since they travel as common properties and not among the
  // event's own fields.
  commons.avg_fps.SetValue(info.avg_fps());
  commons.ins_fps.SetValue(info.ins_fps());
  SdkTA::Track(event.eventName(), event.Format());
}
