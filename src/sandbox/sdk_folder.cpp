/*
 * Keeps small files in one folder: lasting identifiers and an event log. An identifier comes from
 * memory, else from its file, else it is made and written, so it stays the same between runs. The
 * log is appended line by line and moved aside when full. File errors reach no caller, as these
 * functions return no status.
 */
#include "sandbox/sdk_folder.h"

#include <fmt/format.h>

#include <map>

#include "engine/app.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace sandbox {
namespace {

constexpr size_t kMostLineBytes = 4096;
constexpr size_t kIdDigits = 32;

engine::PerRun<std::map<std::string, std::string>> s_ids;

std::string MakeId(const std::string& name) {
  // From a copy, so that a first run deals the same cards from a seed as a later one.
  engine::Random random = engine::Random::Shared();
  // The name's hash gives two identifiers different seeds even when they are made at the same
  // moment.
  random.Seed(random.Next() ^ std::hash<std::string>()(name) ^
              engine::Clock::Now().time_since_epoch().count());
  // Drawn in a statement of its own, because the order in which function arguments are evaluated
  // is not fixed.
  const uint64_t first = random.Next();
  return fmt::format("{:016x}{:016x}", first, random.Next());
}

bool IsId(const std::string& text) {
  return text.size() == kIdDigits && text.find_first_not_of("0123456789abcdef") == text.npos;
}

struct Describe {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(const std::string& text) const {
    // A line break inside a detail would split the event over two lines of the log.
    return engine::ReplaceAll(text, "\n", "\\n");
  }
  std::string operator()(auto number) const { return fmt::format("{}", number); }
};

}  // namespace

std::filesystem::path SdkPath(const std::string& name) {
  return engine::App::DataFolder() / "sdk" / name;
}

bool HasSdkFile(const std::string& name) {
  // With an error code the call does not throw, and a failed check counts as no file.
  std::error_code error;
  return std::filesystem::exists(SdkPath(name), error);
}

void RemoveSdkFile(const std::string& name) {
  std::error_code error;
  std::filesystem::remove(SdkPath(name), error);
}

std::string LastingId(const std::string& name) {
  std::string& id = (*s_ids)[name];
  // A new entry is empty and makes the file be read. Trimming accepts a file that ends in a line
  // break.
  if (id.empty()) id = engine::Trim(engine::ReadFile(SdkPath(name)).value_or(""));
  // Also true for a missing or damaged file, which is then written anew. If writing fails, the map
  // still gives the same identifier for the rest of the run.
  if (!IsId(id)) {
    id = MakeId(name);
    engine::WriteFile(SdkPath(name), id);
  }
  return id;
}

void WriteLog(const std::string& event, const std::vector<engine::BridgeValue>& details) {
  std::string line = engine::FormatTime(engine::Clock::LocalNow(), "%Y-%m-%d %H:%M:%S\t") + event;
  for (const engine::BridgeValue& detail : details) line += "\t" + std::visit(Describe(), detail);
  // The cut comes before the line break, so even a shortened line ends properly.
  line = line.substr(0, kMostLineBytes) + "\n";

  const std::filesystem::path log = SdkPath("events.log");
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(log, error);
  // A missing log sets the error and skips this. At 262100 bytes, a line of 60 would pass the
  // limit of 262144, so the log replaces the older one and the line starts a new log.
  if (!error && size + line.size() > kMostLogBytes) {
    std::filesystem::rename(log, SdkPath("events.old.log"), error);
    // Drops the line if the log could not be moved, as it would grow past its limit otherwise.
    if (error) return;
  }
  engine::AppendFile(log, line);
}

}  // namespace sandbox
