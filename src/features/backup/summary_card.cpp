/*
 * Builds one side of the comparison as a card with a picture, a title, a level line and a row of
 * coins, stacked from the top down. The level and coin labels are made empty and returned for the
 * caller to fill.
 */
#include "features/backup/summary_card.h"

#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;

constexpr Vec2 kPictureSize{150, 124};
constexpr float kSideMargin = 40;

}  // namespace

SummaryCard AddSummaryCard(Object& parent, const char* name, bool isCloud, Vec2 size) {
  // The vertical offsets are fixed and the coin row ends 344 below the top, so a lower card would
  // overflow; just the widths follow the given size.
  Object& card = kit::Card(parent, name, {.size = size});
  const float width = size.x - kSideMargin;
  kit::Picture(card, isCloud ? "cloud" : "backup/phone",
               {.at = {0, -20}, .size = kPictureSize, .anchor = anchor::Top});
  kit::Label(card, "textSide",
             {.at = {0, -150},
              .size = {width, 60},
              .anchor = anchor::Top,
              .term = isCloud ? "BackupCloudSide" : "BackupLocalSide",
              .fontSize = kit::font::Heading,
              .color = color::Ink});
  Ref<Text> rank = kit::Label(card, "textRank",
                              {.at = {0, -215},
                               .size = {width, 56},
                               .anchor = anchor::Top,
                               .fontSize = kit::font::Body,
                               .color = color::SoftInk});
  // At a card width of 380 the row is 340 wide: the coin takes 56 and the label 240, which leaves
  // 44 for spacing.
  Object& amount =
      kit::Row(card, "coins", {.at = {0, -280}, .size = {width, 64}, .anchor = anchor::Top});
  kit::Picture(amount, "coin", {.size = {56, 56}});
  Ref<Text> coins = kit::Label(amount, "textCoins",
                               {.size = {width - 100, 60},
                                .fontSize = kit::font::Heading,
                                .color = color::Amber,
                                .align = kit::Align::Left});
  return {card, rank, coins};
}
