/*
 * Builds the object trees of the two update dialogs and connects their parts to the components
 * that run them. AddReward makes the part they share, and each builder then adds its own text and
 * buttons. The references set here are what the components' Start methods use without a null
 * check, so each of them has to be filled.
 */
#include "features/update_bonus/update_bonus_dialog.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

// The reward: a heap of coins in the light, and the amount under it.
Ref<Text> AddReward(Object& body) {
  // The offsets are chained with gaps of 20: 10 + 340 + 20 gives the 370 of the amount, and 370 +
  // 110 + 20 gives the 500 at which both builders put their text. A change of height here means
  // moving what follows.
  Object& stage =
      kit::Box(body, "stage", {.at = {0, -10}, .size = {420, 340}, .anchor = anchor::Top});
  kit::Shine(stage, {.size = {520, 520}}, color::Gold);
  Object& coins = kit::Picture(stage, "coins_large", {.size = {320, 260}}).object();
  kit::PopIn(coins, 0.15f);
  return kit::Label(body, "rewardValueText",
                    {.at = {0, -370},
                     .size = {600, 110},
                     .anchor = anchor::Top,
                     .fontSize = kit::font::Title,
                     .color = color::Amber,
                     .lettering = kit::Lettering::Outlined});
}

}  // namespace

Object& BuildUpdateBonusDialog(Object& parent) {
  // There is no close button, so the claim button is the way out, and its handler runs the
  // callback that lets the launch chain continue.
  auto dialog = kit::Dialog(parent, {.title = "UpdateBonusTitle", .height = 980, .close = false});
  // The component sits on the root because UpdateBonusDialog::Show looks for it on the object that
  // OpenUIDialog returns.
  auto& bonus = dialog.root.Add<UpdateBonusDialog>();
  kit::Confetti(dialog.root);
  bonus.m_rewardValueText = AddReward(dialog.body);
  kit::Label(dialog.body, "textThanks",
             {.at = {0, -500},
              .size = {780, 110},
              .anchor = anchor::Top,
              .term = "UpdateBonusHint",
              .fontSize = kit::font::Small,
              .color = color::SoftInk,
              .wrap = true});
  bonus.m_claimButton =
      kit::Button(dialog.actions, "claimButton",
                  {.size = {440, space::ButtonHeight}, .label = "Claim", .style = kit::Golden});
  return dialog.root;
}

Object& BuildNewUpdateDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "NewUpdateTitle", .height = 1040});
  auto& update = dialog.root.Add<NewUpdateDialog>();
  update.m_closeButton = dialog.close;
  update.m_rewardValueText = AddReward(dialog.body);
  // AddReward returns only the label, so the picture is looked up by name. This must come after
  // AddReward, and the name must match the one used there.
  update.m_bonusPreviewImage = dialog.body.FindDescendant("coins_large")->Get<Image>();
  // Has no term, unlike the text of the other dialog, because Start writes the text with the bonus
  // amount in it.
  update.m_rewardDescriptionText = kit::Label(dialog.body, "rewardDescriptionText",
                                              {.at = {0, -500},
                                               .size = {780, 130},
                                               .anchor = anchor::Top,
                                               .fontSize = kit::font::Body,
                                               .lettering = kit::Lettering::Light,
                                               .wrap = true});
  update.m_updateButton = kit::Button(dialog.actions, "updateButton",
                                      {.size = {440, space::ButtonHeight}, .label = "Update"});
  return dialog.root;
}
