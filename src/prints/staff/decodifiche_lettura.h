#pragma once

#include "prints/staff/decodifiche.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace prints::staff::detail {

// One lookup as the window's procedures make it: the query, the use of its first row and the
// close, each reported with the common message naming `nomeSub` when it fails, so a query that
// cannot be run reports its own error and then the read and the close of a query never opened.
void Cerca_Codice(Decodifiche& decodifiche, const QString& nomeSub, const QString& tabella,
                  const QStringList& chiavi, const QStringList& valori, const QStringList& colonne,
                  const std::function<void(const Lettura_Codice&)>& usa);

// The text without its leading and trailing blanks (blanks only, as the window's Trim).
QString Trim(const QString& testo);

// The number a text begins with, as the window's Val reads it: blanks, tabs and line feeds
// skipped anywhere, a sign, digits with one "." for decimals; 0 when it begins with none.
double Val(const QString& testo);

// A blank code after trimming: the guarded lookups give "" without a query.
bool Codice_Vuoto(const QString& id);

}  // namespace prints::staff::detail
