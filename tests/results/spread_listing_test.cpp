// The grid listing of tv5walk and the result-page tests: only the grids of
// a form, cell by cell, each tab of a strip once.
#include "devtools/spread_listing.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include "platform/ui/spread.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/vb_color.h"

namespace {

TEST(SpreadListing, ListsOnlyTheGridsAmongOtherControls) {
  QWidget form;
  form.setObjectName("frmTest");
  new QPushButton("OK", &form);
  new QToolButton(&form);
  new QTabBar(&form);  // a plain tab bar is no strip of direction tabs
  auto* grid = new ui::Spread(&form);
  grid->setObjectName("ssTest");
  grid->SetMaxCols(2);
  grid->SetMaxRows(2);
  grid->SetText(1, 1, "D13");
  grid->SetText(2, 2, "187.2");
  grid->SetForeColor({2, 2}, ui::VbColor(255));
  grid->SetRowHidden(1, true);
  new QPushButton("Cancel", &form);
  // The grid of the other variant, hidden by the form.
  auto* other = new ui::Spread(&form);
  other->setObjectName("ssOther");
  other->SetMaxCols(1);
  other->SetMaxRows(1);
  other->SetText(1, 1, "D10");
  other->setVisible(false);

  EXPECT_EQ(ListSpreads(form), (QStringList{"frmTest/ssTest (1,1) \"D13\"", "frmTest/ssTest (2,2) \"187.2\" fore=255",
                                            "frmTest/ssTest row 1 hidden"}));
}

}  // namespace
