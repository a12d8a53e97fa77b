/*
 * Resets, copies and stores one tried candidate without computing any of its figures. The lengths
 * and the two tension checks are handled by their own methods, the plain numbers directly. The
 * record must keep its size, because the candidate list relies on it as the minimum bytes per
 * item.
 */
#include "core/data/data_gtf_kekka_item.h"

void CDataGTFKekkaItem::InitData() {
  TateSpan.InitData();
  YokoSpan.InitData();
  nx = kNoValueInt16;
  ny = kNoValueInt16;
  R = kNoValue;
  Alpha = kNoValue;
  W1 = kNoValue;
  W2 = kNoValue;
  W3 = kNoValue;
  W = kNoValue;
  p = kNoValue;
  Pd = kNoValue;
  Pr = kNoValue;
  Pw = kNoValue;
  lw.InitData();
  P_Hantei = kFalse;
  Pxd = kNoValue;
  Pyd = kNoValue;
  Tud = kNoValue;
  HippariTate.InitData();
  HippariYoko.InitData();
  Le.InitData();
  Le_Hantei = kFalse;
  Lw_Hantei = kFalse;
  // Unset rather than kFalse, so a candidate not yet judged differs from the results 1, 2 and 3.
  // The single flags above start at kFalse and cannot show that difference.
  Hantei = kNoValueInt16;
}

void CDataGTFKekkaItem::Copy(const CDataGTFKekkaItem& vData) {
  TateSpan.Copy(vData.TateSpan);
  YokoSpan.Copy(vData.YokoSpan);
  nx = vData.nx;
  ny = vData.ny;
  R = vData.R;
  Alpha = vData.Alpha;
  W1 = vData.W1;
  W2 = vData.W2;
  W3 = vData.W3;
  W = vData.W;
  p = vData.p;
  Pd = vData.Pd;
  Pr = vData.Pr;
  Pw = vData.Pw;
  lw.Copy(vData.lw);
  P_Hantei = vData.P_Hantei;
  Pxd = vData.Pxd;
  Pyd = vData.Pyd;
  Tud = vData.Tud;
  HippariTate.Copy(vData.HippariTate);
  HippariYoko.Copy(vData.HippariYoko);
  Le.Copy(vData.Le);
  Le_Hantei = vData.Le_Hantei;
  Lw_Hantei = vData.Lw_Hantei;
  Hantei = vData.Hantei;
}

void CDataGTFKekkaItem::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  // The 248 bytes are 13 reals of 8, 6 short integers of 2 and two tension checks of 50, which
  // leaves 8 for each of the four lengths. Adding a field changes this sum and with it
  // kMinItemBytes.
  io.BeginObject("CDataGTFKekkaItem");
  io.Int16(isLoad, nx, "nx");
  io.Int16(isLoad, ny, "ny");
  io.Real(isLoad, R, "R");
  io.Real(isLoad, Alpha, "Alpha");
  io.Real(isLoad, W1, "W1");
  io.Real(isLoad, W2, "W2");
  io.Real(isLoad, W3, "W3");
  io.Real(isLoad, W, "W");
  io.Real(isLoad, p, "p");
  io.Real(isLoad, Pd, "Pd");
  io.Real(isLoad, Pr, "Pr");
  io.Real(isLoad, Pw, "Pw");
  io.Int16(isLoad, P_Hantei, "P_Hantei");
  io.Real(isLoad, Pxd, "Pxd");
  io.Real(isLoad, Pyd, "Pyd");
  io.Real(isLoad, Tud, "Tud");
  io.Int16(isLoad, Le_Hantei, "Le_Hantei");
  io.Int16(isLoad, Lw_Hantei, "Lw_Hantei");
  io.Int16(isLoad, Hantei, "Hantei");
  io.BeginObject("TateSpan");
  TateSpan.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("YokoSpan");
  YokoSpan.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("lw");
  lw.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("Le");
  Le.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("HippariTate");
  HippariTate.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("HippariYoko");
  HippariYoko.Serialize(io, isLoad, docver);
  io.EndObject();
  io.EndObject();
}
