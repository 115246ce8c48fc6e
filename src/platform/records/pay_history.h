#pragma once

#include <vector>

// The dollars paid on each of the last seven days on which the game was started or paid. It stays
// on the device, outside the cloud backup.
class PayHistory {
 public:
  // A stored text that cannot be read counts as no history.
  void Read7DayPay();
  // Adds today if it is new, also for a value of 0.
  void RecordDayPay(float value);

 private:
  struct PayRecord {
    double time = 0;  // The day's local midnight, in Unix seconds.
    float value = 0;
  };

  void Save7DayPay() const;

  std::vector<PayRecord> m_days;  // Oldest first.
};
