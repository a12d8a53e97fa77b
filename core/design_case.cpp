/*
 * Creates, resets, stores, copies and exchanges the twenty data objects of one design case.
 * InitData and CopyDataFrom change the objects in place, while SwapDataWith trades the pointers to
 * them. Serialize lays the objects end to end without tags, so reading and writing agree only
 * through the shared call order and docver. After a load older than version 400,
 * InitDataStarrapOnLoad has to follow Serialize, which resets the stirrup data itself.
 */
#include "core/design_case.h"

// The getters dereference these pointers without a test, so each must hold an object from
// construction on.
CNoriBase::CNoriBase()
    : DataGenba_(std::make_shared<CDataGenba>()),
      DataTikei_(std::make_shared<CDataTikei>()),
      DataNoriwaku_(std::make_shared<CDataNoriwaku>()),
      DataJyuuryo_(std::make_shared<CDataJyuuryo>()),
      DataHaiti_(std::make_shared<CDataHaiti>()),
      DataYokusi_(std::make_shared<CDataYokusi>()),
      DataKajyu_(std::make_shared<CDataKajyu>()),
      DataRockbolt_(std::make_shared<CDataRockbolt>()),
      DataAnchor_(std::make_shared<CDataAnchor>()),
      DataTeityaku_(std::make_shared<CDataTeityaku>()),
      DataSyousa_(std::make_shared<CDataSyousa>()),
      DataMmtSdr_(std::make_shared<CDataMmtSdr>()),
      DataKyodo_(std::make_shared<CDataKyodo>()),
      DataAncBar_(std::make_shared<CDataAncBar>()),
      DataPlate_(std::make_shared<CDataPlate>()),
      DataKekka_(std::make_shared<CDataKekka>()),
      DataKentou_(std::make_shared<CDataKentou>()),
      DataStarrap_(std::make_shared<CDataStarrap>()),
      DataSeinouKeisuu_(std::make_shared<CDataSeinouKeisuu>()),
      DataGTFrame_(std::make_shared<CDataGTFrame>()) {}

// Works on the existing objects, so references handed out earlier by the getters stay valid and
// see the defaults. DataMmtSdr is reset here although Serialize leaves it out.
void CNoriBase::InitData() {
  DataGenba_->InitData();
  DataTikei_->InitData();
  DataNoriwaku_->InitData();
  DataJyuuryo_->InitData();
  DataHaiti_->InitData();
  DataYokusi_->InitData();
  DataKajyu_->InitData();
  DataRockbolt_->InitData();
  DataAnchor_->InitData();
  DataTeityaku_->InitData();
  DataSyousa_->InitData();
  DataMmtSdr_->InitData();
  DataKyodo_->InitData();
  DataAncBar_->InitData();
  DataPlate_->InitData();
  DataKekka_->InitData();
  DataKentou_->InitData();
  DataStarrap_->InitData();
  DataSeinouKeisuu_->InitData();
  DataGTFrame_->InitData();
}

// The member forces are never part of the record. Limit-state factors and
// GT-frame data of an older record keep the values they had before the read.
void CNoriBase::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  // The caller's docver does not count for a save: called with 300, it still takes both version
  // branches below.
  if (!isLoad) docver = kCurrentDocVersion;
  DataGenba_->Serialize(io, isLoad, docver);
  DataTikei_->Serialize(io, isLoad, docver);
  DataNoriwaku_->Serialize(io, isLoad, docver);
  DataJyuuryo_->Serialize(io, isLoad, docver);
  DataHaiti_->Serialize(io, isLoad, docver);
  DataYokusi_->Serialize(io, isLoad, docver);
  DataKajyu_->Serialize(io, isLoad, docver);
  DataRockbolt_->Serialize(io, isLoad, docver);
  DataAnchor_->Serialize(io, isLoad, docver);
  DataTeityaku_->Serialize(io, isLoad, docver);
  DataSyousa_->Serialize(io, isLoad, docver);
  DataKyodo_->Serialize(io, isLoad, docver);
  DataAncBar_->Serialize(io, isLoad, docver);
  DataPlate_->Serialize(io, isLoad, docver);
  DataKekka_->Serialize(io, isLoad, docver);
  DataKentou_->Serialize(io, isLoad, docver);
  // A record of version 400 to 499 holds these two but no GT-frame data. Reading them from an
  // older record would consume the bytes that follow the case.
  if (docver >= 400) {
    DataStarrap_->Serialize(io, isLoad, docver);
    DataSeinouKeisuu_->Serialize(io, isLoad, docver);
  }
  if (docver >= 500) DataGTFrame_->Serialize(io, isLoad, docver);

  // Nothing was read into the stirrup object here, so it is reset first and then three of its
  // fields are overridden.
  if (isLoad && docver < 400) {
    DataStarrap_->InitData();
    DataStarrap_->KankakuMin = 100;
    DataStarrap_->KankakuMax = 300;
    DataStarrap_->IsMaxd = kFalse;
  }
}

