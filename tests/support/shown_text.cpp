// SPDX-License-Identifier: MIT
#include "tests/support/shown_text.h"

#include <QTextBlock>
#include <QTextDocument>

ShownText ShownToolTip(const QString& toolTip) {
    if (!Qt::mightBeRichText(toolTip)) return {toolTip, 0};
    // Parsing reads no picture; only laying the document out would.
    QTextDocument document;
    document.setHtml(toolTip);
    ShownText shown{document.toPlainText(), 0};
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isImageFormat()) ++shown.pictures;
    return shown;
}
