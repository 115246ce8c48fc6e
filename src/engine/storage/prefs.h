#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The preferences store: typed values held in memory and written to "prefs.db" by Save. Until a
// folder is opened the values last for the run only.
class Prefs {
 public:
  using Value = std::variant<int, float, std::string>;

  // Creates the folder if need be and holds it until the end of the run, which saves once more.
  // Throws std::runtime_error, with a message for the player, when the folder cannot be written
  // or another copy of the game is using it. A damaged file is moved aside.
  static void Open(const std::filesystem::path& folder);

  // A key that holds another type gives the fallback too.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static std::optional<Value> Get(std::string_view key);
  static bool HasKey(std::string_view key);
  // In ascending order.
  static std::vector<std::string> Keys();

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the changed keys in one transaction. A failure is logged and leaves the file as it was;
  // the changes then go with the next save.
  static bool Save();
  // For the frame loop: saves again, now and then, for as long as the last save has failed.
  static void RetryFailedSave(float elapsedSeconds);
};

}  // namespace engine
