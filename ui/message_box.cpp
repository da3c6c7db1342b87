// SPDX-License-Identifier: MIT
#include "ui/message_box.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <algorithm>

#include "platform/app_info.h"

namespace {

constexpr qsizetype kNamedItems = 20;
// A longer name is cut in the middle, so that each stays on one line of the box: twenty paths of a
// kilobyte would wrap into a box taller than the screen, its OK below it.
constexpr qsizetype kItemCharacters = 128;

QString CutInTheMiddle(const QString& item) {
    if (item.size() <= kItemCharacters) return item;
    qsizetype head = (kItemCharacters - 1) / 2;
    qsizetype tail = kItemCharacters - 1 - head;
    // A character outside the BMP is kept whole or left out.
    if (item[head - 1].isHighSurrogate()) --head;
    if (item[item.size() - tail].isLowSurrogate()) --tail;
    return item.first(head) + u'…' + item.last(tail);
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok, parent);
    // Messages name files and titles, which rich text would take for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<QString> AskText(QWidget* parent, const QString& prompt) {
    QInputDialog box(parent);
    box.setWindowTitle(kApplicationTitle);
    box.setLabelText(prompt);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue();
}

QString ItemLines(const QStringList& items) {
    QStringList lines;
    for (const QString& item : items.first(std::min(items.size(), kNamedItems)))
        lines.append(CutInTheMiddle(item));
    if (items.size() > kNamedItems)
        lines.append(
            QCoreApplication::translate("MessageBox", "и ещё %1").arg(items.size() - kNamedItems));
    return lines.join(u'\n');
}
