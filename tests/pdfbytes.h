#pragma once

// Comparing PDF files by their bytes.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

// A PDF made by cairo carries the moment it was made; the rest of its bytes are fixed.
inline QByteArray withoutCreationDate(const QByteArray &pdf)
{
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
    return QString::fromLatin1(pdf).remove(date).toLatin1();
}
