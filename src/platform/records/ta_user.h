#pragma once

#include <string>

#include "engine/core/clock.h"
#include "framework/json/json_writer.h"

// The properties that the analytics service keeps for each player. Changes go out in batches.
//   DataMgr::S().taData().Users().Set().device_id.SetValue(id);
class TAUser {
 public:
  // A date as the service reads it, in local time.
  struct UTime {
    UTime() = default;
    UTime(engine::LocalTime time) : tValue(engine::FormatTime(time, "%Y-%m-%d %H:%M:%S")) {}
    operator JsonValue() const { return tValue; }

    std::string tValue;
  };

  // Collects the changes of its properties until they are sent.
  class Group {
   public:
    Group() = default;
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    bool HasChanges() const { return !m_changes.empty(); }
    // Takes the changes as a JSON object; false when there are none.
    bool TryFormat(std::string& jsonData);

   private:
    friend class TAUser;

    JsonObject m_changes;
  };

  template <class T>
  class Model {
   public:
    Model(Group* group, std::string key) : m_group(*group), m_key(std::move(key)) {}

    const std::string& Key() const { return m_key; }
    const T& Value() const { return m_value; }
    void SetValue(T value) {
      m_value = std::move(value);
      m_group.m_changes.Set(m_key, m_value);
    }

   private:
    Group& m_group;
    std::string m_key;
    T m_value{};
  };

  // The service keeps the first value it gets of these.
  struct SetOnceGroup : Group {
    void Upload();

    Model<std::string> account_id{this, "account_id"};
    Model<std::string> channel{this, "channel"};
    Model<UTime> register_time{this, "register_time"};
    Model<std::string> ab_version{this, "ab_version"};
    Model<UTime> first_game_start_time{this, "first_game_start_time"};
  };

  struct SetGroup : Group {
    void Upload();

    Model<std::string> device_id{this, "device_id"};
    Model<std::string> country_code{this, "country_code"};
    Model<bool> fb_login{this, "fb_login"};
    Model<int> current_level{this, "current_level"};
    Model<int> current_stage{this, "current_stage"};
    Model<int> total_plays{this, "total_plays"};
    Model<std::string> language{this, "language"};
    Model<int> anime_speed{this, "anime_speed"};
    Model<bool> auto_hint{this, "auto_hint"};
    Model<bool> right_hand_mode{this, "right_hand_mode"};
    Model<int> total_treasure{this, "total_treasure"};
    Model<UTime> last_login_time{this, "last_login_time"};
    Model<int> last_coin{this, "last_coin"};
    Model<float> current_session_time{this, "current_session_time"};
  };

  // The service adds these up. The game has none yet.
  struct AddGroup : Group {
    void Upload();
  };

  SetOnceGroup& SetOnce() { return m_setOnce; }
  SetGroup& Set() { return m_set; }
  AddGroup& Add() { return m_add; }

  bool IsDirty() const { return m_setOnce.HasChanges() || m_set.HasChanges(); }
  void Upload();

 private:
  SetOnceGroup m_setOnce;
  SetGroup m_set;
  AddGroup m_add;
};
