// Helpers shared by the data-set tests of the core and cases layers.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/design_case.h"

// True when every data object of `a` that has a change check equals the
// one of `b`. A difference raises flags of the current case, as in the
// program.
inline bool SameData(CNoriBase& a, const CNoriBase& b) {
  // The |= form evaluates every call, whereas || would stop at the first difference and leave the
  // flags of later objects unraised. DataKekka is not in the list, so differing results go
  // unnoticed here.
  bool modified = false;
  modified |= a.DataGenba().CheckModify(b.DataGenba());
  modified |= a.DataTikei().CheckModify(b.DataTikei());
  modified |= a.DataNoriwaku().CheckModify(b.DataNoriwaku());
  modified |= a.DataJyuuryo().CheckModify(b.DataJyuuryo());
  modified |= a.DataHaiti().CheckModify(b.DataHaiti());
  modified |= a.DataYokusi().CheckModify(b.DataYokusi());
  modified |= a.DataKajyu().CheckModify(b.DataKajyu());
  modified |= a.DataRockbolt().CheckModify(b.DataRockbolt());
  modified |= a.DataAnchor().CheckModify(b.DataAnchor());
  modified |= a.DataTeityaku().CheckModify(b.DataTeityaku());
  modified |= a.DataSyousa().CheckModify(b.DataSyousa());
  modified |= a.DataKyodo().CheckModify(b.DataKyodo());
  modified |= a.DataAncBar().CheckModify(b.DataAncBar());
  modified |= a.DataPlate().CheckModify(b.DataPlate());
  modified |= a.DataKentou().CheckModify(b.DataKentou());
  modified |= a.DataStarrap().CheckModify(b.DataStarrap());
  modified |= a.DataSeinouKeisuu().CheckModify(b.DataSeinouKeisuu());
  modified |= a.DataGTFrame().CheckModify(b.DataGTFrame());
  return !modified;
}

// Values unlike any default in every field the data classes hold; `seed`
// makes the sets of different cases differ too.
inline void FillDistinctive(CNoriBase& set, int seed) {
  // Text fields get the seed as a suffix, so seed 3 gives "district 3" and two sets can be told
  // apart by any of these strings.
  const std::string tag = std::to_string(seed);
  set.DataGenba().Tikumei = "district " + tag;
  set.DataGenba().Memo[4] = "memo " + tag;
  auto& starrap = set.DataStarrap();
  starrap.IsStarrap = -1;
  // The remainder keeps the number within 0 to 11 for seeds from 0 up; seeds 12 apart, such as 1
  // and 13, share the same value.
  starrap.StarrapNo = static_cast<int16_t>(seed % 12);
  starrap.KankakuMin = static_cast<int16_t>(50 + seed);
  starrap.Marume = 5.0 + seed;
  // Products like this one are 0 for seed 0, so seeds should start at 1 where a value other than
  // zero matters.
  set.DataKajyu().deltaFs = 0.05 * seed;
  set.DataKajyu().senToubunpu = 3;
  set.DataJyuuryo().WakuName = "frame " + tag;
  set.DataYokusi().senAnzen = 1;
  set.DataNoriwaku().ld2 = 0.25 * seed;
  set.DataNoriwaku().KaniFrameIDKikakuNo = static_cast<int16_t>(seed);
  // Seed 3 gives 1.03 in the serviceability member factor, one of the fields a case record holds
  // only from version 400 on.
  set.DataSeinouKeisuu().Ganmab[5] = 1.0 + 0.01 * seed;
  set.DataAncBar().Menseki = 100.0 + seed;
  set.DataPlate().Haba = 120.0 + seed;
  set.DataPlate().IsPlateKentou = -1;
  set.DataRockbolt().Kouzai = "bolt " + tag;
  set.DataRockbolt().KyoyouHippari = 200.0 + seed;
  set.DataAnchor().Kikaku = "tendon " + tag;
  set.DataAnchor().senTeigen = 2;
  set.DataTeityaku().qa = 300 + seed;
  set.DataTeityaku().LL0 = 0.1 * seed;
  set.DataGTFrame().DataHaiti().NxType = 1;
  set.DataGTFrame().DataTikei().KeijyouType = 1;
  set.DataGTFrame().DataTikei().EnkoHoukai.SuberiL.SetM(4.0 + seed);
  set.DataGTFrame().DataWakuInf().GTName = "grid " + tag;
  set.DataGTFrame().DataHaiti().YokoSpanList.AddNew().SetM(1.0 + 0.5 * seed);
  set.DataGTFrame().DataKekkaList().AddNew().nx = static_cast<int16_t>(seed);
  set.DataKentou().Thita = 30.0 + seed;
  set.DataKentou().KentouKekka[1].bb = 250.0 + seed;
  set.DataTikei().koubaiHi = 0.5 + seed;
  set.DataTikei().HeiyouAlpha[2] = 10.0 + seed;
  set.DataTikei().JyousaiKajyuu = 5.0 + seed;
  set.DataHaiti().ny = static_cast<int16_t>(seed);
  set.DataHaiti().Spanlpd2 = 1.0 + seed;
  set.DataJyuuryo().DokaiW = 18.0 + seed;
  set.DataJyuuryo().Wakuzai = "material " + tag;
  set.DataNoriwaku().by = 300.0 + seed;
  set.DataNoriwaku().MaxTekkin = static_cast<int16_t>(4 + seed);
  set.DataNoriwaku().RTFrameSelectIndex = 2;
}

