// The allowable-stress result page on the member-design fixture's case,
// designed as the controllers design it before they show the page.
#pragma once

#include <memory>

#include "core/data/data_kekka.h"
#include "platform/ui/message_service.h"
#include "platform/ui/spread.h"
#include "results/frm_kekka.h"
#include "results/uctrl_kekka_ouryoku.h"
#include "tests/core/member_design_fixture.h"
#include "tests/platform/qt_test_util.h"
#include "core/common/no_value_math.h"
#include "platform/ui/vb_color.h"

class ResultPageTest : public MemberDesignTest {
 protected:
  void SetUp() override {
    MemberDesignTest::SetUp();
    CurSyousaType = 1;
  }
  // Separate sections: a deeper horizontal member with its own moment.
  void SeparateSections() {
    CDataNoriwaku& w = nori.DataNoriwaku();
    w.senDanmen = 1;
    w.bx = 400;
    w.hx = 350;
    w.dx = 285;
    w.l1x = 260;
    w.Sinkaburix = 65;
  }
  // Designs the case and fills a fresh page from it.
  UCtrlKekkaOuryoku& Open() {
    RunBothDesigns();
    return Show();
  }
  UCtrlKekkaOuryoku& Show() {
    if (!page) page = std::make_unique<frmKekka>();
    page->SetData(nori.DataKekka(), nori.DataNoriwaku(), nori.DataStarrap(), nori.DataMmtSdr(),
                  nori.DataSeinouKeisuu(), nori.DataKyodo());
    return *page->UCtrlKekkaOuryoku1;
  }
  UCtrlKekkaOuryoku& C() { return *page->UCtrlKekkaOuryoku1; }
  ui::Spread& Trial() { return *C().ssKekka; }
  ui::Spread& Chosen() { return *C().ssSenKekka; }
  uint32_t Fore(ui::Spread& g, int col, int row) { return ui::ToVbColor(g.ForeColor(col, row)); }

  ui::MessageRecorder messages;
  std::unique_ptr<frmKekka> page;
};
