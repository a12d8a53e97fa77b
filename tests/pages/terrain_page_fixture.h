// A terrain page in an active window beside a box that takes the focus, so
// that leaving a box runs its check as it does for the user.
#pragma once

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>
#include <deque>
#include <memory>

#include "core/data/data_tikei.h"
#include "core/shared_state.h"
#include "platform/ui/forms.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "tests/platform/qt_test_util.h"

// A terrain object that lives to the end of the test program, for pages
// that take the case's object by reference.
inline CDataTikei& Keep(const CDataTikei& data) {
  static std::deque<CDataTikei> kept;
  kept.emplace_back().Copy(data);
  return kept.back();
}

template <class Page>
struct PageHost {
  explicit PageHost(int16_t method = kKouhouFukituke) {
    ResetSharedState();
    Pi = 4.0 * std::atan(1.0);  // as the program sets it at start-up
    KouhouType = method;
    auto* layout = new QVBoxLayout(&window);
    page = new Page(&window);
    other = new QLineEdit(&window);
    layout->addWidget(page);
    layout->addWidget(other);
    window.resize(900, 700);
    ready = qt_test::ShowActive(window);
  }
  ~PageHost() { ResetSharedState(); }

  // Types a text into the box and leaves it for the other box.
  void Leave(ui::ImText* box, const QString& text) {
    box->setFocus();
    box->SetText(text);
    other->setFocus(Qt::TabFocusReason);
  }
  // Enters the box and leaves it without typing.
  void Pass(ui::ImText* box) {
    box->setFocus();
    other->setFocus(Qt::TabFocusReason);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages.Shown()) texts.push_back(m.text);
    return texts;
  }

  ui::MessageRecorder messages;
  QWidget window;
  Page* page;
  QLineEdit* other;
  bool ready = false;
};