// The record of a data object as the program writes it.
template <class T>
std::string Record(T& data, int16_t docver = kCurrentDocVersion) {
  RecordIO io = RecordIO::ForWriting();
  // Serialize works in both directions: false as the second argument writes the object, true reads
  // into it. That is why the object is taken by non-const reference.
  data.Serialize(io, false, docver);
  return io.TakeBytes();
}

// A field missing from the record, from Copy, from CheckModify or from
// InitData fails here: every change must alter the record, be seen by
// CheckModify, be carried by Copy, read back into the same object and be
// undone by InitData.
template <class T>
void ExpectRecordCopyAndCheckAgree(const char* what, const std::vector<std::function<void(T&)>>& changes) {
  // The index in the failure messages counts from 0 in the order of the caller's list. New objects
  // in every round keep one change from hiding another.
  for (std::size_t i = 0; i < changes.size(); ++i) {
    T fresh;
    T changed;
    changes[i](changed);
    EXPECT_NE(Record(changed), Record(fresh)) << what << " change " << i << " is not in the record";
    // Besides comparing, this call raises flags of the current case, so callers need the shared
    // state reset around the test.
    EXPECT_TRUE(fresh.CheckModify(changed)) << what << " change " << i << " is not compared";
    T copy;
    copy.Copy(changed);
    // Comparing records rather than calling CheckModify also catches a field that Copy and
    // CheckModify both overlook.
    EXPECT_EQ(Record(copy), Record(changed)) << what << " change " << i << " is not copied";
    T read;
    RecordIO io = RecordIO::ForReading(Record(changed));
    read.Serialize(io, true, kCurrentDocVersion);
    // Bytes left over would mean that the reading branch of Serialize takes fewer fields than the
    // writing branch puts out.
    EXPECT_TRUE(io.AtEnd()) << what;
    // This relies on the comparison shown to work above; a field that CheckModify ignored would
    // pass here unread.
    EXPECT_FALSE(read.CheckModify(changed)) << what << " change " << i << " does not read back";
    changed.InitData();
    // InitData must lead to the same state as the constructor, since the expected record comes
    // from an untouched object.
    EXPECT_EQ(Record(changed), Record(fresh)) << what << " change " << i << " is not undone by InitData";
  }
}

