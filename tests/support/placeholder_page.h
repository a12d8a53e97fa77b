// The stand-in the controller tests load for every form they register no
// page for: it shows its form name as its title, keeps nothing, lets every
// check pass and reports each call to the page recorder, so the step
// column leads through every step without the real pages.
#pragma once

#include <QString>
#include <QWidget>
#include <initializer_list>

#include "shell/page_contract.h"

// Declares one widget that implements the page interfaces of many different forms, so that a
// single class can be served under whatever form name is asked for. A caller reaches it through
// the interface it expects, and the call lands in the matching CheckData, SetData or GetData
// override, which reports to the private Record. UsePlaceholderPages puts the class to use and has
// to run before the pages are requested, because it affects only requests made after it.
class QLabel;

namespace testpages {

// QWidget comes first among the bases, as Qt expects of QObject classes, and the interfaces
// follow. Where several interfaces declare a method with the same signature, one override here
// serves them all. An added interface needs an override for each pure virtual signature not yet
// listed, or the class becomes abstract and the factory no longer compiles. There is no Q_OBJECT,
// so the meta-object reports the class as QWidget. lblTitle is public, which lets a test read the
// title directly; the constructor sets it, and the page owns the label.
class PlaceholderPage : public QWidget,
                        public shell::IfrmGenba,
                        public shell::IfrmTikeiNorikata,
                        public shell::IfrmTikeiNorikataT,
                        public shell::IfrmTikeiEnko,
                        public shell::IfrmTikeiKusabi,
                        public shell::IfrmTikeiJyobuSyamen,
                        public shell::IfrmTikeiJyobuSyamenT,
                        public shell::IfrmTikeiRyokuka,
                        public shell::IfrmTikeiLine,
                        public shell::IfrmTikeiKusabiT1,
                        public shell::IfrmTikeiKusabi1,
                        public shell::IfrmTikeiKusabiT2,
                        public shell::IfrmTikeiKusabi2,
                        public shell::IfrmTikeiFree,
                        public shell::IfrmTikeiHeiyouJyobuSyamen,
                        public shell::IfrmTikeiGTFrameEnko,
                        public shell::IfrmTikeiGTFrameKusabi,
                        public shell::IfrmNoriwaku,
                        public shell::IfrmNoriwakuDaikei,
                        public shell::IfrmNoriwakuKani,
                        public shell::IfrmNoriwakuRTFrame,
                        public shell::IfrmJouken,
                        public shell::IfrmHaiti,
                        public shell::IfrmHaiti2,
                        public shell::IfrmHaiti3,
                        public shell::IfrmGTFrameWaku,
                        public shell::IfrmGTFrameKeisuu,
                        public shell::IfrmGTFrameHaiti,
                        public shell::IfrmGanma,
                        public shell::IfrmKajyu,
                        public shell::IfrmSyousa,
                        public shell::IfrmSyousaHeiyou,
                        public shell::IfrmKyodo,
                        public shell::IfrmSeinouKeisuu,
                        public shell::IfrmAncBar,
                        public shell::IfrmAnteiKeisan,
                        public shell::IfrmRockbolt,
                        public shell::IfrmAnchor,
                        public shell::IfrmShiatu,
                        public shell::IfrmPlate,
                        public shell::IfrmKentouJouken,
                        public shell::IfrmKekka,
                        public shell::IfrmKekkaSeinou,
                        public shell::IfrmKekkaSoilCrete,
                        public shell::IfrmKekkaEasyShelf,
                        public shell::IfrmKekkaRTFrame,
                        public shell::IfrmGTFrameKekka,
                        public shell::IfrmKentouKekka {
 public:
  explicit PlaceholderPage(const QString& formName);

  int16_t CheckData() override;
  void SetData(CDataGenba& DataGenba) override;
  void GetData(CDataGenba& DataGenba) override;
  void SetData(CDataTikei& DataTikei) override;
  void GetData(CDataTikei& DataTikei) override;
  void SetData(int16_t heiyou, CDataTikei& DataTikei, CDataTikei& twinTikei) override;
  void SetData(CDataGTFTikei& DataGTFTikei) override;
  void GetData(CDataGTFTikei& DataGTFTikei) override;
  void SetData(CDataNoriwaku& DataNoriwaku, CDataTikei& DataTikei, CDataStarrap& DataStarrap) override;
  void GetData(CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap) override;
  void SetData(CDataNoriwaku& DataNoriwaku, CDataTikei& DataTikei, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi) override;
  void GetData(CDataNoriwaku& DataNoriwaku, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi) override;
  void SetData(CDataNoriwaku& DataNoriwaku, CDataTikei& DataTikei, CDataSeinouKeisuu& DataSeinouKeisuu) override;
  void GetData(CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap, CDataSeinouKeisuu& DataSeinouKeisuu, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi) override;
  void SetData(int16_t heiyou, CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap) override;
  void SetData(int16_t heiyou, CDataNoriwaku& DataNoriwaku, CDataJyuuryo& DataJyuuryo, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi, CDataKajyu& DataKajyu, CDataTikei& DataTikei) override;
  void GetData(CDataNoriwaku& DataNoriwaku, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi, CDataKajyu& DataKajyu) override;
  void SetData(int16_t heiyou, CDataNoriwaku& DataNoriwaku, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi, CDataKajyu& DataKajyu, CDataTikei& DataTikei) override;
  void SetData(CDataGTFWakuInf& DataGTFWakuInf) override;
  void GetData(CDataGTFWakuInf& DataGTFWakuInf) override;
  void SetData(CDataGTFKeisuu& DataGTFKeisuu) override;
  void GetData(CDataGTFKeisuu& DataGTFKeisuu) override;
  void SetData(CDataGTFHaiti& DataGTFHaiti, int16_t shapeKind, CDataGTFHoukaiInf& houkaiInf, const MLength& wakuHaba) override;
  void GetData(CDataGTFHaiti& DataGTFHaiti) override;
  void SetData(CDataJyuuryo& DataJyuuryo, CDataKajyu* DataKajyu, CDataNoriwaku& DataNoriwaku) override;
  void GetData(CDataJyuuryo& DataJyuuryo, CDataKajyu* DataKajyu) override;
  void SetData(int16_t heiyou, CDataKajyu& DataKajyu, CDataHaiti& DataHaiti) override;
  void GetData(CDataKajyu& DataKajyu) override;
  void SetData(CDataKajyu& DataKajyu, CDataSyousa& DataSyousa, CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku, CDataJyuuryo& DataJyuuryo, CDataMmtSdr& DataMmtSdr) override;
  void GetData(CDataKajyu& DataKajyu, CDataSyousa& DataSyousa, CDataMmtSdr& DataMmtSdr) override;
  void SetData(CDataSyousa& DataSyousa, CDataNoriwaku& DataNoriwaku, CDataHaiti& DataHaiti, CDataKajyu& DataKajyu, CDataMmtSdr& DataMmtSdr) override;
  void GetData(CDataSyousa& DataSyousa, CDataMmtSdr& DataMmtSdr) override;
  void SetData(CDataKyodo& DataKyodo) override;
  void GetData(CDataKyodo& DataKyodo) override;
  void SetData(int16_t heiyou, CDataSeinouKeisuu& DataSeinouKeisuu, CDataStarrap& DataStarrap) override;
  void GetData(CDataSeinouKeisuu& DataSeinouKeisuu) override;
  void SetData(CDataAncBar& DataAncBar, CDataKajyu& DataKajyu) override;
  void GetData(CDataAncBar& DataAncBar) override;
  void SetData(int16_t heiyou, int16_t houkai, CDataNoriwaku& DataNoriwaku, CDataJyuuryo& DataJyuuryo, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi, CDataKajyu& DataKajyu, CDataTikei& DataTikei) override;
  void GetData(CDataYokusi& DataYokusi, CDataKajyu& DataKajyu) override;
  void SetData(CDataRockbolt& DataRockbolt, CDataTeityaku& DataTeityaku, CDataKajyu& DataKajyu, CDataYokusi& DataYokusi, CDataHaiti& DataHaiti, CDataNoriwaku& DataNoriwaku) override;
  void GetData(CDataRockbolt& DataRockbolt, CDataTeityaku& DataTeityaku) override;
  void SetData(CDataAnchor& DataAnchor, CDataTeityaku& DataTeityaku, CDataKajyu& DataKajyu, CDataHaiti& DataHaiti, CDataNoriwaku& DataNoriwaku) override;
  void GetData(CDataAnchor& DataAnchor, CDataTeityaku& DataTeityaku) override;
  void SetData(CDataPlate& DataPlate, CDataNoriwaku& DataNoriwaku, CDataKajyu& DataKajyu, CDataKyodo& DataKyodo, CDataSeinouKeisuu& DataSeinouKeisuu) override;
  void GetData(CDataPlate& DataPlate) override;
  void SetData(CDataKentou& DataKentou) override;
  void GetData(CDataKentou& DataKentou) override;
  void SetData(CDataKekka& DataKekka, CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap, CDataMmtSdr& DataMmtSdr, CDataSeinouKeisuu& DataSeinouKeisuu, CDataKyodo& DataKyodo) override;
  void GetData(CDataKekka& DataKekka) override;
  void SetData(CDataTikei& DataTikei, CDataKekkaKaniFukituke& KekkaKaniFukituke, CDataNoriwaku& DataNoriwaku, CDataKajyu& DataKajyu, CDataMmtSdr& DataMmtSdr, CDataYokusi* DataYokusi) override;
  void SetData(CDataTikei& DataTikei, CDataKekka& DataKekka, CDataNoriwaku& DataNoriwaku) override;
  void SetData(CDataGTFrame& DataGTFrame) override;
  void GetData(CDataGTFrame& DataGTFrame) override;

  QLabel* lblTitle;

 private:
  void Record(const char* op, std::initializer_list<const void*> objects, std::initializer_list<int> flags);
};

// Serves every form without a registered page by a placeholder from now on
// (a test fixture calls it in its set-up; calling it again does no harm).
void UsePlaceholderPages();

}  // namespace testpages
