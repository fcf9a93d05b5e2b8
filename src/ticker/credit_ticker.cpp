#include "ticker/credit_ticker.h"

#include <array>

const QString CreditTicker::CreditText = QStringLiteral("Hledání maxima, 2026");

void CreditTicker::DrawCreditTick(Canvas &canvas, QSize outerSize, Random &random)
{
    static_assert(kLength == 20);
    static const QString family = QStringLiteral("Courier New");
    canvas.font.name = family;
    ++CreditPos;
    if (CreditPos > kLength) {
        CreditPos = 1;
        canvas.font.color = rgbColor(random(256), 0, 0);
    }
    // One string per character, made once: this runs ten times a second.
    static const std::array<QString, kLength> characters = [] {
        std::array<QString, kLength> all;
        for (int k = 0; k < kLength; ++k)
            all[size_t(k)] = CreditText.mid(k, 1);
        return all;
    }();
    canvas.TextOut(outerSize.width() / 2 + 205 + 8 * CreditPos, outerSize.height() - 48,
                   characters[size_t(CreditPos - 1)]);
}
