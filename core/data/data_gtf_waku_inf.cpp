/*
 * Resets, copies, compares and stores one set of frame and geogrid values, and tells whether its
 * numbers are complete. The constructor runs InitData, so a new object starts filled in rather
 * than empty.
 */
#include "core/data/data_gtf_waku_inf.h"

void CDataGTFWakuInf::InitData() {
  WakuHaba.InitData();
  WakuTakasa.InitData();
  WakuMenseki = kNoValue;
  GTName.clear();
  GTBuzaihaba.InitData();
  GTKyoudo = kNoValue;
  Nentyaku = kNoValue;

  // These defaults replace the no-values set just above. The area is a value of its own and does
  // not follow from the two lengths: 0.5 times 0.15 would be 0.075, not 0.053.
  WakuHaba.SetM(0.5);
  WakuTakasa.SetM(0.15);
  WakuMenseki = 0.053;
  GTName = "GTフォームⅠ";
  GTBuzaihaba.SetM(0.5);
  GTKyoudo = 13;
  Nentyaku = 40;
}

void CDataGTFWakuInf::Copy(const CDataGTFWakuInf& vData) {
  WakuHaba.Copy(vData.WakuHaba);
  WakuTakasa.Copy(vData.WakuTakasa);
  WakuMenseki = vData.WakuMenseki;
  GTName = vData.GTName;
  GTBuzaihaba.Copy(vData.GTBuzaihaba);
  GTKyoudo = vData.GTKyoudo;
  Nentyaku = vData.Nentyaku;
}

bool CDataGTFWakuInf::CheckModify(const CDataGTFWakuInf& vData) const {
  // The numbers are compared exactly, without a tolerance, and no flag is raised, so the caller
  // has to act on the result.
  return WakuHaba.CheckModify(vData.WakuHaba) || WakuTakasa.CheckModify(vData.WakuTakasa) ||
         WakuMenseki != vData.WakuMenseki || GTName != vData.GTName ||
         GTBuzaihaba.CheckModify(vData.GTBuzaihaba) || GTKyoudo != vData.GTKyoudo ||
         Nentyaku != vData.Nentyaku;
}

// docver is only passed on to the three lengths; the other fields have the same layout in every
// version.
void CDataGTFWakuInf::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  io.BeginObject("CDataGTFWakuInf");
  io.Real(isLoad, WakuMenseki, "WakuMenseki");
  // The string-record pair of TzFileIO; its record is the one Text reads
  // and writes, and Text lets the record trace see the field.
  TzFileIO::Instance();
  io.Text(isLoad, GTName, "GTName");
  io.Real(isLoad, GTKyoudo, "GTKyoudo");
  io.Real(isLoad, Nentyaku, "Nentyaku");
  io.BeginObject("WakuHaba");
  WakuHaba.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("WakuTakasa");
  WakuTakasa.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("GTBuzaihaba");
  GTBuzaihaba.Serialize(io, isLoad, docver);
  io.EndObject();
  io.EndObject();
}

int16_t CDataGTFWakuInf::IsCalcData() const {
  return ToFlag(!WakuHaba.IsNull() && !WakuTakasa.IsNull() && !GTBuzaihaba.IsNull() && WakuMenseki != kNoValue &&
                GTKyoudo != kNoValue && Nentyaku != kNoValue);
}
