#include "ticker/credit_ticker.h"

const QString CreditTicker::CreditText = QStringLiteral("Hledání maxima, 2026");

void CreditTicker::DrawCreditTick(Canvas &canvas, QSize outerSize, Random &random)
{
    static_assert(kLength == 20);
    canvas.font.name = QStringLiteral("Courier New");
    ++CreditPos;
    if (CreditPos > kLength) {
        CreditPos = 1;
        canvas.font.color = rgbColor(random(256), 0, 0);
    }
    canvas.TextOut(outerSize.width() / 2 + 205 + 8 * CreditPos, outerSize.height() - 48,
                   CreditText.mid(CreditPos - 1, 1));
}
