// The page contract: what the design-case controllers ask of each input
// page and result screen, one interface per form, named after the form.
//
// How a page implements and registers itself:
//
//   // pages/conditions/frm_genba.h
//   class frmGenba : public QWidget, public shell::IfrmGenba {
//    public:
//     frmGenba();
//     void SetData(CDataGenba& DataGenba) override;   // fill from a copy
//     void GetData(CDataGenba& DataGenba) override;   // write the copy back
//     int16_t CheckData() override;                   // -1: may be left
//     ui::ImText* imTikumei;                          // objectName "imTikumei"
//   };
//
//   // pages/conditions/register_conditions_pages.cpp (called from
//   // RegisterPages in app/register_pages.cpp, which start-up runs)
//   void RegisterConditionsPages() { shell::RegisterPage<frmGenba>(); }
//
// Registration is a plain call made at start-up, never a static
// initialiser: the page libraries are static libraries and the linker drops
// objects nothing refers to. The controllers' tests serve the forms they
// register no page for by stand-ins (shell::SetStandInPages), so the steps
// lead through every form without the real pages.
//
// The controllers reach a page only through its interface
// (shell::PageOf<IfrmGenba>() loads it on first touch) and show, hide,
// unload and focus it by form name (shell/pages.h). A page is a plain
// QWidget: it is shown without blocking inside the main window's page area,
// and unloading it runs its closeEvent and then destroys it, so every entry
// after an unload gets a fresh page. The controllers commit and refill an
// open page (GetData, SetData) without showing it again.
//
// Arguments: a reference is the case's own object (copy it, do not keep it,
// except where a result screen says it keeps references); a pointer may be
// null, meaning "no object". Controls the controllers touch are found by
// objectName (array elements: name followed by the index, "senHoukai1").
// CheckData shows its own message and returns 0 when the page must stay.
#pragma once

#include <cstdint>

class CDataAncBar;
class CDataAnchor;
class CDataGenba;
class CDataGTFHaiti;
class CDataGTFHoukaiInf;
class CDataGTFKeisuu;
class CDataGTFrame;
class CDataGTFTikei;
class CDataGTFWakuInf;
class CDataHaiti;
class CDataJyuuryo;
class CDataKajyu;
class CDataKekka;
class CDataKekkaKaniFukituke;
class CDataKentou;
class CDataKyodo;
class CDataMmtSdr;
class CDataNoriwaku;
class CDataPlate;
class CDataRockbolt;
class CDataSeinouKeisuu;
class CDataStarrap;
class CDataSyousa;
class CDataTeityaku;
class CDataTikei;
class CDataYokusi;
class MLength;