// Records laid out as a document of version `docver` holds them. Written
// field by field here, apart from the classes' own Serialize, so that the
// readers are checked against an independent statement of each layout.
inline std::string TikeiRecordAt(const CDataTikei& d, int16_t docver) {
  // Fields are written without names or separators, so their order and width are the whole format.
  // A 16-bit value takes 2 bytes and a real 8; one swapped or missing call shifts everything
  // behind it.
  RecordIO io = RecordIO::ForWriting();
  io.PutInt16(d.senKataSyori);
  io.PutInt16(d.senKoubai);
  io.PutDouble(d.koubaiHi);
  io.PutDouble(d.thita0);
  io.PutInt16(d.senHL0);
  io.PutDouble(d.H0);
  io.PutDouble(d.L0);
  io.PutInt16(d.senHL1);
  // All entries of such a braced list must have one type, or the loop does not compile. A 16-bit
  // field thus cannot slip into a list of reals unnoticed.
  for (double v : {d.Alpha, d.beta, d.H1, d.L1, d.L2, d.L3, d.BetaHi}) io.PutDouble(v);
  io.PutInt16(d.senKoubai1);
  io.PutDouble(d.KoubaiHi1);
  io.PutDouble(d.Thita1);
  // The values alternate by index: H, B, Hd and L of entry 0, then the same four of entry 1, not
  // one whole array after another.
  for (std::size_t k = 0; k < 2; ++k)
    for (double v : {d.HeiyouH[k], d.HeiyouB[k], d.HeiyouHd[k], d.HeiyouL[k]}) io.PutDouble(v);
  for (double v : d.HeiyouAlpha) io.PutDouble(v);
  // Version 200 ends before this field, 201 to 300 add its 2 bytes, and 301 adds another 12 below.
  if (docver > 200) io.PutInt16(d.InputOption);
  if (docver > 300) {
    io.PutInt16(d.JyousaiOption);
    io.PutInt16(d.JyousaiFsOption);
    io.PutDouble(d.JyousaiKajyuu);
  }
  return io.TakeBytes();
}

inline std::string NoriwakuRecordAt(const CDataNoriwaku& d, int16_t docver) {
  RecordIO io = RecordIO::ForWriting();
  for (int16_t v : {d.senWakuUp, d.senWakuDown, d.SpanY, d.SpanX}) io.PutInt16(v);
  for (double v : {d.ly, d.lx, d.la, d.lb, d.lc, d.ld, d.totalLy, d.TotalLx}) io.PutDouble(v);
  for (int16_t v : {d.SpanY2, d.SpanX2}) io.PutInt16(v);
  for (double v : {d.ly2, d.lx2, d.La2, d.lb2, d.lc2, d.ld2, d.TotalLy2, d.TotalLx2}) io.PutDouble(v);
  io.PutInt16(d.senDanmen);
  for (double v : {d.by, d.bx, d.hy, d.hx, d.dy, d.dx}) io.PutDouble(v);
  io.PutInt16(d.Hakonuki);
  // The blocks do not follow version order: the fields of version 500 stand before those of 400
  // and 401. A version 450 record skips this block and continues with SuiheiAki.
  if (docver >= 500) {
    io.PutDouble(d.Ac);
    for (int16_t v : {d.KaniFrameIDKikakuNo, d.KaniFrameSpanIndex, d.KaniFrameKikakuListIndex}) io.PutInt16(v);
  }
  if (docver >= 400) {
    for (int16_t v : {d.SuiheiAki, d.MinKaburi, d.l1Type}) io.PutInt16(v);
    for (double v : {d.l1y, d.l1x}) io.PutDouble(v);
  }
  if (docver >= 401) {
    for (double v : {d.Sinkaburiy, d.Sinkaburix}) io.PutDouble(v);
    io.PutInt16(d.MaxTekkin);
  }
  if (docver >= 5020) {
    // The sections' own record gained their kind only with 5021.
    if (docver < CDataRTFrameItem::kKikakuTypeDocVersion && d.RTFrameData().Count() > 0)
      ADD_FAILURE() << "a " << docver << " record of sections cannot be written here";
    // Serialize can modify its object and d is const, so the two lists are written from local
    // copies. Their bytes come from the lists' own Serialize, which makes this part no independent
    // statement of the layout.
    CDataSDList grades(d.RTFrameSDData());
    grades.Serialize(io, false, docver);
    CDataRTFrameList sections(d.RTFrameData());
    sections.Serialize(io, false, docver);
    io.PutInt16(d.RTFrameSelectIndex);
  }
  return io.TakeBytes();
}

inline std::string JyuuryoRecordAt(const CDataJyuuryo& d, int16_t docver) {
  RecordIO io = RecordIO::ForWriting();
  for (int16_t v : {d.senWaku, d.senTume, d.senYuki}) io.PutInt16(v);
  for (const std::string* t : {&d.DokaiName, &d.WakuName, &d.TumeName, &d.YukiName}) io.PutString(*t);
  for (double v : {d.DokaiW, d.WakuW, d.TumeW, d.YukiW, d.TumeH, d.YukiH}) io.PutDouble(v);
  // The two additions have different limits: version 350 holds senYukiWakuHoukou but not yet
  // Wakuzai, and version 400 holds both.
  if (docver > 300) io.PutInt16(d.senYukiWakuHoukou);
  if (docver > 399) io.PutString(d.Wakuzai);
  return io.TakeBytes();
}

