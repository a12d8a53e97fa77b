// The comparison windows: the other design method's results of the current
// case beside its result page, modal, on the case's own objects, so that a
// bar or a print target changed here is a change of the case.
#pragma once

#include <QDialog>

class CDataKekka;
class CDataKyodo;
class CDataMmtSdr;
class CDataNoriwaku;
class CDataSeinouKeisuu;
class CDataStarrap;
class QGroupBox;
class QPushButton;
class UCtrlKekkaBase;
class UCtrlKekkaOuryoku;
class UCtrlKekkaSeinou;

class DlgKekkaHikakuBase : public QDialog {
 public:
  // Hands the hosted control all six objects (its reset runs the design,
  // which takes every one of them) and fills it; no window yet.
  void Fill(CDataKekka& kekka, CDataNoriwaku& noriwaku, CDataStarrap& starrap, CDataMmtSdr& mmtSdr,
            CDataSeinouKeisuu& seinouKeisuu, CDataKyodo& kyodo);
  // Fill, then modal until "閉じる".
  void ShowForm(CDataKekka& kekka, CDataNoriwaku& noriwaku, CDataStarrap& starrap, CDataMmtSdr& mmtSdr,
                CDataSeinouKeisuu& seinouKeisuu, CDataKyodo& kyodo);

  QGroupBox* Frame1;
  QPushButton* OKButton;

 protected:
  DlgKekkaHikakuBase(QWidget* parent, const char* name, const char* caption);
  void Host(UCtrlKekkaBase* control);

 private:
  UCtrlKekkaBase* control_ = nullptr;
};

// The allowable-stress results, opened from the limit-state page.
class DlgKekkaHikaku : public DlgKekkaHikakuBase {
 public:
  explicit DlgKekkaHikaku(QWidget* parent = nullptr);
  UCtrlKekkaOuryoku* UCtrlKekkaOuryoku1;
};

// The limit-state results, opened from the allowable-stress page.
class DlgKekkaHikakuSeinou : public DlgKekkaHikakuBase {
 public:
  explicit DlgKekkaHikakuSeinou(QWidget* parent = nullptr);
  UCtrlKekkaSeinou* UCtrlKekkaSeinou1;
};
