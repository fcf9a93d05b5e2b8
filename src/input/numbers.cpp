/*
 * Turns text typed for a computation into numbers, a seed or a count, and refuses what is out of
 * range instead of adjusting it. A list goes through collect, which stops at the first fault, and
 * parseNumbers then passes on either the whole list or a message with no numbers. Seeds and counts
 * have no message here: an empty optional says no.
 */
#include "input/numbers.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The numbers up to the first fault, and the fault.
ParsedNumbers collect(const QString &text)
{
    ParsedNumbers result;
    // A run of separators counts as one, and those at the ends leave no empty part: "4, 8;2 "
    // gives 4, 8 and 2, while ", ," gives nothing and asks for input.
    const QStringList parts =
        text.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        // %n is the most: the noun agrees with it ("2 až 10 celých čísel").
        result.error = QCoreApplication::translate("Numbers", "Zadejte %1 až %n celých čísel od 0 do %2.", nullptr,
                                                   kMaxNumbers)
                           .arg(kMinNumbers)
                           .arg(kMaxValue);
        return result;
    }
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        // toInt would take "+5" as 5, so the plus sign is refused separately. A number too large
        // for int fails here as well, before the range is looked at. The message quotes at most 20
        // characters.
        if (!ok || part.startsWith(QLatin1Char('+'))) {
            result.error = QCoreApplication::translate("Numbers", "„%1“ není celé číslo.").arg(part.left(20));
            return result;
        }
        if (value < 0 || value > kMaxValue) {
            result.error =
                QCoreApplication::translate("Numbers", "Číslo %1 je mimo rozsah 0 až %2.").arg(value).arg(kMaxValue);
            return result;
        }
        result.values.push_back(value);
    }
    // %n is the limit, which decides the noun's form; %1 how many were typed.
    if (int(result.values.size()) < kMinNumbers)
        result.error =
            QCoreApplication::translate("Numbers", "Zadejte aspoň %n čísla, zadáno je %1.", nullptr, kMinNumbers)
                .arg(result.values.size());
    else if (int(result.values.size()) > kMaxNumbers)
        result.error =
            QCoreApplication::translate("Numbers", "Zadejte nejvýše %n čísel, zadáno je %1.", nullptr, kMaxNumbers)
                .arg(result.values.size());
    return result;
}

} // namespace

ParsedNumbers parseNumbers(const QString &text)
{
    // For "4 8 x" collect returns 4 and 8 along with the error, so the values are dropped here.
    ParsedNumbers result = collect(text);
    if (!result.error.isEmpty())
        result.values.clear(); // nothing changes until the input is valid
    return result;
}

std::optional<std::uint64_t> parseSeed(const QString &text)
{
    bool ok = false;
    const qulonglong value = text.trimmed().toULongLong(&ok);
    // The surrounding spaces are trimmed, but a leading plus is refused as in the list of numbers.
    if (!ok || text.trimmed().startsWith(QLatin1Char('+')))
        return std::nullopt;
    return std::uint64_t(value);
}

std::optional<int> parseCount(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < kMinNumbers || value > kMaxNumbers)
        return std::nullopt;
    return value;
}
