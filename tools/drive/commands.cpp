/*
 * Turns one line of text into a call on the driver, and the outcome into one line of JSON.
 * RunCommand hands the line to Answer, which takes off the first word, finds it in kCommands, cuts
 * the rest into arguments as that command's parameters ask and runs its handler. Handlers add
 * their results to an answer that already says ok. A std::exception thrown on the way becomes an
 * answer with ok false and its message.
 */
#include "drive/commands.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/storage/prefs.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;
using Arguments = std::vector<std::string>;

constexpr std::string_view kBlanks = " \t";
// A slip of the keyboard must not keep the driver busy for days.
constexpr double kLongestWait = 7 * 24 * 3600;
// Comes to 3,155,760,000 seconds, more than a 32-bit int can hold.
constexpr double kLongestAbsence = 100 * 365.25 * 24 * 3600;
constexpr int kMostFrames = 100'000;
// A text's scale is given to the hundredth.
constexpr double kScaleSteps = 100;

// Removes the next word, and the one blank after it, from `rest`.
std::string TakeWord(std::string_view& rest) {
  // On a line of blanks alone the search gives npos; the minimum turns that into the whole length,
  // and the word comes out empty.
  rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
  const std::string word(rest.substr(0, rest.find_first_of(kBlanks)));
  // Further blanks stay for arguments taken verbatim: after "type" in "type  a", the text left is
  // " a". The minimum covers a word that ends the line, with no blank after it.
  rest.remove_prefix(std::min(word.size() + 1, rest.size()));
  return word;
}

double ParseSeconds(const std::string& text, double most) {
  const std::optional<double> seconds = engine::ParseDouble(text);
  // Both ends are allowed. NaN fails the comparisons and so ends in the error as well.
  if (seconds && *seconds >= 0 && *seconds <= most) return *seconds;
  throw DriverError(fmt::format("SECONDS must be a number from 0 to {}, not {}", most, text));
}

template <class... Types>
Json ToJson(const std::variant<Types...>& value) {
  return std::visit(
      []<class T>(const T& held) -> Json {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, float>) {
          // Through its shortest text, so that 0.1f reads 0.1 and not 0.10000000149.
          return engine::ParseDouble(fmt::format("{}", held)).value_or(held);
        } else {
          return held;
        }
      },
      value);
}

Json ToJson(const VisibleObject& object) {
  const auto& [min, size] = object.rect;
  // Position and size are each rounded on their own: x 10.4 and width 20.4 give 10 and 20, though
  // the right edge at 30.8 would round to 31.
  Json json{
      {"path", object.path},
      {"rect", {std::lround(min.x), std::lround(min.y), std::lround(size.x), std::lround(size.y)}}};
  // Objects without a text lack these three keys altogether, so a reader has to test for them.
  if (object.text) {
    json["text"] = *object.text;
    json["lines"] = object.lines;
    json["scale"] = std::round(object.scale * kScaleSteps) / kScaleSteps;
  }
  json["tappable"] = object.tappable;
  return json;
}

Json ToJson(const engine::LogMessage& error) { return error.text; }
// Has to stand before the vector template: BridgeCall belongs to another namespace, so the
// template finds only the overloads declared ahead of it. The definition in turn needs the
// template for its args.
Json ToJson(const engine::BridgeCall& call);

template <class Item>
Json ToJson(const std::vector<Item>& items) {
  Json array = Json::array();
  for (const Item& item : items) array.push_back(ToJson(item));
  return array;
}

Json ToJson(const engine::BridgeCall& call) {
  return {{"class", call.className}, {"method", call.method}, {"args", ToJson(call.args)}};
}

// One line being carried out.
struct Request {
  Driver& driver;
  Arguments args;
  // Refers to a local of Answer, so a request must not outlive the call that made it.
  Json& answer;
};

void AnswerPref(Request& request) {
  const std::optional<engine::Prefs::Value> value = engine::Prefs::Get(request.args[0]);
  // A key with nothing stored still answers ok, with null as its value.
  request.answer["value"] = value ? ToJson(*value) : Json();
}

void AnswerFrames(Request& request) {
  const std::optional<int> count = engine::ParseInt(request.args[0]);
  if (!count || *count < 1 || *count > kMostFrames) {
    throw DriverError(fmt::format("N must be a whole number from 1 to {}", kMostFrames));
  }
  const FrameTimes times = request.driver.MeasureFrames(*count);
  request.answer["median_ms"] = times.medianMs;
  request.answer["p99_ms"] = times.p99Ms;
  request.answer["max_ms"] = times.maxMs;
}

