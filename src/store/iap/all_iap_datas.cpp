/*
 * Turns the list of pending purchases into a compact byte string and back, and keeps it in a file.
 * Write passes the result of Encode to the engine, and Read passes the file's bytes to Decode,
 * which gives either a complete list or nothing. WriteCommon and ReadCommon hold the fields shared
 * by both kinds, so the two must change together, field for field. The reader remembers its first
 * failure, which lets the decoding code read on and check once at the end.
 */
#include "store/iap/all_iap_datas.h"

#include <bit>
#include <cstring>

#include "engine/core/files.h"
#include "profile/stored_count.h"

// The file: "IAP1", an entry count, then per entry its kind and its fields in declaration order.
// Numbers are little-endian; a text is its byte count followed by its bytes.
namespace {

constexpr std::string_view kMagic = "IAP1";
// These numbers are stored in the file. Renumbering a kind would make existing files decode as the
// wrong product or not at all.
enum class Kind : uint8_t { CoinPack = 1, Bundle = 2 };
// More than any shop could leave pending; a larger count is a damaged file.
constexpr uint32_t kMostEntries = 1024;
// In bytes, not characters. It stops a damaged length from being taken at its word.
constexpr uint32_t kLongestText = 256;

class Writer {
 public:
  void Bytes(std::string_view bytes) { m_out += bytes; }
  void U8(uint8_t value) { m_out += static_cast<char>(value); }
  // Lowest byte first, whatever the machine's own order: 1024 is written as 00 04 00 00.
  void U32(uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) U8(static_cast<uint8_t>(value >> shift));
  }
  // Goes through the unsigned form, so -1 becomes FF FF FF FF and I32 in the reader turns it back.
  void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
  void F32(float value) { U32(std::bit_cast<uint32_t>(value)); }
  void Text(const std::string& text) {
    U32(static_cast<uint32_t>(text.size()));
    Bytes(text);
  }
  // Moves the text out, so the writer is finished after this call.
  std::string Take() { return std::move(m_out); }

 private:
  std::string m_out;
};

// Every read checks what is left, and a failed one fails all that follow.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : m_in(bytes) {}

  bool ok() const { return m_ok; }
  void Fail() { m_ok = false; }
  bool AtEnd() const { return m_in.empty(); }

  // Returns a view into the input, not a copy, so the input must outlive it. A request for more
  // than is left consumes nothing and fails the reader.
  std::string_view Bytes(size_t count) {
    if (!m_ok || m_in.size() < count) {
      m_ok = false;
      return {};
    }
    const std::string_view bytes = m_in.substr(0, count);
    m_in.remove_prefix(count);
    return bytes;
  }
  // A failed read gives 0, which looks like a real value; only ok() tells them apart.
  uint8_t U8() {
    const std::string_view byte = Bytes(1);
    return byte.empty() ? 0 : static_cast<uint8_t>(byte[0]);
  }
  uint32_t U32() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= static_cast<uint32_t>(U8()) << shift;
    return value;
  }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  float F32() { return std::bit_cast<float>(U32()); }
  // Accepts just the two values WriteCommon produces; a 2 here means the bytes are out of step or
  // damaged.
  bool Bool() {
    const uint8_t value = U8();
    if (value > 1) m_ok = false;
    return value == 1;
  }
  std::string Text() {
    const uint32_t size = U32();
    // Failing first makes the Bytes call below return an empty view, so an oversized length copies
    // nothing.
    if (size > kLongestText) m_ok = false;
    return std::string(Bytes(size));
  }

 private:
  std::string_view m_in;
  bool m_ok = true;
};

void WriteCommon(Writer& out, const IAPData& data) {
  out.I32(data.no);
  out.F32(data.price);
  out.Text(data.apppStoreIapId);
  out.Text(data.googlePlayIapId);
  out.U8(data.isConsumedIAP ? 1 : 0);
  out.I32(static_cast<int32_t>(data.pageId));
}

void ReadCommon(Reader& in, IAPData& data) {
  data.no = in.I32();
  data.price = in.F32();
  data.apppStoreIapId = in.Text();
  data.googlePlayIapId = in.Text();
  data.isConsumedIAP = in.Bool();
  data.pageId = static_cast<NyStaIapPageId>(in.I32());
}

// Reads what follows the kind byte. The entry is returned even after a failure, half filled, and
// Decode then discards the whole list.
template <class T>
AllIAPDatas::Entry ReadEntry(Reader& in) {
  auto data = std::make_shared<T>();
  ReadCommon(in, *data);
  data->coinNum = in.I32();
  // No pack takes coins away, and crediting more than a balance can hold would wrap it around.
  if (data->coinNum < 0 || data->coinNum > kMaxCount) in.Fail();
  return data;
}

}  // namespace

// The casts find the real kind, because copying through the base type would slice off coinNum.
AllIAPDatas::Entry CopyOf(const IAPData& data) {
  if (const auto* bundle = dynamic_cast<const IAPNoADBundle*>(&data)) {
    return std::make_shared<IAPNoADBundle>(*bundle);
  }
  if (const auto* pack = dynamic_cast<const IAPDataNormal*>(&data)) {
    return std::make_shared<IAPDataNormal>(*pack);
  }
  return std::make_shared<IAPData>(data);
}

std::string AllIAPDatas::Encode() const {
  Writer out;
  out.Bytes(kMagic);
  out.U32(static_cast<uint32_t>(datas.size()));
  for (const Entry& data : datas) {
    if (const auto* bundle = dynamic_cast<const IAPNoADBundle*>(data.get())) {
      out.U8(static_cast<uint8_t>(Kind::Bundle));
      WriteCommon(out, *bundle);
      out.I32(bundle->coinNum);
    } else if (const auto* pack = dynamic_cast<const IAPDataNormal*>(data.get())) {
      out.U8(static_cast<uint8_t>(Kind::CoinPack));
      WriteCommon(out, *pack);
      out.I32(pack->coinNum);
    }
  }
  return out.Take();
}

// An empty list is valid and takes 8 bytes: the mark and a count of 0. One pack with empty ids
// adds 26.
std::optional<AllIAPDatas> AllIAPDatas::Decode(std::string_view bytes) {
  Reader in(bytes);
  if (in.Bytes(kMagic.size()) != kMagic) return std::nullopt;
  const uint32_t count = in.U32();
  if (count > kMostEntries) return std::nullopt;
  AllIAPDatas list;
  for (uint32_t i = 0; i < count && in.ok(); ++i) {
    switch (static_cast<Kind>(in.U8())) {
      case Kind::CoinPack:
        list.datas.push_back(ReadEntry<IAPDataNormal>(in));
        break;
      case Kind::Bundle:
        list.datas.push_back(ReadEntry<IAPNoADBundle>(in));
        break;
      // A read past the end yields 0, which is no kind, so a file cut off between entries ends
      // here too.
      default:
        return std::nullopt;
    }
  }
  // Bytes left over after the last entry also reject the file, since the count and the content
  // then disagree.
  if (!in.ok() || !in.AtEnd()) return std::nullopt;
  return list;
}

std::optional<AllIAPDatas> AllIAPDatas::Read(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = engine::ReadFile(file);
  if (!bytes || bytes->empty()) return std::nullopt;
  return Decode(*bytes);
}

bool AllIAPDatas::Write(const std::filesystem::path& file) const {
  return engine::WriteFile(file, Encode());
}