// Calls the override of the case class, so a plain data set keeps the values Serialize gave it.
// Run before Serialize, its result would be overwritten by the load.
void CNoriBase::InitDataStarrapOnLoad(CNoriBase& caseObject, bool isLoad, int16_t docver) {
  if (isLoad && docver < 400) caseObject.InitDataStarrap();
}

// Each object copies into the one this set already holds; the pointers themselves are not taken
// over from source.
void CNoriBase::CopyDataFrom(const CNoriBase& source) {
  DataGenba_->Copy(source.DataGenba());
  DataTikei_->Copy(source.DataTikei());
  DataNoriwaku_->Copy(source.DataNoriwaku());
  DataJyuuryo_->Copy(source.DataJyuuryo());
  DataHaiti_->Copy(source.DataHaiti());
  DataYokusi_->Copy(source.DataYokusi());
  DataKajyu_->Copy(source.DataKajyu());
  DataRockbolt_->Copy(source.DataRockbolt());
  DataAnchor_->Copy(source.DataAnchor());
  DataTeityaku_->Copy(source.DataTeityaku());
  DataSyousa_->Copy(source.DataSyousa());
  DataMmtSdr_->Copy(source.DataMmtSdr());
  DataKyodo_->Copy(source.DataKyodo());
  DataAncBar_->Copy(source.DataAncBar());
  DataPlate_->Copy(source.DataPlate());
  DataKekka_->Copy(source.DataKekka());
  DataKentou_->Copy(source.DataKentou());
  DataStarrap_->Copy(source.DataStarrap());
  DataSeinouKeisuu_->Copy(source.DataSeinouKeisuu());
  DataGTFrame_->Copy(source.DataGTFrame());
}

// Swapping shared pointers cannot throw, so the exchange never stops halfway. A reference taken
// from a getter before the swap follows its object and afterwards belongs to the other set.
void CNoriBase::SwapDataWith(CNoriBase& other) {
  DataGenba_.swap(other.DataGenba_);
  DataTikei_.swap(other.DataTikei_);
  DataNoriwaku_.swap(other.DataNoriwaku_);
  DataJyuuryo_.swap(other.DataJyuuryo_);
  DataHaiti_.swap(other.DataHaiti_);
  DataYokusi_.swap(other.DataYokusi_);
  DataKajyu_.swap(other.DataKajyu_);
  DataRockbolt_.swap(other.DataRockbolt_);
  DataAnchor_.swap(other.DataAnchor_);
  DataTeityaku_.swap(other.DataTeityaku_);
  DataSyousa_.swap(other.DataSyousa_);
  DataMmtSdr_.swap(other.DataMmtSdr_);
  DataKyodo_.swap(other.DataKyodo_);
  DataAncBar_.swap(other.DataAncBar_);
  DataPlate_.swap(other.DataPlate_);
  DataKekka_.swap(other.DataKekka_);
  DataKentou_.swap(other.DataKentou_);
  DataStarrap_.swap(other.DataStarrap_);
  DataSeinouKeisuu_.swap(other.DataSeinouKeisuu_);
  DataGTFrame_.swap(other.DataGTFrame_);
}
