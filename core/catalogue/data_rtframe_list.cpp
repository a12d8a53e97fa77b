/*
 * Clears, copies, compares and records one RT-frame section. Each of the four methods goes through
 * the same fields one by one, so a new field has to be added to all of them; otherwise it would
 * keep an old value, be lost in a copy, go unnoticed as a change or be missing from the document.
 * Only the record step depends on the document version.
 */
#include "core/catalogue/data_rtframe_list.h"

void CDataRTFrameItem::InitData() {
  KikakuNo = kNoValueInt16;
  KikakuName.clear();
  KikakuType = kNoValueInt16;
  b1 = kNoValue;
  b2 = kNoValue;
  h = kNoValue;
  b = kNoValue;
  d = kNoValue;
  kaburi = kNoValueInt16;
  SyuTekkin = kNoValueInt16;
  SyuSDtype = kNoValueInt16;
  SyuHonsuu = kNoValueInt16;
  // Unlike the other numbers, the stirrup flag starts at a real value: an empty section has no
  // stirrups.
  IsStarwrap = kFalse;
  StarTekkin = kNoValueInt16;
  StarSDtype = kNoValueInt16;
  StarHonsuu = kNoValueInt16;
  StarPich = kNoValue;
}

void CDataRTFrameItem::Copy(const CDataRTFrameItem& vData) {
  KikakuNo = vData.KikakuNo;
  KikakuName = vData.KikakuName;
  KikakuType = vData.KikakuType;
  b1 = vData.b1;
  b2 = vData.b2;
  h = vData.h;
  b = vData.b;
  d = vData.d;
  kaburi = vData.kaburi;
  SyuTekkin = vData.SyuTekkin;
  SyuSDtype = vData.SyuSDtype;
  SyuHonsuu = vData.SyuHonsuu;
  IsStarwrap = vData.IsStarwrap;
  StarTekkin = vData.StarTekkin;
  StarSDtype = vData.StarSDtype;
  StarHonsuu = vData.StarHonsuu;
  StarPich = vData.StarPich;
}

int16_t CDataRTFrameItem::CheckModify(const CDataRTFrameItem& vData) const {
  bool modified = false;
  modified |= KikakuNo != vData.KikakuNo;
  modified |= KikakuName != vData.KikakuName;
  modified |= KikakuType != vData.KikakuType;
  modified |= b1 != vData.b1;
  modified |= b2 != vData.b2;
  modified |= h != vData.h;
  modified |= b != vData.b;
  modified |= d != vData.d;
  modified |= kaburi != vData.kaburi;
  modified |= SyuTekkin != vData.SyuTekkin;
  modified |= SyuSDtype != vData.SyuSDtype;
  modified |= SyuHonsuu != vData.SyuHonsuu;
  modified |= IsStarwrap != vData.IsStarwrap;
  modified |= StarTekkin != vData.StarTekkin;
  modified |= StarSDtype != vData.StarSDtype;
  modified |= StarHonsuu != vData.StarHonsuu;
  modified |= StarPich != vData.StarPich;
  return ToFlag(modified);
}

void CDataRTFrameItem::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  io.Int16(isLoad, KikakuNo);
  io.Text(isLoad, KikakuName);
  // Saving always writes the kind; loading reads it only from version 5021 on. For version 5020
  // nothing is read here, since that would take bytes belonging to b1 and shift every later field.
  if (!isLoad || docver >= kKikakuTypeDocVersion)
    io.Int16(isLoad, KikakuType);
  else
    KikakuType = kNoValueInt16;
  io.Real(isLoad, b1);
  io.Real(isLoad, b2);
  io.Real(isLoad, h);
  io.Real(isLoad, b);
  io.Real(isLoad, d);
  io.Int16(isLoad, kaburi);
  io.Int16(isLoad, SyuTekkin);
  io.Int16(isLoad, SyuSDtype);
  io.Int16(isLoad, SyuHonsuu);
  io.Int16(isLoad, IsStarwrap);
  io.Int16(isLoad, StarTekkin);
  io.Int16(isLoad, StarSDtype);
  io.Int16(isLoad, StarHonsuu);
  io.Real(isLoad, StarPich);
}