inline std::string YokusiRecordAt(const CDataYokusi& d, int16_t docver) {
  RecordIO io = RecordIO::ForWriting();
  // senFs and senCFai are stored as 8-byte reals here, although other fields with the same prefix,
  // such as senFai below, take 2 bytes.
  for (double v : {d.PFs, d.senFs, d.senCFai, d.fs, d.C, d.Pr, d.Thita, d.Suihei}) io.PutDouble(v);
  io.PutInt16(d.Dansuu);
  io.PutDouble(d.Alpha);
  io.PutInt16(d.senFai);
  for (double v : {d.Fai, d.TanFai}) io.PutDouble(v);
  for (int16_t v : {d.senYokusi, d.senAnzen}) io.PutInt16(v);
  if (docver > 300) {
    io.PutInt16(d.KentouType);
    io.PutDouble(d.TeigenKeisuu);
  }
  if (docver > 499) io.PutDouble(d.myu);
  return io.TakeBytes();
}

inline std::string KajyuRecordAt(const CDataKajyu& d, int16_t docver) {
  RecordIO io = RecordIO::ForWriting();
  io.PutDouble(d.deltaFs);
  for (int16_t v : {d.senTateNaga, d.senYokoNaga, d.senToubunpu, d.senPt}) io.PutInt16(v);
  for (double v : {d.PtInput, d.SSInput}) io.PutDouble(v);
  // The record is 32 bytes up to version 399 and 34 from 400 on.
  if (docver > 399) io.PutInt16(d.IsRockNonHaridashi);
  return io.TakeBytes();
}

inline std::string AncBarRecordAt(const CDataAncBar& d, int16_t docver) {
  RecordIO io = RecordIO::ForWriting();
  io.PutString(d.Kouzai);
  for (double v : {d.Menseki, d.Anzen, d.KyoyouSendan}) io.PutDouble(v);
  if (docver > 399) io.PutInt16(d.IsAncBar);
  return io.TakeBytes();
}

inline std::string TeityakuRecordAt(const CDataTeityaku& d, int16_t docver) {
  RecordIO io = RecordIO::ForWriting();
  for (double v : {d.Tyokkei, d.Sakkoukei, d.Masatu, d.futyaku, d.fs, d.LLa, d.LLf}) io.PutDouble(v);
  if (docver > 300) {
    // qa is a 32-bit integer between fields that are mostly reals, so this block adds 6 bytes, not
    // 10.
    io.PutInt16(d.Jibanshiji);
    io.PutInt32(d.qa);
  }
  if (docver > 499) io.PutDouble(d.Masatu2);
  // Version 5002 itself does not hold these two values, while the plate record gains CalcAType
  // with exactly 5002. The limits of one class cannot be carried over to another.
  if (docver > 5002) {
    io.PutDouble(d.LLfDash);
    io.PutDouble(d.LL0);
  }
  return io.TakeBytes();
}

inline std::string PlateRecordAt(const CDataPlate& d, int16_t docver) {
  RecordIO io = RecordIO::ForWriting();
  for (double v : {d.Haba, d.KyoyouMage, d.Atusa}) io.PutDouble(v);
  if (docver >= 500) io.PutInt16(d.IsSiatuOuryoku);
  if (docver >= 5002) io.PutInt16(d.CalcAType);
  if (docver >= 5021) io.PutInt16(d.IsPlateKentou);
  return io.TakeBytes();
}

inline void PutKekkaTekkin(RecordIO& io, const CDataKekkaTekkin& t) {
  // Appends to the caller's record instead of returning bytes, 30 per call. The last value is the
  // stored amount, read through StoredTekkinRyo().
  for (int16_t v : {t.TekkinNo, t.Honsuu, t.MaxHonsuu}) io.PutInt16(v);
  for (double v : {t.KankakuCalc, t.Kankaku, t.StoredTekkinRyo()}) io.PutDouble(v);
}

