#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/defines/iap_data.h"

// The purchases that were started and not yet credited, newest first, each of its own kind.
struct AllIAPDatas {
  using Entry = std::shared_ptr<IAPData>;

  // Nothing for a missing, empty, foreign or damaged file.
  static std::optional<AllIAPDatas> Read(const std::filesystem::path& file);
  // Replaces the file whole or leaves it as it was; false when it could not be written.
  bool Write(const std::filesystem::path& file) const;

  std::string Encode() const;
  static std::optional<AllIAPDatas> Decode(std::string_view bytes);

  std::vector<Entry> datas;
};

// A copy of the product, of its own kind.
AllIAPDatas::Entry CopyOf(const IAPData& data);
