#pragma once

#include "framework/json/json_node.h"
#include "framework/json/json_writer.h"

// Reads a member of an object, with a default for whatever is missing or of another kind.
class JsonHelper {
 public:
  using Key = std::string_view;

  // Whether the text could be an object or an array, judged by its first and last character.
  static bool RoughValidation(std::string_view json);
  // None unless the text is a well-formed object or array.
  static JsonNode ToObject(std::string_view json);

  static bool ContainsKey(const JsonNode& data, Key key) { return bool(data[key]); }
  static std::string GetString(const JsonNode& data, Key key, std::string_view defaults = {}) {
    return data[key].AsString(defaults);
  }
  // For the node itself rather than a member, see JsonNode::AsInt.
  static int GetInt(const JsonNode& data, Key key, int defaults = 0) {
    return data[key].AsInt(defaults);
  }
  static int64_t GetLong(const JsonNode& data, Key key, int64_t defaults = 0) {
    return data[key].AsLong(defaults);
  }
  static double GetDouble(const JsonNode& data, Key key, double defaults = 0) {
    return data[key].AsDouble(defaults);
  }
  static float GetFloat(const JsonNode& data, Key key, float defaults = 0) {
    return data[key].AsFloat(defaults);
  }
  static bool GetBool(const JsonNode& data, Key key, bool defaults = false) {
    return data[key].AsBool(defaults);
  }
};