inline std::string KekkaLineSeinouRecordAt(const CDataKekkaLineSeinou& d, int16_t docver) {
  RecordIO io = RecordIO::ForWriting();
  // Limit state 1 is written in full before limit state 2. Slot 0 of the arrays never reaches the
  // record.
  for (std::size_t i = 1; i <= 2; ++i)
    for (double v : {d.Fcd[i], d.Vcd[i], d.Fvcd[i], d.FvcdCalc[i]}) io.PutDouble(v);
  for (double v : {d.p, d.AlphaCalc, d.Alpha, d.EcuCalc, d.Ecu, d.pb, d.fyd, d.pb75}) io.PutDouble(v);
  // Checks are stored as a sign text followed by a 32-bit verdict. The text has a 2-byte length in
  // front, so an empty sign still takes 2 bytes.
  io.PutString(d.pb75Fugou);
  io.PutInt32(d.pb75Hantei);
  for (double v : {d.beta, d.k1Calc, d.k1, d.k2}) io.PutDouble(v);
  // Version 401 inserts this value in the middle of the record, so a reader that misjudges the
  // version gets every later field wrong, not just this one.
  if (docver >= 401) io.PutDouble(d.Mu);
  for (double v : {d.Mud, d.GanmaiM}) io.PutDouble(v);
  io.PutString(d.GanmaiMFugou);
  io.PutInt32(d.GanmaiMHantei);
  for (double v : {d.Betad, d.BetadCalc, d.Betap, d.BetapCalc, d.Vsd, d.fwyd, d.Z, d.Vyd, d.fwcdCalc, d.fwcd, d.Vwcd})
    io.PutDouble(v);
  io.PutString(d.VwcdFugou);
  io.PutInt32(d.VwcdHantei);
  io.PutDouble(d.GanmaiV1);
  io.PutString(d.GanmaiV1Fugou);
  io.PutInt32(d.GanmaiV1Hantei);
  io.PutDouble(d.GanmaiV2);
  io.PutString(d.GanmaiV2Fugou);
  io.PutInt32(d.GanmaiV2Hantei);
  for (double v : {d.Wa, d.k, d.j, d.nDash, d.W, d.C, d.L1, d.cs, d.Sigmase, d.GanmaiW}) io.PutDouble(v);
  io.PutString(d.GanmaiWFugou);
  io.PutInt32(d.GanmaiWHantei);
  io.PutDouble(d.Vcd7);
  io.PutDouble(d.Sigmawpd);
  io.PutInt16(d.IsNeedHibiwareKentou);
  io.PutString(d.StarrapFugou);
  io.PutDouble(d.GanmaiSigma);
  io.PutString(d.GanmaiSigmaFugou);
  io.PutInt32(d.GanmaiSigmaHantei);
  io.PutInt16(d.CanHaiti);
  PutKekkaTekkin(io, d.Tekkin);
  PutKekkaTekkin(io, d.Starrap);
  if (docver >= 401) {
    const CDataTugite& t = d.Tugite;
    for (double v : {t.A, t.fbodCalc, t.fbod, t.C, t.kc, t.Alpha, t.ld}) io.PutDouble(v);
  }
  return io.TakeBytes();
}

inline std::string KekkaRecordAt(const CDataKekka& d, int16_t docver) {
  RecordIO io = RecordIO::ForWriting();
  for (const CDataKekkaLine* l : {&d.TateInsKekkaLine, &d.YokoInsKekkaLine})
    for (int16_t v : {l->TekkinNo, l->TekkinHonsuu, l->StarrapNo, l->StarrapHonsuu}) io.PutInt16(v);
  // The limit is 201 here but 200 for the terrain record's InputOption, so a version 201 case
  // holds that field and not this one.
  if (docver > 201) io.PutInt16(d.TekkinEvenNum);
  std::string bytes = io.TakeBytes();
  // The detailed results of both directions exist from version 400 on. Appending finished byte
  // strings gives the same record as one continuous write, because nothing marks where an object
  // begins or ends.
  if (docver >= 400) {
    bytes += KekkaLineSeinouRecordAt(d.TateInsKekkaLineSeinou, docver);
    bytes += KekkaLineSeinouRecordAt(d.YokoInsKekkaLineSeinou, docver);
  }
  return bytes;
}

