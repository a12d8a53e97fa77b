// The splash window shown while the program starts.
#pragma once

#include <QWidget>

class frmSplash : public QWidget {
 public:
  frmSplash();
};