namespace shell {

// ---- Terrain and collapse geometry (pages/terrain) ----

// frmTikeiNorikata: terrain of the slope-shoulder straight case (3).
class IfrmTikeiNorikata {
 public:
  static constexpr const char* kFormName = "frmTikeiNorikata";
  virtual ~IfrmTikeiNorikata() = default;
  virtual void SetData(CDataTikei& DataTikei) = 0;
  virtual void GetData(CDataTikei& DataTikei) = 0;
  virtual int16_t CheckData() = 0;
};

// frmTikeiNorikataT: terrain of the slope-shoulder wedge case (22).
class IfrmTikeiNorikataT {
 public:
  static constexpr const char* kFormName = "frmTikeiNorikataT";
  virtual ~IfrmTikeiNorikataT() = default;
  virtual void SetData(CDataTikei& DataTikei) = 0;
  virtual void GetData(CDataTikei& DataTikei) = 0;
  virtual int16_t CheckData() = 0;
};

// frmTikeiEnko: terrain of the mid-slope circular-arc case (1).
class IfrmTikeiEnko {
 public:
  static constexpr const char* kFormName = "frmTikeiEnko";
  virtual ~IfrmTikeiEnko() = default;
  virtual void SetData(CDataTikei& DataTikei) = 0;
  virtual void GetData(CDataTikei& DataTikei) = 0;
  virtual int16_t CheckData() = 0;
};

// frmTikeiKusabi: terrain of the mid-slope wedge case (2).
class IfrmTikeiKusabi {
 public:
  static constexpr const char* kFormName = "frmTikeiKusabi";
  virtual ~IfrmTikeiKusabi() = default;
  virtual void SetData(CDataTikei& DataTikei) = 0;
  virtual void GetData(CDataTikei& DataTikei) = 0;
  virtual int16_t CheckData() = 0;
};

// frmTikeiJyobuSyamen: terrain of the shoulder collapse with upper slope, straight (10).
class IfrmTikeiJyobuSyamen {
 public:
  static constexpr const char* kFormName = "frmTikeiJyobuSyamen";
  virtual ~IfrmTikeiJyobuSyamen() = default;
  virtual void SetData(CDataTikei& DataTikei) = 0;
  virtual void GetData(CDataTikei& DataTikei) = 0;
  virtual int16_t CheckData() = 0;
};

// frmTikeiJyobuSyamenT: terrain of the shoulder collapse with upper slope, wedge (23).
class IfrmTikeiJyobuSyamenT {
 public:
  static constexpr const char* kFormName = "frmTikeiJyobuSyamenT";
  virtual ~IfrmTikeiJyobuSyamenT() = default;
  virtual void SetData(CDataTikei& DataTikei) = 0;
  virtual void GetData(CDataTikei& DataTikei) = 0;
  virtual int16_t CheckData() = 0;
};

// frmTikeiRyokuka: terrain of the greening-foundation case (0).
class IfrmTikeiRyokuka {
 public:
  static constexpr const char* kFormName = "frmTikeiRyokuka";
  virtual ~IfrmTikeiRyokuka() = default;
  virtual void SetData(CDataTikei& DataTikei) = 0;
  virtual void GetData(CDataTikei& DataTikei) = 0;
  virtual int16_t CheckData() = 0;
};

// frmTikeiLine: straight-collapse terrain of the combined cases 4, 5.
class IfrmTikeiLine {
 public:
  static constexpr const char* kFormName = "frmTikeiLine";
  virtual ~IfrmTikeiLine() = default;
  virtual void SetData(int16_t heiyou, CDataTikei& DataTikei, CDataTikei& twinTikei) = 0;
  virtual void GetData(CDataTikei& DataTikei) = 0;
  virtual int16_t CheckData() = 0;
};

// frmTikeiKusabiT1: wedge A terrain of the combined cases 6, 7.
class IfrmTikeiKusabiT1 {
 public:
  static constexpr const char* kFormName = "frmTikeiKusabiT1";
  virtual ~IfrmTikeiKusabiT1() = default;
  virtual void SetData(int16_t heiyou, CDataTikei& DataTikei, CDataTikei& twinTikei) = 0;
  virtual void GetData(CDataTikei& DataTikei) = 0;
  virtual int16_t CheckData() = 0;
};

// frmTikeiKusabi1: wedge B terrain of the combined cases 8, 9.
class IfrmTikeiKusabi1 {
 public:
  static constexpr const char* kFormName = "frmTikeiKusabi1";
  virtual ~IfrmTikeiKusabi1() = default;
  virtual void SetData(int16_t heiyou, CDataTikei& DataTikei, CDataTikei& twinTikei) = 0;
  virtual void GetData(CDataTikei& DataTikei) = 0;
  virtual int16_t CheckData() = 0;
};

// frmTikeiKusabiT2: two-stage A terrain of the combined cases 11, 12.
class IfrmTikeiKusabiT2 {
 public:
  static constexpr const char* kFormName = "frmTikeiKusabiT2";
  virtual ~IfrmTikeiKusabiT2() = default;
  virtual void SetData(int16_t heiyou, CDataTikei& DataTikei, CDataTikei& twinTikei) = 0;
  virtual void GetData(CDataTikei& DataTikei) = 0;
  virtual int16_t CheckData() = 0;
};

// frmTikeiKusabi2: two-stage B terrain of the combined cases 13, 14.
class IfrmTikeiKusabi2 {
 public:
  static constexpr const char* kFormName = "frmTikeiKusabi2";
  virtual ~IfrmTikeiKusabi2() = default;
  virtual void SetData(int16_t heiyou, CDataTikei& DataTikei, CDataTikei& twinTikei) = 0;
  virtual void GetData(CDataTikei& DataTikei) = 0;
  virtual int16_t CheckData() = 0;
};

// frmTikeiFree: free-shape terrain of the combined cases 15, 16.
class IfrmTikeiFree {
 public:
  static constexpr const char* kFormName = "frmTikeiFree";
  virtual ~IfrmTikeiFree() = default;
  virtual void SetData(int16_t heiyou, CDataTikei& DataTikei, CDataTikei& twinTikei) = 0;
  virtual void GetData(CDataTikei& DataTikei) = 0;
  virtual int16_t CheckData() = 0;
};

// frmTikeiHeiyouJyobuSyamen: upper-slope terrain of the combined cases 18, 19.
class IfrmTikeiHeiyouJyobuSyamen {
 public:
  static constexpr const char* kFormName = "frmTikeiHeiyouJyobuSyamen";
  virtual ~IfrmTikeiHeiyouJyobuSyamen() = default;
  virtual void SetData(int16_t heiyou, CDataTikei& DataTikei, CDataTikei& twinTikei) = 0;
  virtual void GetData(CDataTikei& DataTikei) = 0;
  virtual int16_t CheckData() = 0;
};

// frmTikeiGTFrameEnko: circular-arc slide of the GT-frame case 20.
class IfrmTikeiGTFrameEnko {
 public:
  static constexpr const char* kFormName = "frmTikeiGTFrameEnko";
  virtual ~IfrmTikeiGTFrameEnko() = default;
  virtual void SetData(CDataGTFTikei& DataGTFTikei) = 0;
  virtual void GetData(CDataGTFTikei& DataGTFTikei) = 0;
  virtual int16_t CheckData() = 0;
};

// frmTikeiGTFrameKusabi: shoulder wedge slide of the GT-frame case 21.
class IfrmTikeiGTFrameKusabi {
 public:
  static constexpr const char* kFormName = "frmTikeiGTFrameKusabi";
  virtual ~IfrmTikeiGTFrameKusabi() = default;
  virtual void SetData(CDataGTFTikei& DataGTFTikei) = 0;
  virtual void GetData(CDataGTFTikei& DataGTFTikei) = 0;
  virtual int16_t CheckData() = 0;
};
// ---- Frame and layout (pages/frame) ----

// frmNoriwaku: sprayed-frame section page.
class IfrmNoriwaku {
 public:
  static constexpr const char* kFormName = "frmNoriwaku";
  virtual ~IfrmNoriwaku() = default;
  virtual void SetData(CDataNoriwaku& DataNoriwaku, CDataTikei& DataTikei, CDataStarrap& DataStarrap) = 0;
  virtual void GetData(CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap) = 0;
  virtual int16_t CheckData() = 0;
};

// frmNoriwakuDaikei: trapezoid-frame page: only shown and unloaded, it fills itself.
class IfrmNoriwakuDaikei {
 public:
  static constexpr const char* kFormName = "frmNoriwakuDaikei";
  virtual ~IfrmNoriwakuDaikei() = default;
};

// frmNoriwakuKani: soil-crete and easy-shelf frame page.
class IfrmNoriwakuKani {
 public:
  static constexpr const char* kFormName = "frmNoriwakuKani";
  virtual ~IfrmNoriwakuKani() = default;
  virtual void SetData(CDataNoriwaku& DataNoriwaku, CDataTikei& DataTikei, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi) = 0;
  virtual void GetData(CDataNoriwaku& DataNoriwaku, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi) = 0;
  virtual int16_t CheckData() = 0;
};

// frmNoriwakuRTFrame: RT-frame catalogue frame page.
class IfrmNoriwakuRTFrame {
 public:
  static constexpr const char* kFormName = "frmNoriwakuRTFrame";
  virtual ~IfrmNoriwakuRTFrame() = default;
  virtual void SetData(CDataNoriwaku& DataNoriwaku, CDataTikei& DataTikei, CDataSeinouKeisuu& DataSeinouKeisuu) = 0;
  virtual void GetData(CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap, CDataSeinouKeisuu& DataSeinouKeisuu, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi) = 0;
  virtual int16_t CheckData() = 0;
};

// frmJouken: frame section of the combined cases.
class IfrmJouken {
 public:
  static constexpr const char* kFormName = "frmJouken";
  virtual ~IfrmJouken() = default;
  virtual void SetData(int16_t heiyou, CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap) = 0;
  virtual void GetData(CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap) = 0;
  virtual int16_t CheckData() = 0;
};

// frmHaiti: layout of the free-shape combined cases.
class IfrmHaiti {
 public:
  static constexpr const char* kFormName = "frmHaiti";
  virtual ~IfrmHaiti() = default;
  virtual void SetData(int16_t heiyou, CDataNoriwaku& DataNoriwaku, CDataJyuuryo& DataJyuuryo, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi, CDataKajyu& DataKajyu, CDataTikei& DataTikei) = 0;
  virtual void GetData(CDataNoriwaku& DataNoriwaku, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi, CDataKajyu& DataKajyu) = 0;
  virtual int16_t CheckData() = 0;
};

// frmHaiti2: layout of the straight, wedge and upper-slope combined cases.
class IfrmHaiti2 {
 public:
  static constexpr const char* kFormName = "frmHaiti2";
  virtual ~IfrmHaiti2() = default;
  virtual void SetData(int16_t heiyou, CDataNoriwaku& DataNoriwaku, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi, CDataKajyu& DataKajyu, CDataTikei& DataTikei) = 0;
  virtual void GetData(CDataNoriwaku& DataNoriwaku, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi) = 0;
  virtual int16_t CheckData() = 0;
};

// frmHaiti3: layout of the two-stage combined cases.
class IfrmHaiti3 {
 public:
  static constexpr const char* kFormName = "frmHaiti3";
  virtual ~IfrmHaiti3() = default;
  virtual void SetData(int16_t heiyou, CDataNoriwaku& DataNoriwaku, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi, CDataKajyu& DataKajyu, CDataTikei& DataTikei) = 0;
  virtual void GetData(CDataNoriwaku& DataNoriwaku, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi) = 0;
  virtual int16_t CheckData() = 0;
};

// frmGTFrameWaku: GT-frame section and geogrid.
class IfrmGTFrameWaku {
 public:
  static constexpr const char* kFormName = "frmGTFrameWaku";
  virtual ~IfrmGTFrameWaku() = default;
  virtual void SetData(CDataGTFWakuInf& DataGTFWakuInf) = 0;
  virtual void GetData(CDataGTFWakuInf& DataGTFWakuInf) = 0;
};

// frmGTFrameKeisuu: GT-frame factors.
class IfrmGTFrameKeisuu {
 public:
  static constexpr const char* kFormName = "frmGTFrameKeisuu";
  virtual ~IfrmGTFrameKeisuu() = default;
  virtual void SetData(CDataGTFKeisuu& DataGTFKeisuu) = 0;
  virtual void GetData(CDataGTFKeisuu& DataGTFKeisuu) = 0;
};

// frmGTFrameHaiti: GT-frame layout (shape kind 1 circular arc, 0 shoulder wedge).
class IfrmGTFrameHaiti {
 public:
  static constexpr const char* kFormName = "frmGTFrameHaiti";
  virtual ~IfrmGTFrameHaiti() = default;
  virtual void SetData(CDataGTFHaiti& DataGTFHaiti, int16_t shapeKind, CDataGTFHoukaiInf& houkaiInf, const MLength& wakuHaba) = 0;
  virtual void GetData(CDataGTFHaiti& DataGTFHaiti) = 0;
};
// ---- Design conditions, materials and checks (pages/conditions) ----

// frmGenba: site page: site name, survey line, remarks, memos, case picture.
class IfrmGenba {
 public:
  static constexpr const char* kFormName = "frmGenba";
  virtual ~IfrmGenba() = default;
  // Controls the controllers touch: the district-name box "imTikumei" gets
  // the focus when the case's first page opens from no page.
  virtual void SetData(CDataGenba& DataGenba) = 0;
  virtual void GetData(CDataGenba& DataGenba) = 0;
  virtual int16_t CheckData() = 0;
};

// frmGanma: unit weights, filling, snow; the load object may be absent.
// The frame is only read (its height bounds the fill thickness).
class IfrmGanma {
 public:
  static constexpr const char* kFormName = "frmGanma";
  virtual ~IfrmGanma() = default;
  virtual void SetData(CDataJyuuryo& DataJyuuryo, CDataKajyu* DataKajyu, CDataNoriwaku& DataNoriwaku) = 0;
  virtual void GetData(CDataJyuuryo& DataJyuuryo, CDataKajyu* DataKajyu) = 0;
  virtual int16_t CheckData() = 0;
};

// frmKajyu: load sharing of the combined cases.
class IfrmKajyu {
 public:
  static constexpr const char* kFormName = "frmKajyu";
  virtual ~IfrmKajyu() = default;
  virtual void SetData(int16_t heiyou, CDataKajyu& DataKajyu, CDataHaiti& DataHaiti) = 0;
  virtual void GetData(CDataKajyu& DataKajyu) = 0;
  virtual int16_t CheckData() = 0;
};

// frmSyousa: member-force conditions of the frame-only cases.
class IfrmSyousa {
 public:
  static constexpr const char* kFormName = "frmSyousa";
  virtual ~IfrmSyousa() = default;
  virtual void SetData(CDataKajyu& DataKajyu, CDataSyousa& DataSyousa, CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku, CDataJyuuryo& DataJyuuryo, CDataMmtSdr& DataMmtSdr) = 0;
  virtual void GetData(CDataKajyu& DataKajyu, CDataSyousa& DataSyousa, CDataMmtSdr& DataMmtSdr) = 0;
  virtual int16_t CheckData() = 0;
};

// frmSyousaHeiyou: member-force conditions of the combined cases.
class IfrmSyousaHeiyou {
 public:
  static constexpr const char* kFormName = "frmSyousaHeiyou";
  virtual ~IfrmSyousaHeiyou() = default;
  virtual void SetData(CDataSyousa& DataSyousa, CDataNoriwaku& DataNoriwaku, CDataHaiti& DataHaiti, CDataKajyu& DataKajyu, CDataMmtSdr& DataMmtSdr) = 0;
  virtual void GetData(CDataSyousa& DataSyousa, CDataMmtSdr& DataMmtSdr) = 0;
  virtual int16_t CheckData() = 0;
};

// frmKyodo: design strength and allowable stresses.
class IfrmKyodo {
 public:
  static constexpr const char* kFormName = "frmKyodo";
  virtual ~IfrmKyodo() = default;
  virtual void SetData(CDataKyodo& DataKyodo) = 0;
  virtual void GetData(CDataKyodo& DataKyodo) = 0;
  virtual int16_t CheckData() = 0;
};

// frmSeinouKeisuu: limit-state factors (heiyou 0 frame only, 1 rock bolt, 2 ground anchor).
class IfrmSeinouKeisuu {
 public:
  static constexpr const char* kFormName = "frmSeinouKeisuu";
  virtual ~IfrmSeinouKeisuu() = default;
  virtual void SetData(int16_t heiyou, CDataSeinouKeisuu& DataSeinouKeisuu, CDataStarrap& DataStarrap) = 0;
  virtual void GetData(CDataSeinouKeisuu& DataSeinouKeisuu) = 0;
  virtual int16_t CheckData() = 0;
};

// frmAncBar: main anchor bar.
class IfrmAncBar {
 public:
  static constexpr const char* kFormName = "frmAncBar";
  virtual ~IfrmAncBar() = default;
  virtual void SetData(CDataAncBar& DataAncBar, CDataKajyu& DataKajyu) = 0;
  virtual void GetData(CDataAncBar& DataAncBar) = 0;
  virtual int16_t CheckData() = 0;
};

// frmAnteiKeisan: stability and design load of the combined cases.
class IfrmAnteiKeisan {
 public:
  static constexpr const char* kFormName = "frmAnteiKeisan";
  virtual ~IfrmAnteiKeisan() = default;
  virtual void SetData(int16_t heiyou, int16_t houkai, CDataNoriwaku& DataNoriwaku, CDataJyuuryo& DataJyuuryo, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi, CDataKajyu& DataKajyu, CDataTikei& DataTikei) = 0;
  virtual void GetData(CDataYokusi& DataYokusi, CDataKajyu& DataKajyu) = 0;
  virtual int16_t CheckData() = 0;
};

// frmRockbolt: rock-bolt steel and anchorage.
class IfrmRockbolt {
 public:
  static constexpr const char* kFormName = "frmRockbolt";
  virtual ~IfrmRockbolt() = default;
  virtual void SetData(CDataRockbolt& DataRockbolt, CDataTeityaku& DataTeityaku, CDataKajyu& DataKajyu, CDataYokusi& DataYokusi, CDataHaiti& DataHaiti, CDataNoriwaku& DataNoriwaku) = 0;
  virtual void GetData(CDataRockbolt& DataRockbolt, CDataTeityaku& DataTeityaku) = 0;
  virtual int16_t CheckData() = 0;
};

// frmAnchor: ground anchor and anchorage.
class IfrmAnchor {
 public:
  static constexpr const char* kFormName = "frmAnchor";
  virtual ~IfrmAnchor() = default;
  virtual void SetData(CDataAnchor& DataAnchor, CDataTeityaku& DataTeityaku, CDataKajyu& DataKajyu, CDataHaiti& DataHaiti, CDataNoriwaku& DataNoriwaku) = 0;
  virtual void GetData(CDataAnchor& DataAnchor, CDataTeityaku& DataTeityaku) = 0;
  virtual int16_t CheckData() = 0;
};

// frmShiatu: bearing stress and plate of the rock-bolt cases.
class IfrmShiatu {
 public:
  static constexpr const char* kFormName = "frmShiatu";
  virtual ~IfrmShiatu() = default;
  virtual void SetData(CDataPlate& DataPlate, CDataNoriwaku& DataNoriwaku, CDataKajyu& DataKajyu, CDataKyodo& DataKyodo, CDataSeinouKeisuu& DataSeinouKeisuu) = 0;
  virtual void GetData(CDataPlate& DataPlate) = 0;
};

// frmPlate: plate of the ground-anchor cases.
class IfrmPlate {
 public:
  static constexpr const char* kFormName = "frmPlate";
  virtual ~IfrmPlate() = default;
  virtual void SetData(CDataPlate& DataPlate, CDataNoriwaku& DataNoriwaku, CDataKajyu& DataKajyu, CDataKyodo& DataKyodo, CDataSeinouKeisuu& DataSeinouKeisuu) = 0;
  virtual void GetData(CDataPlate& DataPlate) = 0;
  virtual int16_t CheckData() = 0;
};

// frmKentouJouken: conditions of the reference study (case 17).
class IfrmKentouJouken {
 public:
  static constexpr const char* kFormName = "frmKentouJouken";
  virtual ~IfrmKentouJouken() = default;
  // Controls the controllers touch: the collapse-kind options "senHoukai0",
  // "senHoukai1", ... (index = CDataKentou::senHoukai); the stored one gets
  // the focus when the case's first page opens from no page.
  virtual void SetData(CDataKentou& DataKentou) = 0;
  virtual void GetData(CDataKentou& DataKentou) = 0;
  virtual int16_t CheckData() = 0;
};
// ---- Result screens (results/) ----

// frmKekka: allowable-stress results.
class IfrmKekka {
 public:
  static constexpr const char* kFormName = "frmKekka";
  virtual ~IfrmKekka() = default;
  virtual void SetData(CDataKekka& DataKekka, CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap, CDataMmtSdr& DataMmtSdr, CDataSeinouKeisuu& DataSeinouKeisuu, CDataKyodo& DataKyodo) = 0;
  virtual void GetData(CDataKekka& DataKekka) = 0;
};

// frmKekkaSeinou: limit-state results.
class IfrmKekkaSeinou {
 public:
  static constexpr const char* kFormName = "frmKekkaSeinou";
  virtual ~IfrmKekkaSeinou() = default;
  virtual void SetData(CDataKekka& DataKekka, CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap, CDataMmtSdr& DataMmtSdr, CDataSeinouKeisuu& DataSeinouKeisuu, CDataKyodo& DataKyodo) = 0;
  virtual void GetData(CDataKekka& DataKekka) = 0;
};

// frmKekkaSoilCrete: soil-crete results; keeps the references it is given.
class IfrmKekkaSoilCrete {
 public:
  static constexpr const char* kFormName = "frmKekkaSoilCrete";
  virtual ~IfrmKekkaSoilCrete() = default;
  virtual void SetData(CDataTikei& DataTikei, CDataKekkaKaniFukituke& KekkaKaniFukituke, CDataNoriwaku& DataNoriwaku, CDataKajyu& DataKajyu, CDataMmtSdr& DataMmtSdr, CDataYokusi* DataYokusi) = 0;
};

// frmKekkaEasyShelf: easy-shelf results; keeps the references it is given.
class IfrmKekkaEasyShelf {
 public:
  static constexpr const char* kFormName = "frmKekkaEasyShelf";
  virtual ~IfrmKekkaEasyShelf() = default;
  virtual void SetData(CDataTikei& DataTikei, CDataKekkaKaniFukituke& KekkaKaniFukituke, CDataNoriwaku& DataNoriwaku, CDataKajyu& DataKajyu, CDataMmtSdr& DataMmtSdr, CDataYokusi* DataYokusi) = 0;
};

// frmKekkaRTFrame: RT-frame results; keeps the references it is given.
class IfrmKekkaRTFrame {
 public:
  static constexpr const char* kFormName = "frmKekkaRTFrame";
  virtual ~IfrmKekkaRTFrame() = default;
  virtual void SetData(CDataTikei& DataTikei, CDataKekka& DataKekka, CDataNoriwaku& DataNoriwaku) = 0;
};

// frmGTFrameKekka: GT-frame candidates and choice.
class IfrmGTFrameKekka {
 public:
  static constexpr const char* kFormName = "frmGTFrameKekka";
  virtual ~IfrmGTFrameKekka() = default;
  virtual void SetData(CDataGTFrame& DataGTFrame) = 0;
  virtual void GetData(CDataGTFrame& DataGTFrame) = 0;
};

// frmKentouKekka: results of the reference study.
class IfrmKentouKekka {
 public:
  static constexpr const char* kFormName = "frmKentouKekka";
  virtual ~IfrmKentouKekka() = default;
  virtual void SetData(CDataKentou& DataKentou) = 0;
  virtual void GetData(CDataKentou& DataKentou) = 0;
  virtual int16_t CheckData() = 0;
};

}  // namespace shell
