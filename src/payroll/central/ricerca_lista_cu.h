#pragma once

#include "payroll/central/archivio_liste_cu.h"
#include "payroll/central/qvstgecu.h"

#include <QList>
#include <QHash>
#include <QSet>

#include <optional>

namespace payroll::cedolino_unico {

// A stored header as read back, with the columns that were NULL.
struct Testata_Letta_CU {
  Testata_Lista_CU testata;
  QSet<QString> nulle;  // column names, lower case
  bool nulla(const char* colonna) const { return nulle.contains(QString::fromLatin1(colonna).toLower()); }
};

// The header of list `numero`; nothing when it is not stored. A table without the later columns is
// upgraded and read again, so the header comes back whole. Throws on failure.
std::optional<Testata_Letta_CU> Leggi_Id_Testata_tb_sti_cu_tes_brondal(platform::Ambiente& ambiente, long numero);

// Every stored header by list number, read by one query (the table upgraded as above). Throws on
// failure.
QHash<long, Testata_Letta_CU> Leggi_Testate_tb_sti_cu_tes_brondal(platform::Ambiente& ambiente);

// The stored rows of list `numero` in the order of their numbers, each as a list line's values (the
// name left empty; a NULL quantity reads "0"). A table without the later quantity columns is
// upgraded and read again. Throws on failure.
QList<Riga_Lista_CU::Valori> Leggi_Righe_Lista_CU(platform::Ambiente& ambiente, long numero);

// The key of the saved lists' picker: year, month, chapter, plan and compensation right-aligned in
// 4, 2, 4, 2 and 4 characters (a longer value keeps its last characters), then the run mode digit.
QString Chiave_Ricerca_Liste(const QVSTGECU& f);

// "&Ricerca": picks a saved list and brings it back, as the model of a new list ("Caricamento"),
// to be varied or removed ("Variazione/Visualizz.ne") or printed ("Stampa Tabella").
void Ricerca_Click(QVSTGECU& f);

// "&Canc. Lista": removes the loaded list and gives its total back to the chapter it was charged
// to, all in one transaction, the stored header deciding the chapter and whether it is authorised.
void Rimuovi_Lista_Click(QVSTGECU& f);

inline const QString Messaggio_Nessuna_Lista = QStringLiteral("Non c'è una lista attiva da cancellare");
inline const QString Messaggio_Lista_Autorizzata =
    QStringLiteral("Non è possibile cancellare una lista nello stata <Pagamento Autorizzato>");
inline const QString Domanda_Rimozione = QStringLiteral("Confermi la cancellazione di tutta la lista ? ");

}  // namespace payroll::cedolino_unico
