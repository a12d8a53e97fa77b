// What the soil-crete and easy-shelf result pages share: the case's own
// objects they read (no copies), kept by SetData before the page is filled,
// the conditions rows of the frame and the loads columns of the results.
// KekkaKaniForm<Interface> is the page of the form Interface names.
#pragma once

#include <string>

#include "results/kekka_catalogue_page.h"

class CDataKajyu;
class CDataKekkaKaniFukituke;
class CDataMmtSdr;
class CDataNoriwaku;
class CDataTikei;
class CDataYokusi;

class KekkaKaniPage : public KekkaCataloguePage {
 protected:
  KekkaKaniPage(QWidget* parent, const char* name, const char* frameCaption, const char* webPath);

  // Keeps the objects and fills the page.
  void Keep(CDataTikei& DataTikei, CDataKekkaKaniFukituke& KekkaKaniFukituke, CDataNoriwaku& DataNoriwaku,
            CDataKajyu& DataKajyu, CDataMmtSdr& DataMmtSdr, CDataYokusi* DataYokusi);
  bool HasData() const override;

  // The conditions: the catalogue type under its caption, the section and
  // the span, then the shape rows of the table.
  void SetFrameJyouken(const char* typeCaption, const std::string& typeName, ShapeTable table);
  // Results columns 1 to 4 of row 1: the vertical members' loads W, P and
  // Pr and the maximum moment, the long headers of 3 and 4 widened.
  void PutLoads(ui::Spread& g, double Mmax);

  CDataTikei* tikei_ = nullptr;
  CDataKekkaKaniFukituke* kani_ = nullptr;
  CDataNoriwaku* noriwaku_ = nullptr;
  CDataKajyu* kajyu_ = nullptr;
  CDataMmtSdr* mmtSdr_ = nullptr;
  CDataYokusi* yokusi_ = nullptr;  // the combined cases only
};

template <class Interface>
class KekkaKaniForm : public KekkaKaniPage, public Interface {
 public:
  void SetData(CDataTikei& DataTikei, CDataKekkaKaniFukituke& KekkaKaniFukituke, CDataNoriwaku& DataNoriwaku,
               CDataKajyu& DataKajyu, CDataMmtSdr& DataMmtSdr, CDataYokusi* DataYokusi) override {
    Keep(DataTikei, KekkaKaniFukituke, DataNoriwaku, DataKajyu, DataMmtSdr, DataYokusi);
  }

 protected:
  KekkaKaniForm(QWidget* parent, const char* frameCaption, const char* webPath)
      : KekkaKaniPage(parent, Interface::kFormName, frameCaption, webPath) {}
};
