#pragma once

// The line of every delimited exchange file of the suite: each field is its text followed by the
// separator, the last field included, with no padding, quoting or escaping. The file adds CR LF.

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>

namespace exchange::Riga_Delimitata {

// The fields, each followed by `br`; the values go in as they are.
QString unisci(const QStringList& campi, QChar br);
// The same, each value first through Pulisci_Valore (a separator becomes "/", a line break a
// blank, so the value stays one field); `sostituiti` grows by the values changed.
QString unisciPuliti(const QStringList& campi, QChar br, int& sostituiti);
// The same line added to `riga`, in the room it has.
void accodaPuliti(QString& riga, const QStringList& campi, QChar br, int& sostituiti);
// One field of such a line added to `riga`: the value cleaned as unisciPuliti cleans it, then `br`.
void accodaPulito(QString& riga, const QString& valore, QChar br, int& sostituiti);
// The fields between separators, each without its leading and
// trailing blanks; the text after the last separator is not
// a field (a line without any separator gives none).
QStringList dividi(const QString& riga, QChar br);
// The same fields as they were written, blanks included: the values a reader stores.
QStringList dividiComeScritti(const QString& riga, QChar br);
// The fields dividi gives, from those dividiComeScritti gave for the same line: each without its
// leading and trailing blanks, the very text when it has none.
QStringList senzaBlanchi(const QStringList& scritti);
// Field `indice` (from 0) as dividi gives it, read without dividing the whole line: a null text
// when the line has no such field.
QString campo(const QString& riga, QChar br, qsizetype indice);
// The same field as dividiComeScritti gives it; `altrimenti` when the line has no such field.
QString campoComeScritto(const QString& riga, QChar br, qsizetype indice, const QString& altrimenti = {});

// The same two of a line kept as the file's Windows-1252 bytes, only the field decoded (the
// separator is one byte, so a field stands at the same places in the bytes and in the text).
QString campo(QByteArrayView riga, char br, qsizetype indice);
QString campoComeScritto(QByteArrayView riga, char br, qsizetype indice, const QString& altrimenti = {});
// Where field `indice` of such a line stands, without the blanks around it; a null view when the
// line has no such field.
QByteArrayView campoVisto(QByteArrayView riga, char br, qsizetype indice);

}  // namespace exchange::Riga_Delimitata
