#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <source_location>

#include "drive/driver.h"
#include "engine/prelude.h"
#include "engine/storage/prefs.h"
#include "support/temp_folder.h"

// The whole game on a fresh data folder, played as a player would play it. It starts on Saturday,
// 7 March 2026 at 10:00 UTC. Targets and paths are the driver's: "ResultDialog/buttonDone", "C_17",
// "540,960". A step that cannot be done ends the test as failed, and so does an error that is
// logged and not taken, or a term that English lacks.
class GameTest : public testing::Test {
 protected:
  using Where = std::source_location;
  using Names = std::vector<std::string>;
  static constexpr double kPatience = 10;  // Seconds.
  static constexpr double kEaseInSeconds = 0.6;

  GameTest();
  ~GameTest() override;

  // While the game is not running. Also set m_options then: .now, .engine.seed, .start and so on.

  const std::filesystem::path& DataFolder() const { return m_folder.Path(); }
  // Such as R"({"testSwitches": ["TestWin"], "ads": false})".
  void WriteSdkConfig(std::string_view json);
  void PresetPref(std::string_view key, const engine::Prefs::Value& value);

  // Starts the game and runs its first frame.
  void Launch();
  // In order, as closing the window does. The next launch goes on from the same time.
  void Quit();
  void Restart();
  bool HasQuit() const { return !m_driver || m_driver->HasQuit(); }

  // Playing.

  void RunFrames(int count = 1, Where where = Where::current());
  void Wait(double seconds, Where where = Where::current());
  // These run frames until it is so, and fail the test when `limit` seconds have passed.
  void WaitUntil(const std::function<bool()>& isSo, double limit = kPatience,
                 Where where = Where::current());
  void WaitUntilOpen(std::string_view name, double limit = kPatience,
                     Where where = Where::current());
  void WaitUntilClosed(std::string_view name, double limit = kPatience,
                       Where where = Where::current());
  void Tap(std::string_view target, Where where = Where::current());
  // Waits for the object to come within reach first.
  void TapWhenReady(std::string_view path, double limit = kPatience,
                    Where where = Where::current());
  void Drag(std::string_view from, std::string_view to, Where where = Where::current());
  void Back(Where where = Where::current());
  void Type(std::string text, Where where = Where::current());
  // A negative time sets the clock back.
  void Away(double seconds, Where where = Where::current());
  void Send(std::string name, std::string payload, Where where = Where::current());
  // Through the menu on the bar, as a player gets there; waits until the dialog has eased in.
  void OpenFromMenu(std::string_view button, std::string_view dialog,
                    Where where = Where::current());
  // Through the coin shop and the sandbox's billing sheet, back to the table.
  void BuySmallestCoinPack(Where where = Where::current());

  // Looking.

  Names OpenElements() { return driver().OpenElements(); }
  bool IsOpen(std::string_view name);
  // Whether it is active and under a canvas.
  bool Exists(std::string_view path) { return bool(driver().Find(path)); }
  bool IsTappable(std::string_view path) { return driver().IsTappable(path); }
  Object& ObjectAt(std::string_view path, Where where = Where::current());
  // The object's own text, or else the first inside it, such as a button's label.
  std::string TextOf(std::string_view path, Where where = Where::current());
  // Every text that shows at or inside the object.
  Names TextsIn(std::string_view path, Where where = Where::current());

  // EXPECT_EQ(Pref<int>("key"), 3): nothing for a missing key or one of another type.
  template <class T>
  std::optional<T> Pref(std::string_view key) {
    driver();
    const std::optional<engine::Prefs::Value> value = engine::Prefs::Get(key);
    const T* held = value ? std::get_if<T>(&*value) : nullptr;
    return held ? std::optional(*held) : std::nullopt;
  }
  // The bridge calls since last asked: all, or those of one method (the rest are dropped).
  std::vector<engine::BridgeCall> Calls(std::string_view method = {});
  Names TakeErrors();
  // Writes <name>.png if the environment variable SPIDER_SHOTS names a folder.
  void Shot(std::string_view name);

  drive::Driver& driver();

  drive::DriverOptions m_options;

 private:
  [[noreturn]] void Fail(std::string_view problem, Where where);
  void Do(Where where, const std::function<void(drive::Driver&)>& step);
  bool RunUntil(const std::function<bool()>& isSo, double limit, Where where);
  void CollectErrors();

  TempFolder m_folder;
  std::vector<engine::LogMessage> m_errors;
  std::optional<drive::Driver> m_driver;
};
