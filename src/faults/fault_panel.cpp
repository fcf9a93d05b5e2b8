#include "faults/fault_panel.h"

#include "platform/side_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FaultPanel::FaultPanel(QWidget *parent) : QFrame(parent)
{
    QVBoxLayout *layout = setUpSidePanel(this, QStringLiteral("Najdi chybu"));
    layout->setSpacing(3);
    auto *hint = new QLabel(QStringLiteral("V programu je jedna chyba. Spusťte ho na různých číslech, pak vyberte "
                                           "řádek s chybou."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    lines_ = new QListWidget(this);
    lines_->setAccessibleName(QStringLiteral("Řádky programu"));
    lines_->setTextElideMode(Qt::ElideRight);
    lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(lines_, &QListWidget::itemActivated, this, [this] {
        if (onGuess && selectedLine() > 0)
            onGuess(selectedLine());
    });
    layout->addWidget(lines_, 1);
    guess_ = new QPushButton(QStringLiteral("Tady je chyba"), this);
    guess_->setAutoDefault(false);
    connect(guess_, &QPushButton::clicked, this, [this] {
        if (onGuess && selectedLine() > 0)
            onGuess(selectedLine());
    });
    layout->addWidget(guess_);
    reveal_ = new QPushButton(QStringLiteral("Ukázat chybu"), this);
    reveal_->setAutoDefault(false);
    connect(reveal_, &QPushButton::clicked, this, [this] {
        if (onReveal)
            onReveal();
    });
    layout->addWidget(reveal_);
    feedback_ = addSidePanelFeedback(this, layout);
    hide();
}

void FaultPanel::showHunt(const FaultHunt &hunt, const QStringList &lines, const QString &feedback)
{
    const int selected = selectedLine();
    lines_->clear();
    for (int k = 1; k <= lines.size(); ++k) {
        auto *item = new QListWidgetItem(QStringLiteral("%1: %2").arg(k).arg(lines[k - 1].trimmed()), lines_);
        item->setData(Qt::AccessibleTextRole, QStringLiteral("řádek %1: %2").arg(k).arg(lines[k - 1].trimmed()));
        item->setToolTip(lines[k - 1].trimmed());
    }
    selectLine(selected > 0 ? selected : 4);
    guess_->setEnabled(!hunt.over());
    reveal_->setEnabled(!hunt.over());
    feedback_->setText(feedback);
    setAccessibleDescription(hunt.outcome());
}

void FaultPanel::selectLine(int line)
{
    if (line >= 1 && line <= lines_->count())
        lines_->setCurrentRow(line - 1);
}

int FaultPanel::selectedLine() const { return lines_->currentRow() + 1; }

QString FaultPanel::feedback() const { return feedback_->text(); }
