/*
 * Builds a titled empty page and turns calls on it into entries for the current PageRecorder. Each
 * SetData and GetData body is one Record call that hands over the operation name, the addresses of
 * the objects and the integer arguments, while the data objects themselves are neither read nor
 * written. CheckData records in the same way and then asks the recorder for an answer. The form
 * name given to the constructor ends up in each entry through objectName(), and
 * UsePlaceholderPages installs the factory that supplies that name.
 */
#include "tests/support/placeholder_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "shell/pages.h"

namespace testpages {

using shell::PageRecorder;

// The page starts without a parent, so the code that asked for it decides its lifetime. The title
// label belongs to the page once the layout has taken it in.
PlaceholderPage::PlaceholderPage(const QString& formName) {
  // Record and CheckData identify the page by objectName(), so a later change of the object name
  // would put its entries under another form.
  setObjectName(formName);
  setWindowTitle(formName);
  lblTitle = new QLabel(formName);
  lblTitle->setObjectName("lblTitle");
  QFont font = lblTitle->font();
  // The factor works on the point size the label starts with, so a 10-point font gives a 16-point
  // title. The font is a copy, and the change takes effect only with the setFont call below.
  font.setPointSizeF(font.pointSizeF() * 1.6);
  font.setBold(true);
  lblTitle->setFont(font);
  // Passing this installs the layout on the page, and addWidget then makes the label a child of
  // the page, so neither needs a delete.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 24);
  layout->addWidget(lblTitle);
  // The stretch takes up the spare height and keeps the title at the top, however tall the page
  // becomes.
  layout->addStretch(1);
}

// Objects are passed as untyped addresses and integers separately as flags, so one entry format
// fits all overloads. An entry identifies which object was passed, not what it held at the time,
// and an address may be compared later but must not be followed once the object is gone.
void PlaceholderPage::Record(const char* op, std::initializer_list<const void*> objects,
                             std::initializer_list<int> flags) {
  // Without a current recorder the call leaves no trace and the page still works, so a test that
  // looks at entries needs a recorder in place before the page is used.
  if (PageRecorder* recorder = PageRecorder::Current())
    recorder->Record({objectName().toStdString(), op, objects, flags, {}});
}

// Answers -1, which lets the check pass, unless the current recorder has a checkAnswer. In that
// case the form name is handed to it and its result is returned, so a test can make one chosen
// form fail.
int16_t PlaceholderPage::CheckData() {
  // The entry is written before the answer is sought, so a checkAnswer that looks at the recorder
  // already finds this call there, and a failing check is recorded like a passing one.
  Record("CheckData", {}, {});
  PageRecorder* recorder = PageRecorder::Current();
  return recorder && recorder->checkAnswer ? recorder->checkAnswer(objectName().toStdString()) : int16_t{-1};
}

// In this and the following overloads the objects are listed in parameter order, since their
// position is all that tells them apart in an entry. Keep that order when a signature changes.
void PlaceholderPage::SetData(CDataGenba& DataGenba) { Record("SetData", {&DataGenba}, {}); }
// GetData leaves its argument as it was, so after a step is left the caller's data still holds
// what it held before.
void PlaceholderPage::GetData(CDataGenba& DataGenba) { Record("GetData", {&DataGenba}, {}); }
void PlaceholderPage::SetData(CDataTikei& DataTikei) { Record("SetData", {&DataTikei}, {}); }
void PlaceholderPage::GetData(CDataTikei& DataTikei) { Record("GetData", {&DataTikei}, {}); }
// The integer goes to the flags although it is the first parameter, so DataTikei is object 0 and
// twinTikei object 1.
void PlaceholderPage::SetData(int16_t heiyou, CDataTikei& DataTikei, CDataTikei& twinTikei) { Record("SetData", {&DataTikei, &twinTikei}, {heiyou}); }
// This entry has the same shape as that of the CDataTikei overload: the name SetData, one object
// and no flags. Only the form name and the address tell the two apart.
void PlaceholderPage::SetData(CDataGTFTikei& DataGTFTikei) { Record("SetData", {&DataGTFTikei}, {}); }
void PlaceholderPage::GetData(CDataGTFTikei& DataGTFTikei) { Record("GetData", {&DataGTFTikei}, {}); }
void PlaceholderPage::SetData(CDataNoriwaku& DataNoriwaku, CDataTikei& DataTikei, CDataStarrap& DataStarrap) { Record("SetData", {&DataNoriwaku, &DataTikei, &DataStarrap}, {}); }
void PlaceholderPage::GetData(CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap) { Record("GetData", {&DataNoriwaku, &DataStarrap}, {}); }
void PlaceholderPage::SetData(CDataNoriwaku& DataNoriwaku, CDataTikei& DataTikei, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi) { Record("SetData", {&DataNoriwaku, &DataTikei, &DataHaiti, &DataYokusi}, {}); }
void PlaceholderPage::GetData(CDataNoriwaku& DataNoriwaku, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi) { Record("GetData", {&DataNoriwaku, &DataHaiti, &DataYokusi}, {}); }
void PlaceholderPage::SetData(CDataNoriwaku& DataNoriwaku, CDataTikei& DataTikei, CDataSeinouKeisuu& DataSeinouKeisuu) { Record("SetData", {&DataNoriwaku, &DataTikei, &DataSeinouKeisuu}, {}); }
void PlaceholderPage::GetData(CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap, CDataSeinouKeisuu& DataSeinouKeisuu, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi) { Record("GetData", {&DataNoriwaku, &DataStarrap, &DataSeinouKeisuu, &DataHaiti, &DataYokusi}, {}); }
void PlaceholderPage::SetData(int16_t heiyou, CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap) { Record("SetData", {&DataNoriwaku, &DataStarrap}, {heiyou}); }
// Six objects and one flag are recorded here. The overload without DataJyuuryo records five, so
// DataHaiti is object 2 here and object 1 there.
void PlaceholderPage::SetData(int16_t heiyou, CDataNoriwaku& DataNoriwaku, CDataJyuuryo& DataJyuuryo, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi, CDataKajyu& DataKajyu, CDataTikei& DataTikei) { Record("SetData", {&DataNoriwaku, &DataJyuuryo, &DataHaiti, &DataYokusi, &DataKajyu, &DataTikei}, {heiyou}); }
void PlaceholderPage::GetData(CDataNoriwaku& DataNoriwaku, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi, CDataKajyu& DataKajyu) { Record("GetData", {&DataNoriwaku, &DataHaiti, &DataYokusi, &DataKajyu}, {}); }
void PlaceholderPage::SetData(int16_t heiyou, CDataNoriwaku& DataNoriwaku, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi, CDataKajyu& DataKajyu, CDataTikei& DataTikei) { Record("SetData", {&DataNoriwaku, &DataHaiti, &DataYokusi, &DataKajyu, &DataTikei}, {heiyou}); }
void PlaceholderPage::SetData(CDataGTFWakuInf& DataGTFWakuInf) { Record("SetData", {&DataGTFWakuInf}, {}); }
void PlaceholderPage::GetData(CDataGTFWakuInf& DataGTFWakuInf) { Record("GetData", {&DataGTFWakuInf}, {}); }
void PlaceholderPage::SetData(CDataGTFKeisuu& DataGTFKeisuu) { Record("SetData", {&DataGTFKeisuu}, {}); }
void PlaceholderPage::GetData(CDataGTFKeisuu& DataGTFKeisuu) { Record("GetData", {&DataGTFKeisuu}, {}); }
// shapeKind stands between the objects in the signature but is recorded as a flag, so houkaiInf is
// object 1 and wakuHaba object 2. As a const reference wakuHaba can bind to a temporary, whose
// address means nothing after the call.
void PlaceholderPage::SetData(CDataGTFHaiti& DataGTFHaiti, int16_t shapeKind, CDataGTFHoukaiInf& houkaiInf, const MLength& wakuHaba) { Record("SetData", {&DataGTFHaiti, &houkaiInf, &wakuHaba}, {shapeKind}); }
void PlaceholderPage::GetData(CDataGTFHaiti& DataGTFHaiti) { Record("GetData", {&DataGTFHaiti}, {}); }
// DataKajyu is already a pointer and is recorded as it comes, without being dereferenced. A null
// therefore shows up as a null entry at position 1, and DataNoriwaku stays at position 2.
void PlaceholderPage::SetData(CDataJyuuryo& DataJyuuryo, CDataKajyu* DataKajyu, CDataNoriwaku& DataNoriwaku) { Record("SetData", {&DataJyuuryo, DataKajyu, &DataNoriwaku}, {}); }
void PlaceholderPage::GetData(CDataJyuuryo& DataJyuuryo, CDataKajyu* DataKajyu) { Record("GetData", {&DataJyuuryo, DataKajyu}, {}); }
void PlaceholderPage::SetData(int16_t heiyou, CDataKajyu& DataKajyu, CDataHaiti& DataHaiti) { Record("SetData", {&DataKajyu, &DataHaiti}, {heiyou}); }
void PlaceholderPage::GetData(CDataKajyu& DataKajyu) { Record("GetData", {&DataKajyu}, {}); }
void PlaceholderPage::SetData(CDataKajyu& DataKajyu, CDataSyousa& DataSyousa, CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku, CDataJyuuryo& DataJyuuryo, CDataMmtSdr& DataMmtSdr) { Record("SetData", {&DataKajyu, &DataSyousa, &DataTikei, &DataNoriwaku, &DataJyuuryo, &DataMmtSdr}, {}); }
void PlaceholderPage::GetData(CDataKajyu& DataKajyu, CDataSyousa& DataSyousa, CDataMmtSdr& DataMmtSdr) { Record("GetData", {&DataKajyu, &DataSyousa, &DataMmtSdr}, {}); }
void PlaceholderPage::SetData(CDataSyousa& DataSyousa, CDataNoriwaku& DataNoriwaku, CDataHaiti& DataHaiti, CDataKajyu& DataKajyu, CDataMmtSdr& DataMmtSdr) { Record("SetData", {&DataSyousa, &DataNoriwaku, &DataHaiti, &DataKajyu, &DataMmtSdr}, {}); }
void PlaceholderPage::GetData(CDataSyousa& DataSyousa, CDataMmtSdr& DataMmtSdr) { Record("GetData", {&DataSyousa, &DataMmtSdr}, {}); }
void PlaceholderPage::SetData(CDataKyodo& DataKyodo) { Record("SetData", {&DataKyodo}, {}); }
void PlaceholderPage::GetData(CDataKyodo& DataKyodo) { Record("GetData", {&DataKyodo}, {}); }
void PlaceholderPage::SetData(int16_t heiyou, CDataSeinouKeisuu& DataSeinouKeisuu, CDataStarrap& DataStarrap) { Record("SetData", {&DataSeinouKeisuu, &DataStarrap}, {heiyou}); }
void PlaceholderPage::GetData(CDataSeinouKeisuu& DataSeinouKeisuu) { Record("GetData", {&DataSeinouKeisuu}, {}); }
void PlaceholderPage::SetData(CDataAncBar& DataAncBar, CDataKajyu& DataKajyu) { Record("SetData", {&DataAncBar, &DataKajyu}, {}); }
void PlaceholderPage::GetData(CDataAncBar& DataAncBar) { Record("GetData", {&DataAncBar}, {}); }
// The objects match those of the overload that takes heiyou alone; the second flag makes the
// difference. The flags keep the order heiyou, then houkai.
void PlaceholderPage::SetData(int16_t heiyou, int16_t houkai, CDataNoriwaku& DataNoriwaku, CDataJyuuryo& DataJyuuryo, CDataHaiti& DataHaiti, CDataYokusi& DataYokusi, CDataKajyu& DataKajyu, CDataTikei& DataTikei) { Record("SetData", {&DataNoriwaku, &DataJyuuryo, &DataHaiti, &DataYokusi, &DataKajyu, &DataTikei}, {heiyou, houkai}); }
void PlaceholderPage::GetData(CDataYokusi& DataYokusi, CDataKajyu& DataKajyu) { Record("GetData", {&DataYokusi, &DataKajyu}, {}); }
void PlaceholderPage::SetData(CDataRockbolt& DataRockbolt, CDataTeityaku& DataTeityaku, CDataKajyu& DataKajyu, CDataYokusi& DataYokusi, CDataHaiti& DataHaiti, CDataNoriwaku& DataNoriwaku) { Record("SetData", {&DataRockbolt, &DataTeityaku, &DataKajyu, &DataYokusi, &DataHaiti, &DataNoriwaku}, {}); }
void PlaceholderPage::GetData(CDataRockbolt& DataRockbolt, CDataTeityaku& DataTeityaku) { Record("GetData", {&DataRockbolt, &DataTeityaku}, {}); }
void PlaceholderPage::SetData(CDataAnchor& DataAnchor, CDataTeityaku& DataTeityaku, CDataKajyu& DataKajyu, CDataHaiti& DataHaiti, CDataNoriwaku& DataNoriwaku) { Record("SetData", {&DataAnchor, &DataTeityaku, &DataKajyu, &DataHaiti, &DataNoriwaku}, {}); }
void PlaceholderPage::GetData(CDataAnchor& DataAnchor, CDataTeityaku& DataTeityaku) { Record("GetData", {&DataAnchor, &DataTeityaku}, {}); }
void PlaceholderPage::SetData(CDataPlate& DataPlate, CDataNoriwaku& DataNoriwaku, CDataKajyu& DataKajyu, CDataKyodo& DataKyodo, CDataSeinouKeisuu& DataSeinouKeisuu) { Record("SetData", {&DataPlate, &DataNoriwaku, &DataKajyu, &DataKyodo, &DataSeinouKeisuu}, {}); }
void PlaceholderPage::GetData(CDataPlate& DataPlate) { Record("GetData", {&DataPlate}, {}); }
void PlaceholderPage::SetData(CDataKentou& DataKentou) { Record("SetData", {&DataKentou}, {}); }
void PlaceholderPage::GetData(CDataKentou& DataKentou) { Record("GetData", {&DataKentou}, {}); }
void PlaceholderPage::SetData(CDataKekka& DataKekka, CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap, CDataMmtSdr& DataMmtSdr, CDataSeinouKeisuu& DataSeinouKeisuu, CDataKyodo& DataKyodo) { Record("SetData", {&DataKekka, &DataNoriwaku, &DataStarrap, &DataMmtSdr, &DataSeinouKeisuu, &DataKyodo}, {}); }
void PlaceholderPage::GetData(CDataKekka& DataKekka) { Record("GetData", {&DataKekka}, {}); }
// DataYokusi may be null and then leaves a null as the last object, so the entry still has six.
// The CDataKekka overload with DataKyodo also records six objects and no flags, so a count alone
// does not tell which of the two was called.
void PlaceholderPage::SetData(CDataTikei& DataTikei, CDataKekkaKaniFukituke& KekkaKaniFukituke, CDataNoriwaku& DataNoriwaku, CDataKajyu& DataKajyu, CDataMmtSdr& DataMmtSdr, CDataYokusi* DataYokusi) { Record("SetData", {&DataTikei, &KekkaKaniFukituke, &DataNoriwaku, &DataKajyu, &DataMmtSdr, DataYokusi}, {}); }
void PlaceholderPage::SetData(CDataTikei& DataTikei, CDataKekka& DataKekka, CDataNoriwaku& DataNoriwaku) { Record("SetData", {&DataTikei, &DataKekka, &DataNoriwaku}, {}); }
void PlaceholderPage::SetData(CDataGTFrame& DataGTFrame) { Record("SetData", {&DataGTFrame}, {}); }
void PlaceholderPage::GetData(CDataGTFrame& DataGTFrame) { Record("GetData", {&DataGTFrame}, {}); }

void UsePlaceholderPages() {
  // A new page is made for each request and handed over without a parent, so the receiver has to
  // take ownership. The cast makes the lambda return QWidget*, the base through which the page is
  // passed on.
  shell::SetStandInPages([](const QString& formName) { return static_cast<QWidget*>(new PlaceholderPage(formName)); });
}

}  // namespace testpages
