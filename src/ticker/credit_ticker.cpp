#include "ticker/credit_ticker.h"

#include "language/language.h"

#include <QCoreApplication>

#include <optional>

namespace {

//: fixed: 20 characters at most, one per 8 px at the window's bottom right
const char *const kCredit = QT_TRANSLATE_NOOP("CreditTicker", "Hledání maxima, 2026");

} // namespace

const QString CreditTicker::CreditText = QString::fromUtf8(kCredit);

QString CreditTicker::creditText()
{
    // Asked at every tick (ten a second), so translated once per language:
    // looking it up each time was the larger part of a computation's cost.
    static std::optional<Language> madeFor;
    static QString text;
    if (const Language now = currentLanguage(); madeFor != now) {
        text = QCoreApplication::translate("CreditTicker", kCredit).leftJustified(kLength, QLatin1Char(' '), true);
        madeFor = now;
    }
    return text;
}

void CreditTicker::DrawCreditTick(Canvas &canvas, QSize outerSize, Random &random)
{
    static_assert(kLength == 20);
    static const QString family = QStringLiteral("Courier New");
    canvas.font.name = family;
    const QPoint place(outerSize.width() / 2 + 205, outerSize.height() - 48);
    if (place_ && *place_ != place) {
        // The whole old line, this round's characters and the last one's,
        // back to the window's ground.
        const TColor pen = canvas.pen.color, brush = canvas.brush.color;
        canvas.pen.color = clBtnFace;
        canvas.brush.color = clBtnFace;
        canvas.Rectangle(place_->x() + 8, place_->y(), place_->x() + 8 * kLength + canvas.TextWidth(QStringLiteral(" ")),
                         place_->y() + canvas.TextHeight());
        canvas.pen.color = pen;
        canvas.brush.color = brush;
    }
    place_ = place;
    ++CreditPos;
    if (CreditPos > kLength) {
        CreditPos = 1;
        canvas.font.color = rgbColor(random(256), 0, 0);
    }
    // Asked at every tick: the line follows a change of language from the
    // next character on.
    canvas.TextOut(place.x() + 8 * CreditPos, place.y(), creditText().mid(CreditPos - 1, 1));
}