inline std::string SeinouKeisuuRecordAt(const CDataSeinouKeisuu& d, int16_t docver) {
  RecordIO io = RecordIO::ForWriting();
  // Everything belonging to one limit state is kept together, 7 reals each at version 400 and 12
  // from 401 on. A whole version 400 record is 240 bytes.
  for (std::size_t i = 1; i <= 2; ++i) {
    for (double v : {d.TateMd[i], d.TateVpd[i], d.YokoMd[i], d.YokoVpd[i]}) io.PutDouble(v);
    if (docver > 400)
      for (double v : {d.TateMDash[i], d.TateVDash[i], d.YokoMDash[i], d.YokoVDash[i]}) io.PutDouble(v);
    for (double v : {d.Ganmaf[i], d.Ganmai[i], d.GanmaC[i]}) io.PutDouble(v);
    if (docver > 400) io.PutDouble(d.Ganmaa[i]);
  }
  for (std::size_t i = 1; i <= 5; ++i) io.PutDouble(d.Ganmab[i]);
  for (double v : {d.GanmaS, d.fck, d.Ec}) io.PutDouble(v);
  if (docver > 400) {
    io.PutString(d.TekkinZai);
    io.PutString(d.StirrupZai);
  }
  // The stored k4 is written, not the one in effect, because the type follows as a field of its
  // own. A set with type 1 and 0.006 stored therefore keeps both facts.
  for (double v : {d.fyk, d.fwyk, d.Es, d.k1, d.k2, d.Storedk4()}) io.PutDouble(v);
  // For whole version numbers this is the same limit as the "> 400" tests above.
  if (docver >= 401) io.PutInt16(d.k4Type);
  for (double v : {d.Ecsd, d.Sigmaa}) io.PutDouble(v);
  return io.TakeBytes();
}

inline std::string KentouRecordAt(const CDataKentou& d, int16_t docver) {
  RecordIO io = RecordIO::ForWriting();
  io.PutInt16(d.senHoukai);
  for (double v : {d.Thita, d.deltaFs, d.L3, d.DokaiW, d.WakuW, d.TumeW}) io.PutDouble(v);
  io.PutInt16(d.senTume);
  for (double v : {d.Assyuku, d.Hippari}) io.PutDouble(v);
  for (double v : d.L2) io.PutDouble(v);
  // These two fields come before the result entries, so from version 400 on each entry starts 4
  // bytes later.
  if (docver >= 400) {
    io.PutInt16(d.SuiheiAki);
    io.PutInt16(d.MinKaburi);
  }
  // Every entry of the array is written, 60 bytes apiece, whether or not it has been filled in.
  for (const auto& f : d.KentouKekka) {
    for (double v : {f.lx, f.ly, f.lc, f.bb, f.hh, f.dd, f.TumeH}) io.PutDouble(v);
    io.PutInt16(f.TekkinNo);
    io.PutInt16(f.TekkinHonsuu);
  }
  return io.TakeBytes();
}

// A whole case record of version `docver`. Objects without version rules
// of their own write their current record.
inline std::string CaseRecordAt(const CNoriBase& set, int16_t docver) {
  // The order of these lines is the order in the document. A new object may only go where the
  // program's own case record has it, as nothing in the bytes names the object that follows.
  std::string bytes = Record(set.DataGenba());
  bytes += TikeiRecordAt(set.DataTikei(), docver);
  bytes += NoriwakuRecordAt(set.DataNoriwaku(), docver);
  bytes += JyuuryoRecordAt(set.DataJyuuryo(), docver);
  bytes += Record(set.DataHaiti());
  bytes += YokusiRecordAt(set.DataYokusi(), docver);
  bytes += KajyuRecordAt(set.DataKajyu(), docver);
  bytes += Record(set.DataRockbolt());
  bytes += Record(set.DataAnchor());
  bytes += TeityakuRecordAt(set.DataTeityaku(), docver);
  bytes += Record(set.DataSyousa());
  bytes += Record(set.DataKyodo());
  bytes += AncBarRecordAt(set.DataAncBar(), docver);
  bytes += PlateRecordAt(set.DataPlate(), docver);
  bytes += KekkaRecordAt(set.DataKekka(), docver);
  bytes += KentouRecordAt(set.DataKentou(), docver);
  // Up to version 399 a case ends with the DataKentou part; 400 to 499 add these two objects, and
  // 500 adds the one below.
  if (docver >= 400) {
    bytes += Record(set.DataStarrap());
    bytes += SeinouKeisuuRecordAt(set.DataSeinouKeisuu(), docver);
  }
  if (docver >= 500) bytes += Record(set.DataGTFrame());
  return bytes;
}
