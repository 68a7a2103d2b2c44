#pragma once

#include <QString>
#include <QStringList>

namespace documents {

// Puts the templates the suite ships (the normal files of `origine`) into a school's templates
// folder `cartella`, creating it when missing. A template whose name is already there, in any
// letter case, is left alone: a school's edited copy is never overwritten. Gives the names copied.
// Throws platform::Errore naming the file that could not be written.
QStringList Copia_Modelli_Mancanti(const QString& origine, const QString& cartella);

}  // namespace documents
