#include "core/data/data_kekka.h"

void CDataKekka::InitData() {}

void CDataKekka::Copy(const CDataKekka&) {}

void CDataKekka::Serialize(RecordIO&, bool, int16_t) {}
