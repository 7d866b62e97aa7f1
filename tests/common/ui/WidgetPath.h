#pragma once
// The path of a widget below its window, as the control lists under
// tests/common/ui/fixtures name it: object names, or Class#n for an unnamed
// widget, n its place among its parent's child widgets.
#include <QString>
#include <QStringList>
#include <QWidget>

namespace windowtest {

inline QString PathOf(const QWidget* w, const QWidget* window) {
    QStringList parts;
    for (; w && w != window; w = w->parentWidget()) {
        QString part = w->objectName();
        if (part.isEmpty()) {
            int index = 0;
            if (const QWidget* parent = w->parentWidget()) {
                index = static_cast<int>(parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).indexOf(w));
            }
            part = QString("%1#%2").arg(w->metaObject()->className()).arg(index);
        }
        parts.prepend(part);
    }
    return parts.join('/');
}

}  // namespace windowtest
