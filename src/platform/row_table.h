#pragma once

#include <QKeyEvent>
#include <QTableWidget>

#include <functional>

// A table whose rows are acted on: Enter on a row does what a double-click
// does.
class RowTable : public QTableWidget
{
public:
    RowTable(int rows, int columns, QWidget *parent) : QTableWidget(rows, columns, parent)
    {
        connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
            if (onRow)
                onRow(row);
        });
    }
    std::function<void(int)> onRow;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onRow && currentRow() >= 0) {
            onRow(currentRow());
            return;
        }
        QTableWidget::keyPressEvent(event);
    }
};
