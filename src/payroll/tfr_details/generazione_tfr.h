#pragma once

// The monthly TFR detail generation: each segment of an employee's service becomes one detail row of
// the paying school in tb_sti_tfr_triv (inserted, updated or left as it is, or only built in a
// simulation), and one line of the listing.

#include "payroll/tfr_details/assenze_tfr.h"
#include "payroll/tfr_details/paga_ore.h"
#include "payroll/tfr_details/periodi_tfr.h"
#include "platform/db/connessione.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

namespace platform {
class Ambiente;
}

namespace payroll::tfr_details {

// The run's options that the generation reads.
struct Opzioni_Tfr {
  bool Simula = false;
  bool Aggiorna = false;
  bool Incl_Ria = false;
  bool Riduci_CIA = false;
};

// The columns of a row that the listing's cells show, in the order of Valori_Prospetto.
inline constexpr const char* Colonne_Prospetto_Tfr[] = {
    "fs_triv_annok",  "fs_triv_mesek",  "fd_triv_ini",     "fd_triv_end",     "fi_triv_gg",   "fi_triv_sgg",
    "fdc_triv_ore",   "fdc_triv_sore",  "fs_triv_liv_id",  "fs_triv_sc_id",   "fdc_triv_sti", "fdc_triv_iis",
    "fdc_triv_t_sti", "fdc_triv_t_iis", "fdc_triv_rdpcia", "fs_triv_ser_utl", "fs_triv_inter"};
// A row's values of those columns; an invalid value where the row has none.
using Valori_Prospetto = std::array<QVariant, std::size(Colonne_Prospetto_Tfr)>;

// What the listing gets of one row handled: the amounts computed, the row's key and, in a
// simulation, the row as built; outside one, a new row's listed values as it was stored
// (`Scritta`), and for a row found stored nothing: the listing reads it as stored.
struct Riga_Prospetto {
  double STI = 0;
  double Iis = 0;
  double Ria = 0;
  int ggp = 0;
  int ggM = 30;
  QString Util;
  bool Simula = false;
  QString Dip;
  QString aa;
  QString mm;
  QString Scuola;       // the service's school
  QString Scuola_Elab;  // the paying school of the row's key
  QString id = QStringLiteral("0001");
  QString Tpr = QStringLiteral("U");
  QString Pro;
  int G_m = 0;
  // In a simulation: the row as built.
  QVariantMap Riga;
  // Valori holds the values just stored for the row.
  bool Scritta = false;
  Valori_Prospetto Valori;
};

struct Dipendente_Tfr {
  QString id;
  QString Nominativo;
};

// The amounts of a row, each rounded to its column's decimals: fdc_triv_sti, fdc_triv_iis,
// fdc_triv_t_sti, fdc_triv_t_iis, fdc_triv_rdpcia.
struct Importi_Tfr {
  double sti = 0, iis = 0, t_sti = 0, t_iis = 0, rdpcia = 0;
};

// The commercial days a period's amounts count: 0 when the month does not count, 30 from 15
// credited days, else the credited days.
int Giorni_Effettivi(const QString& Ser_Util, int ggp_C_Eff);

// The columns of a new row, in the order they are set, as New_Rec_Tfr writes them (amounts at
// zero).
QVariantMap Nuova_Riga_Tfr(platform::Ambiente& ambiente, const QString& dipendente, const Segmento_Tfr& s,
                           const Paga_Mese& paga, const QString& Ser_Util, const QString& Sc_Elab,
                           const QString& Prog_s);
// The amount columns of a row (Aggiorna_Rec_Tfr), each rounded to its column's decimals;
// fdc_triv_rdpcia only with `Incl_Ria`.
QVariantMap Importi_Riga_Tfr(double STI, double Iis, double Ria, int ggp_C_Eff, int ggm_C,
                             const QString& Srv_Util, bool Incl_Ria);

class Generazione_Tfr {
 public:
  using Uscita_Riga = std::function<void(const Riga_Prospetto&)>;

  Generazione_Tfr(platform::Ambiente& ambiente, const Opzioni_Tfr& opzioni, const QString& Sc_Elab,
                  Uscita_Riga riga);

  // The employee's segments, in order, with his sick-leave days. False when the person cancelled
  // the question on an existing row: the run ends there.
  // `risposte`: what Chiedi_Esistenti gave for the segments; without them each stored period is
  // asked about when it is met.
  bool Genera_Dipendente(const Dipendente_Tfr& dipendente, const std::vector<Segmento_Tfr>& segmenti,
                         Giorni_Malattia Gg_a, const std::vector<int>& risposte = {});
  // Before the run writes anything (no lock held while the person answers): asks about each of the
  // employee's segments whose period is already stored, or will be by an earlier segment of his (two
  // services over the same days), in their order, up to a Cancel. The answers by segment, 0 where
  // none was asked; nothing is asked in a simulation or with `Aggiorna`.
  std::vector<int> Chiedi_Esistenti(const Dipendente_Tfr& dipendente,
                                    const std::vector<Segmento_Tfr>& segmenti);

  // The rows stored in the run.
  int PrRiga = 0;
  // The rows an error kept from being stored or updated (each reported on its own): the employee,
  // the month and the period.
  QStringList Righe_Non_Scritte;
  // Called before the run asks the person something (an existing row to update): the caller ends
  // its open chunk first, so that no lock is held while the person answers.
  std::function<void()> Prima_Di_Chiedere;
  // Called at the beginning of every chunk of the caller's transaction: with `bloccato`, the chunk
  // holds the database's write lock until its commit, so what the generation reads inside it (the
  // rows of a month, the highest id) stays as read and is not read again until the next call.
  void Inizia_Lotto(bool bloccato);

