#include "template/CustomCBData.h"

void CustomCBData::setInstalledChecker(const InstalledChecker&) {}
