/*
 * Opens the praise pop-up, picks words or a picture for it, and closes it when its animation has
 * run. Show stores which praise is meant, and Start reads that flag for the text, the picture and
 * the sound.
 */
#include "game/menus/encourage_dialog.h"

#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "ui/ui_mgr.h"

namespace {
constexpr float kCheerDelay = 0.5f;
}

void EncourageDialog::Show(bool bIsFirst) {
  OpenDialog<EncourageDialog>(UIDialogName::EncourageDialog,
                              [&](EncourageDialog& dialog) { dialog.m_bIsFirst = bIsFirst; });
}

void EncourageDialog::Start() {
  const std::string text = Loc::Get(m_bIsFirst ? "FirstColumnDone" : "GoalHalfwayDone");
  m_text->SetText(text);
  // A language without the words shows the picture of them.
  m_text->object().SetActive(!text.empty());
  m_goTextPicFirst->SetActive(text.empty() && m_bIsFirst);
  m_goTextPic->SetActive(text.empty() && !m_bIsFirst);

  // Copied so that the delayed sound needs nothing from the dialog.
  const bool first = m_bIsFirst;
  After(kCheerDelay,
        [first] { SFXMgr::S().Effect(first ? EffectSound::Nice : EffectSound::Bravo); });
  After(m_animator->ClipLength(kState),
        [] { UIMgr::S().CloseUIDialog(UIDialogName::EncourageDialog); });
}
