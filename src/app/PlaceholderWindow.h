#pragma once

#include <QMainWindow>

// Stands where the main window will be: says so, names the logged-in user and opens the About
// box, so a start can be seen through to its end.
class PlaceholderWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PlaceholderWindow(QWidget* parent = nullptr);
};
