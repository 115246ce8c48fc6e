/*
 * Runs the game through an optional driver that Launch creates and Quit destroys. Most steps pass
 * through Do, which turns a DriverError into a failure that names the test's own line and the
 * elements open at the time. Waits run one frame at a time until a condition holds. Errors move
 * from the driver into m_errors, which outlives a restart, until TakeErrors takes them or the
 * destructor reports them.
 */
#include "support/game_test.h"

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/text/localization.h"

using drive::Driver;
using engine::Prefs;

GameTest::GameTest() {
  engine::SetLogEcho(false);
  m_options.engine.dataFolder = DataFolder();
  m_options.engine.timeZone = "UTC";
  m_options.now = std::chrono::sys_days{std::chrono::March / 7 / 2026} + std::chrono::hours(10);
}

GameTest::~GameTest() {
  // Quitting comes first, so that errors logged during the shutdown are in m_errors before the
  // loop reads it.
  Quit();
  for (const engine::LogMessage& error : m_errors) {
    ADD_FAILURE() << "The game logged: " << error.text << '\n' << error.trace;
  }
}

void GameTest::WriteSdkConfig(std::string_view json) {
  ASSERT_TRUE(engine::WriteFile(DataFolder() / "sdk" / "config.json", json));
}

// Opens the preferences without a driver, so it belongs before Launch or after Quit. The variant
// holds one type at a time, so at most one of the three setters runs.
void GameTest::PresetPref(std::string_view key, const Prefs::Value& value) {
  if (m_driver) throw std::logic_error("PresetPref is for a game that is not running");
  Prefs::Open(DataFolder());
  if (const auto* number = std::get_if<int>(&value)) Prefs::SetInt(key, *number);
  if (const auto* real = std::get_if<float>(&value)) Prefs::SetFloat(key, *real);
  if (const auto* text = std::get_if<std::string>(&value)) Prefs::SetString(key, *text);
  engine::EndRun();
}

void GameTest::Launch() {
  if (m_driver) throw std::logic_error("The game is already running");
  m_driver.emplace(m_options);
}

// The order matters: errors are collected after the driver has quit, to include those of the
// shutdown, and the clock is read before reset() destroys the driver. Without a driver this does
// nothing, so the destructor can call it after a test already has.
void GameTest::Quit() {
  if (!m_driver) return;
  EXPECT_THAT(engine::Localization::MissingTerms(), testing::IsEmpty());
  m_driver->Quit();
  CollectErrors();
  m_options.now = m_driver->Now();
  m_driver.reset();
}

void GameTest::Restart() {
  Quit();
  Launch();
}

Driver& GameTest::driver() {
  if (!m_driver) throw std::logic_error("The game is not running: call Launch");
  return *m_driver;
}

void GameTest::Fail(std::string_view problem, Where where) {
  // OpenElements needs a driver and would throw its own error without one, hiding the real
  // problem.
  const std::string open = HasQuit() ? "nothing" : engine::Join(OpenElements(), ", ");
  // An exception leaves the whole test from any depth, where a fatal assertion would only return
  // from the function it stands in.
  throw std::runtime_error(
      fmt::format("{}:{}: {} (open: {})", where.file_name(), where.line(), problem, open));
}

// Only DriverError is given the caller's place. The logic_error that driver() throws when the game
// is not running passes through unchanged.
void GameTest::Do(Where where, const std::function<void(Driver&)>& step) {
  try {
    step(driver());
  } catch (const drive::DriverError& problem) {
    Fail(problem.what(), where);
  }
}

void GameTest::RunFrames(int count, Where where) {
  Do(where, [&](Driver& game) { game.RunFrames(count); });
}

void GameTest::Wait(double seconds, Where where) {
  Do(where, [&](Driver& game) { game.Wait(seconds); });
}

// The limit is game time, counted in frames. The condition is tested before the first frame and
// again after the last, so one that already holds costs no frame, and a limit of 0 tests it once
// and runs none.
bool GameTest::RunUntil(const std::function<bool()>& isSo, double limit, Where where) {
  for (int frame = 0; !isSo(); ++frame) {
    if (frame >= limit * Driver::kFramesPerSecond) return false;
    RunFrames(1, where);
  }
  return true;
}

void GameTest::WaitUntil(const std::function<bool()>& isSo, double limit, Where where) {
  if (!RunUntil(isSo, limit, where)) Fail(fmt::format("still not so after {} s", limit), where);
}

void GameTest::WaitUntilOpen(std::string_view name, double limit, Where where) {
  if (RunUntil([&] { return IsOpen(name); }, limit, where)) return;
  Fail(fmt::format("{} did not open within {} s", name, limit), where);
}

void GameTest::WaitUntilClosed(std::string_view name, double limit, Where where) {
  if (RunUntil([&] { return !IsOpen(name); }, limit, where)) return;
  Fail(fmt::format("{} did not close within {} s", name, limit), where);
}

