// Inputs and results of the GT-frame method (cases 20 and 21): collapse
// shape, frame and geogrid, factors, layout and the candidates tried.
#pragma once

#include <cstdint>

#include "core/data/data_gtf_haiti.h"
#include "core/data/data_gtf_keisuu.h"
#include "core/data/data_gtf_kekka_list.h"
#include "core/data/data_gtf_tikei.h"
#include "core/data/data_gtf_waku_inf.h"
#include "core/records/record_io.h"

class CDataGTFrame {
 public:
  CDataGTFrame() { InitData(); }

  void InitData();
  // All five parts, the candidates included.
  void Copy(const CDataGTFrame& vData);
  // True when an input part differs (the candidates are results and are
  // not compared); raises no flag.
  bool CheckModify(const CDataGTFrame& vData) const;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // The description of the current shape; nullptr for an unknown shape.
  CDataGTFHoukaiInf* GETHoukaiTikei();
  const CDataGTFHoukaiInf* GETHoukaiTikei() const;
  // The chosen candidate; nullptr when none is chosen or the choice does
  // not name a candidate of the list.
  CDataGTFKekkaItem* GETKekkaItem() const;

  CDataGTFTikei& DataTikei() { return DataTikei_; }
  const CDataGTFTikei& DataTikei() const { return DataTikei_; }
  CDataGTFWakuInf& DataWakuInf() { return DataWakuInf_; }
  const CDataGTFWakuInf& DataWakuInf() const { return DataWakuInf_; }
  CDataGTFKeisuu& DataKeisuu() { return DataKeisuu_; }
  const CDataGTFKeisuu& DataKeisuu() const { return DataKeisuu_; }
  CDataGTFHaiti& DataHaiti() { return DataHaiti_; }
  const CDataGTFHaiti& DataHaiti() const { return DataHaiti_; }
  CDataGTFKekkaList& DataKekkaList() { return DataKekkaList_; }
  const CDataGTFKekkaList& DataKekkaList() const { return DataKekkaList_; }

 private:
  CDataGTFTikei DataTikei_;
  CDataGTFWakuInf DataWakuInf_;
  CDataGTFKeisuu DataKeisuu_;
  CDataGTFHaiti DataHaiti_;
  CDataGTFKekkaList DataKekkaList_;
};
