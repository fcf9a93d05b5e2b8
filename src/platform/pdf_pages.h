#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>

// The program's PDFs: A4 pages at 300 dots an inch with even margins, the
// title in the document's properties and the program as its creator.
inline void setUpA4Pdf(QPdfWriter &pdf, QPageLayout::Orientation orientation, qreal marginMm, const QString &title)
{
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                  QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter));
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("hledani-maxima"));
}
