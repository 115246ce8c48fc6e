/*
 * Describes each analytics event as a small struct that knows its name, its fields and whether it
 * is sent. A caller fills one in and passes it to TAEvent::Send, which reads it through the
 * virtual methods of BaseEvent. A new event derives from BaseEvent, or from DealEvent if it
 * concerns a deal, and overrides what differs.
 */
#pragma once

#include <string>

#include "engine/core/named_enum.h"
#include "framework/json/json_writer.h"

// NameOf turns these values into the text of button_id, so renaming one changes the reported id as
// well. The same holds for TAPanelId and panel_id.
NAMED_ENUM(TAButtonId, suits_2_try_now, suits_2_not_now, continue_or_not_ok, continue_or_not_no,
           settings, settings_close, themes, themes_close, daily_challenge, daily_challenge_close,
           daily_challenge_play, lucky_spin, lucy_spin_close, game_video_100, play);
NAMED_ENUM(TAPanelId, win_animation, level_up, star_add_effect, result, sart_reward,
           challenge_yourself, daily_goals_reward, continue_or_not, change_any_time, x7_reward,
           daily_sign);

// The analytics events, spelt as the service knows them.
//   TAData::Event::Send(TAData::Event::button(TAButtonId::settings));
class TAEvent {
 public:
  struct BaseEvent {
    virtual ~BaseEvent() = default;

    virtual std::string eventName() const = 0;
    // An event without an override, such as coin_change, has an empty object as its fields.
    virtual JsonObject Fields() const { return {}; }
    // The chattier kinds are still built where they happen, but never sent.
    virtual bool IsDropped() const { return false; }
    // Not virtual itself, but it calls the most derived Fields(), so overriding that method is
    // enough to change the JSON.
    std::string Format() const { return Fields().ToJson(); }
  };

  struct app_launch : BaseEvent {
    explicit app_launch(bool isFirstLaunch) : is_first_launch(isFirstLaunch) {}
    std::string eventName() const override { return "app_launch"; }
    JsonObject Fields() const override;

    bool is_first_launch;
  };

  // What every event about a deal carries.
  struct DealEvent : BaseEvent {
    // With eventName() still pure here, a DealEvent cannot be created by itself; it serves as a
    // base.
    JsonObject Fields() const override;

    // The caller fills these in after construction. Nothing checks them, so a forgotten one goes
    // out as an empty string.
    std::string stage_id;
    std::string game_mode;
    std::string game_id;
    std::string game_type;
  };

  // Overrides just the name, so it carries exactly the four deal fields, as first_move does.
  struct game_start : DealEvent {
    std::string eventName() const override { return "game_start"; }
  };

  struct first_move : DealEvent {
    std::string eventName() const override { return "first_move"; }
  };

  struct game_finish : DealEvent {
    std::string eventName() const override { return "game_finish"; }
    JsonObject Fields() const override;

    bool is_clear = false;
    bool is_die = false;
  };

  struct pile_collection : DealEvent {
    std::string eventName() const override { return "pile_collection"; }
    JsonObject Fields() const override;
    // Send asks this before it calls Format(), so the JSON for a dropped event is not built.
    bool IsDropped() const override { return true; }

    int piles = 0;
  };

  struct button : BaseEvent {
    using type = TAButtonId;

    // Takes the enum rather than a text, so an id outside the list does not compile.
    explicit button(type id) : button_id(NameOf(id)) {}
    std::string eventName() const override { return "button"; }
    JsonObject Fields() const override;
    bool IsDropped() const override { return true; }

    std::string button_id;
  };

  struct panel : BaseEvent {
    using type = TAPanelId;

    explicit panel(type id) : panel_id(NameOf(id)) {}
    std::string eventName() const override { return "panel"; }
    JsonObject Fields() const override;
    bool IsDropped() const override { return true; }

    std::string panel_id;
  };

  struct coin_change : BaseEvent {
    std::string eventName() const override { return "coin_change"; }
    bool IsDropped() const override { return true; }
  };

  // The reference to the base keeps the derived type intact, and being const it also accepts a
  // temporary.
  static void Send(const BaseEvent& event);
};
