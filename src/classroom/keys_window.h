#pragma once

#include <QDialog>

// "Klávesy": a small window listing the keys, opened with F1.
class KeysWindow : public QDialog
{
    Q_OBJECT

public:
    explicit KeysWindow(QWidget *parent);

    // The rows of the list: the key and what it does.
    static const std::vector<std::pair<QString, QString>> &rows();
};
