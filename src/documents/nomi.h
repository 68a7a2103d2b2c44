#pragma once

#include <QString>
#include <QStringList>

namespace documents {

// The file name of one person's document: the surname (its first 10 characters when longer), "_",
// the first name (when longer than 10: its first 10 characters without blanks at either end), "_",
// every blank and every character that cannot stand in a file name (\ / : * ? " < > |) of this
// part turned into "_", followed by the template's file name (its folder, if any, left out).
QString Nome_Documento(const QString& cognome, const QString& nome, const QString& modello);

// A template name typed by a person names a file of the templates folder: no "\", "/" or ":",
// and not "..".
bool Nome_Modello_Valido(const QString& nome);

// A part of a folder path made from data (a school, a class) names one folder below its parent:
// not empty, no "\", "/" or ":", and neither "." nor "..".
bool Cartella_Valida(const QString& parte);

// The normal files of `cartella` (no folders, no hidden files), in name order without regard to
// letter case; with `solo_rtf` only those whose name ends in ".rtf" in any letter case.
// Throws platform::Errore 76 when the folder does not exist.
QStringList Lista_Modelli(const QString& cartella, bool solo_rtf);

}  // namespace documents
