#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

// Text files of lines, each named by its folder and its name. A write that fails throws.
class FileMgr : public engine::Component {
 public:
  using Lines = std::vector<std::string>;

  // Appends one line.
  static void WriteFile(const std::string& path, const std::string& name, const std::string& info);
  static std::optional<Lines> ReadFile(const std::string& path, const std::string& name);
  static void DeleteFile(const std::string& path, const std::string& name);

  // Sorts a file whose lines are JSON arrays by the integer that ends each.
  static void SortWinData(const std::string& path, const std::string& name);
  static int SortFunc(const std::string& a, const std::string& b);

  // The pieces of a text asset, without the first empty one.
  static Lines ReadResourcesFile(const std::string& path, char separator);
};

// A marker without behaviour.
class TestCompression : public engine::Component {};