void GameTest::Tap(std::string_view target, Where where) {
  Do(where, [&](Driver& game) { game.Tap(target); });
}

void GameTest::TapWhenReady(std::string_view path, double limit, Where where) {
  // When the time runs out, the tap's failure says what is in the way.
  RunUntil([&] { return IsTappable(path); }, limit, where);
  Tap(path, where);
}

void GameTest::Drag(std::string_view from, std::string_view to, Where where) {
  Do(where, [&](Driver& game) { game.Drag(from, to); });
}

void GameTest::Back(Where where) { Do(where, &Driver::Back); }

void GameTest::Type(std::string text, Where where) {
  Do(where, [&](Driver& game) { game.Type(text); });
}

void GameTest::Away(double seconds, Where where) {
  Do(where, [&](Driver& game) { game.Away(seconds); });
}

void GameTest::Send(std::string name, std::string payload, Where where) {
  Do(where, [&](Driver& game) { game.Send(name, payload); });
}

void GameTest::OpenFromMenu(std::string_view button, std::string_view dialog, Where where) {
  TapWhenReady("buttonPlay", kPatience, where);
  WaitUntilOpen("HomeDialog", kPatience, where);
  TapWhenReady(fmt::format("HomeDialog/{}", button), kPatience, where);
  WaitUntilOpen(dialog, kPatience, where);
  Wait(kEaseInSeconds, where);
}

void GameTest::BuySmallestCoinPack(Where where) {
  OpenFromMenu("buttonCoinShop", "CoinShopDialog", where);
  Tap("CoinShopDialog/buttonBuyCoin099", where);
  WaitUntilOpen("Sandbox", kPatience, where);
  TapWhenReady("buttonBuy", kPatience, where);
  WaitUntilOpen("CommonAlert", kPatience, where);
  TapWhenReady("CommonAlert/buttonDone", kPatience, where);
  Tap("CoinShopDialog/buttonClose", where);
  WaitUntilClosed("CoinShopDialog", kPatience, where);
  // This dialog does not have to appear. The tap is made only if it is open, and the wait below
  // returns at once if it is not.
  if (IsOpen("CoinShopDialogNoIAP")) Tap("CoinShopDialogNoIAP/buttonClose", where);
  WaitUntilClosed("CoinShopDialogNoIAP", kPatience, where);
}

// The name must equal a whole entry of OpenElements. After the game has quit this is false instead
// of an exception, so WaitUntilClosed then succeeds at once.
bool GameTest::IsOpen(std::string_view name) {
  return !HasQuit() && std::ranges::count(OpenElements(), name) > 0;
}

Object& GameTest::ObjectAt(std::string_view path, Where where) {
  const Ref<Object> object = driver().Find(path);
  // Fail does not return, so the dereference below is reached only with an object.
  if (!object) Fail(fmt::format("no active object is called {}", path), where);
  return *object;
}

GameTest::Names GameTest::TextsIn(std::string_view path, Where where) {
  Names texts;
  for (const Ref<Text>& text : ObjectAt(path, where).GetAllInChildren<Text>()) {
    // Texts that are not running are left out, so TextOf fails for an object whose texts are all
    // hidden, rather than returning one of them.
    if (text->IsRunning()) texts.push_back(text->GetText());
  }
  return texts;
}

std::string GameTest::TextOf(std::string_view path, Where where) {
  const Names texts = TextsIn(path, where);
  if (texts.empty()) Fail(fmt::format("{} shows no text", path), where);
  return texts.front();
}

std::vector<engine::BridgeCall> GameTest::Calls(std::string_view method) {
  // The driver's list is taken whole before it is filtered. Calls("a") followed at once by
  // Calls("b") therefore finds no b; ask for all calls and sort them out when several methods
  // matter.
  std::vector<engine::BridgeCall> calls = driver().TakeCalls();
  std::erase_if(calls, [&](const auto& call) { return !method.empty() && call.method != method; });
  return calls;
}

void GameTest::CollectErrors() {
  // Appends, so errors from an earlier run stay ahead of those from a later one.
  if (m_driver) std::ranges::move(m_driver->TakeErrors(), std::back_inserter(m_errors));
}

GameTest::Names GameTest::TakeErrors() {
  // Also works after Quit, which has already moved the errors over. Emptying m_errors is what
  // keeps the destructor from reporting them.
  CollectErrors();
  Names texts;
  for (const engine::LogMessage& error : std::exchange(m_errors, {})) texts.push_back(error.text);
  return texts;
}

void GameTest::Shot(std::string_view name) {
  const char* folder = std::getenv("SPIDER_SHOTS");
  if (!folder || !*folder) return;
  // The name may hold folders of its own.
  const std::filesystem::path file = std::filesystem::path(folder) / fmt::format("{}.png", name);
  // With the name "menu/home" this creates the folder menu for the file home.png.
  std::filesystem::create_directories(file.parent_path());
  driver().Shot(file);
}
