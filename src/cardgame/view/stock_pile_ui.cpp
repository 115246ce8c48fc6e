/*
 * Dresses the pile's area and icon in the table theme in use, passing over an image that is not
 * set.
 */
#include "cardgame/view/stock_pile_ui.h"

#include "cardgame/data/data_mgr.h"

namespace CardGame {

void StockPileUI::ReloadTheme() {
  const TableTheme::TableBg& sprites = DataMgr::S().GetUsingTableTheme().tableBg;
  if (m_imageAreaBg) m_imageAreaBg->SetSprite(sprites.areaBgResource());
  if (m_imageAreaIcon) m_imageAreaIcon->SetSprite(sprites.areaIconHandResource());
}

}  // namespace CardGame
