#pragma once

#include "framework/prefs/stored_property.h"
#include "platform/records/ta_events.h"
#include "platform/records/ta_user.h"
#include "profile/data_mgr.h"

// The game's side of analytics: its events, the player's properties and their upload schedule.
class TAData : public DataMgr::GameData {
 public:
  using Event = TAEvent;
  using User = TAUser;

  // Properties that travel with every event. A change is sent at once.
  struct Common {
    class Model {
     public:
      explicit Model(std::string key) : m_key(std::move(key)) {}

      int Value() const { return m_value; }
      void SetValue(int value);

     private:
      std::string m_key;
      int m_value = 0;
    };

    Model stage{"stage"};
    Model avg_fps{"avg_fps"};
    Model ins_fps{"ins_fps"};
  };

  TAData();

  User& Users() { return m_users; }
  Common& Commons() { return m_Commons; }

  bool isFirstLogin() const { return m_isFirstLogin.Get(); }
  void SetIsFirstLogin(bool first) { m_isFirstLogin.Set(first); }

  void Login();
  void OnUpdateTime() override;
  void OnNewDay() override { m_targetUpdateIndex = 0; }

 private:
  void FirstLogin();

  const StoredProperty<bool> m_isFirstLogin{"TA_isFirstLogin", true};
  size_t m_targetUpdateIndex = 0;
  int m_timer = 0;
  User m_users;
  Common m_Commons;
};
