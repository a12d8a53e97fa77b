// The design-case container: the data set of one design case and the
// interface through which the shell, pages and reports reach every case.
//
// As a plain object a CNoriBase is a data set (the items of the method
// lists). The 24 design-case classes derive from it, keep their data in the
// inherited data set and override the page-leading members.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/data/data_ancbar.h"
#include "core/data/data_anchor.h"
#include "core/data/data_genba.h"
#include "core/data/data_gtframe.h"
#include "core/data/data_haiti.h"
#include "core/data/data_jyuuryo.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_kekka.h"
#include "core/data/data_kentou.h"
#include "core/data/data_kyodo.h"
#include "core/data/data_mmtsdr.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_plate.h"
#include "core/data/data_rockbolt.h"
#include "core/data/data_seinou_keisuu.h"
#include "core/data/data_starrap.h"
#include "core/data/data_syousa.h"
#include "core/data/data_teityaku.h"
#include "core/data/data_tikei.h"
#include "core/data/data_yokusi.h"
#include "core/records/record_io.h"

// The document version this program writes.
inline constexpr int16_t kCurrentDocVersion = 5030;
// The first layout a document can have (version 2 of the program).
inline constexpr int16_t kOldestDocVersion = 200;

class CNoriBase {
 public:
  CNoriBase();
  virtual ~CNoriBase() = default;
  CNoriBase(const CNoriBase&) = delete;
  CNoriBase& operator=(const CNoriBase&) = delete;

  // Defaults of all twenty data objects, in the order of the record.
  void InitData();
  // The stirrup defaults of the case class; a plain data set has none.
  virtual void InitDataStarrap() {}
  // The case record at the reader's or writer's position; the layout
  // depends on docver (writing always uses kCurrentDocVersion).
  virtual void Serialize(RecordIO& io, bool isLoad, int16_t docver);
  // A record older than version 400 has no stirrups: the case class then
  // applies its own stirrup defaults.
  static void InitDataStarrapOnLoad(CNoriBase& caseObject, bool isLoad, int16_t docver);

  // Page leading; a plain data set does nothing and returns 0.
  virtual void ShowForm(int16_t oldNum, int16_t newNum, int16_t oldSyousaType, int16_t newSyousaType,
                        int16_t getFlag) {
    (void)oldNum, (void)newNum, (void)oldSyousaType, (void)newSyousaType, (void)getFlag;
  }
  virtual int16_t CheckFormData(int16_t num, int16_t syousaType) {
    (void)num, (void)syousaType;
    return 0;
  }
  virtual int16_t SetTree(int16_t syousaType) {
    (void)syousaType;
    return 0;
  }

  const std::string& NoriName() const { return noriName_; }
  void SetNoriName(std::string name) { noriName_ = std::move(name); }

  // Data members: Get hands out the object itself, Set replaces it.
#define TARVO_DATA_MEMBER(Class, Name)                                   \
  Class& Name() const { return *Name##_; }                               \
  void Set##Name(std::shared_ptr<Class> vData) { Name##_ = std::move(vData); }
  TARVO_DATA_MEMBER(CDataGenba, DataGenba)
  TARVO_DATA_MEMBER(CDataTikei, DataTikei)
  TARVO_DATA_MEMBER(CDataNoriwaku, DataNoriwaku)
  TARVO_DATA_MEMBER(CDataJyuuryo, DataJyuuryo)
  TARVO_DATA_MEMBER(CDataHaiti, DataHaiti)
  TARVO_DATA_MEMBER(CDataYokusi, DataYokusi)
  TARVO_DATA_MEMBER(CDataKajyu, DataKajyu)
  TARVO_DATA_MEMBER(CDataRockbolt, DataRockbolt)
  TARVO_DATA_MEMBER(CDataAnchor, DataAnchor)
  TARVO_DATA_MEMBER(CDataTeityaku, DataTeityaku)
  TARVO_DATA_MEMBER(CDataSyousa, DataSyousa)
  TARVO_DATA_MEMBER(CDataMmtSdr, DataMmtSdr)
  TARVO_DATA_MEMBER(CDataKyodo, DataKyodo)
  TARVO_DATA_MEMBER(CDataAncBar, DataAncBar)
  TARVO_DATA_MEMBER(CDataPlate, DataPlate)
  TARVO_DATA_MEMBER(CDataKekka, DataKekka)
  TARVO_DATA_MEMBER(CDataKentou, DataKentou)
  TARVO_DATA_MEMBER(CDataStarrap, DataStarrap)
  TARVO_DATA_MEMBER(CDataSeinouKeisuu, DataSeinouKeisuu)
  TARVO_DATA_MEMBER(CDataGTFrame, DataGTFrame)
#undef TARVO_DATA_MEMBER

  // Copies every data object of `source` into this data set through each
  // object's Copy (the display name stays).
  void CopyDataFrom(const CNoriBase& source);
  // Exchanges the twenty data objects with those of `other` (the display
  // names stay): a document is read into fresh objects and swapped in only
  // once it was read whole.
  void SwapDataWith(CNoriBase& other);

 private:
  std::shared_ptr<CDataGenba> DataGenba_;
  std::shared_ptr<CDataTikei> DataTikei_;
  std::shared_ptr<CDataNoriwaku> DataNoriwaku_;
  std::shared_ptr<CDataJyuuryo> DataJyuuryo_;
  std::shared_ptr<CDataHaiti> DataHaiti_;
  std::shared_ptr<CDataYokusi> DataYokusi_;
  std::shared_ptr<CDataKajyu> DataKajyu_;
  std::shared_ptr<CDataRockbolt> DataRockbolt_;
  std::shared_ptr<CDataAnchor> DataAnchor_;
  std::shared_ptr<CDataTeityaku> DataTeityaku_;
  std::shared_ptr<CDataSyousa> DataSyousa_;
  std::shared_ptr<CDataMmtSdr> DataMmtSdr_;
  std::shared_ptr<CDataKyodo> DataKyodo_;
  std::shared_ptr<CDataAncBar> DataAncBar_;
  std::shared_ptr<CDataPlate> DataPlate_;
  std::shared_ptr<CDataKekka> DataKekka_;
  std::shared_ptr<CDataKentou> DataKentou_;
  std::shared_ptr<CDataStarrap> DataStarrap_;
  std::shared_ptr<CDataSeinouKeisuu> DataSeinouKeisuu_;
  std::shared_ptr<CDataGTFrame> DataGTFrame_;
  std::string noriName_;
};