// How much of the line a parameter takes. All but Word use up everything that is left, so such a
// parameter has to be a command's last.
enum class Takes {
  Word,
  Phrase,    // The rest of the line, trimmed.
  Verbatim,  // The rest of the line as it is.
  Payload,   // The same, and it may be empty.
};

struct Parameter {
  std::string_view name;
  Takes takes = Takes::Word;
};

struct Command {
  std::vector<Parameter> parameters;
  // A plain function pointer, so the lambdas in the table cannot capture; whatever a handler needs
  // reaches it through the request.
  void (*run)(Request& request);
};

// clang-format off
const std::map<std::string, Command> kCommands{
    {"wait",   {{{"SECONDS"}}, [](Request& r) { r.driver.Wait(ParseSeconds(r.args[0], kLongestWait)); }}},
    {"tap",    {{{"TARGET", Takes::Phrase}}, [](Request& r) { r.driver.Tap(r.args[0]); }}},
    {"drag",   {{{"TARGET"}, {"TARGET"}}, [](Request& r) { r.driver.Drag(r.args[0], r.args[1]); }}},
    {"back",   {{}, [](Request& r) { r.driver.Back(); }}},
    {"type",   {{{"TEXT", Takes::Verbatim}}, [](Request& r) { r.driver.Type(r.args[0]); }}},
    {"away",   {{{"SECONDS"}}, [](Request& r) { r.driver.Away(ParseSeconds(r.args[0], kLongestAbsence)); }}},
    {"open",   {{}, [](Request& r) { r.answer["open"] = r.driver.OpenElements(); }}},
    {"tree",   {{}, [](Request& r) { r.answer["objects"] = ToJson(r.driver.Tree()); }}},
    {"pref",   {{{"KEY", Takes::Phrase}}, AnswerPref}},
    {"send",   {{{"NAME"}, {"PAYLOAD", Takes::Payload}}, [](Request& r) { r.driver.Send(r.args[0], r.args[1]); }}},
    {"calls",  {{}, [](Request& r) { r.answer["calls"] = ToJson(r.driver.TakeCalls()); }}},
    {"errors", {{}, [](Request& r) { r.answer["errors"] = ToJson(r.driver.TakeErrors()); }}},
    {"shot",   {{{"FILE", Takes::Phrase}}, [](Request& r) { r.driver.Shot(r.args[0]); }}},
    {"frames", {{{"N"}}, AnswerFrames}},
};
// clang-format on

std::string TakeArgument(std::string_view& rest, Takes takes) {
  if (takes == Takes::Word) return TakeWord(rest);
  // Emptied, so that ParseArguments finds nothing left over afterwards.
  const std::string_view all = std::exchange(rest, {});
  return takes == Takes::Phrase ? engine::Trim(all) : std::string(all);
}

Arguments ParseArguments(const std::string& name, const Command& command, std::string_view rest) {
  Arguments arguments;
  std::string usage = "usage: " + name;
  bool complete = true;
  // Goes on past a missing argument so that the usage names every parameter: "drag A" is answered
  // with "usage: drag TARGET TARGET".
  for (const Parameter& parameter : command.parameters) {
    usage += fmt::format(" {}", parameter.name);
    arguments.push_back(TakeArgument(rest, parameter.takes));
    if (arguments.back().empty() && parameter.takes != Takes::Payload) complete = false;
  }
  // A word too many is refused like a missing one, as in "back now"; trailing blanks are not, as
  // TakeWord skips them.
  if (!complete || !TakeWord(rest).empty()) throw DriverError(usage);
  return arguments;
}

Json Answer(Driver& driver, std::string_view line) {
  // Must come before the first word is taken: a carriage return is not among the blanks, so "back"
  // with one at its end would be an unknown command.
  if (line.ends_with('\r')) line.remove_suffix(1);
  const std::string name = TakeWord(line);
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw DriverError(fmt::format("unknown command \"{}\"", name));

  // If the handler throws, this answer is dropped with whatever was already written to it.
  Json answer{{"ok", true}};
  Request request{driver, ParseArguments(name, command->second, line), answer};
  command->second.run(request);
  return answer;
}

std::string ToLine(const Json& answer) {
  // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced, as
  // dump would otherwise throw, and in RunCommand's handler nothing would catch that.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
  try {
    return ToLine(Answer(driver, line));
  } catch (const std::exception& problem) {
    return ToLine({{"ok", false}, {"error", problem.what()}});
  }
}

}  // namespace drive
