// What the two member-result pages share (allowable stress, frmKekka, and
// limit state, frmKekkaSeinou), which differ only in their control's and
// their form's types: one member-result control filling the form, handed
// the case's own objects (no copies). MemberResultPage<Interface> is the
// page of that form.
#pragma once

#include <QWidget>

class CDataKekka;
class CDataKyodo;
class CDataMmtSdr;
class CDataNoriwaku;
class CDataSeinouKeisuu;
class CDataStarrap;
class UCtrlKekkaBase;

class MemberResultHost : public QWidget {
 protected:
  MemberResultHost(const char* formName, QWidget* parent);

  // The control of the page, named `name`, filling it.
  template <class Control>
  Control* Host(const char* name) {
    auto* control = new Control(this);
    Place(*control, name);
    return control;
  }
  // Hands the objects to the control and fills it.
  void Fill(CDataKekka& DataKekka, CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap, CDataMmtSdr& DataMmtSdr,
            CDataSeinouKeisuu& DataSeinouKeisuu, CDataKyodo& DataKyodo);
  // The control's result object into DataKekka (normally the same object).
  void Take(CDataKekka& DataKekka) const;

 private:
  void Place(UCtrlKekkaBase& control, const char* name);

  UCtrlKekkaBase* control_ = nullptr;
};

// The page of the form `Interface` names: its SetData and GetData.
template <class Interface>
class MemberResultPage : public MemberResultHost, public Interface {
 public:
  void SetData(CDataKekka& DataKekka, CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap,
               CDataMmtSdr& DataMmtSdr, CDataSeinouKeisuu& DataSeinouKeisuu, CDataKyodo& DataKyodo) override {
    Fill(DataKekka, DataNoriwaku, DataStarrap, DataMmtSdr, DataSeinouKeisuu, DataKyodo);
  }
  void GetData(CDataKekka& DataKekka) override { Take(DataKekka); }

 protected:
  explicit MemberResultPage(QWidget* parent) : MemberResultHost(Interface::kFormName, parent) {}
};
