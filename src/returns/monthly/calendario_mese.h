#pragma once

// The calendar of the month of a return: how many days it has, the weekday of each day and which
// days the host's holiday table marks.

#include <QList>
#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// One row of tb_usr_holiday: its day and month read as numbers (0 when they are none).
struct Festivo {
  int Giorno = 0;
  int Mese = 0;
  QString Id;
};

// Every row of tb_usr_holiday, by id. A fault of the reading is told; what was read stays.
void Leggi_Giorni_Festivi(platform::Ambiente& ambiente, QList<Festivo>& Festivi);

// The days of month `Mese` (1-12) of year `Anno`; any other month leaves `Giorni_Mese` alone.
// February of a text that is no year throws platform::Errore 13 to the caller.
void Imposta_Giorni_Mese(int Mese, const QString& Anno, int& Giorni_Mese);

// For each of the `Giorni_Mese` days of month `m` of `Anno`: its weekday digit ("1" Monday to "7"
// Sunday) in `Giorni_Settimana_Mese`, "1" in `Festivi_Mese` when a holiday falls on it ("0"
// otherwise). A day that is no date (a bad year, or more days than the month has) is told once
// and keeps its "0".
void Calcola_Giorni_Lavorativi_nel_Mese(platform::Ambiente& ambiente, int m, const QString& Anno,
                                        int Giorni_Mese, const QList<Festivo>& Festivi,
                                        QString& Giorni_Settimana_Mese, QString& Festivi_Mese);

}  // namespace returns::monthly
