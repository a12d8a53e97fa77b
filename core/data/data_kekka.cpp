#include "core/data/data_kekka.h"

#include <cstddef>

#include "core/shared_state.h"

void CDataKekka::InitData() {
  for (auto& line : TateKekkaLine) line.InitData();
  for (auto& line : YokoKekkaLine) line.InitData();
  TateAs = kNoValue;
  YokoAs = kNoValue;
  TekkinEvenNum = 1;
  TateInsKekkaLine.InitData();
  YokoInsKekkaLine.InitData();
  for (auto& line : TateKekkaLineSeinou) line.InitData();
  for (auto& line : YokoKekkaLineSeinou) line.InitData();
  TateInsKekkaLineSeinou.InitData();
  YokoInsKekkaLineSeinou.InitData();
  KekkaKaniFukituke.InitData();
}

void CDataKekka::Copy(const CDataKekka& vData) {
  for (std::size_t i = 0; i < kLineCount; ++i) {
    TateKekkaLine[i].Copy(vData.TateKekkaLine[i]);
    YokoKekkaLine[i].Copy(vData.YokoKekkaLine[i]);
    TateKekkaLineSeinou[i].Copy(vData.TateKekkaLineSeinou[i]);
    YokoKekkaLineSeinou[i].Copy(vData.YokoKekkaLineSeinou[i]);
  }
  TateAs = vData.TateAs;
  YokoAs = vData.YokoAs;
  TekkinEvenNum = vData.TekkinEvenNum;
  TateInsKekkaLine.Copy(vData.TateInsKekkaLine);
  YokoInsKekkaLine.Copy(vData.YokoInsKekkaLine);
  TateInsKekkaLineSeinou.Copy(vData.TateInsKekkaLineSeinou);
  YokoInsKekkaLineSeinou.Copy(vData.YokoInsKekkaLineSeinou);
}

void CDataKekka::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  const bool dropChoice = !isLoad && InsKekkaDirtyFlag == kTrue;
  io.BeginObject("CDataKekka");
  if (dropChoice) {
    TateInsKekkaLine.InitData();
    YokoInsKekkaLine.InitData();
  }
  io.BeginObject("TateInsKekkaLine");
  TateInsKekkaLine.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("YokoInsKekkaLine");
  YokoInsKekkaLine.Serialize(io, isLoad, docver);
  io.EndObject();

  if (!isLoad || docver > 201) {
    io.Int16(isLoad, TekkinEvenNum, "TekkinEvenNum");
  } else {
    TekkinEvenNum = 0;  // versions 200 and 201 tried every count
  }

  if (!isLoad || docver >= 400) {
    if (dropChoice) {
      TateInsKekkaLineSeinou.InitData();
      YokoInsKekkaLineSeinou.InitData();
    }
    io.BeginObject("TateInsKekkaLineSeinou");
    TateInsKekkaLineSeinou.Serialize(io, isLoad, docver);
    io.EndObject();
    io.BeginObject("YokoInsKekkaLineSeinou");
    YokoInsKekkaLineSeinou.Serialize(io, isLoad, docver);
    io.EndObject();
  }
  io.EndObject();
}
