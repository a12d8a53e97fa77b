#include "core/data/data_kajyu.h"

#include "core/shared_state.h"

void CDataKajyu::InitData() {
  deltaFs = kNoValue;
  senTateNaga = 0;
  senYokoNaga = 0;
  senToubunpu = 1;
  senPt = 0;
  PtInput = kNoValue;
  SSInput = kNoValue;
  IsRockNonHaridashi = kFalse;
  HoukaiN = kNoValueInt16;
  R = kNoValue;
  Alpha = kNoValue;
  TateWt = kNoValue;
  TateWcy = kNoValue;
  TateWcx = kNoValue;
  TateWc = kNoValue;
  TateWe = kNoValue;
  TateWs = kNoValue;
  TateW = kNoValue;
  TateP = kNoValue;
  TatePr = kNoValue;
  Tate_w = kNoValue;
  YokoWc = kNoValue;
  YokoWe = kNoValue;
  YokoWs = kNoValue;
  YokoW = kNoValue;
  YokoQ = kNoValue;
  Yoko_w = kNoValue;
  WakuNy = kNoValueInt16;
  WakuNx = kNoValueInt16;
  DeltaPrCalc = kNoValue;
  DeltaPr = kNoValue;
  SSCalc = kNoValue;
  SS = kNoValue;
  PtCalc = kNoValue;
  Pt = kNoValue;
  TateNaga = kNoValue;
  YokoNaga = kNoValue;
  YukiRitu1 = kNoValue;
  YukiRitu2 = kNoValue;
  Yoko_w2 = kNoValue;
  Tate_w2 = kNoValue;
  TateNaga2 = kNoValue;
  YokoNaga2 = kNoValue;
}

void CDataKajyu::Copy(const CDataKajyu& vData) {
  deltaFs = vData.deltaFs;
  senTateNaga = vData.senTateNaga;
  senYokoNaga = vData.senYokoNaga;
  senToubunpu = vData.senToubunpu;
  senPt = vData.senPt;
  PtInput = vData.PtInput;
  SSInput = vData.SSInput;
  IsRockNonHaridashi = vData.IsRockNonHaridashi;
  HoukaiN = vData.HoukaiN;
  R = vData.R;
  Alpha = vData.Alpha;
  TateWt = vData.TateWt;
  TateWcy = vData.TateWcy;
  TateWcx = vData.TateWcx;
  TateWc = vData.TateWc;
  TateWe = vData.TateWe;
  TateWs = vData.TateWs;
  TateW = vData.TateW;
  TateP = vData.TateP;
  TatePr = vData.TatePr;
  Tate_w = vData.Tate_w;
  YokoWc = vData.YokoWc;
  YokoWe = vData.YokoWe;
  YokoWs = vData.YokoWs;
  YokoW = vData.YokoW;
  YokoQ = vData.YokoQ;
  Yoko_w = vData.Yoko_w;
  WakuNy = vData.WakuNy;
  WakuNx = vData.WakuNx;
  DeltaPrCalc = vData.DeltaPrCalc;
  DeltaPr = vData.DeltaPr;
  SSCalc = vData.SSCalc;
  SS = vData.SS;
  PtCalc = vData.PtCalc;
  Pt = vData.Pt;
  TateNaga = vData.TateNaga;
  YokoNaga = vData.YokoNaga;
  YukiRitu1 = vData.YukiRitu1;
  YukiRitu2 = vData.YukiRitu2;
  Yoko_w2 = vData.Yoko_w2;
  Tate_w2 = vData.Tate_w2;
  TateNaga2 = vData.TateNaga2;
  YokoNaga2 = vData.YokoNaga2;
}

bool CDataKajyu::CheckModify(const CDataKajyu& vData) {
  bool modified = false;
  modified |= deltaFs != vData.deltaFs;
  modified |= senTateNaga != vData.senTateNaga;
  modified |= senYokoNaga != vData.senYokoNaga;
  modified |= senToubunpu != vData.senToubunpu;
  modified |= senPt != vData.senPt;
  modified |= PtInput != vData.PtInput;
  modified |= SSInput != vData.SSInput;
  modified |= IsRockNonHaridashi != vData.IsRockNonHaridashi;
  if (modified) MainModule2::MarkCaseDirty(CurNoriNo);
  return modified;
}

void CDataKajyu::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  io.BeginObject("CDataKajyu");
  io.Real(isLoad, deltaFs, "deltaFs");
  io.Int16(isLoad, senTateNaga, "senTateNaga");
  io.Int16(isLoad, senYokoNaga, "senYokoNaga");
  io.Int16(isLoad, senToubunpu, "senToubunpu");
  io.Int16(isLoad, senPt, "senPt");
  io.Real(isLoad, PtInput, "PtInput");
  io.Real(isLoad, SSInput, "SSInput");
  if (!isLoad || docver > 399) {
    io.Int16(isLoad, IsRockNonHaridashi, "IsRockNonHaridashi");
  } else {
    IsRockNonHaridashi = kFalse;
  }
  io.EndObject();
}
