// The main window at its default size on every step of a document's case,
// walked as a user clicks the steps: what a user meets on each page and
// result screen with the program's fonts.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <deque>
#include <string>

#include "cases/step_table.h"
#include "core/design_case.h"
#include "core/reference/settings_file.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "devtools/snap_scene.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/twips.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"

namespace {

// The document's case, or the first case its method offers with the
// document's design method when the stored one is not offered.
int16_t WalkedCase() {
  if (DesignOffered(KouhouType, CurSyousaType, CurNoriNo)) return CurNoriNo;
  for (int16_t c = 0; c < kCaseCount; ++c)
    if (DesignOffered(KouhouType, CurSyousaType, c)) return c;
  return CurNoriNo;
}

// A scene for each step of the walk; names live as long as the scenes.
// The walk works on a copy: closing the window saves what it changed.
void AddWalk(std::vector<SnapScene>& scenes, const QString& original, int16_t caseNo, int16_t design,
             const QString& size = QString()) {
  static std::deque<std::string> names;
  static QTemporaryDir copies;
  const QString path = copies.filePath(QFileInfo(original).fileName());
  QFile::remove(path);
  if (!QFile::copy(original, path)) {
    std::fprintf(stderr, "snap: cannot copy %s\n", qPrintable(original));
    return;
  }
  if (FileModule::OpenDocument(path.toStdString()) == 0) {
    std::fprintf(stderr, "snap: cannot read %s\n", qPrintable(path));
    return;
  }
  if (design >= 0) CurSyousaType = design;
  if (caseNo < 0) caseNo = WalkedCase();
  const int16_t syousa = CurSyousaType;
  CurNoriNo = caseNo;
  const int16_t last = CurNori().SetTree(syousa);
  const QString base = QFileInfo(path).completeBaseName();
  for (int16_t step = 0; step <= last; ++step) {
    names.push_back(QString("walk_%1_c%2_d%3_s%4%5")
                        .arg(base)
                        .arg(caseNo)
                        .arg(syousa)
                        .arg(step, 2, 10, QChar('0'))
                        .arg(size.isEmpty() ? QString() : "_" + size)
                        .toStdString());
    // "WxH" a size in pixels, "min" the window's least size.
    const QStringList wh = size.split('x');
    const QSize asked = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
    scenes.push_back({names.back().c_str(),
                      [=] {
                        CurFilePath.clear();  // opened afresh, without the question
                        FileModule::OpenDocument(path.toStdString());
                        CurSyousaType = syousa;
                        CurNoriNo = caseNo;
                        MainModule2::MarkCaseDirty(caseNo);
                        auto frame = std::make_unique<MainFrame>();
                        frame->RefreshMainFrame();
                        for (int16_t s = 1; s <= step; ++s) {
                          frame->ShapeL_Sen[static_cast<std::size_t>(s)]->onClick();
                          QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                        }
                        if (size == "min") frame->setFixedSize(frame->minimumSize());
                        return std::unique_ptr<QWidget>(std::move(frame));
                      },
                      asked.isValid() ? asked : QSize(ui::TwipsToPixels(MainWidth), ui::TwipsToPixels(MainHeight))});
  }
}

}  // namespace

std::vector<SnapScene> WalkScenes() {
  std::vector<SnapScene> scenes;
  const QDir samples(QStringLiteral(TARVO_SOURCE_DIR "/tests/data/samples"));
  for (const QString& file : samples.entryList({"*.tv5"}, QDir::Files, QDir::Name))
    AddWalk(scenes, samples.filePath(file), -1, -1);
  return scenes;
}

std::vector<SnapScene> WalkScenes(const QString& spec) {
  // walk:FILE[:CASE[:DESIGN[:WxH|min]]]
  const QStringList parts = spec.split(':');
  std::vector<SnapScene> scenes;
  if (parts.size() < 2) return scenes;
  const int16_t caseNo = parts.size() > 2 ? static_cast<int16_t>(parts[2].toInt()) : -1;
  const int16_t design = parts.size() > 3 ? static_cast<int16_t>(parts[3].toInt()) : -1;
  AddWalk(scenes, parts[1], caseNo, design, parts.size() > 4 ? parts[4] : QString());
  return scenes;
}
