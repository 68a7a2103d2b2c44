#pragma once

#include <QDate>
#include <QString>

namespace voved {

// The Italian personal tax code of a person born in Italy, with its check character.
QString codiceFiscale(const QString& cognome, const QString& nome, const QDate& nascita, QChar sesso,
                      const QString& codiceCatastale);

}  // namespace voved
