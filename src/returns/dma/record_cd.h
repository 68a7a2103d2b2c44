#pragma once

// The records of a DMA file that carry quadri: an employee's records C (the first and its
// continuations, each with the same positional part) and a summary record D.

#include <QString>
#include <QStringList>

namespace platform {
class Host;
}

namespace returns::dma {

// The most quadri characters a record C holds after its positional part: 75 fields of 24.
inline constexpr int Massimo_Dati_Record_C = 1800;

// The records C of one employee (each a whole telematic record): the positional part followed by
// his data, at most 1800 characters each; data beyond go into continuation records with the same
// positional part. The part left to a continuation is the data's tail, its length the excess over
// 1800 rounded up to whole fields of 24.
QStringList Record_C_Dipendente(const QString& Parte_Pos, const QString& Dati);

// The whole record D of `Contenuto` (positional part and the fields of one summary quadro). False,
// after telling the person (information icon, `Titolo`), when the content passes 1897 characters.
bool Record_Tipo_D(platform::Host& host, const QString& Titolo, const QString& Contenuto, QString& Record);

}  // namespace returns::dma
