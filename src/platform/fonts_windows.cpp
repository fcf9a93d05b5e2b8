#include "platform/fonts.h"

// The designed fonts: every Windows has them (and Wine ships a Tahoma).
const QString kUiFontFamily = QStringLiteral("Tahoma");
const QString kFixedFontFamily = QStringLiteral("Courier New");
