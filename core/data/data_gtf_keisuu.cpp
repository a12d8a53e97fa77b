/*
 * Keeps the unit weights, the spraying thickness and the partial factors, and tells whether they
 * are all set. A new object has usable factors but no weights or thickness, so four values must
 * still be entered before IsCalcData passes. Names and remarks are copied, compared and stored
 * with the numbers but have no say in completeness.
 */
#include "core/data/data_gtf_keisuu.h"

namespace {

// The texts go through the string-record pair of TzFileIO, whose record is
// the one Text reads and writes; Text lets the record trace see them.
void StringField(RecordIO& io, bool isLoad, std::string& v, const char* name) {
  TzFileIO::Instance();
  io.Text(isLoad, v, name);
}

}  // namespace

void CDataGTFKeisuu::InitData() {
  SuberiName.clear();
  SuberiBikou.clear();
  SuberiGamma = kNoValue;
  WakuName.clear();
  WakuBikou.clear();
  WakuGamma = kNoValue;
  SyokuseiName.clear();
  SyokuseiBikou.clear();
  SyokuseiGamma = kNoValue;
  FukitukeAtu.InitData();
  // The constructor runs InitData after the member initialisers, so these defaults are the ones
  // that hold; a change to a default in the header alone has no effect.
  Gamma_mg = 1.1;
  Gamma_ms = 2.0;
  Gamma_bg = 1.1;
  Gamma_bs = 1.3;
  Gamma_a = 1.0;
  Gamma_f = 1.0;
  Gamma_i = 1.2;
  deltaFs = 0.25;
}

void CDataGTFKeisuu::Copy(const CDataGTFKeisuu& vData) {
  // A field added to the class needs its line here and in InitData, CheckModify and Serialize,
  // since each of them goes field by field.
  SuberiName = vData.SuberiName;
  SuberiBikou = vData.SuberiBikou;
  SuberiGamma = vData.SuberiGamma;
  WakuName = vData.WakuName;
  WakuBikou = vData.WakuBikou;
  WakuGamma = vData.WakuGamma;
  SyokuseiName = vData.SyokuseiName;
  SyokuseiBikou = vData.SyokuseiBikou;
  SyokuseiGamma = vData.SyokuseiGamma;
  FukitukeAtu.Copy(vData.FukitukeAtu);
  Gamma_mg = vData.Gamma_mg;
  Gamma_ms = vData.Gamma_ms;
  Gamma_bg = vData.Gamma_bg;
  Gamma_bs = vData.Gamma_bs;
  Gamma_a = vData.Gamma_a;
  Gamma_f = vData.Gamma_f;
  Gamma_i = vData.Gamma_i;
  deltaFs = vData.deltaFs;
}

bool CDataGTFKeisuu::CheckModify(const CDataGTFKeisuu& vData) const {
  // Numbers are compared exactly, without a tolerance, and an edit to a remark alone already
  // counts as a change.
  return SuberiName != vData.SuberiName || SuberiBikou != vData.SuberiBikou || SuberiGamma != vData.SuberiGamma ||
         WakuName != vData.WakuName || WakuBikou != vData.WakuBikou || WakuGamma != vData.WakuGamma ||
         SyokuseiName != vData.SyokuseiName || SyokuseiBikou != vData.SyokuseiBikou ||
         SyokuseiGamma != vData.SyokuseiGamma || FukitukeAtu.CheckModify(vData.FukitukeAtu) ||
         Gamma_mg != vData.Gamma_mg || Gamma_ms != vData.Gamma_ms || Gamma_bg != vData.Gamma_bg ||
         Gamma_bs != vData.Gamma_bs || Gamma_a != vData.Gamma_a || Gamma_f != vData.Gamma_f ||
         Gamma_i != vData.Gamma_i || deltaFs != vData.deltaFs;
}

void CDataGTFKeisuu::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  io.BeginObject("CDataGTFKeisuu");
  StringField(io, isLoad, SuberiName, "SuberiName");
  StringField(io, isLoad, SuberiBikou, "SuberiBikou");
  io.Real(isLoad, SuberiGamma, "SuberiGamma");
  StringField(io, isLoad, WakuName, "WakuName");
  StringField(io, isLoad, WakuBikou, "WakuBikou");
  io.Real(isLoad, WakuGamma, "WakuGamma");
  StringField(io, isLoad, SyokuseiName, "SyokuseiName");
  StringField(io, isLoad, SyokuseiBikou, "SyokuseiBikou");
  io.Real(isLoad, SyokuseiGamma, "SyokuseiGamma");
  io.Real(isLoad, Gamma_mg, "Gamma_mg");
  io.Real(isLoad, Gamma_ms, "Gamma_ms");
  io.Real(isLoad, Gamma_bg, "Gamma_bg");
  io.Real(isLoad, Gamma_bs, "Gamma_bs");
  io.Real(isLoad, Gamma_a, "Gamma_a");
  io.Real(isLoad, Gamma_f, "Gamma_f");
  io.Real(isLoad, Gamma_i, "Gamma_i");
  io.Real(isLoad, deltaFs, "deltaFs");
  // The thickness closes the record, although the other methods handle it before the factors.
  io.BeginObject("FukitukeAtu");
  FukitukeAtu.Serialize(io, isLoad, docver);
  io.EndObject();
  io.EndObject();
}

int16_t CDataGTFKeisuu::IsCalcData() const {
  // Only the no-value mark fails, so a weight or factor of 0 counts as set. A new factor must join
  // this list to be required.
  for (double v : {SuberiGamma, WakuGamma, SyokuseiGamma, Gamma_mg, Gamma_ms, Gamma_bg, Gamma_bs, Gamma_a, Gamma_f,
                   Gamma_i, deltaFs})
    if (v == kNoValue) return kFalse;
  return ToFlag(!FukitukeAtu.IsNull());
}
