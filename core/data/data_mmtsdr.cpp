#include "core/data/data_mmtsdr.h"

void CDataMmtSdr::InitData() {}

void CDataMmtSdr::Copy(const CDataMmtSdr&) {}
