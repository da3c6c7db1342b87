// SPDX-License-Identifier: MIT
// The yardstick of the start-up benchmark: what any window with text pays to show. A frameless Qt
// window of the main window's size with one list of one line and one line of text, in the skin's
// font, so that the fonts are found and a text shaped as in the program.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    font.setPixelSize(13);
    window.setFont(font);
    window.setFixedSize(500, 555);
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QListWidget;
    list->addItem(QStringLiteral("track 1.mp3"));
    layout->addWidget(list);
    layout->addWidget(new QLabel(QStringLiteral("Запись №: 1 из 1")));
    window.show();
    return QApplication::exec();
}