 private:
  // One stored row of the employee's months, as the generation searches them.
  struct Riga_Esistente {
    QString prog;
    int numero = 0;
    QString inizio;
    QString fine;
  };
  using Righe_Mese = QList<Riga_Esistente>;

  // False on Cancel. `indice`: the segment's place among the employee's.
  bool Genera_Rec_Tfr(const Segmento_Tfr& s, std::size_t indice, int& GG_Conteggiati, Giorni_Malattia& Gg_a);
  // `mese`: the month's stored rows as kept for the chunk, or null when they were read by the caller
  // alone (the number is then checked against the table once the row is written). `inizio`: the
  // segment's first day.
  bool scriviNuova(const Segmento_Tfr& s, const QDate& inizio, const Paga_Mese& paga, const QString& Ser_Util,
                   double STI, double Iis, double Ria, int ggp_C_Eff, int& numero, bool numeroLetto,
                   Righe_Mese* mese, Valori_Prospetto& scritta);
  // Inside a chunk that holds the write lock: the employee's stored rows of the segments' years, read
  // once for him, or taken from the school's rows read for the questions while nothing but the run
  // has written since.
  void leggiEsistenti(const std::vector<Segmento_Tfr>& segmenti);
  // The employee's rows out of domande_ into esistenti_, when they hold his years and nothing but the
  // run has changed the rows since they were read; false otherwise (domande_ is then dropped if stale).
  bool righeDalleDomande(const std::vector<Segmento_Tfr>& segmenti);
  // After the employee: his rows, with those written, back into domande_, or domande_ dropped when
  // they may lack some.
  void riponiEsistenti();
  // What tells whether the stored rows are as read: the engine's data version (SQLite's
  // data_version, which another connection's commit changes) and this connection's row changes other
  // than the run's own. None outside SQLite or on error.
  struct Stato_Dati {
    qint64 versione = 0;
    qint64 altreModifiche = 0;
    bool operator==(const Stato_Dati&) const = default;
  };
  std::optional<Stato_Dati> statoDati();
  // The employee's key among domande_'s rows.
  QString chiaveDomande() const;
  // The month's rows as kept for the chunk; null when they are not kept.
  Righe_Mese* righeMese(const QString& aa, const QString& mm);
  // The employee's stored rows of the segments' years into esistenti_; false when they could not be read.
  bool leggiRigheDipendente(const std::vector<Segmento_Tfr>& segmenti);
  // Adds the stored row `rs` stands on to its month, reading from column `da` the year, the month,
  // the number and the first and last day, as the reads of stored rows give them.
  static void aggiungiRigaEsistente(const platform::db::Recordset& rs, int da,
                                    QHash<QString, Righe_Mese>& righe);
  // For the questions, before the run writes: the employee's stored rows of the segments' years out
  // of one read of the paying school's rows of those years for every employee, where that read
  // finds an employee's rows as his own read does (see Confronto_Delle_Chiavi); else his own read
  // into esistenti_. Null when they could not be read.
  const QHash<QString, Righe_Mese>* righeDaChiedere(const std::vector<Segmento_Tfr>& segmenti);
  int chiediAggiornamento(const Segmento_Tfr& s);
  void nonScritta(const Segmento_Tfr& s);
  bool aggiornaTrovata(const QString& aa, const QString& mm, const QString& Prog_s, double STI, double Iis,
                       double Ria, int ggp_C_Eff, const QString& Ser_Util);

  platform::Ambiente& ambiente_;
  Opzioni_Tfr opzioni_;
  QString Sc_Elab_;
  Uscita_Riga riga_;
  Tabelle_Paga tabelle_;
  Dipendente_Tfr dipendente_;
  // Inside a chunk that holds the write lock: the highest id of the table, once read.
  bool letturaValida(int lotto) const;
  bool bloccato_ = false;
  int lotto_ = 0;
  std::optional<qint64> ultimoId_;
  // The employee's stored rows by year and month ("yyyymm"), kept up to date as the run writes, and
  // the chunk that read them.
  QHash<QString, Righe_Mese> esistenti_;
  std::optional<int> lottoEsistenti_;
  // The school's stored rows read for the questions, and kept for the run's locked chunks while
  // nothing but the run writes: the years read, and the rows by employee (his id as the table
  // compares it) and by year and month.
  struct Esistenti_Scuola {
    QString primo;
    QString ultimo;
    bool piega = false;
    QHash<QString, QHash<QString, Righe_Mese>> righe;
    // The state of the data read before them; none where the engine gives none.
    std::optional<Stato_Dati> versione;
  };
  std::optional<Esistenti_Scuola> domande_;
  // The chunk in which domande_ was found still as stored.
  std::optional<int> lottoDomande_;
  // esistenti_ was taken from domande_.
  bool daDomande_ = false;
  // The rows the run's own statements changed.
  qint64 modificheProprie_ = 0;
  // The answers already given for the employee's segments (0: none asked).
  std::vector<int> risposte_;
  // The INSERT of a new row, prepared once for the run's rows, the values of the last row written
  // (every column's) and those of them it binds.
  platform::db::Comando inserisci_;
  QVariantList valoriNuova_;
  QVariantList legatiNuova_;
  // The amounts of a row that counts with its pay (Importi_Tfr over the pay and the days), and the
  // last ones computed.
  Importi_Tfr importiUtili(double STI, double Iis, double Ria, int ggp_C_Eff);
  struct Importi_Fatti {
    std::array<quint64, 3> paga;  // STI, Iis, Ria by their bits
    int giorni = 0;
    Importi_Tfr importi;
  };
  std::optional<Importi_Fatti> ultimiImporti_;
};

}  // namespace payroll::tfr_details
