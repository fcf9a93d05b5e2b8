#include "platform/fonts.h"

// Metric-compatible with Tahoma and Courier New, from fonts-liberation2.
const QString kUiFontFamily = QStringLiteral("Liberation Sans");
const QString kFixedFontFamily = QStringLiteral("Liberation Mono");
