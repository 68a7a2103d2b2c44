#pragma once

// The declaration of one employee (full time, part time, accessory pay) or outside collaborator in
// the EMENS and UniEmens files: the weeks, the days of the month and the days paid worked out from
// the service periods, with the dialogs that ask what the payroll does not hold, and the days kept
// in VOVED for the next month.

#include "returns/monthly/cococo.h"
#include "returns/monthly/letture_cedolino.h"
#include "returns/monthly/riepilogo_emens.h"
#include "returns/monthly/scrittore_emens.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// Shows the additional-information dialog with a caller code.
using Mostra_Dialogo_Cococo = std::function<void(int Modo_Chiamata, Scambio_Dialogo_Cococo& scambio)>;

// What the declarations read of the window for a run.
struct Dati_Denunce {
  // The calendar of the month: its days, the weekday digit of each day ("1" Monday to "7"
  // Sunday), its holiday flag ("1" a holiday).
  int Giorni_Mese = 0;
  QString Giorni_Settimana_Mese;
  QString Festivi_Mese;
  bool Chiedi_GG_Lavorati = false;  // "Chiedi In Input i Giorni Lavorati"
  bool Serv_Utente = false;         // "Anche Servizi Inseriti da Utente"
  QString Nome_Mese;                // the month's name, for the calendar dialog
  QString Anno_Ril;                 // the period reported
  QString Mese_Ril;
  Stato_Letture Letture;  // for the theoretical pay
};

// One row of the individual listing: unused, the seniority digit and the employee id, the week in 8
// characters and the calendar.
using Riga_Elenco_UniEmens = std::array<QString, 3>;

class Denunce_Emens {
 public:
  Denunce_Emens(platform::Ambiente& ambiente, Dati_Denunce dati, Mostra_Dialogo_Cococo dialogo = {});

  // The writer's declaration: the employee's amounts are those of `Emens` as the listing left them;
  // a collaborator's record is `Record_Collaboratore` as the collaborators' dialog returned it.
  void operator()(Scrittore_Emens& scrittore, int TpSer, const QString& cod_dip, Righe_Xml& righe);

  // The employee's figures (set by the listing lines before each employee).
  Vettori_Emens Emens;
  // The collaborator's record of 31 characters (contract, activity, other insurance, dates, rate).
  QString Record_Collaboratore;

  // Left by the last declaration, and the rows of the individual listing of the run.
  QString Calendario_Dip;
  QString Settimana_Dip;
  int No_Anzianita_1995 = 0;
  QList<Riga_Elenco_UniEmens> Elenco_Righe;

 private:
  void collaboratore(Scrittore_Emens& scrittore, const QString& cod_dip, Righe_Xml& righe);
  void dipendente(Scrittore_Emens& scrittore, int TpSer, const QString& cod_dip, Righe_Xml& righe);
  // Hands the employee's day fields to the writer, which stores them with his file.
  void salvaGiorni(Scrittore_Emens& scrittore, int TpSer, const QString& cod_dip, bool partTime,
                   const QList<std::pair<int, QString>>& giorni);

  // The text of day number `d`, as QString::number gives it.
  const QString& numeroGiorno(int d);
  // The weeks worked in the periods `Serv` (each period's first and last day, "dd/mm/yyyy", in its
  // first 20 characters) added to `righe` as paid weeks; how many they are.
  int settimaneLavorate(const QStringList& Serv, Righe_Xml& righe);

  platform::Ambiente& ambiente_;
  Dati_Denunce dati_;
  Mostra_Dialogo_Cococo dialogo_;
  std::array<QString, 32> numeriGiorno_{};
  QString altroGiorno_;
  // The last periods whose weeks were declared, and those weeks: most of the staff has the same
  // periods in a month, and their weeks are counted and their lines made once for all of them.
  struct Settimane_Periodi {
    bool fatte = false;
    std::uint64_t vocabolario = 0;  // Vocabolario_Emens::Serie of the names
    QStringList periodi;            // the first 20 characters of each period
    int settimane = 0;
    QString righe;
  };
  Settimane_Periodi settimane_;
  // What the lines of an employee's relationship (from the week's kind to the opening of the pay)
  // are made of; the same for most of the staff, whose lines are then made once.
  struct Rapporto {
    std::uint64_t vocabolario = 0;
    QString settimana;  // the week's first letter
    int anzianita = 0;  // No_Anzianita_1995
    QString contribuzione;
    int anno = 0;
    int mese = 0;
    bool individuale = false;
    QString catastale;
    qint32 ore = 0;          // the weekly hours
    qint32 percentuale = 0;  // a part-time employee's percentage; 0 for the others
    bool operator==(const Rapporto&) const = default;
  };
  // The lines of `r` added to `righe`.
  void righeRapporto(const Rapporto& r, Righe_Xml& righe);
  std::optional<Rapporto> rapporto_;
  QString righeRapporto_;
};

// The week number of a day: 1 plus the Sundays from 2 January of its year up to the day.
int Numero_Settimana(const QDate& giorno);
// The week number of the day after `giorno`, whose number is `numero`: the same but on a Sunday of
// the same year, when it grows by one, and in a new year, which starts again.
int Numero_Settimana_Seguente(const QDate& giorno, int numero);
// The week number of each day from `inizio` to `fine`, both included: Numero_Settimana of the
// first, then carried as Numero_Settimana_Seguente carries it. None when either is not a date or
// `fine` comes first.
QList<int> Numeri_Settimana(const QDate& inizio, const QDate& fine);

}  // namespace returns::monthly
