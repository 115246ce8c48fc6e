#pragma once

#include "engine/core/json_fwd.h"

namespace CardGame::Spider {

class Table;

// What steps and operations need to go into the undo log and come back from it.
class ISerializable {
 public:
  virtual ~ISerializable() = default;
  virtual engine::Json Serialize() const = 0;
  // Looks cards and piles up in `table`. Throws on a value that names what is not there.
  virtual void Deserialize(Table& table, const engine::Json& value) = 0;
};

}  // namespace CardGame::Spider
